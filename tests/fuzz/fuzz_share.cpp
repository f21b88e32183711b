// libFuzzer entry for the editor's share codes.
#include "tests/fuzz/fuzz_checks.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  bf::fuzz::checkShareCode(data, size);
  return 0;
}
