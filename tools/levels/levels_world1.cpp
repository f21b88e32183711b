// World 1: the toy box. Bright candy colours and simple pictures made of
// single-hit bricks; double-hit bricks (capital letters) arrive in level 4.
#include "worlds.hpp"

namespace bf::levels {
namespace {

// The palette sits in an unnamed namespace, as legend() does, because other world files reuse the
// same names with other values: kBlue is (72, 152, 232) here but (60, 112, 212) in world 2. The
// pictures reach a colour only through their letters, so changing a constant recolours the
// single-hit and the two-hit bricks of that colour in every picture of this world at once.
constexpr int kRed = makeColour(232, 64, 72);
constexpr int kOrange = makeColour(247, 148, 52);
constexpr int kYellow = makeColour(250, 214, 64);
constexpr int kGreen = makeColour(112, 200, 88);
constexpr int kBlue = makeColour(72, 152, 232);
constexpr int kViolet = makeColour(156, 96, 214);
// Pink is shared by the shine on Heart, the cheeks of Smiley and the two-hit core of Diamond, so a
// new shade has to stand out against red, yellow and violet alike.
constexpr int kPink = makeColour(244, 128, 182);
constexpr int kBrown = makeColour(150, 92, 48);
// Cream draws the single-hit spots and the two-hit stem of Mushroom, and both rows of the clouds
// under Rainbow.
constexpr int kCream = makeColour(240, 222, 184);

// Pairs each lower-case letter with a single-hit brick and its capital with a two-hit brick of the
// same colour. A picture can so raise the hits a brick takes without breaking up its colours: the
// bands of Rainbow run on where RROOYYGG gives way to rrooyygg. Letters hold only within their own
// world; 'n' is brown here but indigo in world 2, so a picture moved between files needs its
// letters mapped again.
std::vector<LegendEntry> legend() {
  return {single('r', kRed),    twoHit('R', kRed),    single('o', kOrange), twoHit('O', kOrange),
          single('y', kYellow), twoHit('Y', kYellow), single('g', kGreen),  twoHit('G', kGreen),
          single('b', kBlue),   twoHit('B', kBlue),   single('v', kViolet), twoHit('V', kViolet),
          single('p', kPink),   twoHit('P', kPink),   single('n', kBrown),  twoHit('N', kBrown),
          single('c', kCream),  twoHit('C', kCream)};
}

}  // namespace

// The order of the entries matters to the note at the top of the file: Smiley, the fourth, is the
// first picture with capitals, in its N eyes and mouth. Putting Invader or Diamond ahead of it
// would bring two-hit bricks in sooner.
World world1() {
  // Pictures are 20 characters wide, and the runs of a letter have an even length but may start on
  // an odd column: the top row of Pyramid has its bb at columns 9 and 10, counting from 0, and the
  // row below starts at 8. Dots are gaps, and rows of dots alone keep groups apart, as in Invader.
  // Keep both when editing.
  return {"World 1",
          legend(),
          {
              {"Stripes",
               6,
               {
                   "rrrrrrrrrrrrrrrrrrrr",
                   "oooooooooooooooooooo",
                   "yyyyyyyyyyyyyyyyyyyy",
                   "gggggggggggggggggggg",
               }},
              {"Pyramid",
               6,
               {
                   ".........bb.........",
                   "........bbbb........",
                   ".......gggggg.......",
                   "......gggggggg......",
                   ".....yyyyyyyyyy.....",
                   "....yyyyyyyyyyyy....",
                   "...oooooooooooooo...",
                   "..oooooooooooooooo..",
                   ".rrrrrrrrrrrrrrrrrr.",
                   "rrrrrrrrrrrrrrrrrrrr",
               }},
              {"Heart",
               6,
               {
                   "..rrrrrr....rrrrrr..",
                   "rrpppprrrrrrrrrrrrrr",
                   "rrpprrrrrrrrrrrrrrrr",
                   ".rrrrrrrrrrrrrrrrrr.",
                   "..rrrrrrrrrrrrrrrr..",
                   "...rrrrrrrrrrrrrr...",
                   "....rrrrrrrrrrrr....",
                   ".....rrrrrrrrrr.....",
                   "......rrrrrrrr......",
                   ".......rrrrrr.......",
                   "........rrrr........",
                   ".........rr.........",
               }},
              {"Smiley",
               4,
               {
                   ".......yyyyyy.......",
                   "......yyyyyyyy......",
                   ".....yyyyyyyyyy.....",
                   "....yyyyyyyyyyyy....",
                   "...yyNNyyyyyyNNyy...",
                   "...yyNNyyyyyyNNyy...",
                   "...yyyyyyyyyyyyyy...",
                   "...yyyyyyyyyyyyyy...",
                   "...ppyyyyyyyyyypp...",
                   "...yyNNyyyyyyNNyy...",
                   "....yyNNNNNNNNyy....",
                   ".....yyyyyyyyyy.....",
                   "......yyyyyyyy......",
                   ".......yyyyyy.......",
               }},
              {"Invader",
               4,
               {
                   ".....vvvvvvvvvv.....",
                   "....................",
                   "....GG........GG....",
                   "......GG....GG......",
                   "....GGGGGGGGGGGG....",
                   "..GGGG..GGGG..GGGG..",
                   "GGGGGGGGGGGGGGGGGGGG",
                   "GG..GGGGGGGGGGGG..GG",
                   "GG..GG........GG..GG",
                   "....GGGG....GGGG....",
                   "....................",
                   "....................",
                   "..oooo..oooo..oooo..",
                   "..oooo..oooo..oooo..",
               }},
              {"Mushroom",
               6,
               {
                   "......RRRRRRRR......",
                   "..RRccRRRRRRRRccRR..",
                   "RRccccccRRRRccccccRR",
                   "RRRRccRRccccRRccRRRR",
                   "RRRRRRRRccccRRRRRRRR",
                   "..nnnnnnnnnnnnnnnn..",
                   "......CCCCCCCC......",
                   "......CCCCCCCC......",
                   "......CCCCCCCC......",
                   "gggggggggggggggggggg",
                   "..gg..gg....gg..gg..",
               }},
              {"Diamond",
               2,
               {
                   ".........bb.........",
                   "........bbbb........",
                   ".......bbvvbb.......",
                   "......bbvvvvbb......",
                   ".....bbvvPPvvbb.....",
                   "....bbvvPPPPvvbb....",
                   "...bbvvPPPPPPvvbb...",
                   "..bbvvPPPPPPPPvvbb..",
                   ".bbvvPPPPPPPPPPvvbb.",
                   "..bbvvPPPPPPPPvvbb..",
                   "...bbvvPPPPPPvvbb...",
                   "....bbvvPPPPvvbb....",
                   ".....bbvvPPvvbb.....",
                   "......bbvvvvbb......",
                   ".......bbvvbb.......",
                   "........bbbb........",
                   ".........bb.........",
               }},
              {"Rainbow",
               9,
               {
                   "....RRRRRRRRRRRR....",
                   "..RROOOOOOOOOOOORR..",
                   "RROOYYYYYYYYYYYYOORR",
                   "RROOYYGGGGGGGGYYOORR",
                   "rrooyygg....ggyyoorr",
                   "rrooyygg....ggyyoorr",
                   "..OOYYGG....GGYYOO..",
                   "..OOYYGG....GGYYOO..",
                   "..ooyygg....ggyyoo..",
                   "..cccc........cccc..",
                   "..CCCC........CCCC..",
               }},
          }};
}

}  // namespace bf::levels
