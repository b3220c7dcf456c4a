// Building blocks of the services layer's own full-screen overlays (the
// house video, the consent form): a top-most canvas that survives scene
// changes, solid panels, labels and text buttons, in reference canvas
// units (1080x1920).
#pragma once
#include <functional>
#include <string>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {
class Node;
class Image;
class Text;
class Button;
}  // namespace engine

namespace CorvaneSDK {

struct OverlayKit {
  /// Draw order of the overlays: above every game canvas.
  static constexpr int SORTING_ORDER = 30000;

  /// A root canvas named `name` that fits the screen, drawn above everything, kept across scene changes.
  static engine::Node* CreateCanvas(const std::string& name);
  /// A solid image filling its parent; it takes every touch, so nothing below reacts.
  static engine::Image* FullScreen(const std::string& name, engine::Node* parent, engine::Color color);
  /// An image of `size` at `pos` from its parent's centre, tinted `color`: the sliced interface picture at
  /// `sprite` when the assets have it, a solid colour otherwise.
  static engine::Image* Panel(const std::string& name, engine::Node* parent, engine::Vector2 pos,
                              engine::Vector2 size, engine::Color color, const std::string& sprite = "");
  /// A centred label that does not take touches.
  static engine::Text* Label(const std::string& name, engine::Node* parent, engine::Vector2 pos,
                             engine::Vector2 size, const std::string& text, int fontSize);
  /// A button with a centred caption; onClick runs on the main thread when it is tapped.
  static engine::Button* TextButton(const std::string& name, engine::Node* parent, engine::Vector2 pos,
                                    engine::Vector2 size, const std::string& caption, engine::Color color,
                                    std::function<void()> onClick,
                                    const std::string& sprite = "UI/Common/btnPillWhite");
};

}  // namespace CorvaneSDK
