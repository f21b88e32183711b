#include "shell/my_level_results.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/runtime.hpp"
#include "engine/services.hpp"

namespace bf {

namespace {

constexpr double kMaxStars = 3;

nlohmann::json readResults(Services& services) {
  const auto text = services.storage.readFirstLine(kMyLevelResultsFile);
  if (!text) return nlohmann::json::object();
  auto doc = nlohmann::json::parse(*text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    services.log.warn(std::string(kMyLevelResultsFile) + " could not be read; it starts afresh");
    return nlohmann::json::object();
  }
  return doc;
}

double numberIn(const nlohmann::json& entry, const char* key, double most) {
  const auto found = entry.find(key);
  if (found == entry.end() || !found->is_number()) return 0;
  return std::clamp(found->get<double>(), 0.0, most);
}

}  // namespace

MyLevelResult myLevelResult(Services& services, int level) {
  const nlohmann::json doc = readResults(services);
  const auto found = doc.find(std::to_string(level));
  if (found == doc.end() || !found->is_object()) return {};
  return {numberIn(*found, "stars", kMaxStars), numberIn(*found, "score", 1e15)};
}

void recordMyLevelResult(Services& services, int level, MyLevelResult won) {
  nlohmann::json doc = readResults(services);
  const MyLevelResult old = myLevelResult(services, level);
  doc[std::to_string(level)] = {{"stars", std::max(old.stars, std::min(kMaxStars, won.stars))},
                                {"score", std::max(old.score, won.score)}};
  if (!services.storage.writeAll(kMyLevelResultsFile, doc.dump()))
    services.log.error("Could not save " + std::string(kMyLevelResultsFile) + ": " +
                       services.storage.lastError());
}

}  // namespace bf
