// libFuzzer entry for a level's round trip through the editor into play.
#include "tests/fuzz/fuzz_checks.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  bf::fuzz::checkEditorRoundTrip(data, size);
  return 0;
}
