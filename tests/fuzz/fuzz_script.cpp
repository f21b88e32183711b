// libFuzzer entry for the script reader.
#include "tests/fuzz/fuzz_checks.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  bf::fuzz::checkScriptReader(data, size);
  return 0;
}
