#pragma once

#include <string>

#include "engine/image.hpp"

namespace bf::test {

// How a window's (or the page's) play area is held to a headless reference
// picture. Both are brought to the smaller of their sizes by averaging; then
//  - a pixel differs when the other picture has no pixel at most a pixel
//    from it that is within kChannelLevels of it in every channel (either
//    way): the rasters may set an edge a pixel apart, or shade it apart,
//    but not lose, add or move a shape. At most kMostDiffering of the
//    pixels may differ;
//  - and in every square of kSquare x kSquare pixels (every kSquareStep
//    pixels) the mean of each channel is within kSquareLevels: a word cut
//    short, a letter or a button missing, a wrong colour shows there, where
//    the pixel share across the whole picture would hide it.
// The page's browser test (web/test/steps-pixels.mjs) holds the page to the
// same numbers.
constexpr int kChannelLevels = 48;
constexpr double kMostDiffering = 0.025;
constexpr int kSquare = 16;
constexpr int kSquareStep = 4;
constexpr double kSquareLevels = 32;

struct PictureMatch {
  int width = 0, height = 0;  // the size compared at
  double differing = 0;       // the share of pixels that differ
  double worstSquare = 0;     // the largest difference of a square's means
  int squareX = 0, squareY = 0;

  bool alike() const { return differing <= kMostDiffering && worstSquare <= kSquareLevels; }
  std::string describe() const;
};

// `picture` brought to width x height, each pixel the mean of the area of
// the picture it covers.
Image scaledTo(const Image& picture, int width, int height);

PictureMatch matchPictures(const Image& shown, const Image& reference);

}  // namespace bf::test
