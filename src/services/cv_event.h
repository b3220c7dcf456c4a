// A list of callbacks the services layer raises (services ready, ad state
// changed): the engine's callback list under the layer's own name.
#pragma once
#include "engine/bus/callback_list.h"

namespace CorvaneSDK {

template <class... Args>
using CV_Event = engine::CallbackList<Args...>;

}  // namespace CorvaneSDK
