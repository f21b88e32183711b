// World 1: the toy box. Bright candy colours and simple pictures made of
// single-hit bricks; double-hit bricks (capital letters) arrive in level 5.
#include "worlds.hpp"

namespace bf::levels {
namespace {

// The red, green and blue parts of a colour run from 0 to 255. The unnamed namespace keeps these
// names out of the other world files, where kBlue and kViolet stand for other shades, so a change
// here recolours this world's eight levels and no others.
constexpr int kRed = makeColour(232, 64, 72);
constexpr int kOrange = makeColour(247, 148, 52);
constexpr int kYellow = makeColour(250, 214, 64);
constexpr int kGreen = makeColour(112, 200, 88);
constexpr int kBlue = makeColour(72, 152, 232);
constexpr int kViolet = makeColour(156, 96, 214);
constexpr int kPink = makeColour(244, 128, 182);
constexpr int kBrown = makeColour(150, 92, 48);
constexpr int kCream = makeColour(240, 222, 184);

// Pairs the characters of the pictures with bricks. Both cases of a letter share one colour, so
// turning an 'r' into 'R' adds a hit without changing how the picture is coloured. There is no
// solid() entry, so every brick of this world can be broken and none can shut another off from the
// ball.
std::vector<LegendEntry> legend() {
  // A letter needs its entry here before a picture can use it, and one character must not be given
  // two meanings. The dot, which leaves a place empty, has no entry.
  return {single('r', kRed),    twoHit('R', kRed),    single('o', kOrange), twoHit('O', kOrange),
          single('y', kYellow), twoHit('Y', kYellow), single('g', kGreen),  twoHit('G', kGreen),
          single('b', kBlue),   twoHit('B', kBlue),   single('v', kViolet), twoHit('V', kViolet),
          single('p', kPink),   twoHit('P', kPink),   single('n', kBrown),  twoHit('N', kBrown),
          single('c', kCream),  twoHit('C', kCream)};
}

}  // namespace

// Builds the world afresh on each call. Keep eight levels, each harder than the one before:
// checkProgression() wants difficulty to rise inside a world, so swapping two levels or adding
// bricks to one can make it fail. A fault in one level keeps make_levels from writing any of the
// 64 files.
World world1() {
  // Each row has 20 characters for the 800 px from kAreaLeft to kAreaRight, so a character is a
  // half brick of 40 px and a brick takes two. Runs of a letter therefore need an even length: the
  // 16 letters in a row of Stripes make 8 bricks. The nine dots that open Pyramid's top row put
  // its one brick at 80 + 9 * 40 = 440, ending at 520, centred in the field.
  return {"World 1",
          legend(),
          {
              {"Stripes",
               21,
               {
                   "..rrrrrrrrrrrrrrrr..",
                   "..oooooooooooooooo..",
                   "..yyyyyyyyyyyyyyyy..",
                   "..gggggggggggggggg..",
               }},
              {"Pyramid",
               24,
               {
                   ".........bb.........",
                   "........bbbb........",
                   ".......gggggg.......",
                   "......gggggggg......",
                   ".....yyyyyyyyyy.....",
                   "....yyyyyyyyyyyy....",
                   "...oooooooooooooo...",
               }},
              {"Heart",
               20,
               {
                   "..rrrrrr....rrrrrr..",
                   "rrpppprrrrrrrrrrrrrr",
                   "..rrpprrrrrrrrrrrr..",
                   "....rrrrrrrrrrrr....",
                   "......rrrrrrrr......",
                   "........rrrr........",
               }},
              {"Smiley",
               18,
               {
                   ".......yyyyyy.......",
                   "....yynnyyyynnyy....",
                   "...yyyyyyyyyyyyyy...",
                   "...ppyyyyyyyyyypp...",
                   "...yynnyyyyyynnyy...",
                   "....yynnnnnnnnyy....",
                   ".....yyyyyyyyyy.....",
                   ".......yyyyyy.......",
               }},
              {"Invader",
               10,
               {
                   ".....vvvvvvvvvv.....",
                   "....................",
                   "....gg........gg....",
                   "......gg....gg......",
                   "....gggggggggggg....",
                   "..gggg..gggg..gggg..",
                   "GGGGGGGGGGGGGGGGGGGG",
                   "gg..gggggggggggg..gg",
                   "gg..gg........gg..gg",
                   "....gggg....gggg....",
                   "....................",
                   "....................",
                   "..oooo..oooo..oooo..",
                   "..oooo..oooo..oooo..",
               }},
              {"Mushroom",
               10,
               {
                   "......rrrrrrrr......",
                   "..RRccRRRRRRRRccRR..",
                   "rrccccccRRRRccccccrr",
                   "rrrrccrrccccrrccrrrr",
                   "rrrrrrrrccccrrrrrrrr",
                   "..nnnnnnnnnnnnnnnn..",
                   "......cccccccc......",
                   "......cccccccc......",
                   "......cccccccc......",
                   "gggggggggggggggggggg",
                   "..gg..gg....gg..gg..",
               }},
              {"Diamond",
               16,
               {
                   ".........bb.........",
                   ".......bbvvbb.......",
                   ".....bbvvPPvvbb.....",
                   "...bbvvppppppvvbb...",
                   ".bbvvPPppyyppPPvvbb.",
                   "bbvvPPppyyyyppPPvvbb",
                   ".bbvvPPppyyppPPvvbb.",
                   "...bbvvppppppvvbb...",
                   ".....bbvvPPvvbb.....",
                   ".......bbvvbb.......",
                   ".........bb.........",
               }},
              {"Rainbow",
               14,
               {
                   "....rrrrrrrrrrrr....",
                   "..RROOOOOOOOOOOORR..",
                   "RROOYYYYYYYYYYYYOORR",
                   "RROOYYGGGGGGGGYYOORR",
                   "rrooyygg....ggyyoorr",
                   "rrooyygg....ggyyoorr",
                   "..ooyygg....ggyyoo..",
                   "..ooyygg....ggyyoo..",
                   "..ooyygg....ggyyoo..",
                   "..cccc........cccc..",
                   "..cccc........cccc..",
               }},
          }};
}

}  // namespace bf::levels
