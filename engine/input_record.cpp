/*
 * Packs each frame's input into a byte stream and unpacks it again. add() compares a frame with
 * last_ and appends either a run byte or a change token, followed as needed by x, y, the keys byte
 * and the actions byte; readToken() takes them in that same order. Writer and reader each carry
 * the previous frame and the two grid steps, and these must change in step on both sides or every
 * later position decodes wrongly. fromBytes() checks foreign bytes by reading them through once.
 */
#include "engine/input_record.hpp"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/byte_code.hpp"

namespace bf {

namespace {

// A token byte: below 0x80 a run of 1..128 frames like the one before;
// from 0x80 one frame, its low bits saying what changed and follows.
constexpr std::uint8_t kFrame = 0x80;
constexpr std::uint8_t kX = 0x01, kY = 0x02, kPressed = 0x04, kReleased = 0x08, kHeld = 0x10,
                       kKeys = 0x20, kExact = 0x40;  // kExact: positions as whole doubles
// A run byte holds its length less one, so 128 frames are stored as 127 and the top bit stays
// clear for kFrame.
constexpr long kMaxRun = 128;
constexpr double kGrid = 16;
// In grid units: positions must stay below 16777216 / 16 = 1048576 logical units either way.
constexpr double kGridLimit = 1 << 24;

// The keys byte; with kMore a byte of the keyboard's and controller's
// actions follows (kSteerLeft/kSteerRight: the bat's steering from then on).
enum Key : std::uint8_t {
  kBack = 1,
  kPreviousLevel = 2,
  kNextLevel = 4,
  kUndo = 8,
  kRedo = 16,
  kAway = 32,
  kMore = 64
};
enum Action : std::uint8_t {
  kServe = 1,
  kChoose = 2,
  kFocusLeft = 4,
  kFocusRight = 8,
  kFocusUp = 16,
  kFocusDown = 32,
  kSteerLeft = 64,
  kSteerRight = 128
};

std::uint8_t actionsOf(const InputState& in) {
  return static_cast<std::uint8_t>(
      (in.serve ? kServe : 0) | (in.choose ? kChoose : 0) | (in.focusLeft ? kFocusLeft : 0) |
      (in.focusRight ? kFocusRight : 0) | (in.focusUp ? kFocusUp : 0) |
      (in.focusDown ? kFocusDown : 0) | (in.steer < 0 ? kSteerLeft : 0) |
      (in.steer > 0 ? kSteerRight : 0));
}

// What lasts a frame of the actions, or the steering changed since `before`.
bool actionsChanged(const InputState& in, const InputState& before) {
  // The steering lasts, so it is written only when it changes. Letting go of it sets kMore with an
  // actions byte of 0, which reads back as steer 0.
  return (actionsOf(in) & ~(kSteerLeft | kSteerRight)) != 0 || in.steer != before.steer;
}

std::uint8_t keysOf(const InputState& in, const InputState& before) {
  return static_cast<std::uint8_t>((in.back ? kBack : 0) | (in.previousLevel ? kPreviousLevel : 0) |
                                   (in.nextLevel ? kNextLevel : 0) | (in.undo ? kUndo : 0) |
                                   (in.redo ? kRedo : 0) | (in.wentAway ? kAway : 0) |
                                   (actionsChanged(in, before) ? kMore : 0));
}

bool onGrid(double v) {
  const double g = v * kGrid;
  // The limit keeps the casts to whole numbers in putStep() exact; a position beyond it is written
  // as a double instead.
  return std::isfinite(v) && g == std::floor(g) && std::fabs(g) < kGridLimit;
}

// A step on the grid, kept as how far it differs from the step before: a
// pointer moving steadily gives zeros.
std::int64_t putStep(std::vector<std::uint8_t>& out, double from, double to, std::int64_t before) {
  // From 100 to 103 is a step of 48; after a step of 48 the change is 0, after standing still it
  // is 48.
  const auto step = static_cast<std::int64_t>(to * kGrid) - static_cast<std::int64_t>(from * kGrid);
  const std::int64_t change = step - before;
  // The sign goes into the lowest bit so that small changes either way stay short: 48 becomes 96
  // and -16 becomes 31, one byte each.
  putVarint(out,
            (static_cast<std::uint64_t>(change) << 1) ^ static_cast<std::uint64_t>(change >> 63));
  return step;
}

void putDouble(std::vector<std::uint8_t>& out, double v) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &v, sizeof bits);
  // Lowest byte first whatever the machine's own order, as readToken() puts them together.
  for (int k = 0; k < 8; ++k) out.push_back(static_cast<std::uint8_t>(bits >> (8 * k)));
}

