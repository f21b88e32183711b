#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/canvas.hpp"

namespace bf {

class GatherStage;

// One frame's canvas calls, kept as they came, to be handed to the gather
// stage at the frame's end. A frame whose calls are those of the frame
// before, byte for byte, draws what it drew: where nothing else has
// changed, it need not be gathered or drawn at all (the title standing
// still, a pause panel).
class FrameCalls {
 public:
  void clear() {
    bytes_.clear();
    blend_ = Blend::Normal;
  }
  // A layer's shift is kept in whole output pixels (`scale` a logical
  // unit), as it is drawn: a layer drifting by less has not moved.
  void background(const Sprite& image, double xoffset, double scale);
  void image(const ImageDraw& d);
  void imagePart(const ImagePartDraw& d);
  void text(const TextDraw& d);
  void line(double x1, double y1, double x2, double y2, double width, int colour, double alpha);
  void rect(double x1, double y1, double x2, double y2, bool outline, int colour, double alpha);
  void setBlend(Blend blend);
  void setBeyondPlayArea(bool beyond);
  Blend blend() const { return blend_; }

  // The calls, in their order, made on `gather`.
  void replay(GatherStage& gather) const;
  bool operator==(const FrameCalls& o) const { return bytes_ == o.bytes_; }

 private:
  enum class Call : std::uint8_t { Background, Image, ImagePart, Text, Line, Rect, Blend, Beyond };
  // Each field on its own, so that no padding between fields is compared.
  template <class T>
  void put(const T& value) {
    const std::size_t at = bytes_.size();
    bytes_.resize(at + sizeof value);
    std::memcpy(bytes_.data() + at, &value, sizeof value);
  }
  std::vector<std::uint8_t> bytes_;
  Blend blend_ = Blend::Normal;
};

}  // namespace bf
