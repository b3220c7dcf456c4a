// The game's single-instance base for scene managers (UIManager, SplashHeart,
// CameraScaler, ...): quitting only when Destroy() is called.
#pragma once
#include "engine/scene/single_instance.h"

template <class T>
using Singleton = engine::SingleInstance<T, false>;
