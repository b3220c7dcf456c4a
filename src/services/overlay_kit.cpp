/*
 * Builds overlay interface pieces in code, without a scene or prefab. CreateCanvas makes the root
 * node, and the other calls hang a child with its own rect transform under a given parent and
 * return the component they added. TextButton is put together from Panel and Label, so changes to
 * those two also reach every button.
 */
#include "services/overlay_kit.h"

#include "engine/platform/screen.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

using namespace engine;

namespace CorvaneSDK {

Node* OverlayKit::CreateCanvas(const std::string& name) {
  Node* root = Node::Create(name);
  // Keeps the overlay alive across a scene change, so whoever opened it has to destroy the root.
  SceneManager::Get().DontDestroyOnLoad(root);
  auto* scaler = root->AddComponent<CanvasScaler>();
  Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  // The fit is worked out once from the screen size at creation; nothing here repeats it when the
  // size changes later.
  scaler->SetMatchWidthOrHeight(CanvasScaler::FitMatchFor(screen, scaler->referenceResolution()));
  root->AddComponent<Canvas>()->SetSortingOrder(SORTING_ORDER);
  return root;
}

Image* OverlayKit::FullScreen(const std::string& name, Node* parent, Color color) {
  RectTransform* rt = RectTransform::Create(name, parent);
  // Anchors at opposite corners with a zero size delta make the image exactly as large as its
  // parent, whatever size that has.
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetSizeDelta({0, 0});
  rt->SetAnchoredPosition({0, 0});
  Image* img = rt->node()->AddComponent<Image>();
  img->SetColor(color);
  return img;
}

Image* OverlayKit::Panel(const std::string& name, Node* parent, Vector2 pos, Vector2 size, Color color,
                         const std::string& sprite) {
  RectTransform* rt = RectTransform::Create(name, parent);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  Image* img = rt->node()->AddComponent<Image>();
  img->SetColor(color);
  // the overlays also run without the game's assets (tests): look before loading, so nothing is logged
  if (!sprite.empty() && Resources::Resolve(sprite, {".png"})) {
    // Without a sprite name, or when it does not resolve, the panel stays a plain rectangle in the
    // given colour and keeps its size and position.
    img->SetSprite(Resources::Load<Sprite>(sprite));
    img->SetType(Image::Type::Sliced);
  }
  return img;
}

Text* OverlayKit::Label(const std::string& name, Node* parent, Vector2 pos, Vector2 size,
                        const std::string& text, int fontSize) {
  RectTransform* rt = RectTransform::Create(name, parent);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  Text* t = rt->node()->AddComponent<Text>();
  t->SetText(text);
  t->SetFontSize(fontSize);
  t->SetAlignment(TextAnchor::MiddleCenter);
  t->SetColor(Color::white());
  // Labels ignore pointer hits, so a tap on a button's caption reaches the button beneath it.
  t->SetRaycastTarget(false);
  return t;
}

Button* OverlayKit::TextButton(const std::string& name, Node* parent, Vector2 pos, Vector2 size,
                               const std::string& caption, Color color, std::function<void()> onClick,
                               const std::string& sprite) {
  Image* img = Panel(name, parent, pos, size, color, sprite);
  auto* b = img->node()->AddComponent<Button>();
  b->SetTargetGraphic(img);
  b->onClick.AddListener(std::move(onClick));
  // The caption is a child of the button's node and moves with it. Its font size is 45% of the
  // height, cut to a whole number: a height of 90 gives 40.5, so 40.
  Label("Text", img->node(), {0, 0}, size, caption, static_cast<int>(size.y * 0.45f));
  return b;
}

}  // namespace CorvaneSDK
