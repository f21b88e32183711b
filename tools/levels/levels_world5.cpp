// World 5: deep space. Neon planets and stations, and portals ('@'): a ball
// that flies into one comes out of another, chosen at random.
#include "worlds.hpp"

namespace bf::levels {
namespace {

// The names are local to this file, so kViolet, kOrange and kBlue can be brighter here than in
// world 1 while the code in legend() reads the same.
constexpr int kMagenta = makeColour(236, 72, 196);
constexpr int kCyan = makeColour(72, 226, 236);
constexpr int kViolet = makeColour(140, 90, 240);
// Lime appears in three pictures only: the small bricks below Satellite and Space Station, and the
// two-hit top row of Star Gate.
constexpr int kLime = makeColour(172, 236, 80);
// Orange makes up the body of Saturn, with single-hit 'o' at the rim and two-hit 'O' inside, and
// also the flames of Rocket and the lowest row of Black Hole.
constexpr int kOrange = makeColour(255, 150, 60);
constexpr int kBlue = makeColour(80, 120, 240);

// Portals and walls take no colour from this palette and have no two-hit form, so '@' and '#'
// stand alone while the letters come in pairs. As in the other worlds, the letters belong to this
// file: 'c' is cyan here and cream in world 1, 'l' is lime here and lilac in world 2.
std::vector<LegendEntry> legend() {
  return {single('m', kMagenta), twoHit('M', kMagenta), single('c', kCyan),   twoHit('C', kCyan),
          single('v', kViolet),  twoHit('V', kViolet),  single('l', kLime),   twoHit('L', kLime),
          single('o', kOrange),  twoHit('O', kOrange),  single('b', kBlue),   twoHit('B', kBlue),
          solid('#'),            portal('@')};
}

}  // namespace

// A portal needs a partner, because the ball leaves through another one, so each picture has '@'
// marks in at least two places. Wormhole has just two, at the left and right edges, which makes
// the way out certain: in at one side, out at the other. Where there are more, as in Galaxy with
// its centre and two lower corners, the exit varies. Deleting one mark from Wormhole, Satellite or
// Saturn would leave the last portal with nowhere to lead.
World world5() {
  // In two pictures the portals are the only way to some of the bricks, since '#' cannot be
  // broken. Space Station has two closed rooms, each with six 'm' characters and one @@ mark,
  // which the ball reaches from the @@@@ in the open below. Star Gate is one large box, closed by
  // '#' on all four sides, with @@@@ at its centre; the ball enters from the marks outside and
  // clears the 'm', 'C' and 'c' layers from the inside out. Take the inner marks away and those
  // levels cannot be won. Black Hole differs: its ring has a gap of four characters at the bottom.
  return {"World 5",
          legend(),
          {
              {"Wormhole",
               2,
               {
                   "bbbbbbbbbbbbbbbbbbbb",
                   "vvvvvvvvvvvvvvvvvvvv",
                   "mmmmmmmmmmmmmmmmmmmm",
                   "vvvvvvvvvvvvvvvvvvvv",
                   "bbbbbbbbbbbbbbbbbbbb",
                   "....................",
                   "....................",
                   "@@................@@",
                   "....................",
                   "....................",
                   "..cccc..cccc..cccc..",
               }},
              {"Satellite",
               2,
               {
                   "........cccc........",
                   "........cccc........",
                   "........vvvv........",
                   "bbbbbb..VVVV..bbbbbb",
                   "bbBBbb..VVVV..bbBBbb",
                   "bbBBbb..VVVV..bbBBbb",
                   "bbbbbb..VVVV..bbbbbb",
                   "........vvvv........",
                   "....................",
                   "....@@........@@....",
                   "....................",
                   "..ll..ll....ll..ll..",
               }},
              {"Saturn",
               2,
               {
                   ".......ooOOoo.......",
                   ".....ooOOOOOOoo.....",
                   "....ooOOOOOOOOoo....",
                   "...ooOOOOOOOOOOoo...",
                   "@@cccccccccccccccc@@",
                   "...ooOOOOOOOOOOoo...",
                   "...ooOOOOOOOOOOoo...",
                   "....ooOOOOOOOOoo....",
                   ".....ooOOOOOOoo.....",
                   ".......ooOOoo.......",
                   "....................",
                   "....................",
                   "..cc............cc..",
               }},
              {"Galaxy",
               0,
               {
                   "....................",
                   "vvvvvvvvvv..........",
                   "..........vvvvvv....",
                   "..............vvvv..",
                   "....mmmm........vv..",
                   "..mm....mm......vv..",
                   "..mm..@@@@..mm..vv..",
                   "..vv......mm....mm..",
                   "..vv........mmmm....",
                   "..vvvv..............",
                   "....vvvvvv..........",
                   "..........vvvvvvvvvv",
                   "....................",
                   "@@................@@",
               }},
              {"Rocket",
               0,
               {
                   "........mmmm........",
                   ".......mmmmmm.......",
                   "......mmMMMMmm......",
                   "......mm@@@@mm......",
                   "......mmMMMMmm......",
                   "......mmMMMMmm......",
                   "......mmMMMMmm......",
                   "....##mmMMMMmm##....",
                   "..####mmMMMMmm####..",
                   "..##..cccccccc..##..",
                   "........oooo........",
                   "......oo....oo......",
                   "....................",
                   "....................",
                   "@@................@@",
               }},
              {"Black Hole",
               0,
               {
                   "bbbbbbbbbbbbbbbbbbbb",
                   "BBBBBBBBBBBBBBBBBBBB",
                   "....................",
                   "......########......",
                   "....##vvvvvvvv##....",
                   "..##vvMMMMMMMMvv##..",
                   "..##vvMM@@@@MMvv##..",
                   "..##vvMMMMMMMMvv##..",
                   "....##vvvvvvvv##....",
                   "......##....##......",
                   "....................",
                   "@@....cccccccc....@@",
                   "....................",
                   "..oooo..oooo..oooo..",
               }},
              {"Space Station",
               0,
               {
                   "cccccccccccccccccccc",
                   "....................",
                   "########....########",
                   "##mmmm##....##mmmm##",
                   "##@@mm##....##mm@@##",
                   "########....########",
                   "....................",
                   "..vvvvvvvvvvvvvvvv..",
                   "..VVVVVVVVVVVVVVVV..",
                   "....................",
                   "........@@@@........",
                   "....................",
                   "....ll........ll....",
                   "..llll........llll..",
               }},
              {"Star Gate",
               0,
               {
                   "LLLLLLLLLLLLLLLLLLLL",
                   "@@################@@",
                   "##cccccccccccccccc##",
                   "##ccCCCCCCCCCCCCcc##",
                   "##ccCCmmmmmmmmCCcc##",
                   "##ccCCmm@@@@mmCCcc##",
                   "##ccCCmmmmmmmmCCcc##",
                   "##ccCCCCCCCCCCCCcc##",
                   "##cccccccccccccccc##",
                   "####################",
                   "....................",
                   "..@@............@@..",
                   "....................",
                   "..vvvv..vvvv..vvvv..",
                   "..VVVV..VVVV..VVVV..",
               }},
          }};
}

}  // namespace bf::levels
