/*
 * Records analytics events as lines of JSON in one storage file. start and event each build an
 * object stamped with the clock and hand it to append, which reads the whole file, adds the line,
 * trims the oldest and writes it back.
 */
#include "platform/common/jsonl_analytics.hpp"

#include <nlohmann/json.hpp>

namespace bf {

void JsonlAnalytics::start(const std::string& propertyId, double second) {
  property_ = propertyId;
  nlohmann::ordered_json j;
  j["event"] = "start";
  j["property"] = propertyId;
  j["value"] = second;
  j["ms"] = clock_.ms();
  append(j.dump());
}

void JsonlAnalytics::event(const std::string& category, const std::string& action,
                           std::optional<std::string> label, std::optional<double> value) {
  nlohmann::ordered_json j;
  j["category"] = category;
  j["action"] = action;
  j["label"] = label ? nlohmann::ordered_json(*label) : nlohmann::ordered_json(nullptr);
  j["value"] = value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
  j["ms"] = clock_.ms();
  append(j.dump());
}

// The log keeps the latest events only, so that it never grows without end.
void JsonlAnalytics::append(const std::string& line) {
  if (refused_) return;
  FileRead file = storage_.read(kFile, kMaxBytes);
  if (file.unreadable()) {
    // Writing now would replace the old log with a single line, so recording stops for the run
    // instead.
    refused_ = true;
    if (log_ != nullptr)
      log_->error(std::string(kFile) + " in " + storage_.describe() + " could not be read (" +
                  file.problem + "); it is left as it is and no events are recorded this run");
    return;
  }
  std::string text = std::move(file.text);
  text += line;
  text += '\n';
  std::size_t lines = 0, cut = std::string::npos;
  for (std::size_t i = text.size(); i-- > 0;)
    if (text[i] == '\n' && ++lines > kKeptEvents) {
      cut = i + 1;
      break;
    }
  storage_.writeAll(kFile, cut == std::string::npos ? text : text.substr(cut));
}

}  // namespace bf
