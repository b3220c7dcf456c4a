/*
 * Every rectangle starts in MakeRect or MakeStretch, and components are then added to its node.
 * Images made from a path pass through AttachImage, which loads the sprite and turns pointer hits
 * off; MakeButton turns them back on. Callers get the new component and can adjust it further.
 */
#include "kit/ui_factory.h"

#include <algorithm>

#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

using namespace engine;

namespace UiFactory {

RectTransform* MakeRect(const std::string& name, Node* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
  RectTransform* rt = RectTransform::Create(name, parent);
  // Both corners share one anchor point, so the size delta below is the full size and does not
  // follow the parent's.
  rt->SetAnchors(anchor, anchor);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  return rt;
}

RectTransform* MakeStretch(const std::string& name, Node* parent, float inset) {
  RectTransform* rt = RectTransform::Create(name, parent);
  Stretch(rt, inset);
  return rt;
}

void Stretch(RectTransform* rt, float inset) {
  rt->SetAnchors({0, 0}, {1, 1});
  // Offsets are measured from the parent's own corners, hence the negative one: inset 10 in a
  // 100x100 parent leaves 80x80.
  rt->SetOffsetMin({inset, inset});
  rt->SetOffsetMax({-inset, -inset});
}

std::shared_ptr<Sprite> LoadSprite(const std::string& path) {
  return path.empty() ? nullptr : Resources::Load<Sprite>(path);
}

Vector2 SpriteSize(const std::string& path) {
  auto s = LoadSprite(path);
  if (!s) return {};
  // A sprite 200 pixels wide measures 200 canvas units at 100 pixels per unit, and 400 at 50.
  const float k = 100.0f / s->pixelsPerUnit;
  return {s->rect.width * k, s->rect.height * k};
}

static Image* AttachImage(RectTransform* rt, const std::string& path) {
  Image* img = rt->node()->AddComponent<Image>();
  auto sprite = LoadSprite(path);
  // The border has to be read before the sprite pointer is moved away on the next line.
  if (sprite && !sprite->border.IsZero()) img->SetType(Image::Type::Sliced);
  img->SetSprite(std::move(sprite));
  img->SetRaycastTarget(false);
  return img;
}

Image* MakeImage(const std::string& name, Node* parent, const std::string& path, Vector2 anchor, Vector2 pos,
                 Vector2 size) {
  return AttachImage(MakeRect(name, parent, anchor, pos, size), path);
}

Image* MakeImageNative(const std::string& name, Node* parent, const std::string& path, Vector2 anchor,
                       Vector2 pos, float scale) {
  // A missing sprite gives a zero size, so the image is still made but covers nothing.
  return MakeImage(name, parent, path, anchor, pos, SpriteSize(path) * scale);
}

Image* MakeFill(const std::string& name, Node* parent, Color color) {
  Image* img = MakeStretch(name, parent)->node()->AddComponent<Image>();
  img->SetColor(color);
  return img;
}

Text* MakeText(const std::string& name, Node* parent, const std::string& text, int fontSize, Color color,
               Vector2 anchor, Vector2 pos, Vector2 size, TextAnchor align) {
  Text* t = MakeRect(name, parent, anchor, pos, size)->node()->AddComponent<Text>();
  t->SetText(text);
  t->SetFontSize(fontSize);
  t->SetColor(color);
  t->SetAlignment(align);
  // The outline widens with the font: size 48 gives 3, while sizes up to 32 stay at 2.
  t->SetOutline(kInk, std::max(2.0f, static_cast<float>(fontSize) / 16));
  t->SetRaycastTarget(false);
  return t;
}

Button* MakeButton(const std::string& name, Node* parent, const std::string& path, Vector2 anchor,
                   Vector2 pos, Vector2 size) {
  Image* img = MakeImage(name, parent, path, anchor, pos, size);
  // MakeImage turned raycasts off; without this the button would get no taps.
  img->SetRaycastTarget(true);
  Button* b = img->node()->AddComponent<Button>();
  b->SetTransition(Selectable::Transition::Scale);
  b->SetTargetGraphic(img);
  return b;
}

}  // namespace UiFactory
