// Bytes as a remote configuration answer and as the declarations asset.
// The first byte picks which.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/platform/debug_log.h"
#include "engine/platform/services/desktop_remote_config_service.h"
#include "services/cv_remote_config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static bool quiet = (engine::Debug::SetEcho(false), true);
  (void)quiet;
  if (size == 0) return 0;
  std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] & 1)
    (void)engine::DesktopRemoteConfigService::ParseServed(text);
  else
    (void)CorvaneSDK::CV_RemoteConfig::Parse(text, "fuzz");
  return 0;
}
