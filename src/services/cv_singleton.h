// Single-instance access for the services layer's managers, as the game's
// own Singleton does it, with one difference: when the instance's object is
// destroyed the quitting flag is set, so nothing recreates a manager while
// the game shuts down.
#pragma once
#include "engine/scene/single_instance.h"

namespace CorvaneSDK {

template <class T>
using CV_Singleton = engine::SingleInstance<T, true>;

}  // namespace CorvaneSDK
