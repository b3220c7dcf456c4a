// A test share sheet: keeps every request and answers with the scripted
// result and target on the main thread, as the real sheet does.
#pragma once
#include <string>
#include <vector>

#include "engine/platform/main_thread_dispatcher.h"
#include "engine/platform/services/share_service.h"

namespace engine {

class FakeShareService : public IShareService {
 public:
  std::vector<ShareRequest> requests;
  ShareResult result = ShareResult::Shared;
  std::string target = "fake-target";

  void Share(const ShareRequest& request, ShareCallback done) override {
    requests.push_back(request);
    if (done) MainThreadDispatcher::Get().Post([done, r = result, t = target] { done(r, t); });
  }
};

}  // namespace engine