bool samePlace(const InputState& a, const InputState& b) {
  return std::memcmp(&a.x, &b.x, sizeof a.x) == 0 && std::memcmp(&a.y, &b.y, sizeof a.y) == 0;
}

// Whether a frame is like the one before in all the game reads, with
// nothing pressed, released or keyed in it.
bool idleLike(const InputState& in, const InputState& before) {
  // Compares bits, as add() does for each coordinate, so an idle frame is one whose token would
  // have no flag set.
  return samePlace(in, before) && in.held == before.held && !in.pressed && !in.released &&
         keysOf(in, before) == 0;
}

}  // namespace

void InputRecord::add(const InputState& in) {
  ++frames_;
  // The first frame is written as a token even when nothing happened in it, because the reader
  // refuses a run with no frame before it.
  if (frames_ > 1 && idleLike(in, last_)) {
    // The open run grows, or a new one starts.
    if (runAt_ < bytes_.size() && bytes_[runAt_] + 1 < kMaxRun) {
      ++bytes_[runAt_];
    } else {
      runAt_ = bytes_.size();
      bytes_.push_back(0);
    }
    // The reader also zeroes its steps at a run. last_ can stay, since the place, the button and
    // the steering were just found equal.
    stepX_ = stepY_ = 0;
    return;
  }
  // Closes the open run: growing it after this token would put the idle frames before the change.
  runAt_ = kNoRun;
  std::uint8_t token = kFrame;
  const bool x = std::memcmp(&in.x, &last_.x, sizeof in.x) != 0;
  const bool y = std::memcmp(&in.y, &last_.y, sizeof in.y) != 0;
  // One flag serves both coordinates, so a single value off the grid (100.3 * 16 = 1604.8) sends
  // each changed one as a double. The old place counts too, as a step starts from it.
  const bool exact =
      (x || y) && !(onGrid(in.x) && onGrid(in.y) && onGrid(last_.x) && onGrid(last_.y));
  if (x) token |= kX;
  if (y) token |= kY;
  if (exact) token |= kExact;
  if (in.pressed) token |= kPressed;
  if (in.released) token |= kReleased;
  if (in.held != last_.held) token |= kHeld;
  const std::uint8_t keys = keysOf(in, last_);
  if (keys != 0) token |= kKeys;
  bytes_.push_back(token);
  const auto place = [&](bool changed, double from, double to, std::int64_t& step) {
    if (changed && exact) putDouble(bytes_, to);
    // A coordinate that stood still or went as a double has no step to predict from, so the next
    // one is measured against 0.
    step = changed && !exact ? putStep(bytes_, from, to, step) : 0;
  };
  place(x, last_.x, in.x, stepX_);
  place(y, last_.y, in.y, stepY_);
  if (keys != 0) bytes_.push_back(keys);
  if ((keys & kMore) != 0) bytes_.push_back(actionsOf(in));
  last_ = in;
  last_.typed.clear();
}

std::optional<InputRecord> InputRecord::fromBytes(std::vector<std::uint8_t> bytes, long frames) {
  InputRecord record;
  record.bytes_ = std::move(bytes);
  record.frames_ = frames;
  Reader reader(record);
  InputState in;
  while (reader.next(in)) {
  }
  // Damaged bytes end the loop with too few frames read; bytes left over after the last frame
  // leave bytesRead() short of the size.
  if (reader.framesRead() != frames || reader.bytesRead() != record.bytes_.size())
    return std::nullopt;
  return record;
}

