// World 2: the stone keep. Cool blues and lilacs behind indestructible walls
// ('#'), which frame the bricks and stand in the ball's way.
#include "worlds.hpp"

namespace bf::levels {
namespace {

// Letters and colours hold for one world only: 'n' is indigo here but brown in world 1, and this
// kBlue is darker than the one there. A picture copied in from another world file would change its
// colours, or use letters such as 'r' that this legend lacks.
constexpr int kAqua = makeColour(70, 200, 220);
constexpr int kBlue = makeColour(60, 112, 212);
constexpr int kLilac = makeColour(180, 140, 232);
constexpr int kMint = makeColour(120, 222, 172);
constexpr int kIndigo = makeColour(96, 84, 196);
constexpr int kSky = makeColour(150, 200, 246);

// Six colours in two strengths, plus the wall. solid() is given no colour from this palette, and
// its bricks never clear, so a '#' in a picture shapes the ball's way for the whole level.
std::vector<LegendEntry> legend() {
  return {single('a', kAqua),
          twoHit('A', kAqua),
          single('b', kBlue),
          twoHit('B', kBlue),
          single('l', kLilac),
          twoHit('L', kLilac),
          single('m', kMint),
          twoHit('M', kMint),
          single('n', kIndigo),
          twoHit('N', kIndigo),
          single('s', kSky),
          twoHit('S', kSky),
          solid('#')};
}

}  // namespace

// All eight levels contain '#', so their layout has to satisfy unreachableBricks(), which starts
// just above the bat and passes through breakable bricks but not walls. Fortress has '##' at both
// edges on seven rows and stays open below; a full row of '#' under them would cut off every brick
// above. A gap between walls needs two characters: 80 px admits the 60 px roomy probe, while 40 px
// admits only the 28 px ball.
World world2() {
  // Gate's second row shows how columns become positions: 'aaaaaa' is three bricks from x = 80,
  // the first '##' is one wall at 80 + 6 * 40 = 320, 'mmmm' is two bricks at 400 and 480, and the
  // second wall stands at 560. The row's last three bricks then end at 880, the right edge of the
  // area.
  return {"World 2",
          legend(),
          {
              {"Pillars",
               18,
               {
                   "..ssssssssssssssss..",
                   "..nnnn##nnnn##nnnn..",
                   "..nnnn##nnnn##nnnn..",
                   "..nnnnnnnnnnnnnnnn..",
                   "....ssssssssssss....",
               }},
              {"Gate",
               9,
               {
                   "aaaaaa..ssss..aaaaaa",
                   "aaaaaa##mmmm##aaaaaa",
                   "aaaaaa##mmmm##aaaaaa",
                   "aaaaaa##mmmm##aaaaaa",
                   "aaaa..mmmmmmmm..aaaa",
               }},
              {"Funnel",
               18,
               {
                   "##llLLllllllllLLll##",
                   "##llllllllllllllll##",
                   "..llllllllllllllll..",
                   "....llllllllllll....",
                   "......llllllll......",
                   "........llll........",
                   "........mmmm........",
               }},
              {"Castle",
               10,
               {
                   "nn..nn..nnnn..nn..nn",
                   "nnnnnnnnnnnnnnnnnnnn",
                   "nnllnn##nnnn##nnllnn",
                   "nnnnnn##nnnn##nnnnnn",
                   "nnnnnn##nnnn##nnnnnn",
                   "nnnnnn..nnnn..nnnnnn",
                   "nnnn....nnnn....nnnn",
               }},
              {"Frame",
               10,
               {
                   "..ssssssssssssssss..",
                   "..ssaaAAaaaaAAaass..",
                   "..ssaabbLLllbbaass..",
                   "..##aabbllllbbaa##..",
                   "..##aabbllllbbaa##..",
                   "..##aabbbbbbbbaa##..",
                   "..ssaaaaaaaaaaaass..",
                   "..ssaaAAaaaaAAaass..",
                   "..ssssssssssssssss..",
               }},
              {"Shelves",
               18,
               {
                   "aaaallmm..ssnnaallss",
                   "##nnnnnnnnnnnnnnnn##",
                   "..ssaall..mmssnnaa..",
                   "##nnnnnnnnnnnnnnnn##",
                   "..mmssaa..llssnnaa..",
                   "##nnnnnnnnnnnnnnnn##",
                   "....aa..mm..ll..ss..",
               }},
              {"Window",
               10,
               {
                   ".......bb##bb.......",
                   ".....bbaa..aabb.....",
                   "...bbaaaa..aaaabb...",
                   ".bbaaaaAA##AAaaaabb.",
                   ".bbAAaaaa##aaaaAAbb.",
                   ".bbaaAAaa##aaAAaabb.",
                   ".bbaaaaaa##aaaaaabb.",
                   ".bbAAaaaa##aaaaAAbb.",
                   ".bbaaaaAA##AAaaaabb.",
                   ".bbssSSssssssSSssbb.",
               }},
              {"Fortress",
               14,
               {
                   "bb..bb..bbbb..bb..bb",
                   "##bbbbbbbbbbbbbbbb##",
                   "##aaaaaaaaaaaaaaaa##",
                   "##aaMMMMMMMMMMMMaa##",
                   "##aaMMllllllllMMaa##",
                   "##aaMMllllllllMMaa##",
                   "##aaMMMMMMMMMMMMaa##",
                   "##aaaaAAaaaaAAaaaa##",
                   "......BB....BB......",
               }},
          }};
}

}  // namespace bf::levels
