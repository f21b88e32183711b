#pragma once

#include <string>

#include "engine/services.hpp"

namespace bf {

// Our own analytics layer: one JSON line per event appended to
// "analytics.jsonl" in the data directory, stamped with the ms clock.
class JsonlAnalytics : public Analytics {
 public:
  static constexpr const char* kFile = "analytics.jsonl";
  static constexpr std::size_t kKeptEvents = 2000;
  JsonlAnalytics(Storage& storage, const Clock& clock) : storage_(storage), clock_(clock) {}

  void start(const std::string& propertyId, double second) override;
  void event(const std::string& category, const std::string& action,
             std::optional<std::string> label, std::optional<double> value) override;

 private:
  void append(const std::string& line);
  Storage& storage_;
  const Clock& clock_;
  std::string property_;
};

}  // namespace bf
