/*
 * Stereo effects that take one frame at a time and overwrite the two samples passed in. Delay
 * lines and filter memories carry over between calls, so frames must come in playing order and an
 * object should serve one signal. The echo and the reverb hand back only their wet sound, while
 * the DC blocker hands back the filtered signal itself.
 */
#include "effects.hpp"

#include <array>
#include <cmath>

namespace audio {

// The delay must come to at least one sample, because process indexes the lines and wraps by their
// length.
PingPongDelay::PingPongDelay(double seconds, double feedback, double toneHz)
    : left_(samplesFor(seconds), 0.0f),
      right_(samplesFor(seconds), 0.0f),
      feedback_(feedback),
      tone_(1.0 - std::exp(-2.0 * kPi * toneHz / kSampleRate)) {}

void PingPongDelay::process(float& left, float& right) {
  const float outLeft = left_[at_];
  const float outRight = right_[at_];
  lowLeft_ += tone_ * (outLeft - lowLeft_);
  lowRight_ += tone_ * (outRight - lowRight_);
  // The dry signal enters on the left; each repeat crosses to the other side.
  left_[at_] = static_cast<float>(0.5 * (left + right) + feedback_ * lowRight_);
  // An impulse therefore leaves on the left after one line length and on the right after two,
  // scaled by the feedback.
  right_[at_] = static_cast<float>(feedback_ * lowLeft_);
  at_ = (at_ + 1) % left_.size();
  left = outLeft;
  right = outRight;
}

Reverb::Reverb(double roomSize, double damping) : feedback_(roomSize), damping_(damping) {
  // Freeverb's tunings; the right channel is spread a little longer.
  constexpr std::array<std::size_t, 4> kCombs{1116, 1188, 1277, 1356};
  constexpr std::array<std::size_t, 2> kAllpasses{556, 441};
  constexpr std::size_t kSpread = 23;
  // Side 1 gets 23 extra samples per line, so its first comb is 1139 long against 1116.
  for (std::size_t side = 0; side < 2; ++side) {
    for (std::size_t length : kCombs)
      combs_[side].push_back({std::vector<float>(length + side * kSpread, 0.0f)});
    for (std::size_t length : kAllpasses)
      allpasses_[side].push_back({std::vector<float>(length + side * kSpread, 0.0f)});
  }
}

float Reverb::run(Comb& comb, float in, double feedback, double damping) {
  const float out = comb.line[comb.at];
  comb.low = out * (1.0 - damping) + comb.low * damping;
  comb.line[comb.at] = static_cast<float>(in + comb.low * feedback);
  comb.at = (comb.at + 1) % comb.line.size();
  return out;
}

float Reverb::run(Allpass& allpass, float in) {
  const float delayed = allpass.line[allpass.at];
  allpass.line[allpass.at] = in + 0.5f * delayed;
  allpass.at = (allpass.at + 1) % allpass.line.size();
  return delayed - in;
}

void Reverb::process(float& left, float& right) {
  // Both sides are fed the same mono sum, so the stereo width comes from the differing line
  // lengths alone.
  const float in = 0.5f * (left + right) * 0.1f;
  float outs[2];
  for (std::size_t side = 0; side < 2; ++side) {
    float sum = 0.0f;
    for (Comb& comb : combs_[side]) sum += run(comb, in, feedback_, damping_);
    for (Allpass& allpass : allpasses_[side]) sum = run(allpass, sum);
    outs[side] = sum;
  }
  left = outs[0];
  right = outs[1];
}

void DcBlocker::process(float& left, float& right) {
  const double pole = 1.0 - 2.0 * kPi * 15.0 / kSampleRate;
  float* channels[2] = {&left, &right};
  for (int c = 0; c < 2; ++c) {
    const double out = *channels[c] - lastIn_[c] + pole * lastOut_[c];
    // The raw input must be saved before the reference is overwritten below.
    lastIn_[c] = *channels[c];
    lastOut_[c] = out;
    *channels[c] = static_cast<float>(out);
  }
}

}  // namespace audio
