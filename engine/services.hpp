#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/file_read.hpp"
#include "engine/rect.hpp"

namespace bf {

// Small interfaces the game asks its platform for. Each has an SDL backend
// and a headless one (platform/).

class Log {
 public:
  virtual ~Log() = default;
  virtual void info(std::string_view line) = 0;
  virtual void warn(std::string_view line) = 0;
  virtual void error(std::string_view line) = 0;
};

using SoundHandle = int;  // 0 is no sound
constexpr SoundHandle kNoSound = 0;

class Audio {
 public:
  virtual ~Audio() = default;
  virtual SoundHandle play(std::string_view name, bool loop) = 0;
  virtual void stop(SoundHandle handle) = 0;
  virtual bool exists(SoundHandle handle) const = 0;
};

// Files in the game's data directory, by plain file name.
class Storage {
 public:
  // What a read takes when its caller names no bound of its own.
  static constexpr std::size_t kDefaultReadLimit = 4 << 20;

  virtual ~Storage() = default;
  virtual bool exists(const std::string& name) const = 0;
  // Reads a regular file of at most `maxBytes`, telling a missing file
  // apart from one that is there but could not be read.
  virtual FileRead read(const std::string& name, std::size_t maxBytes) const = 0;
  // Replaces the file whole and atomically: a crash or a full disk leaves
  // either the old content or the new one.
  virtual bool writeAll(const std::string& name, std::string_view text) = 0;
  // Renames within the folder; never replaces a file already under `to`.
  virtual bool rename(const std::string& from, const std::string& to) = 0;
  virtual std::string lastError() const = 0;
  virtual std::string describe() const = 0;  // where the files live, for messages
  // Why this copy of the game must not write here, because another copy that
  // is running saves into the same place; empty when it may write.
  virtual std::string writerElsewhere() const { return {}; }
  // Removes the temporary files that saves of the names `ours` accepts left
  // behind when their writer stopped in the middle of a save, and only those
  // whose writer is no longer running. Returns how many it removed.
  virtual int removeStaleTemps(const std::function<bool(std::string_view)>& /*ours*/) { return 0; }

  // The text, or nothing when the file is missing or could not be read.
  std::optional<std::string> readAll(const std::string& name,
                                     std::size_t maxBytes = kDefaultReadLimit) const;
  std::optional<std::string> readFirstLine(const std::string& name,
                                           std::size_t maxBytes = kDefaultReadLimit) const;
};

// The ms clock: milliseconds since the program started, paused while the app
// is in the background.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double ms() const = 0;
};

// A modal text prompt with a caption and a default answer. The answer
// arrives later through `done`; a cancelled prompt gives no answer.
class Prompt {
 public:
  using Done = std::function<void(std::optional<std::string>)>;
  virtual ~Prompt() = default;
  virtual void ask(std::string caption, std::string defaultAnswer, Done done) = 0;
  virtual bool isOpen() const = 0;
  // Puts text on the system's clipboard, where there is one, for the player
  // to paste elsewhere; the prompt's field takes a paste (Ctrl+V).
  virtual void copyToClipboard(const std::string& /*text*/) {}
  // A file for the player to keep or send on (a run to share): the page
  // offers it as a download, or to the system's share sheet where the
  // browser shares files. Elsewhere it is already in the data folder.
  virtual void offerFile(const std::string& /*name*/, const std::string& /*bytes*/) {}
  // A question answered yes or no. By default it is asked as text offering
  // "yes", and any answer but one starting with "n" is yes.
  virtual void confirm(std::string question, std::function<void(bool yes)> done);
  // A text for the player to take away (a share code), shown whole; by
  // default offered as a prompt's answer, which changes nothing.
  virtual void show(std::string caption, std::string text);
  // A share code handed to the game from outside it (the page's address),
  // once; nothing when none came.
  virtual std::optional<std::string> takeArrivedCode() { return std::nullopt; }
  // The buttons of a prompt the game draws over its screen, while one is
  // open (it takes every tap meanwhile); none where it is not drawn.
  virtual std::vector<Rect> drawnButtons() const { return {}; }
};

class Browser {
 public:
  virtual ~Browser() = default;
  virtual void open(const std::string& url) = 0;
};

enum class DeviceKind { Desktop, Android, IOS, Browser };

class Device {
 public:
  virtual ~Device() = default;
  virtual DeviceKind kind() const = 0;
  virtual void setWindowSize(int width, int height) = 0;
  // Whether the player asked for a window size when starting the game; the
  // game then leaves the window as it is.
  virtual bool windowSizeGiven() const = 0;
  // Whether the pointer is a finger (a phone, or a browser on one).
  virtual bool touch() const = 0;
  // Whether the player asked the system for less motion.
  virtual bool prefersReducedMotion() const = 0;
  // A short buzz, where the device can.
  virtual void vibrate(int ms) = 0;
  // The fewest frames the start-up screen shows: none where it shows for as
  // long as loading takes; a fixed count where a run must start its first
  // screen at a written frame (the headless game).
  virtual int fewestStartupFrames() const { return 0; }
};

// The start-up of a run whose first screen opens at a written frame (181):
// the headless game's, and a window's started with a seed, which then plays
// frame for frame as the headless game does.
constexpr int kFixedStartupFrames = 180;

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void start(const std::string& propertyId, double second) = 0;
  virtual void event(const std::string& category, const std::string& action,
                     std::optional<std::string> label = std::nullopt,
                     std::optional<double> value = std::nullopt) = 0;
};

class Ads {
 public:
  virtual ~Ads() = default;
  virtual void start(const std::string& appId, const std::string& signature) = 0;
  virtual void preloadInterstitial() = 0;
  virtual void preloadMoreApps() = 0;
  virtual void preloadRewardedVideo() = 0;
};

}  // namespace bf
