#pragma once

#include "engine/services.hpp"

namespace bf {

// Headless time: exactly frames x 1000/60 ms.
class FrameClock : public Clock {
 public:
  double ms() const override { return static_cast<double>(frames) * 1000.0 / 60.0; }
  long frames = 0;
};

}  // namespace bf
