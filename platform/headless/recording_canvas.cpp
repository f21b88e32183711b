/*
 * Turns each canvas call into one DrawCall at the end of a list, so list order is paint order. The
 * calls share one flat record, and the type tells a reader which fields count; the others keep
 * their defaults. Blend changes are entries in the same list, so a reader has to walk it from the
 * start to know the mode in force at a given call.
 */
#include "platform/headless/recording_canvas.hpp"

namespace bf {

void RecordingCanvas::background(const Sprite& image, double xoffset) {
  DrawCall c;
  c.type = DrawCall::Type::Background;
  // Only the address is kept, so the sprite must outlive the recorded call.
  c.sprite = &image;
  c.x = xoffset;
  calls_.push_back(std::move(c));
}

void RecordingCanvas::image(const ImageDraw& d) {
  DrawCall c;
  c.type = DrawCall::Type::Image;
  c.sprite = d.sprite;
  c.frame = d.frame;
  c.x = d.x;
  c.y = d.y;
  c.xscale = d.xscale;
  c.yscale = d.yscale;
  c.angle = d.angle;
  // The one tint fills all four corners, giving images the same colour layout as text with its
  // separate corner colours.
  c.colours = {d.tint, d.tint, d.tint, d.tint};
  c.alpha = d.alpha;
  calls_.push_back(std::move(c));
}

void RecordingCanvas::imagePart(const ImagePartDraw& d) {
  DrawCall c;
  c.type = DrawCall::Type::ImagePart;
  c.sprite = d.sprite;
  c.frame = d.frame;
  c.left = d.left;
  c.top = d.top;
  // For a part, x2 and y2 hold its size, not a second corner.
  c.x2 = d.width;
  c.y2 = d.height;
  c.x = d.x;
  c.y = d.y;
  c.xscale = d.xscale;
  c.yscale = d.yscale;
  c.colours = {d.tint, d.tint, d.tint, d.tint};
  c.alpha = d.alpha;
  calls_.push_back(std::move(c));
}

void RecordingCanvas::text(const TextDraw& d) {
  DrawCall c;
  c.type = DrawCall::Type::Text;
  c.font = d.font;
  // The record owns a copy of the text, so it stays readable after the caller's buffer is gone.
  c.text = std::string(d.text);
  c.x = d.x;
  c.y = d.y;
  c.halign = d.halign;
  c.valign = d.valign;
  c.angle = d.angle;
  c.xscale = c.yscale = d.scale;
  c.colours = d.corners;
  c.alpha = d.alpha;
  calls_.push_back(std::move(c));
}

void RecordingCanvas::line(double x1, double y1, double x2, double y2, double width, int colour,
                           double alpha) {
  DrawCall c;
  c.type = DrawCall::Type::Line;
  c.x = x1;
  c.y = y1;
  c.x2 = x2;
  c.y2 = y2;
  c.width = width;
  c.colours = {colour, colour, colour, colour};
  c.alpha = alpha;
  calls_.push_back(std::move(c));
}

void RecordingCanvas::rect(double x1, double y1, double x2, double y2, bool outline, int colour,
                           double alpha) {
  DrawCall c;
  c.type = DrawCall::Type::Rect;
  c.x = x1;
  c.y = y1;
  c.x2 = x2;
  c.y2 = y2;
  c.outline = outline;
  c.beyondPlayArea = beyond_;
  c.colours = {colour, colour, colour, colour};
  c.alpha = alpha;
  calls_.push_back(std::move(c));
}

void RecordingCanvas::setBlend(Blend blend) {
  DrawCall c;
  c.type = DrawCall::Type::Blend;
  c.blend = blend;
  calls_.push_back(std::move(c));
}

// Returns copies, which stay usable after the next beginFrame empties the list.
std::vector<DrawCall> RecordingCanvas::textCalls(std::string_view text) const {
  std::vector<DrawCall> out;
  for (const auto& c : calls_)
    if (c.type == DrawCall::Type::Text && c.text == text) out.push_back(c);
  return out;
}

}  // namespace bf
