// Constants of the services layer: its identification, and the texts of
// the remote variable names and attribution events it names itself.
#pragma once

namespace CorvaneSDK {

struct CV_Config {
  static constexpr const char* SDK_NAME = "Corvane SDK";
  static constexpr const char* VERSION_NAME = "1.1.6";
  static constexpr int VERSION_CODE = 8;
  static constexpr const char* DEPENDENCIES_VERSION = "1.2.175";
  static constexpr const char* RELEASE_STAMP = "10:30 08/08/2023 GMT+7";

  static constexpr const char* RATING_POPUP = "rating_popup";
  static constexpr const char* PERMANENT_REWARD = "permanent_reward";

  static constexpr const char* AF_REWARDED_AD_ELIGIBLE = "af_rewarded_ad_eligible";
  static constexpr const char* AF_REWARDED_API_CALLED = "af_rewarded_api_called";
  static constexpr const char* AF_REWARDED_AD_DISPLAYED = "af_rewarded_ad_displayed";
};

}  // namespace CorvaneSDK
