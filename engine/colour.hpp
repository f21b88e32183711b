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

// A colour held as a value of its own (a brick's, a label's): always one
// the channels make sense of. Files and dumps write it as its integer.
class Colour {
 public:
  constexpr Colour() = default;
  constexpr explicit Colour(int rgb) : rgb_(rgb < 0 ? 0 : rgb > kWhite ? kWhite : rgb) {}
  // A number read from a file, which may hold any number: whole, and kept
  // within 0..white.
  static constexpr Colour fromNumber(double value) {
    if (!(value >= 0)) return Colour(kBlack);  // negative or not a number
    if (value >= kWhite) return Colour(kWhite);
    return Colour(static_cast<int>(value));
  }

  constexpr int rgb() const { return rgb_; }
  constexpr int red() const { return colourRed(rgb_); }
  constexpr int green() const { return colourGreen(rgb_); }
  constexpr int blue() const { return colourBlue(rgb_); }
  constexpr bool operator==(const Colour&) const = default;

 private:
  int rgb_ = kWhite;
};

}  // namespace bf
