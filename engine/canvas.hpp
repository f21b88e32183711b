#pragma once

#include <array>
#include <string_view>

#include "engine/colour.hpp"
#include "engine/font.hpp"
#include "engine/rect.hpp"

namespace bf {

class Sprite;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };
enum class Blend { Normal, Additive };

// The drawing state the helpers below draw with. It holds within one draw
// handler: the runtime starts every handler, in every pass of every frame,
// from this first state.
struct DrawState {
  int colour = kWhite;
  double alpha = 1;
  FontId font = FontId::font18pt;
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Top;
  bool operator==(const DrawState&) const = default;
};

struct ImageDraw {
  const Sprite* sprite = nullptr;
  int frame = 0;
  double x = 0, y = 0;
  double xscale = 1, yscale = 1;
  double angle = 0;  // degrees, counterclockwise on screen, about the origin
  int tint = kWhite;
  double alpha = 1;
};

// Left part of a frame: the rectangle (left, top, width, height) of the frame
// in logical units, drawn with its top-left corner at (x, y), stretched by
// the scales.
struct ImagePartDraw {
  const Sprite* sprite = nullptr;
  int frame = 0;
  double left = 0, top = 0, width = 0, height = 0;
  double x = 0, y = 0;
  int tint = kWhite;
  double alpha = 1;
  double xscale = 1, yscale = 1;
};

// A text anchored at (x, y) through its alignment, '#' breaking lines, turned
// by `angle` degrees counterclockwise about the anchor. Corner colours are
// top-left, top-right, bottom-right, bottom-left of the whole text block.
struct TextDraw {
  FontId font = FontId::font18pt;
  std::string_view text;
  double x = 0, y = 0;
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Top;
  double angle = 0;
  double scale = 1;
  std::array<int, 4> corners{kWhite, kWhite, kWhite, kWhite};
  double alpha = 1;
};

// The 960x1600 logical drawing surface. Backends implement the primitives;
// the helpers below draw with the persistent state.
class Canvas {
 public:
  static constexpr double kWidth = 960;
  static constexpr double kHeight = 1600;

  virtual ~Canvas() = default;

  virtual void beginFrame() = 0;
  virtual void endFrame() = 0;
  // One background layer, tiled horizontally, shifted by `xoffset`.
  virtual void background(const Sprite& image, double xoffset) = 0;
  virtual void image(const ImageDraw& d) = 0;
  virtual void imagePart(const ImagePartDraw& d) = 0;
  virtual void text(const TextDraw& d) = 0;
  virtual void line(double x1, double y1, double x2, double y2, double width, int colour,
                    double alpha) = 0;
  virtual void rect(double x1, double y1, double x2, double y2, bool outline, int colour,
                    double alpha) = 0;
  virtual void setBlend(Blend blend) = 0;

  // What the window shows of the logical space: the play area, and on a
  // window of another shape the margins beside it or above and below it.
  virtual Rect view() const { return {0, 0, kWidth, kHeight}; }
  // Drawing is cut at the play area's edges, but for what is drawn between
  // setBeyondPlayArea(true) and (false): the backdrop and the frame
  // continuing into the margins. Background layers always reach them.
  virtual void setBeyondPlayArea(bool) {}
  // A background layer the game will show soon: a backend may get it ready
  // ahead, so that the frame that first shows it is not late. Changes
  // nothing that is drawn.
  virtual void prepareBackground(const Sprite&) {}
  // The same for any other image.
  virtual void prepareImage(const Sprite&) {}
  // How many of the layers and images asked for are still being got ready.
  virtual int imagesBeingPrepared() const { return 0; }

  DrawState& state() { return state_; }
  const DrawState& state() const { return state_; }

  // Text in the current colour, alpha, font and alignment.
  void drawText(double x, double y, std::string_view text);
  void drawTextTransformed(double x, double y, std::string_view text, double scale, double angle);
  // Text in the current font and alignment with corner colours and an alpha.
  void drawTextColour(double x, double y, std::string_view text, int topLeft, int topRight,
                      int bottomRight, int bottomLeft, double alpha, double angle = 0);
  void drawRect(double x1, double y1, double x2, double y2, bool outline);
  // One colour over the whole window, the margins beyond the play area too:
  // the veil that dims the screen under a panel or a prompt.
  void fillWindow(int colour, double alpha);
  void drawLineWidth(double x1, double y1, double x2, double y2, double width);

 private:
  DrawState state_;
};

}  // namespace bf
