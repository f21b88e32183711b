/*
 * Turns a frame's drawing calls into one flat run of bytes and plays them back on a GatherStage.
 * Each recording method puts a Call tag and then its fields; replay reads a tag, then that call's
 * fields through a Reader, until the bytes run out. Nothing in the bytes tells the type or size of
 * a field, so a change to what a method puts needs the same change in replay. Sprites are kept by
 * address, so they must still exist at replay.
 */
#include "platform/sdl/render/frame_calls.hpp"

#include <cmath>
#include <string_view>

#include "platform/sdl/render/gather_stage.hpp"

namespace bf {

void FrameCalls::background(const Sprite& image, double xoffset, double scale) {
  put(Call::Background);
  put(&image);
  // Rounding here makes sub-pixel drift leave the bytes unchanged: at scale 0.5, offsets 10.3 and
  // 10.8 both give 5. lround returns a long, the type replay has to read back.
  put(std::lround(xoffset * scale));
  put(scale);
}

void FrameCalls::image(const ImageDraw& d) {
  put(Call::Image);
  put(d.sprite);
  put(d.frame);
  for (double v : {d.x, d.y, d.xscale, d.yscale, d.angle, d.alpha}) put(v);
  put(d.tint);
}

void FrameCalls::imagePart(const ImagePartDraw& d) {
  put(Call::ImagePart);
  put(d.sprite);
  put(d.frame);
  for (double v : {d.left, d.top, d.width, d.height, d.x, d.y, d.alpha, d.xscale, d.yscale}) put(v);
  put(d.tint);
}

void FrameCalls::text(const TextDraw& d) {
  put(Call::Text);
  put(d.font);
  put(d.halign);
  put(d.valign);
  for (double v : {d.x, d.y, d.angle, d.scale, d.alpha}) put(v);
  for (int c : d.corners) put(c);
  // The length goes ahead of the characters, as they have no terminator and the Reader must know
  // where the next tag starts.
  put(d.text.size());
  bytes_.insert(bytes_.end(), d.text.begin(), d.text.end());
}

void FrameCalls::line(double x1, double y1, double x2, double y2, double width, int colour,
                      double alpha) {
  put(Call::Line);
  for (double v : {x1, y1, x2, y2, width, alpha}) put(v);
  put(colour);
}

void FrameCalls::rect(double x1, double y1, double x2, double y2, bool outline, int colour,
                      double alpha) {
  put(Call::Rect);
  for (double v : {x1, y1, x2, y2, alpha}) put(v);
  put(outline);
  put(colour);
}

void FrameCalls::setBlend(Blend blend) {
  put(Call::Blend);
  put(blend);
  // Kept beside the bytes so that blend() can answer without replaying; equality compares only the
  // bytes.
  blend_ = blend;
}

void FrameCalls::setBeyondPlayArea(bool beyond) {
  put(Call::Beyond);
  put(beyond);
}

namespace {

// Reads the fields back in the order they were put.
class Reader {
 public:
  explicit Reader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
  bool done() const { return at_ >= bytes_.size(); }
  template <class T>
  T get() {
    T value;
    // Fields are packed with no alignment, a double often following a one-byte tag, so the value
    // is copied out rather than read through a cast pointer.
    std::memcpy(&value, bytes_.data() + at_, sizeof value);
    at_ += sizeof value;
    return value;
  }
  double number() { return get<double>(); }
  std::string_view text(std::size_t length) {
    // A view into the recorded bytes, not a copy: it holds only while they are neither changed nor
    // freed.
    const std::string_view t(reinterpret_cast<const char*>(bytes_.data() + at_), length);
    at_ += length;
    return t;
  }

 private:
  const std::vector<std::uint8_t>& bytes_;
  std::size_t at_ = 0;
};

}  // namespace

void FrameCalls::replay(GatherStage& gather) const {
  Reader in(bytes_);
  while (!in.done()) {
    switch (in.get<Call>()) {
      case Call::Background: {
        const Sprite* image = in.get<const Sprite*>();
        const auto pixels = in.get<long>();
        // Divided by the recorded scale, since the gather stage multiplies by its own and rounds
        // again: 5 pixels at 0.5 become 10 units, and 5 pixels once more.
        gather.background(*image, static_cast<double>(pixels) / in.number());
        break;
      }
      case Call::Image: {
        ImageDraw d;
        d.sprite = in.get<const Sprite*>();
        d.frame = in.get<int>();
        for (double* v : {&d.x, &d.y, &d.xscale, &d.yscale, &d.angle, &d.alpha}) *v = in.number();
        d.tint = in.get<int>();
        gather.image(d);
        break;
      }
      case Call::ImagePart: {
        ImagePartDraw d;
        d.sprite = in.get<const Sprite*>();
        d.frame = in.get<int>();
        for (double* v :
             {&d.left, &d.top, &d.width, &d.height, &d.x, &d.y, &d.alpha, &d.xscale, &d.yscale})
          *v = in.number();
        d.tint = in.get<int>();
        gather.imagePart(d);
        break;
      }
      case Call::Text: {
        TextDraw d;
        d.font = in.get<FontId>();
        d.halign = in.get<HAlign>();
        d.valign = in.get<VAlign>();
        for (double* v : {&d.x, &d.y, &d.angle, &d.scale, &d.alpha}) *v = in.number();
        for (int& c : d.corners) c = in.get<int>();
        d.text = in.text(in.get<std::size_t>());
        gather.text(d);
        break;
      }
      case Call::Line: {
        double v[6];
        for (double& x : v) x = in.number();
        gather.line(v[0], v[1], v[2], v[3], v[4], in.get<int>(), v[5]);
        break;
      }
      case Call::Rect: {
        double v[5];
        for (double& x : v) x = in.number();
        // Read in a statement of its own: C++ leaves the order of evaluating arguments open, and
        // two reads in one call could swap the outline and the colour.
        const bool outline = in.get<bool>();
        gather.rect(v[0], v[1], v[2], v[3], outline, in.get<int>(), v[4]);
        break;
      }
      case Call::Blend:
        gather.setBlend(in.get<Blend>());
        break;
      case Call::Beyond:
        gather.setBeyondPlayArea(in.get<bool>());
        break;
    }
  }
}

}  // namespace bf
