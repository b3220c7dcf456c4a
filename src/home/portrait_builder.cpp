#include "home/portrait_builder.h"

#include <nlohmann/json.hpp>

#include "core/game_reference.h"
#include "engine/physics/box_collider2d.h"
#include "engine/platform/debug_log.h"
#include "engine/render/sprite.h"
#include "engine/resources/json_fields.h"
#include "engine/resources/resources.h"
#include "engine/resources/text_asset.h"
#include "engine/scene/node.h"
#include "engine/storage/json_limits.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "home/home_item_controller.h"
#include "home/home_ui_controller.h"
#include "home/star_twinkle.h"
#include "kit/button_zoom.h"
#include "kit/ui_factory.h"

using namespace engine;
using namespace UiFactory;

namespace {

// Physics layer of the roster's triggers: kept apart from the salon's colliders in queries.
constexpr int kUiLayer = 5;
// Face pictures are 640 x 680 pixels; the roster layers 800 x 800, all centred on the face centre.
constexpr float kFaceWidth = 640, kFaceHeight = 680, kLayerSize = 800;
// Pixels from the face centre up to the top of the tallest hair.
constexpr float kHairAbove = 330;
// Share of the back layer's height (from its bottom) drawn longer, and by how much.
constexpr float kBackSplit = 0.2f;
constexpr float kBackStretch = 1.8f;

CustomerLook ReadLook(int faceId) {
  const std::string source = GameReference::CharacterPath(faceId);
  auto asset = Resources::Load<TextAsset>(source);
  return ParseCustomerLook(asset ? asset->text : "{}", faceId, source);
}

Image* Layer(const std::string& name, Node* parent, const std::string& path, Vector2 centre, Vector2 size) {
  return MakeImage(name, parent, path, Anchor::Center, centre, size);
}

// The back layer ends 400 pixels below the face centre, just above the shoulders of the clothes; its lower
// part (neck and hair ends) is drawn a little longer so long hair reaches down behind the shoulders instead
// of stopping in a straight line above them.
void BuildBackLayer(Node* window, const std::string& path, Vector2 face, float s) {
  auto sprite = LoadSprite(path);
  if (!sprite || !sprite->texture) return;
  const float w = sprite->rect.width, h = sprite->rect.height;
  const float split = h * kBackSplit;  // texture rows below the split are stretched
  auto top = Sprite::Create(sprite->texture, Rect(sprite->rect.x, sprite->rect.y + split, w, h - split));
  auto bottom = Sprite::Create(sprite->texture, Rect(sprite->rect.x, sprite->rect.y, w, split + 1));
  const float topH = (h - split) * s, bottomH = (split + 1) * s * kBackStretch;
  const float topEdge = face.y + h * s / 2;
  Image* upper = MakeImage("Back", window, "", Anchor::Center, {face.x, topEdge - topH / 2}, {w * s, topH});
  upper->SetSprite(top);
  Image* lower = MakeImage("BackEnds", window, "", Anchor::Center, {face.x, topEdge - topH - bottomH / 2 + s},
                           {w * s, bottomH});
  lower->SetSprite(bottom);
}

void BuildCustomerLayers(Node* window, Vector2 inner, const PortraitStyle& style, int faceId,
                         HomeItemController* item, const CustomerLook& look) {
  const float s = style.faceShare * inner.x / kFaceWidth;
  const Vector2 face{0, inner.y / 2 - kHairAbove * s - 0.02f * inner.y};
  BuildBackLayer(window, look.back, face, s);
  if (!look.clothes.empty()) {
    Vector2 size = SpriteSize(look.clothes) * s;
    Image* clothes = MakeImage("Clothes", window, look.clothes, Anchor::Center, {0, 0}, size);
    if (auto sprite = clothes->sprite()) clothes->rectTransform()->SetPivot(sprite->pivot);
    clothes->rectTransform()->SetAnchoredPosition({0, face.y - look.neckDrop * s});
    item->clothes = clothes;
  }
  item->faceImg =
      Layer("Face", window, GameReference::FacePath(faceId, 0), face, {kFaceWidth * s, kFaceHeight * s});
  Layer("Front", window, look.front, face, {kLayerSize * s, kLayerSize * s});
}

void BuildSelfieLayers(Node* window, Vector2 inner) {
  const float w = inner.x * 0.84f;
  MakeImage("StockFace", window, "UI/Selfie/stockFace", Anchor::Center, {0, inner.y * 0.1f}, {w, w});
  MakeImage("CameraMark", window, "UI/Theme/Christmas/IconCamera", Anchor::Center,
            {inner.x * 0.28f, -inner.y * 0.16f}, Vector2{180, 190} * (inner.x / 480));
}

}  // namespace

