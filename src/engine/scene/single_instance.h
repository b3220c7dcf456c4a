// Single-instance access for managers: the instance is found among the
// loaded scenes or made on first use, and nothing is handed out once the
// game is quitting. The two flavours differ only in what sets the quitting
// flag: Destroy() alone, or also the end of the instance's own object.
#pragma once
#include "engine/scene/find_or_create.h"

namespace engine {

template <class T, bool QuitWhenDestroyed>
class SingleInstance : public Component {
 public:
  /// The instance: found, or created on a new scene object named T::kNodeName; null once quitting.
  static T* Instance() {
    if (_quitting) return nullptr;
    if (!_instance) _instance = FindOrCreateComponent<T>(T::kNodeName);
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
  /// A destroyed instance is forgotten, so no pointer to it is handed out (subclasses that override call
  /// this).
  void OnDestroy() override {
    bool mine = _instance == static_cast<T*>(this);
    // only the instance's end means the game is going away; a stray duplicate's does not
    if (QuitWhenDestroyed && (mine || _instance == nullptr)) _quitting = true;
    if (mine) _instance = nullptr;
  }

 protected:
  static inline T* _instance = nullptr;
  static inline bool _quitting = false;
};

}  // namespace engine
