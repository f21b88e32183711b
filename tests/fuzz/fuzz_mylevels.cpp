// libFuzzer entry for My levels' results file.
#include "tests/fuzz/fuzz_checks.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  bf::fuzz::checkMyLevelResults(data, size);
  return 0;
}