CustomerLook ParseCustomerLook(const std::string& text, int faceId, const std::string& source) {
  CustomerLook look;
  const std::string dir = "Head/char" + std::to_string(faceId + 1) + "/";
  look.back = dir + "portraitBack";
  look.front = dir + "portraitFront";
  std::string why = "is not a customer record";
  nlohmann::json j = ParseJsonLimited(text, &why);
  if (!j.is_object()) {
    Debug::LogWarning(source + " " + why + "; portrait left plain");
    return look;
  }
  look.name = JsonString(j, "name", "", source);
  if (const nlohmann::json* portrait = JsonObject(j, "portrait", source)) {
    look.back = JsonString(*portrait, "back", look.back, source);
    look.front = JsonString(*portrait, "front", look.front, source);
  }
  if (const nlohmann::json* clothes = JsonObject(j, "clothes", source)) {
    look.clothes = JsonString(*clothes, "sprite", "", source);
    const nlohmann::json* face = JsonObject(j, "face", source);
    auto fp = JsonFloats(face ? *face : nlohmann::json::object(), "position", {0, 3.5f}, source);
    auto cp = JsonFloats(*clothes, "position", {0, -0.2f}, source);
    look.neckDrop = (fp[1] - cp[1]) * 100;
  }
  return look;
}

void PreloadPortraitArt(int faceId) {
  if (faceId == HomeItemController::kSelfieId) return;
  const CustomerLook look = ReadLook(faceId);
  for (const std::string& path : {look.back, look.front, look.clothes, GameReference::FacePath(faceId, 0),
                                  GameReference::FacePath(faceId, 5)})
    LoadSprite(path);
}

Color PortraitTint(int faceId) {
  static constexpr Color kTints[] = {Color::FromHex(0xffe3ef), Color::FromHex(0xe6e0ff),
                                     Color::FromHex(0xdff4ea), Color::FromHex(0xfff1d6),
                                     Color::FromHex(0xdcefff), Color::FromHex(0xffe0d9)};
  const int n = static_cast<int>(std::size(kTints));
  return kTints[((faceId % n) + n) % n];
}

HomeItemController* BuildPortrait(Node* parent, int faceId, const PortraitStyle& style,
                                  HomeUIController* home) {
  const bool selfie = faceId == HomeItemController::kSelfieId;
  const std::string name = selfie ? "ItemSelfie" : "Item" + std::to_string(faceId);
  Button* button = MakeButton(name, parent, style.card, Anchor::Center, {0, 0}, style.size);
  Node* card = button->node();
  card->tag = HomeItemController::kTag;
  card->layer = kUiLayer;
  ButtonZoom::Add(card);
  auto* item = card->AddComponent<HomeItemController>();
  item->faceId = faceId;
  item->home = home;
  item->boxCollider = card->AddComponent<BoxCollider2D>(style.size);

  Node* holder = MakeStretch("ItemHolder", card)->node();
  item->itemHolder = holder;
  const Vector2 inner = style.size - Vector2{2 * style.windowInset, 2 * style.windowInset};
  // a square photo window inside the card's white margin, clipped to its edges
  Image* window = MakeImage("Window", holder, "UI/Common/pixelWhite", Anchor::Center, {0, 0}, inner);
  window->SetColor(PortraitTint(faceId));
  window->node()->AddComponent<RectMask2D>();
  CustomerLook look;
  if (selfie) {
    look.name = "Selfie";
    BuildSelfieLayers(window->node(), inner);
  } else {
    look = ReadLook(faceId);
    BuildCustomerLayers(window->node(), inner, style, faceId, item, look);
  }

  const Vector2 tag{inner.x * 0.78f, style.nameTagHeight};
  Image* pill = MakeImage("NameTag", holder, "UI/Common/btnPillPink", Anchor::Bottom,
                          {0, style.windowInset + tag.y * 0.45f}, tag);
  MakeText("Name", pill->node(), look.name, style.nameFontSize, Color::white(), Anchor::Center, {0, 6},
           {tag.x - 40, tag.y});

  const float star = style.size.x * 0.17f;
  Image* starImg =
      MakeImage("Star", holder, "UI/Theme/Christmas/HomeStar3", Anchor::TopLeft,
                {style.windowInset + star * 0.35f, -style.windowInset - star * 0.35f}, {star, star});
  starImg->node()->AddComponent<StarTwinkle>();
  item->starAnim = starImg->node();

  const Vector2 badge = Vector2{140, 74} * (style.size.x / 420);
  Image* newBadge = MakeImage("New", holder, "UI/Common/badgeNew", Anchor::TopRight,
                              {-badge.x * 0.42f, -badge.y * 0.45f}, badge);
  newBadge->node()->SetLocalEulerAngles({0, 0, -12});
  newBadge->node()->SetActive(false);
  item->_newImage = newBadge->node();

  button->onClick.AddListener([item, faceId] { item->OnClickItem(faceId); });
  if (selfie) button->onClick.AddListener([home] { home->OnClickBtnCamera(); });
  return item;
}
