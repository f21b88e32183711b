// libFuzzer entry for the settings reader.
#include "tests/fuzz/fuzz_checks.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  bf::fuzz::checkSettingsReader(data, size);
  return 0;
}
