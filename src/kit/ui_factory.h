// Building blocks for interface trees made by code: rectangles placed by
// anchor, images from resource paths (9-sliced when the sprite has a
// border), labels in the game font and pressable buttons. Sizes and
// positions are canvas units of the 1080x1920 reference canvas.
#pragma once
#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/ui/text_anchor.h"

namespace engine {
class Button;
class Image;
class Node;
class RectTransform;
class Text;
struct Sprite;
}  // namespace engine

namespace UiFactory {

/// Anchors as fractions of the parent (both corners at one point).
namespace Anchor {
inline constexpr engine::Vector2 Center{0.5f, 0.5f};
inline constexpr engine::Vector2 Top{0.5f, 1};
inline constexpr engine::Vector2 Bottom{0.5f, 0};
inline constexpr engine::Vector2 TopLeft{0, 1};
inline constexpr engine::Vector2 TopRight{1, 1};
inline constexpr engine::Vector2 BottomLeft{0, 0};
inline constexpr engine::Vector2 BottomRight{1, 0};
}  // namespace Anchor

/// An interface node of `size` whose centre sits `pos` from the anchor point of its parent.
engine::RectTransform* MakeRect(const std::string& name, engine::Node* parent, engine::Vector2 anchor,
                                engine::Vector2 pos, engine::Vector2 size);
/// An interface node filling its parent, `inset` canvas units inside every edge.
engine::RectTransform* MakeStretch(const std::string& name, engine::Node* parent, float inset = 0);
/// Makes a rectangle fill its parent, `inset` inside every edge.
void Stretch(engine::RectTransform* rt, float inset = 0);
/// The sprite at a resource path; null (and one log line from the loader) when it is missing; null for "".
std::shared_ptr<engine::Sprite> LoadSprite(const std::string& path);
/// Size in canvas units of the sprite at `path` (zero when it is missing).
engine::Vector2 SpriteSize(const std::string& path);
/// An image of the sprite at `path`; sliced when the sprite has a border. Not a raycast target.
engine::Image* MakeImage(const std::string& name, engine::Node* parent, const std::string& path,
                         engine::Vector2 anchor, engine::Vector2 pos, engine::Vector2 size);
/// The same at the sprite's own size.
engine::Image* MakeImageNative(const std::string& name, engine::Node* parent, const std::string& path,
                               engine::Vector2 anchor, engine::Vector2 pos, float scale = 1);
/// A plain colour box filling its parent (dimmers, blockers); a raycast target.
engine::Image* MakeFill(const std::string& name, engine::Node* parent, engine::Color color);
/// A centred label in the game font with a dark outline.
engine::Text* MakeText(const std::string& name, engine::Node* parent, const std::string& text, int fontSize,
                       engine::Color color, engine::Vector2 anchor, engine::Vector2 pos, engine::Vector2 size,
                       engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
/// A button showing the sprite at `path` (shrinks while pressed); its image takes the pointer.
engine::Button* MakeButton(const std::string& name, engine::Node* parent, const std::string& path,
                           engine::Vector2 anchor, engine::Vector2 pos, engine::Vector2 size);

/// The outline colour of labels on light art.
inline constexpr engine::Color kInk = engine::Color::FromHex(0x5a2d4f);

}  // namespace UiFactory
