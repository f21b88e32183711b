#pragma once

#include <string>
#include <vector>

#include "engine/canvas.hpp"

namespace bf {

// One drawing call as the game made it.
struct DrawCall {
  enum class Type { Background, Image, ImagePart, Text, Line, Rect, Blend };
  Type type = Type::Image;
  const Sprite* sprite = nullptr;
  int frame = 0;
  double x = 0, y = 0, x2 = 0, y2 = 0;  // x2/y2: line end, rect corner, part size
  double left = 0, top = 0;             // part of a frame
  double xscale = 1, yscale = 1, angle = 0, width = 0;
  std::array<int, 4> colours{kWhite, kWhite, kWhite, kWhite};
  double alpha = 1;
  FontId font = FontId::font18pt;
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Top;
  bool outline = false;
  bool beyondPlayArea = false;  // drawn on into the window's margins
  Blend blend = Blend::Normal;
  std::string text;
};

// Keeps the calls of the current frame: tests read them, and the software
// raster turns them into pixels for screenshots.
class RecordingCanvas : public Canvas {
 public:
  void beginFrame() override { calls_.clear(); }
  void endFrame() override {}
  void background(const Sprite& image, double xoffset) override;
  void image(const ImageDraw& d) override;
  void imagePart(const ImagePartDraw& d) override;
  void text(const TextDraw& d) override;
  void line(double x1, double y1, double x2, double y2, double width, int colour,
            double alpha) override;
  void rect(double x1, double y1, double x2, double y2, bool outline, int colour,
            double alpha) override;
  void setBlend(Blend blend) override;
  Rect view() const override { return view_; }
  void setBeyondPlayArea(bool beyond) override { beyond_ = beyond; }
  // A test's window of another shape than the play area.
  void setView(const Rect& view) { view_ = view; }
  // Nothing is ever being got ready here, unless a test says so.
  int imagesBeingPrepared() const override { return imagesOnTheirWay; }
  int imagesOnTheirWay = 0;

  const std::vector<DrawCall>& calls() const { return calls_; }
  // The text calls whose text is exactly `text`.
  std::vector<DrawCall> textCalls(std::string_view text) const;
  void clear() { calls_.clear(); }

 private:
  std::vector<DrawCall> calls_;
  Rect view_{0, 0, kWidth, kHeight};
  bool beyond_ = false;
};

}  // namespace bf
