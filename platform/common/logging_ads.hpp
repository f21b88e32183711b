#pragma once

#include "engine/services.hpp"

namespace bf {

// No advertising network on these platforms: the calls are logged only.
class LoggingAds : public Ads {
 public:
  explicit LoggingAds(Log& log) : log_(log) {}
  void start(const std::string& appId, const std::string& signature) override;
  void preloadInterstitial() override { log_.info("ads: pre-load interstitial"); }
  void preloadMoreApps() override { log_.info("ads: pre-load more apps"); }
  void preloadRewardedVideo() override { log_.info("ads: pre-load rewarded video"); }

 private:
  Log& log_;
};

}  // namespace bf
