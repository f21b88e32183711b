#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/services.hpp"

namespace bf {

// Answers prompts from the script's `prompt` lines, in order, at once; with
// no answer queued the prompt is cancelled.
class ScriptedPrompt : public Prompt {
 public:
  void ask(std::string caption, std::string defaultAnswer, Done done) override;
  bool isOpen() const override { return false; }
  void queueAnswer(std::string answer) { answers_.push_back(std::move(answer)); }
  // The next prompt is answered with the answer it offers.
  void queueDefault() { answers_.push_back(std::nullopt); }
  void clearAnswers() { answers_.clear(); }
  const std::vector<std::string>& captions() const { return captions_; }
  const std::vector<std::string>& defaults() const { return defaults_; }
  void copyToClipboard(const std::string& text) override { clipboard = text; }
  std::string clipboard;
  void offerFile(const std::string& name, const std::string& bytes) override {
    offeredName = name;
    offeredBytes = bytes;
  }
  std::string offeredName, offeredBytes;
  // A share code as if it came through the page's address.
  void arrive(std::string code) { arrived_ = std::move(code); }
  std::optional<std::string> takeArrivedCode() override {
    std::optional<std::string> code = std::move(arrived_);
    arrived_.reset();
    return code;
  }

 private:
  std::deque<std::optional<std::string>> answers_;
  std::optional<std::string> arrived_;
  std::vector<std::string> captions_;
  std::vector<std::string> defaults_;
};

// Records the addresses the game opens and the window size it asks for.
class RecordingBrowser : public Browser {
 public:
  void open(const std::string& url) override { opened.push_back(url); }
  std::vector<std::string> opened;
};

class HeadlessDevice : public Device {
 public:
  explicit HeadlessDevice(DeviceKind kind = DeviceKind::Desktop, bool sizeGiven = false)
      : kind_(kind), sizeGiven_(sizeGiven) {}
  DeviceKind kind() const override { return kind_; }
  bool windowSizeGiven() const override { return sizeGiven_; }
  void setWindowSize(int width, int height) override {
    windowWidth = width;
    windowHeight = height;
  }
  bool touch() const override { return kind_ == DeviceKind::Android || kind_ == DeviceKind::IOS; }
  bool prefersReducedMotion() const override { return reducedMotion; }
  void vibrate(int ms) override { vibrations.push_back(ms); }
  // Scripts, hashes and level checks are written for a title (or a level)
  // that opens at frame 181.
  int fewestStartupFrames() const override { return startupFrames; }
  int startupFrames = kFixedStartupFrames;
  int windowWidth = 0, windowHeight = 0;
  bool reducedMotion = false;
  std::vector<int> vibrations;

 private:
  DeviceKind kind_;
  bool sizeGiven_;
};

}  // namespace bf