bool InputRecord::Reader::readToken() {
  const std::vector<std::uint8_t>& b = record_.bytes_;
  if (at_ >= b.size()) return false;
  const std::uint8_t token = b[at_++];
  if ((token & kFrame) == 0) {
    if (read_ == 0) return false;  // a run repeats a frame: there must be one
    idleLeft_ = token + 1;
    stepX_ = stepY_ = 0;
    return true;
  }
  // Seven bits a byte, lowest first, the top bit set while more follow; a number still unfinished
  // after ten bytes is refused.
  auto varint = [&](std::uint64_t& v) {
    v = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      if (at_ >= b.size()) return false;
      const std::uint8_t byte = b[at_++];
      v |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
      if ((byte & 0x80) == 0) return true;
    }
    return false;
  };
  auto position = [&](double& v, std::int64_t& before) {
    if ((token & kExact) != 0) {
      before = 0;
      if (b.size() - at_ < 8) return false;
      std::uint64_t bits = 0;
      for (int k = 0; k < 8; ++k) bits |= static_cast<std::uint64_t>(b[at_++]) << (8 * k);
      std::memcpy(&v, &bits, sizeof v);
      return std::isfinite(v);
    }
    std::uint64_t z = 0;
    if (!varint(z)) return false;
    // Undoes the sign folding of putStep(): 96 gives 48, 31 gives -16.
    const auto change = static_cast<std::int64_t>(z >> 1) ^ -static_cast<std::int64_t>(z & 1);
    // Places lie within the limit, so a step is under twice it and the change between two steps
    // under four times it; nothing putStep() writes for such places is refused.
    if (std::llabs(change) >= 4 * static_cast<std::int64_t>(kGridLimit)) return false;
    before += change;
    const double next = v + static_cast<double>(before) / kGrid;
    if (!std::isfinite(next) || std::fabs(next) * kGrid >= kGridLimit) return false;
    v = next;
    return true;
  };
  // Decodes into a copy, so last_ keeps the frame before if the token turns out to be cut short.
  InputState in = last_;
  in.endFrame();
  if ((token & kX) == 0) stepX_ = 0;
  if ((token & kY) == 0) stepY_ = 0;
  if ((token & kX) != 0 && !position(in.x, stepX_)) return false;
  if ((token & kY) != 0 && !position(in.y, stepY_)) return false;
  in.pressed = (token & kPressed) != 0;
  in.released = (token & kReleased) != 0;
  // The flag means the button changed, not that it is down.
  if ((token & kHeld) != 0) in.held = !in.held;
  if ((token & kKeys) != 0) {
    if (at_ >= b.size()) return false;
    const std::uint8_t keys = b[at_++];
    // add() leaves the keys byte out when it is 0, and all seven flags together make 127.
    if (keys == 0 || keys > 127) return false;
    in.back = keys & kBack;
    in.previousLevel = keys & kPreviousLevel;
    in.nextLevel = keys & kNextLevel;
    in.undo = keys & kUndo;
    in.redo = keys & kRedo;
    in.wentAway = keys & kAway;
    if ((keys & kMore) != 0) {
      if (at_ >= b.size()) return false;
      const std::uint8_t actions = b[at_++];
      if ((actions & kSteerLeft) != 0 && (actions & kSteerRight) != 0) return false;
      in.serve = actions & kServe;
      in.choose = actions & kChoose;
      in.focusLeft = actions & kFocusLeft;
      in.focusRight = actions & kFocusRight;
      in.focusUp = actions & kFocusUp;
      in.focusDown = actions & kFocusDown;
      in.steer = (actions & kSteerRight ? 1 : 0) - (actions & kSteerLeft ? 1 : 0);
    }
  }
  last_ = in;
  // A token stands for a single frame, so the following next() reads another token.
  idleLeft_ = 1;
  return true;
}

bool InputRecord::Reader::next(InputState& out) {
  if (read_ >= record_.frames_) return false;
  if (idleLeft_ == 0 && !readToken()) return false;
  --idleLeft_;
  // Copied before the clearing below, so a press shows in its own frame and not in the run after
  // it.
  out = last_;
  // The frames of a run keep the place and the button, nothing of a moment.
  last_.endFrame();
  ++read_;
  return true;
}

}  // namespace bf
