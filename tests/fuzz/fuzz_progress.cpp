// libFuzzer entry for the game's load and save of progress.
#include "tests/fuzz/fuzz_checks.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  bf::fuzz::checkSavedProgress(data, size);
  return 0;
}
