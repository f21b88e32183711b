// libFuzzer entry for replay files and codes.
#include "tests/fuzz/fuzz_checks.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  bf::fuzz::checkReplay(data, size);
  return 0;
}
