#pragma once

// Colours are held as one integer r + 256*g + 65536*b, each channel 0..255.
namespace bf {

constexpr int kBlack = 0;
constexpr int kRed = 255;
constexpr int kGreen = 32768;
constexpr int kLime = 65280;
constexpr int kYellow = 65535;
constexpr int kOrange = 4235519;
constexpr int kDarkGrey = 4210752;
constexpr int kGrey = 8421504;
constexpr int kBlue = 16711680;
constexpr int kCyan = 16776960;
constexpr int kWhite = 16777215;

constexpr int colourRed(int c) {
  return c & 255;
}
constexpr int colourGreen(int c) {
  return (c >> 8) & 255;
}
constexpr int colourBlue(int c) {
  return (c >> 16) & 255;
}
constexpr int makeColour(int r, int g, int b) {
  return r + 256 * g + 65536 * b;
}

// A colour integer read from a file or a field, which may hold any number:
// whole, and kept within 0..white so that its channels make sense.
constexpr int colourOf(double value) {
  if (!(value >= 0)) return 0;  // negative or not a number
  if (value >= kWhite) return kWhite;
  return static_cast<int>(value);
}

}  // namespace bf
