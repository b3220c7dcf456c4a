#include "home/portrait_builder.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <future>
#include <map>

#include "core/game_reference.h"
#include "engine/physics/box_collider2d.h"
#include "engine/platform/debug_log.h"
#include "engine/render/picture_decoder.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/resources/json_fields.h"
#include "engine/resources/resources.h"
#include "engine/resources/text_asset.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_renderer.h"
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
constexpr float kFaceWidth = 640, kFaceHeight = 680;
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

// The pixels shrunk by `f` with an alpha-weighted box filter (on a decoding worker).
void ShrinkPicture(DecodedPicture& pic, float f) {
  const int sw = pic.width, sh = pic.height;
  const int w = std::max(1, static_cast<int>(std::ceil(sw * f))),
            h = std::max(1, static_cast<int>(std::ceil(sh * f)));
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4, 0);
  const std::vector<uint8_t>& in = pic.rgba;
  for (int y = 0; y < h; ++y) {
    const int y0 = static_cast<int>(y / f),
              y1 = std::min(sh, std::max(y0 + 1, static_cast<int>((y + 1) / f)));
    for (int x = 0; x < w; ++x) {
      const int x0 = static_cast<int>(x / f),
                x1 = std::min(sw, std::max(x0 + 1, static_cast<int>((x + 1) / f)));
      float r = 0, g = 0, b = 0, a = 0;
      int n = 0;
      for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx, ++n) {
          const uint8_t* p = &in[(static_cast<size_t>(yy) * sw + xx) * 4];
          const float pa = p[3];
          r += p[0] * pa;
          g += p[1] * pa;
          b += p[2] * pa;
          a += pa;
        }
      uint8_t* q = &px[(static_cast<size_t>(y) * w + x) * 4];
      if (a > 0) {
        q[0] = static_cast<uint8_t>(r / a + 0.5f);
        q[1] = static_cast<uint8_t>(g / a + 0.5f);
        q[2] = static_cast<uint8_t>(b / a + 0.5f);
      }
      q[3] = static_cast<uint8_t>(a / std::max(n, 1) + 0.5f);
    }
  }
  pic.rgba.swap(px);
  pic.scale = static_cast<float>(w) / static_cast<float>(sw);
  pic.width = w;
  pic.height = h;
}

// A portrait picture being decoded on a worker, or decoded.
struct PortraitPicture {
  std::string file;
  float scale = 1;
  std::shared_future<DecodedPicture> pending;
  std::shared_ptr<Sprite> sprite;
};

std::map<std::string, PortraitPicture>& PortraitPictures() {
  static auto* made = new std::map<std::string, PortraitPicture>();  // outlives static teardown
  return *made;
}

// Starts decoding a portrait picture at `f` of its file's size, unless that is under way at about that size.
void QueuePortraitArt(const std::string& path, float f) {
  if (path.empty()) return;
  if (auto it = PortraitPictures().find(path); it != PortraitPictures().end()) {
    const PortraitPicture& had = it->second;
    if (had.sprite || std::fabs(had.scale - f) <= 0.05f * f) return;
    PortraitPictures().erase(it);  // queued for the other layout: its result is dropped
  }
  auto file = Resources::Resolve(path, {".png"});
  if (!file) return;  // PortraitArt says what is missing
  PortraitPicture& pic = PortraitPictures()[path];
  pic.file = *file;
  pic.scale = f;
  pic.pending = PictureDecoder::Decode(*file, [f](DecodedPicture& p) {
    if (f < 1) ShrinkPicture(p, f);
  });
}

