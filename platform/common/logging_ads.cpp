#include "platform/common/logging_ads.hpp"

namespace bf {

void LoggingAds::start(const std::string& appId, const std::string& signature) {
  // The signature is a secret of the app: never written to the log.
  log_.info("ads: start with app " + appId + " (signature of " + std::to_string(signature.size()) +
            " characters)");
}

}  // namespace bf
