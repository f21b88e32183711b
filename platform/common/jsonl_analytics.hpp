#pragma once

#include <string>

#include "engine/services.hpp"

namespace bf {

// Our own analytics layer: one JSON line per event appended to
// "analytics.jsonl" in the data directory, stamped with the ms clock. A log
// that is there but cannot be read (or is far larger than the game would
// make it) is left as it is, and no events are recorded for the run.
class JsonlAnalytics : public Analytics {
 public:
  static constexpr const char* kFile = "analytics.jsonl";
  static constexpr std::size_t kKeptEvents = 2000;
  static constexpr std::size_t kMaxBytes = 2 << 20;
  JsonlAnalytics(Storage& storage, const Clock& clock, Log* log = nullptr)
      : storage_(storage), clock_(clock), log_(log) {}

  void start(const std::string& propertyId, double second) override;
  void event(const std::string& category, const std::string& action,
             std::optional<std::string> label, std::optional<double> value) override;

 private:
  void append(const std::string& line);
  Storage& storage_;
  const Clock& clock_;
  Log* log_;
  std::string property_;
  bool refused_ = false;
};

}  // namespace bf