bool PortraitArtReady(const std::string& path) {
  auto it = PortraitPictures().find(path);
  return it == PortraitPictures().end() || it->second.sprite || !it->second.pending.valid() ||
         it->second.pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// A portrait picture at the roster's size (waiting for its decode if need be), kept until its card is
// composed; the salon loads its own full-size copy.
std::shared_ptr<Sprite> PortraitArt(const std::string& path) {
  if (path.empty()) return nullptr;
  auto it = PortraitPictures().find(path);
  if (it == PortraitPictures().end()) {
    QueuePortraitArt(path, 1);
    it = PortraitPictures().find(path);
    if (it == PortraitPictures().end()) return LoadSprite(path);  // says what is missing
  }
  PortraitPicture& pic = it->second;
  if (!pic.sprite && pic.pending.valid()) {
    pic.sprite = Sprite::FromPicture(pic.file, PictureDecoder::Await(pic.pending));
    pic.pending = {};
  }
  return pic.sprite;
}

Vector2 ArtSize(const std::shared_ptr<Sprite>& sprite) {
  return sprite ? sprite->size() * 100.f : Vector2{};
}

Image* Layer(const std::string& name, Node* parent, const std::string& path, Vector2 centre, Vector2 size) {
  Image* img = MakeImage(name, parent, "", Anchor::Center, centre, size);
  img->SetSprite(PortraitArt(path));
  return img;
}

// The lower part of the back layer as a new picture whose hair narrows and fades to nothing at its bottom
// row, so long hair ends in points inside the window instead of a straight cut at its edge.
std::shared_ptr<Sprite> TaperedEnds(const Sprite& back, int rows) {
  const Texture2D& src = *back.texture;
  const int tw = src.width(), th = src.height();
  const int w = std::min(static_cast<int>(back.rect.width), tw), x0 = static_cast<int>(back.rect.x);
  const int y0 = static_cast<int>(back.rect.y);
  rows = std::clamp(rows, 1, th - y0);
  auto out = std::make_shared<Texture2D>(w, rows);
  const std::vector<uint8_t>& in = src.rawData();  // top row first
  std::vector<uint8_t>& px = out->rawData();
  for (int y = 0; y < rows; ++y) {  // y up from the picture's bottom row
    const float t = 1 - static_cast<float>(y) / static_cast<float>(rows);  // 0 at the top, 1 at the bottom
    const float keep = 1 - 0.8f * t;  // share of each strand's width kept
    const float fade = 1 - t * t;
    const uint8_t* from = &in[(static_cast<size_t>(th - 1 - (y0 + y)) * tw + x0) * 4];
    uint8_t* to = &px[static_cast<size_t>(rows - 1 - y) * w * 4];
    for (int x = 0; x < w;) {
      if (from[x * 4 + 3] == 0) {
        ++x;
        continue;
      }
      int end = x;
      while (end < w && from[end * 4 + 3] > 0) ++end;
      const float mid = (x + end) / 2.f, half = (end - x) / 2.f * keep;
      for (int k = x; k < end; ++k) {
        const float edge = std::clamp(half - std::fabs(k + 0.5f - mid), 0.f, 1.f);  // soft sides
        std::memcpy(&to[k * 4], &from[k * 4], 3);
        to[k * 4 + 3] = static_cast<uint8_t>(from[k * 4 + 3] * fade * edge);
      }
      x = end;
    }
  }
  out->Apply();
  return Sprite::Create(out, {}, {0.5f, 0.5f}, back.pixelsPerUnit, {}, back.name + "Ends");
}

// The back layer (back hair, neck) keeps its upper part as drawn; its lower part is drawn longer and tapered,
// ending a little above the window's bottom edge.
void BuildBackLayer(Node* window, const std::string& path, Vector2 face, float s, float windowBottom) {
  auto sprite = PortraitArt(path);
  if (!sprite || !sprite->texture) return;
  s *= 100.f / sprite->pixelsPerUnit;  // canvas units per picture pixel: the art is kept shrunk
  const float w = sprite->rect.width, h = sprite->rect.height;
  const float split = h * kBackSplit;  // texture rows below the split are stretched
  auto top = Sprite::Create(sprite->texture, Rect(sprite->rect.x, sprite->rect.y + split, w, h - split));
  const float topH = (h - split) * s;
  const float topEdge = face.y + h * s / 2;
  const float endsTop = topEdge - topH + s;
  const float bottomH = std::clamp(endsTop - windowBottom, split * s, split * s * kBackStretch);
  Image* upper = MakeImage("Back", window, "", Anchor::Center, {face.x, topEdge - topH / 2}, {w * s, topH});
  upper->SetSprite(top);
  Image* lower =
      MakeImage("BackEnds", window, "", Anchor::Center, {face.x, endsTop - bottomH / 2}, {w * s, bottomH});
  lower->SetSprite(TaperedEnds(*sprite, static_cast<int>(split) + 1));
}

// The front hair as drawn, its lowest rows tapered like the back layer's ends: no strand stops in a straight
// line at the bottom of its picture.
void BuildFrontLayer(Node* window, const std::string& path, Vector2 face, float s) {
  auto sprite = PortraitArt(path);
  if (!sprite || !sprite->texture) return;
  s *= 100.f / sprite->pixelsPerUnit;  // canvas units per picture pixel: the art is kept shrunk
  const float w = sprite->rect.width, h = sprite->rect.height;
  const float split = h * kBackSplit;
  auto top = Sprite::Create(sprite->texture, Rect(sprite->rect.x, sprite->rect.y + split, w, h - split));
  const float topEdge = face.y + h * s / 2, topH = (h - split) * s;
  Image* upper = MakeImage("Front", window, "", Anchor::Center, {face.x, topEdge - topH / 2}, {w * s, topH});
  upper->SetSprite(top);
  Image* lower = MakeImage("FrontEnds", window, "", Anchor::Center,
                           {face.x, topEdge - topH - split * s / 2 + s}, {w * s, split * s});
  lower->SetSprite(TaperedEnds(*sprite, static_cast<int>(split) + 1));
}

// A corner of the card's frame colour with a quarter disc cut out: laid over each corner of the window, it
// rounds the window like the card around it. The disc's centre is at the picture's bottom-right.
std::shared_ptr<Sprite> CornerCover(Color margin, int radius) {
  static std::map<std::pair<uint32_t, int>, std::shared_ptr<Sprite>> made;
  const uint32_t key = (uint32_t{Color::Byte(margin.r)} << 16) | (uint32_t{Color::Byte(margin.g)} << 8) |
                       Color::Byte(margin.b);
  auto& slot = made[{key, radius}];
  if (slot) return slot;
  auto tex = std::make_shared<Texture2D>(radius, radius);
  for (int y = 0; y < radius; ++y)
    for (int x = 0; x < radius; ++x) {
      const float dx = radius - (x + 0.5f), dy = (y + 0.5f);  // distance from the disc centre (top-right)
      const float outside = std::clamp(std::sqrt(dx * dx + dy * dy) - radius + 0.5f, 0.f, 1.f);
      tex->SetPixel(x, y, Color(margin.r, margin.g, margin.b, outside));
    }
  tex->Apply();
  slot = Sprite::Create(tex, {}, {0.5f, 0.5f}, 100, {}, "windowCorner");
  return slot;
}

// The colour of the card's frame around the window: its picture half way into the window inset, at mid
// height of the left edge.
Color CardMargin(const std::string& cardPath, float inset) {
  static std::map<std::string, Color> seen;
  if (auto it = seen.find(cardPath); it != seen.end()) return it->second;
  Color c = Color::white();
  auto sprite = LoadSprite(cardPath);
  const float k = sprite ? sprite->pixelsPerUnit / 100.f : 1.f;  // picture pixels per canvas unit
  if (auto file = Resources::Resolve(cardPath, {".png"}))
    if (auto tex = Texture2D::LoadPng(*file))
      c = tex->GetPixel(static_cast<int>(inset * 0.6f * k), tex->height() / 2);
  c.a = 1;
  return seen[cardPath] = c;
}

void RoundWindow(Node* holder, Vector2 inner, const PortraitStyle& style) {
  const float r = style.windowInset * 1.1f;
  auto corner = CornerCover(CardMargin(style.card, style.windowInset), static_cast<int>(std::ceil(r * 2)));
  // top-left, top-right, bottom-right, bottom-left: each a turn of the top-left one
  const Vector2 at[4] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
  for (int i = 0; i < 4; ++i) {
    Image* img = MakeImage("Corner" + std::to_string(i), holder, "", Anchor::Center,
                           {at[i].x * (inner.x / 2 - r / 2), at[i].y * (inner.y / 2 - r / 2)}, {r, r});
    img->SetSprite(corner);
    img->SetRaycastTarget(false);
    img->node()->SetLocalEulerAngles({0, 0, -90.f * i});
  }
}

void BuildCustomerLayers(Node* window, Vector2 inner, const PortraitStyle& style, int faceId,
                         HomeItemController* item, const CustomerLook& look) {
  const float s = style.faceShare * inner.x / kFaceWidth;
  const Vector2 face{0, inner.y / 2 - kHairAbove * s - 0.02f * inner.y};
  BuildBackLayer(window, look.back, face, s, -inner.y / 2 + 0.04f * inner.y);
  if (!look.body.empty()) {  // under the clothes, as on the salon chair
    auto art = PortraitArt(look.body);
    Image* body = MakeImage("Body", window, "", Anchor::Center, {0, 0}, ArtSize(art) * s);
    body->SetSprite(art);
    if (art) body->rectTransform()->SetPivot(art->pivot);
    body->rectTransform()->SetAnchoredPosition({0, face.y - look.bodyDrop * s});
  }
  if (!look.clothes.empty()) {
    auto art = PortraitArt(look.clothes);
    Image* clothes = MakeImage("Clothes", window, "", Anchor::Center, {0, 0}, ArtSize(art) * s);
    clothes->SetSprite(art);
    if (art) clothes->rectTransform()->SetPivot(art->pivot);
    clothes->rectTransform()->SetAnchoredPosition({0, face.y - look.neckDrop * s});
    item->clothes = clothes;
  }
  item->faceImg =
      Layer("Face", window, GameReference::FacePath(faceId, 0), face, {kFaceWidth * s, kFaceHeight * s});
  item->faceArt = [faceId](int expression) {
    return PortraitArt(GameReference::FacePath(faceId, expression));
  };
  BuildFrontLayer(window, look.front, face, s);
}

constexpr int kFaceNormal = 0, kFaceWink = 5;

// The window's layers drawn once into one picture per face (open eyes, wink): the roster then draws a single
// quad per card, with no clip of its own, and the layers' pictures are let go.
void ComposeWindow(HomeItemController* item, Node* window, std::vector<std::string> art) {
  auto* view = window->GetComponent<Image>();
  const Rect r = RectTransform::Of(window)->rect();
  const Canvas* canvas = window->GetComponentInParent<Canvas>();
  const float scale = canvas && canvas->rootCanvas() ? canvas->rootCanvas()->scaleFactor() : 1.f;
  const int w = static_cast<int>(std::ceil(r.width * scale)),
            h = static_cast<int>(std::ceil(r.height * scale));
  std::shared_ptr<Sprite> faces[2];
  for (int i = 0; i < 2; ++i) {
    if (item->faceArt)
      if (auto face = item->faceArt(i == 0 ? kFaceNormal : kFaceWink)) item->faceImg->SetSprite(face);
    const std::string faceName = item->faceImg->sprite() ? item->faceImg->sprite()->name : "portrait";
    auto tex = CanvasRenderer::RenderToTexture(window, w, h);
    if (!tex) return;  // no renderer: the layers stay as they are
    tex->name = faceName + " (composed)";
    tex->isReadable = false;
    faces[i] = Sprite::Create(tex, {}, {0.5f, 0.5f}, tex->width() * 100.f / r.width, {}, faceName);
  }
  // the layers' pictures go now, not at the end of the frame: several cards may be composed in one frame
  for (Image* layer : window->GetComponentsInChildren<Image>(true))
    if (layer != view) layer->SetSprite(nullptr);
  for (int i = window->childCount() - 1; i >= 0; --i) Node::Destroy(window->GetChild(i));
  if (auto* mask = window->GetComponent<RectMask2D>()) Node::Destroy(mask);
  view->SetColor(Color::white());
  view->SetSprite(faces[0]);
  item->faceImg = view;
  item->clothes = nullptr;
  item->faceArt = [faces](int expression) { return expression == kFaceWink ? faces[1] : faces[0]; };
  for (const std::string& path : art) PortraitPictures().erase(path);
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
  const JsonValue j = JsonValue::Parse(text, &why);
  if (!j.IsObject()) {
    Debug::LogWarning(source + " " + why + "; portrait left plain");
    return look;
  }
  look.name = JsonString(j, "name", "", source);
  if (const JsonValue portrait = JsonObject(j, "portrait", source)) {
    look.back = JsonString(portrait, "back", look.back, source);
    look.front = JsonString(portrait, "front", look.front, source);
  }
  if (const JsonValue clothes = JsonObject(j, "clothes", source)) {
    look.clothes = JsonString(clothes, "sprite", "", source);
    const JsonValue face = JsonObject(j, "face", source);
    auto fp = JsonFloats(face, "position", {0, 3.5f}, source);
    auto cp = JsonFloats(clothes, "position", {0, -0.2f}, source);
    look.neckDrop = (fp[1] - cp[1]) * 100;
  }
  // the seated customer's body, placed as the customer builder places it
  if (const JsonValue body = JsonObject(j, "body", source)) {
    look.body = JsonString(body, "sprite", "", source);
    const JsonValue face = JsonObject(j, "face", source);
    auto fp = JsonFloats(face, "position", {0, 3.5f}, source);
    auto bp = JsonFloats(body, "position", {0, -2.55f}, source);
    look.bodyDrop = (fp[1] - bp[1]) * 100;
  }
  return look;
}

void QueuePortraitPictures(int faceId, const PortraitStyle& style, float pixelsPerCanvasUnit) {
  if (faceId == HomeItemController::kSelfieId) return;
  const CustomerLook look = ReadLook(faceId);
  const float inner = style.size.x - 2 * style.windowInset;
  const float f = std::min(1.f, style.faceShare * inner / kFaceWidth * pixelsPerCanvasUnit);
  for (const std::string& path :
       {look.back, look.front, look.clothes, look.body, GameReference::FacePath(faceId, kFaceNormal),
        GameReference::FacePath(faceId, kFaceWink)})
    QueuePortraitArt(path, f);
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
    std::vector<std::string> art = {look.back,
                                    look.front,
                                    look.clothes,
                                    look.body,
                                    GameReference::FacePath(faceId, kFaceNormal),
                                    GameReference::FacePath(faceId, kFaceWink)};
    // decoded on workers at the size the window shows them; the layers are made when the card is composed
    const Canvas* canvas = parent->GetComponentInParent<Canvas>();
    QueuePortraitPictures(faceId, style,
                          canvas && canvas->rootCanvas() ? canvas->rootCanvas()->scaleFactor() : 1.f);
    item->composeReady = [art] { return std::all_of(art.begin(), art.end(), PortraitArtReady); };
    item->compose = [item, win = window->node(), inner, style, faceId, look, art] {
      BuildCustomerLayers(win, inner, style, faceId, item, look);
      ComposeWindow(item, win, art);
    };
  }
  RoundWindow(holder, inner, style);

  const Vector2 tag{inner.x * 0.78f, style.nameTagHeight};
  Image* pill = MakeImage("NameTag", holder, "UI/Common/btnPillPink", Anchor::Bottom,
                          {0, style.windowInset + tag.y * 0.45f}, tag);
  // round ends as tall as the tag: the art's ends shrink with its height
  if (auto art = pill->sprite(); art && art->rect.height > tag.y)
    pill->SetPixelsPerUnitMultiplier(art->rect.height / tag.y);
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
