// The appear and hide animations of buttons and portraits, as two animator
// states: "BtnZoomIn" pops the node up from nothing to the scale it was
// built with, "BtnZoomOut" shrinks it away.
#pragma once
#include <string_view>

namespace engine {
class Animator;
class Node;
}  // namespace engine

namespace ButtonZoom {

/// Seconds of the two states.
inline constexpr float kZoomInTime = 0.35f;
inline constexpr float kZoomOutTime = 0.2f;

/// Gives `node` an animator with the two states, ending "BtnZoomIn" at the node's current scale.
engine::Animator* Add(engine::Node* node);
/// Plays `state` on the node's animator, if it has one (null node: nothing).
void Play(engine::Node* node, std::string_view state);

}  // namespace ButtonZoom
