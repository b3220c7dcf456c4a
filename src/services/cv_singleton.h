// Single-instance access for the services layer's managers, as the game's
// own Singleton does it, with one difference: when the instance's object is
// destroyed the quitting flag is set, so nothing recreates a manager while
// the game shuts down.
#pragma once
#include "engine/scene/find_or_create.h"

namespace CorvaneSDK {

template <class T>
class CV_Singleton : public engine::Component {
 public:
  /// The instance: found among the loaded scenes or made on a new object named after T; null once quitting.
  static T* Instance() {
    if (_quitting) return nullptr;
    if (!_instance) _instance = FindOrCreate();
    return _instance;
  }
  /// Forgets the instance.
  static void Reset() { _instance = nullptr; }
  /// Whether an instance is known.
  static bool Exists() { return _instance != nullptr; }
  /// Sets the quitting flag; Instance() gives nothing afterwards.
  static void Destroy() { _quitting = true; }
  /// Forgets the instance and clears the quitting flag (tests start afresh).
  static void ResetAll() {
    _instance = nullptr;
    _quitting = false;
  }
  /// Subclasses that override this call it: the instance's end sets the quitting flag.
  void OnDestroy() override {
    // only the instance's end means the game is going away; a stray duplicate's does not
    if (_instance == static_cast<T*>(this) || _instance == nullptr) _quitting = true;
    if (_instance == static_cast<T*>(this)) _instance = nullptr;
  }

 protected:
  static T* FindOrCreate() { return engine::FindOrCreateComponent<T>(); }
  static inline T* _instance = nullptr;
  static inline bool _quitting = false;
};

}  // namespace CorvaneSDK
