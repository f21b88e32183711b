#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input.hpp"

namespace bf {

// What the game reads of the input, frame after frame, kept as what changed:
// a run of frames in which nothing changed is one byte, a frame in which the
// pointer moved by whole units a few bytes (a step the same as the one
// before, one byte). Positions on a 1/16 unit grid
// (every player's pointer: the platforms round it to whole units) are kept
// as steps on that grid, any other (the bot's) exactly. Text typed into a
// prompt is not kept: no prompt is open while it counts.
class InputRecord {
 public:
  void add(const InputState& input);
  long frames() const { return frames_; }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

  // The record of `frames` frames in `bytes`, or nothing when the bytes do
  // not hold exactly that many frames.
  static std::optional<InputRecord> fromBytes(std::vector<std::uint8_t> bytes, long frames);

  // Gives the frames back in order.
  class Reader {
   public:
    explicit Reader(const InputRecord& record) : record_(record) {}
    // The next frame's input; false after the last one (or damaged bytes).
    bool next(InputState& out);
    long framesRead() const { return read_; }
    std::size_t bytesRead() const { return at_; }

   private:
    bool readToken();
    const InputRecord& record_;
    std::size_t at_ = 0;
    long read_ = 0;
    long idleLeft_ = 0;
    std::int64_t stepX_ = 0, stepY_ = 0;  // the grid steps of the frame before
    InputState last_;
  };

 private:
  static constexpr std::size_t kNoRun = ~std::size_t{0};
  std::vector<std::uint8_t> bytes_;
  long frames_ = 0;
  std::size_t runAt_ = kNoRun;          // the run byte that the next idle frame may grow
  std::int64_t stepX_ = 0, stepY_ = 0;  // the grid steps of the frame before
  InputState last_;
};

// The engine's part of how a screen visit began, which a playback of it
// must begin from: the game clock's frame and the random source's state,
// and the seeds it was reseeded with since.
struct VisitStart {
  long clockFrames = 0;
  std::array<std::uint64_t, 4> random{};
};

struct ScreenVisit {
  VisitStart start;
  std::vector<std::uint64_t> seeds;
  InputRecord input;
  bool whole = true;  // false once it grew past what a visit may hold
};

}  // namespace bf
