#include "platform/headless/frame_clock.hpp"
