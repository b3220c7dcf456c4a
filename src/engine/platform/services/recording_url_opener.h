// A test URL opener: records the links that reached it (Application::OpenURL
// has already refused anything but http and https) and answers as told.
#pragma once
#include <string>
#include <vector>

#include "engine/platform/application.h"

namespace engine {

class RecordingUrlOpener : public IUrlOpener {
 public:
  std::vector<std::string> opened;
  /// What Open answers (false: as if no handler took the link).
  bool succeed = true;

  bool Open(const std::string& url) override {
    opened.push_back(url);
    return succeed;
  }
};

}  // namespace engine
