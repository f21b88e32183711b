#pragma once

#include <string_view>

namespace bf {

class Canvas;
class FontBank;
class Sprite;
class SpriteBank;

// What a draw handler is given: the canvas to draw on, and what it may read
// to draw (the images, the fonts, the device's touch and motion flags). It
// reaches no random numbers, sounds or files, so that drawing a frame
// changes nothing but the canvas.
class DrawView {
 public:
  struct DeviceFlags {
    bool touch = false;                 // the pointer is a finger
    bool prefersReducedMotion = false;  // the player asked the system for less motion
  };

  DrawView(Canvas& canvas, const SpriteBank& sprites, const FontBank& fonts, DeviceFlags device)
      : canvas_(canvas), sprites_(sprites), fonts_(fonts), device_(device) {}

  Canvas& canvas() const { return canvas_; }
  const SpriteBank& sprites() const { return sprites_; }
  const FontBank& fonts() const { return fonts_; }
  const Sprite* spriteNamed(std::string_view name) const;
  bool touch() const { return device_.touch; }
  bool prefersReducedMotion() const { return device_.prefersReducedMotion; }

 private:
  Canvas& canvas_;
  const SpriteBank& sprites_;
  const FontBank& fonts_;
  DeviceFlags device_;
};

}  // namespace bf
