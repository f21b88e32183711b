#pragma once

#include <string>
#include <vector>

namespace bf::test {

// Every brick type and effect on one level (brick records for PlayScene),
// the level of the play pictures. The page's browser test plays the same
// level, from web/test/fixtures/showcase-level.dat.
const std::vector<std::string>& showcaseBricks();

}  // namespace bf::test
