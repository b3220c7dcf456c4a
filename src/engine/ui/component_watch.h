// Interface components keep raw pointers to other components (a button's
// target graphic, a scroll view's content). Deriving from ComponentWatch
// gets a call when any component is freed, so such a pointer is dropped
// instead of dangling.
#pragma once

namespace engine {

class Component;

class ComponentWatch {
 public:
  /// Starts watching (every instance is told about every freed component).
  ComponentWatch();
  virtual ~ComponentWatch();
  ComponentWatch(const ComponentWatch&) = delete;
  ComponentWatch& operator=(const ComponentWatch&) = delete;
  /// Called just before `gone` is freed; drop every pointer to it.
  virtual void OnComponentFreed(Component* gone) = 0;
};

}  // namespace engine
