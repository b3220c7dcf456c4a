// How a draw combines with what is already there. Its own header so that
// renderers can say it without pulling in the drawing device.
#pragma once

namespace engine {

enum class BlendMode { Alpha, Additive, Multiply };

}  // namespace engine
