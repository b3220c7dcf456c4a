// Single-instance access for scene managers: the instance is found among the
// loaded scenes or made on first use, and nothing is handed out once the
// game is quitting.
#pragma once
#include "engine/scene/find_or_create.h"

template <class T>
class Singleton : public engine::Component {
 public:
  /// The instance: found, or created on a new scene object named after T; null once quitting.
  static T* Instance() {
    if (_quitting) return nullptr;
    if (!_instance) _instance = FindOrCreate();
    return _instance;
  }
  static void Reset() { _instance = nullptr; }
  static bool Exists() { return _instance != nullptr; }
  /// Sets the quitting flag; Instance() gives nothing afterwards.
  static void Destroy() { _quitting = true; }
  /// Clears the quitting flag too (tests start afresh).
  static void ResetAll() {
    _instance = nullptr;
    _quitting = false;
  }
  /// A destroyed instance is forgotten, so no pointer to it is handed out (subclasses call this).
  void OnDestroy() override {
    if (_instance == static_cast<T*>(this)) _instance = nullptr;
  }

 protected:
  static T* FindOrCreate() { return engine::FindOrCreateComponent<T>(); }
  static inline T* _instance = nullptr;
  static inline bool _quitting = false;
};
