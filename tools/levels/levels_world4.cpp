// World 4: the haunted night. Midnight blues, moonlight and pumpkins, with
// hidden bricks ('*' stars, '?' ghosts, '%' bats) that only show once the ball
// has found them.
#include "worlds.hpp"

namespace bf::levels {
namespace {

constexpr int kMidnight = makeColour(56, 66, 152);
constexpr int kViolet = makeColour(134, 94, 208);
constexpr int kMoon = makeColour(250, 232, 132);
constexpr int kPumpkin = makeColour(240, 132, 40);
constexpr int kGhost = makeColour(178, 194, 244);
constexpr int kStem = makeColour(96, 176, 80);
constexpr int kStar = makeColour(255, 210, 80);

std::vector<LegendEntry> legend() {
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

World world4() {
  return {"World 4",
          legend(),
          {
              {"Moonlight",
               0,
               {
                   "........yyyyyy......",
                   "......yyyyyy.....**.",
                   ".....yyYYyy.........",
                   "....yyYYyy..........",
                   "...yyYYYY.....**....",
                   "...yyYYYY...........",
                   "...yyYYYY...........",
                   "...yyYYYY.....**....",
                   "....yyYYyy..........",
                   ".....yyYYyy.........",
                   "......yyyyyy.....**.",
                   "........yyyyyy......",
               }},
              {"Constellation",
               2,
               {
                   "yyyy................",
                   "YYYY**..............",
                   "....yyyy............",
                   "....YYYY**..........",
                   "........yyyy....yyyy",
                   "........YYYY**..YYYY",
                   "............yyyy..**",
                   "............YYYY..**",
                   "............**....**",
                   "..**........**..yyyy",
                   "..........yyyy..YYYY",
                   "..........YYYY**....",
               }},
              {"Ghost",
               2,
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
               0,
               {
                   "mmmmmmmmmmmmmmmmmmmm",
                   "MMMMMMMMMMMMMMMMMMMM",
                   "....................",
                   "..????........????..",
                   "..????........????..",
                   "....................",
                   "..##.....##.....##..",
                   "..##.....##.....##..",
                   "....................",
                   "....................",
                   "**....**....**....**",
                   "....................",
                   "tttttttttttttttttttt",
                   "TTTT..TTTTTTTT..TTTT",
               }},
              {"Haunted House",
               0,
               {
                   "........####........",
                   "......##vvvv##......",
                   "....##vvvvvvvv##....",
                   "..##VVVVVVVVVVVV##..",
                   "##VVVVVVVVVVVVVVVV##",
                   "..mmmmmmmmmmmmmmmm..",
                   "..mm????mmmm????mm..",
                   "..mm????mmmm????mm..",
                   "..mmmmmmmmmmmmmmmm..",
                   "..mmmmmm....mmmmmm..",
                   "..mmmmmm....mmmmmm..",
                   "....................",
                   "%%%%............%%%%",
                   "....................",
                   "gggggg........gggggg",
               }},
              {"Bats",
               0,
               {
                   "mmmmmmmmmmmmmmmmmmmm",
                   "....................",
                   "vv................vv",
                   "vvvv...vv..vv...vvvv",
                   "vvvvvv.%%vv%%.vvvvvv",
                   "vvvvvvvvvvvvvvvvvvvv",
                   "vvvvvvvvvvvvvvvvvvvv",
                   "vvvv..vvvvvvvv..vvvv",
                   "vv......vvvv......vv",
                   ".........vv.........",
                   "....................",
                   "....................",
                   "%%..%%........%%..%%",
                   "%%%%%%........%%%%%%",
                   "..%%............%%..",
               }},
              {"Jack-o'-Lantern",
               3,
               {
                   "........tttt........",
                   "........tttt........",
                   "....oooooooooooo....",
                   "..oooooooooooooooo..",
                   "OOOO**OOOOOOOO**OOOO",
                   "OO******OOOO******OO",
                   "oooooooooooooooooooo",
                   "oooo**oo****oo**oooo",
                   "..OO************OO..",
                   "....oooooooooooo....",
                   "......oooooooo......",
               }},
              {"Witching Hour",
               0,
               {
                   ".......yyyyyy.......", "......yyyyyyyy......", ".....yyyyyyyyyy.....",
                   "....yyyyyyyyyyyy....", "...YY%%YYYYYY%%YY...", "...YY%%%%%%%%%%YY...",
                   "...YYYY%%%%%%YYYY...", "...YYYYYY%%YYYYYY...", "...YYYYYYYYYYYYYY...",
                   "...YYYYYYYYYYYYYY...", "....YYYYYYYYYYYY....", ".....YYYYYYYYYY.....",
                   "......YYYYYYYY......", ".......YYYYYY.......", "....................",
                   "##..????....????..##", "##................##", "##....vvvvvvvv....##",
                   "....................", "**....**....**....**", "....................",
                   "GGGG....GGGG....GGGG",
               }},
          }};
}

}  // namespace bf::levels
