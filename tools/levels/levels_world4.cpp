// World 4: the haunted night. Midnight blues, moonlight and pumpkins, with
// hidden bricks ('*' stars, '?' ghosts, '%' bats) that only show once the ball
// has found them.
#include "worlds.hpp"

namespace bf::levels {
namespace {

// kGhost and kViolet colour visible and hidden bricks alike, so changing either one recolours both
// kinds together. The names are local to this world, and this kViolet is a slightly darker shade
// than the one in world 1.
constexpr int kMidnight = makeColour(56, 66, 152);
constexpr int kViolet = makeColour(134, 94, 208);
constexpr int kMoon = makeColour(250, 232, 132);
constexpr int kPumpkin = makeColour(240, 132, 40);
constexpr int kGhost = makeColour(178, 194, 244);
constexpr int kStem = makeColour(96, 176, 80);
// Used by the hidden '*' alone, so a found star differs from the bricks around it. In
// Jack-o'-Lantern the stars form the eyes and mouth, which show up yellow against the orange of
// kPumpkin.
constexpr int kStar = makeColour(255, 210, 80);

// Hiding is an effect laid over an ordinary kind of brick, not a kind of its own. '*' and '?' are
// single-hit bricks and '%' is a double-hit one, which its character does not show: the rule that
// capitals mean two hits covers letters only. Hidden bricks are still breakable, so they never
// block the way to others in the reachability check.
std::vector<LegendEntry> legend() {
  // The effect is an optional last argument, left out for the visible bricks. Giving kHidden to a
  // letter here would hide that brick in all the levels that use it, so a hidden variant needs a
  // character of its own.
  return {single('m', kMidnight),
          twoHit('M', kMidnight),
          single('v', kViolet),
          twoHit('V', kViolet),
          single('y', kMoon),
          twoHit('Y', kMoon),
          single('o', kPumpkin),
          twoHit('O', kPumpkin),
          single('g', kGhost),
          twoHit('G', kGhost),
          single('t', kStem),
          twoHit('T', kStem),
          single('*', kStar, Effect::kHidden),
          single('?', kGhost, Effect::kHidden),
          twoHit('%', kViolet, Effect::kHidden),
          solid('#')};
}

}  // namespace

// Hidden bricks take up room like any others, so the dots around them must be exact. In the Bats
// row "vvvvvv.%%vv%%.vvvvvv" the first six letters fill x = 80 to 320, the single dot leaves 40
// px, and the first '%%' stands at 360. Only Graveyard has walls: two columns of '##', 160 px
// apart, wide enough for the 60 px probe. Witching Hour is the tallest picture, with 21 rows of 40
// px, or 840 of the area's 1000 px. As in the other worlds, difficulty must rise from each level
// to the next.
World world4() {
  // One picture row a line, however long the picture.
  // clang-format off
  return {"World 4",
          legend(),
          {
              {"Moonlight",
               10,
               {
                   "........yyyyyy......",
                   "......yyyyyyyy...**.",
                   ".....yyyyyyyy.......",
                   "....yyyyYYyy........",
                   "...yyyyYYyy...**....",
                   "...yyYYyyyy.........",
                   "...yyyyYYyy.........",
                   "...yyyyyyyy...**....",
                   "....yyyyYYyy........",
                   ".....yyyyyyyy.......",
                   "......yyyyyyyy...**.",
                   "........yyyyyy......",
               }},
              {"Constellation",
               6,
               {
                   "yyyy................",
                   "yyyy**..............",
                   "....yyyy....yyyy....",
                   "....YYYY**..........",
                   "........yyyy....yyyy",
                   "........yyyy**..yyyy",
                   "............yyyy..**",
                   "............YYYY..**",
                   "..yyyy......**....**",
                   "..**........**..yyyy",
                   "..........yyyy..yyyy",
                   "..........YYYY**....",
               }},
              {"Ghost",
               4,
               {
                   "**................**",
                   ".......gggggg.......",
                   "....gggggggggggg....",
                   "...gggggggggggggg...",
                   "..gggggggggggggggg..",
                   "..gggg??gggg??gggg..",
                   "..gggg??gggg??gggg..",
                   "..gggggggggggggggg..",
                   "..gggggg????gggggg..",
                   "..gggggggggggggggg..",
                   "..gggggggggggggggg..",
                   "..gggggggggggggggg..",
                   "..gggg..gggg..gggg..",
                   "....................",
                   "**................**",
               }},
              {"Graveyard",
               10,
               {
                   "mmmmmmmmmmmmmmmmmmmm",
                   "mmMMmmmmmmmmmmmmMMmm",
                   "....................",
                   "..????..gggg..????..",
                   "..????..gggg..????..",
                   "....................",
                   "......##....##......",
                   "......##....##......",
                   "....................",
                   "....................",
                   "**....**....**....**",
                   "....................",
                   "ttTTttttttttttttTTtt",
                   "TTTT..TTTTTTTT..TTTT",
               }},
              {"Haunted House",
               13,
               {
                   "........mmmm........",
                   "......mmvvvvmm......",
                   "....mmvvvvvvvvmm....",
                   "..mmvvvvvvvvvvvvmm..",
                   "mmVVVVVVVVVVVVVVVVmm",
                   "..mmmmmmmmmmmmmmmm..",
                   "..mm????mmmm????mm..",
                   "..mm????mmmm????mm..",
                   "..mmmmmmmmmmmmmmmm..",
                   "..mmMMmm....mmMMmm..",
                   "..mmmmmm....mmmmmm..",
                   "....................",
                   "%%%%............%%%%",
                   "....................",
                   "GGGGGG........GGGGGG",
               }},
              {"Bats",
               7,
               {
                   "mmmmmmmmmmmmmmmmmmmm",
                   "....................",
                   "vv................vv",
                   "vvvv...vv..vv...vvvv",
                   "vvvvvv.%%vv%%.vvvvvv",
                   "vvVVvvvvvvvvvvvvVVvv",
                   "vvvvvvvvVVVVvvvvvvvv",
                   "vvvv..vvVVVVvv..vvvv",
                   "vv......VVVV......vv",
                   ".........vv.........",
                   "....................",
                   "....................",
                   "%%..%%........%%..%%",
                   "%%%%%%........%%%%%%",
                   "..%%............%%..",
               }},
              {"Jack-o'-Lantern",
               9,
               {
                   "........tttt........",
                   "........tttt........",
                   "....oooooooooooo....",
                   "..oooooooooooooooo..",
                   "oooo**oooooooo**oooo",
                   "OO******OOOO******OO",
                   "ooooooOOooooOOoooooo",
                   "oooo**oo****oo**oooo",
                   "..OO************OO..",
                   "..oooooooooooooooo..",
                   "....oooooooooooo....",
                   "......oooooooo......",
               }},
              {"Witching Hour",
               8,
               {
                   ".......yyyyyy.......",
                   "......yyyyyyyy......",
                   ".....yyyyyyyyyy.....",
                   "....yyyyyyyyyyyy....",
                   "...yy%%yyYYyy%%yy...",
                   "...yy%%yyyyyy%%yy...",
                   "...yyyyyy%%yyyyyy...",
                   "...yyYYyyyyyyYYyy...",
                   "...yyyyyyYYyyyyyy...",
                   "...yyyyYYyyYYyyyy...",
                   "....yyYYyyyyYYyy....",
                   ".....yyyyYYyyyy.....",
                   "......yyyyyyyy......",
                   ".......yyyyyy.......",
                   "....................",
                   "....????....????....",
                   "....................",
                   "......vvVVVVvv......",
                   "....................",
                   "**....**....**....**",
                   "....................",
               }},
          }};
  // clang-format on
}

}  // namespace bf::levels
