// What the desktop consent service needs from the interface: a form that
// asks the player and reports the answer. The game's services layer
// supplies it.
#pragma once
#include <functional>
#include <optional>

namespace engine {

class IConsentFormPresenter {
 public:
  virtual ~IConsentFormPresenter() = default;
  /// Puts the form up; `answered(true)` when the player agrees, `answered(false)` when they decline,
  /// `answered(nullopt)` when the form goes away without an answer. Returns false when the form cannot be
  /// shown (then `answered` is never called).
  virtual bool Present(std::function<void(std::optional<bool> agreed)> answered) = 0;
};

}  // namespace engine
