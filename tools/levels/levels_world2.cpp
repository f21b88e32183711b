// World 2: the stone keep. Cool blues and lilacs behind indestructible walls
// ('#'), which frame the bricks and stand in the ball's way.
#include "worlds.hpp"

namespace bf::levels {
namespace {

constexpr int kAqua = makeColour(70, 200, 220);
constexpr int kBlue = makeColour(60, 112, 212);
constexpr int kLilac = makeColour(180, 140, 232);
constexpr int kMint = makeColour(120, 222, 172);
constexpr int kIndigo = makeColour(96, 84, 196);
constexpr int kSky = makeColour(150, 200, 246);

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

World world2() {
  return {"World 2",
          legend(),
          {
              {"Pillars",
               0,
               {
                   "....ssssssssssss....",
                   "ssssssssssssssssssss",
                   ".nn...nn....nn...nn.",
                   ".nn...nn....nn...nn.",
                   ".##...##....##...##.",
               }},
              {"Gate",
               4,
               {
                   "ssssssssssssssssssss",
                   "mmmmmmmmmmmmmmmmmmmm",
                   "aaaaaaaaaaaaaaaaaaaa",
                   "mmmmmmmmmmmmmmmmmmmm",
                   "ssssssssssssssssssss",
                   "....................",
                   "####............####",
                   "....................",
                   "..bbbb........bbbb..",
                   "..bbbb........bbbb..",
               }},
              {"Funnel",
               10,
               {
                   "nnnnnnnnnnnnnnnnnnnn",
                   "##llllllllllllllll##",
                   "nn##llllllllllll##nn",
                   "nnnn##llLLLLll##nnnn",
                   "ssssss..llll..ssssss",
                   "ss......llll......ss",
                   ".........ll.........",
                   "....................",
                   "........mmmm........",
                   "......mmMMMMmm......",
               }},
              {"Castle",
               4,
               {
                   "nn..nn..nnnn..nn..nn",
                   "nnnnnnnnnnnnnnnnnnnn",
                   "nnLLnnnnnnnnnnnnLLnn",
                   "nnnnnnNNNNNNNNnnnnnn",
                   "nnnnNNNNNNNNNNNNnnnn",
                   "nn####NNNNNNNN####nn",
                   "nn##............##nn",
                   "nn......llll......nn",
                   "nn......llll......nn",
                   "..##............##..",
                   "....................",
                   "....................",
                   "..ssss..ssss..ssss..",
               }},
              {"Frame",
               3,
               {
                   "....................",
                   "..##SSSSSSSSSSSS##..",
                   "..##ssssssssssss##..",
                   "..##ssAAAAAAAAss##..",
                   "..##ssAAbbbbAAss##..",
                   "..##ssAAAAAAAAss##..",
                   "..##ssssssssssss##..",
                   "..##............##..",
                   "....................",
                   "mmmm............mmmm",
                   "mmmm............mmmm",
               }},
              {"Shelves",
               14,
               {
                   "llllllllllllllllllll",
                   "llllllllllllllllllll",
                   "####................",
                   "....................",
                   "aaaaaaaaaaaaaaaaaaaa",
                   "................####",
                   "....................",
                   "mmmmmmmmmmmmmmmmmmmm",
                   "MMMMMMMMMMMMMMMMMMMM",
                   "####................",
                   "....................",
                   "ssssssssssssssssssss",
               }},
              {"Window",
               15,
               {
                   "bbbbbbbb....bbbbbbbb",
                   "bbbbbbbbSSSSbbbbbbbb",
                   "bbBBBBbbSSSSbbBBBBbb",
                   "bbbbbbbbSSSSbbbbbbbb",
                   "..SSSS........SSSS..",
                   "aaaaaaaa....aaaaaaaa",
                   "aaAAAAaa....aaAAAAaa",
                   "aaaaaaaa....aaaaaaaa",
                   "aaaaaaaa....aaaaaaaa",
                   "....................",
                   "####............####",
               }},
              {"Fortress",
               10,
               {
                   "bbbbbbbbbbbbbbbbbbbb",
                   "..####SSSSSSSS####..",
                   "..##AAAAAAAAAAAA##..",
                   "..BBaaMMMMMMMMaaBB..",
                   "..BBaaMMllllMMaaBB..",
                   "..BBaaMMllllMMaaBB..",
                   "..BBaaMMMMMMMMaaBB..",
                   "..##AAAAAAAAAAAA##..",
                   "....................",
                   "....................",
                   "....................",
                   "........BBBB........",
                   "....................",
                   "..ss..ss....ss..ss..",
               }},
          }};
}

}  // namespace bf::levels
