#include "shell/my_level_results.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/runtime.hpp"
#include "engine/services.hpp"
#include "shell/save.hpp"

namespace bf {

namespace {

constexpr double kMaxStars = 3;

constexpr std::size_t kMaxBytes = 1 << 20;

// The stored results, and whether a save may replace the file: one that is
// there but cannot be read, or is damaged and could not be kept aside, is
// never written over.
struct StoredResults {
  nlohmann::json doc = nlohmann::json::object();
  bool writable = true;
};

StoredResults readResults(Services& services) {
  const FileRead file = services.storage.read(kMyLevelResultsFile, kMaxBytes);
  if (file.missing()) return {};
  if (file.unreadable()) {
    services.log.error(std::string(kMyLevelResultsFile) + " in " + services.storage.describe() +
                       " could not be read (" + file.problem + "); it is left as it is");
    return {nlohmann::json::object(), false};
  }
  const std::string_view text = withoutByteOrderMark(file.text);
  auto doc = nlohmann::json::parse(text.substr(0, text.find_first_of("\r\n")), nullptr, false);
  if (!doc.is_discarded() && doc.is_object()) return {std::move(doc), true};
  if (const auto aside = keepDamagedAside(services.storage, kMyLevelResultsFile)) {
    services.log.error(std::string(kMyLevelResultsFile) + " is damaged; it was kept aside as \"" +
                       *aside + "\" and starts afresh");
    return {};
  }
  services.log.error(std::string(kMyLevelResultsFile) +
                     " is damaged and could not be kept aside; it is left as it is");
  return {nlohmann::json::object(), false};
}

double numberIn(const nlohmann::json& entry, const char* key, double most) {
  const auto found = entry.find(key);
  if (found == entry.end() || !found->is_number()) return 0;
  return std::clamp(found->get<double>(), 0.0, most);
}

}  // namespace

MyLevelResult myLevelResult(Services& services, int level) {
  const nlohmann::json doc = readResults(services).doc;
  const auto found = doc.find(std::to_string(level));
  if (found == doc.end() || !found->is_object()) return {};
  return {numberIn(*found, "stars", kMaxStars), numberIn(*found, "score", 1e15)};
}

void recordMyLevelResult(Services& services, int level, MyLevelResult won) {
  StoredResults stored = readResults(services);
  if (!stored.writable) {
    services.log.error("The result of My level " + std::to_string(level) + " is not saved");
    return;
  }
  nlohmann::json& doc = stored.doc;
  const MyLevelResult old = myLevelResult(services, level);
  doc[std::to_string(level)] = {{"stars", std::max(old.stars, std::min(kMaxStars, won.stars))},
                                {"score", std::max(old.score, won.score)}};
  if (!services.storage.writeAll(kMyLevelResultsFile, doc.dump()))
    services.log.error("Could not save " + std::string(kMyLevelResultsFile) + ": " +
                       services.storage.lastError());
}

}  // namespace bf
