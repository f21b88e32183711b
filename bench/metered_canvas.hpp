#pragma once

#include <chrono>

#include "engine/canvas.hpp"

namespace bf {

// A canvas that counts the game's drawing calls and notes when the frame's
// drawing began, passing every call on to another canvas if it has one.
// Without one it draws nothing: the game's draw handlers run, the pixels
// never happen.
class MeteredCanvas : public Canvas {
 public:
  using Clock = std::chrono::steady_clock;

  explicit MeteredCanvas(Canvas* inner = nullptr) : inner_(inner) {}

  void beginFrame() override {
    began_ = Clock::now();
    calls_ = 0;
    if (inner_ != nullptr) inner_->beginFrame();
  }
  void endFrame() override {
    if (inner_ != nullptr) inner_->endFrame();
  }
  void background(const Sprite& image, double xoffset) override {
    ++calls_;
    if (inner_ != nullptr) inner_->background(image, xoffset);
  }
  void image(const ImageDraw& d) override {
    ++calls_;
    if (inner_ != nullptr) inner_->image(d);
  }
  void imagePart(const ImagePartDraw& d) override {
    ++calls_;
    if (inner_ != nullptr) inner_->imagePart(d);
  }
  void text(const TextDraw& d) override {
    ++calls_;
    if (inner_ != nullptr) inner_->text(d);
  }
  void line(double x1, double y1, double x2, double y2, double width, int colour,
            double alpha) override {
    ++calls_;
    if (inner_ != nullptr) inner_->line(x1, y1, x2, y2, width, colour, alpha);
  }
  void rect(double x1, double y1, double x2, double y2, bool outline, int colour,
            double alpha) override {
    ++calls_;
    if (inner_ != nullptr) inner_->rect(x1, y1, x2, y2, outline, colour, alpha);
  }
  void setBlend(Blend blend) override {
    if (inner_ != nullptr) inner_->setBlend(blend);
  }

  Clock::time_point drawingBegan() const { return began_; }
  int callsThisFrame() const { return calls_; }

 private:
  Canvas* inner_;
  Clock::time_point began_{};
  int calls_ = 0;
};

}  // namespace bf
