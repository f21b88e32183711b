// libFuzzer entry for the stars reader.
#include "tests/fuzz/fuzz_checks.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  bf::fuzz::checkStarsReader(data, size);
  return 0;
}
