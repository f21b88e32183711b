#pragma once

#include <string>
#include <string_view>

namespace bf {

// A code as a player pastes it (a level's share code, a replay's code),
// cleaned of what chat apps, mail and phones put around and inside it:
// full-width letters (ＢＦ－…) become plain ones, a leading label such as
// "Share code:" and the quotes around the code go, and so does every space
// or line break inside it. The letters before the first '-' (the code's
// kind, "bf-", "bfr-") are set in capitals; the rest is kept as it is.
std::string cleanPastedCode(std::string_view text);

}  // namespace bf
