/*
 * Turns a customer's JSON text into a node tree, filling in the controllers' pointers on the way.
 * BuildCustomer loads the text by id and passes it to BuildCustomerFromText, which checks the
 * format, runs Build and turns a JsonError into a log line and null. The helpers share one Tree,
 * whose head must be set before parts are placed under it, and the face must exist before its
 * eyes. CustomerPictures walks the same data without building, so a change to what the build
 * loads, or in which order, has to be repeated there.
 */
#include "styling/customer_builder.h"

#include <cctype>
#include <string>
#include <vector>

#include "core/game_reference.h"
#include "engine/physics/box_collider2d.h"
#include "engine/platform/debug_log.h"
#include "engine/render/animation.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/json_fields.h"
#include "engine/resources/resources.h"
#include "engine/resources/text_asset.h"
#include "engine/scene/node.h"
#include "engine/scene/prefab.h"
#include "engine/time/node_tweens.h"
#include "engine/time/tween_handle.h"
#include "styling/bubble_controller.h"
#include "styling/char_controller.h"
#include "styling/eyes_ball_controller.h"
#include "styling/face_controller.h"
#include "styling/hair_controller.h"
#include "styling/head_controller.h"

using namespace engine;

namespace {

// DataPath maps this id to customer 0's file. The finished customer's `customerId` still comes
// from the file's own "id", not from the number asked for.
constexpr int kSelfieId = 100;
constexpr int kFormat = 1;
constexpr const char* kCaptureFrame = "Effects/Photo/captureFrame";

// A point given as [x, y]; absent means the origin, anything else that is not two numbers throws.
Vector3 Pos(const JsonValue& j, const char* key) {
  if (!j.Contains(key)) return {};
  const JsonValue v = j.At(key);
  return {v.At(0).GetFloat(), v.At(1).GetFloat(), 0};
}

// The tree under construction: nodes named in the data by their parent.
struct Tree {
  Node* root;
  Node* head;
  // The head's place relative to the customer root. With a pivot of [0, 2], a data point [1, 3]
  // becomes local [1, 1] under the head and stays [1, 3] under the root.
  Vector3 headPivot;
  // Only the string "head" selects the head; a missing parent or another name falls back to the
  // root. Build sets `head` before the first call.
  Node* Parent(const JsonValue& j) const {
    return j.Value("parent", std::string("root")) == "head" ? head : root;
  }
  // positions in the data are relative to the customer root, even under the head
  Vector3 Local(const JsonValue& j, Vector3 p) const { return Parent(j) == head ? p - headPivot : p; }
};

// The dryer's sway: the picture swings a few degrees about its pivot (the root keeps the stroke's angle).
void SwayRecipe(SequenceHandle s, Node* n) {
  // The legs take 0.12, 0.24 and 0.12 s, 0.48 s in all. The middle one covers 10 degrees, twice
  // the others, so it gets twice the time to keep the pace even. Ending at 0 lets repeated swings
  // join without a jump.
  constexpr float kSwing = 5.0f, kQuarter = 0.12f;
  s.Append(DOLocalRotate(n, {0, 0, kSwing}, kQuarter));
  s.Append(DOLocalRotate(n, {0, 0, -kSwing}, 2 * kQuarter));
  s.Append(DOLocalRotate(n, {0, 0, 0}, kQuarter));
}

// Layer and order place the picture in the draw order. The renderer is returned so that the caller
// can keep it or change it further, as the photo frame does.
SpriteRenderer* AddPicture(Node* n, const std::string& path, const std::string& layer, int order) {
  auto* sr = n->AddComponent<SpriteRenderer>();
  sr->sprite = Resources::Load<Sprite>(path);
  sr->sortingLayerName = layer;
  sr->sortingOrder = order;
  return sr;
}

// An absent point counts as the customer root's origin. Under the head that gives a local position
// of minus the head pivot, not the pivot itself.
Node* Placed(const Tree& t, const JsonValue& j, const char* name, const char* posKey = "position") {
  Node* n = Node::Create(name, t.Parent(j));
  n->SetLocalPosition(t.Local(j, Pos(j, posKey)));
  return n;
}

void BuildFace(Tree& t, const JsonValue& j, HeadController* head) {
  Node* n = Placed(t, j, "Face");
  auto* fc = n->AddComponent<FaceController>();
  fc->face = AddPicture(n, j.Value("sprite", ""), j.Value("sortingLayer", "Face"), j.Value("order", 0));
  auto* mask = n->AddComponent<SpriteMask>();
  mask->sprite = Resources::Load<Sprite>(j.Value("mask", ""));
  // The mask starts switched off, so it has no effect until something enables it.
  mask->SetEnabled(false);
  fc->faceMask = mask;
  if (j.Contains("collider")) {
    const JsonValue c = j.At("collider");
    const Vector3 size = Pos(c, "size");
    // Both points are measured from the customer root, so their difference is the collider's
    // offset from the face node, whichever parent the face has. Position [0, 2] and centre [0,
    // 2.5] give [0, 0.5].
    const Vector3 centre = Pos(c, "center") - Pos(j, "position");
    n->AddComponent<BoxCollider2D>(Vector2{size.x, size.y}, Vector2{centre.x, centre.y});
  }
  // Build reads this pointer to decide whether eyes can be built.
  head->face = fc;
}

// The socket is placed in customer root coordinates, but `defaultPos` is relative to the socket:
// it is the ball's starting local position and is also kept in its controller.
void BuildEyes(Tree& t, const JsonValue& eyes, FaceController* face) {
  if (!eyes.IsArray()) return;
  for (const JsonValue& e : eyes.Elements()) {
    const std::string name = e.Value("node", "eyeSocket");
    Node* socket = Placed(t, e, name.c_str(), "socket");
    Node* ball = Node::Create("EyeBall", socket);
    auto* eye = ball->AddComponent<EyesBallController>();
    eye->defaultPos = Pos(e, "defaultPos");
    eye->_minY = e.Value("minY", -0.4f);
    ball->SetLocalPosition(eye->defaultPos);
    AddPicture(ball, e.Value("sprite", ""), e.Value("sortingLayer", "Eyes"), e.Value("order", 0));
    // Only these two names reach the face. A socket with another name, the default "eyeSocket"
    // included, is still built but not linked; if a name repeats, the last one wins.
    if (name == "eyeSocket1") face->eyeSocket1 = socket;
    if (name == "eyeSocket2") face->eyeSocket2 = socket;
  }
}

// Each hair is two nodes: the pivot carries place and rotation, the "Piece" below it carries
// length, picture and controller. CharController's `hairList` relies on this shape, taking the
// first child of each child of the holder.
void BuildHair(Tree& t, const JsonValue& data, CharController* ch) {
  const JsonValue holderData = data.Value("hairHolder", JsonValue::EmptyObject());
  ch->hairHolder = Node::Create("HairHolder", t.Parent(holderData));
  // Under the head this is minus the head pivot, which cancels the head's offset: pivot [0, 2]
  // puts the holder at [0, -2]. Hair pivots can therefore be used below without conversion.
  ch->hairHolder->SetLocalPosition(t.Local(holderData, {}));
  const JsonValue hair = data.Value("hair", JsonValue::EmptyArray());
  int i = 0;
  for (const JsonValue& h : hair.Elements()) {
    Node* pivot = Node::Create("Hair" + std::to_string(i++), ch->hairHolder);
    const Vector3 p = Pos(h, "pivot");
    pivot->SetLocalPosition(p);  // the holder sits at the customer root's origin
    pivot->SetLocalEulerAngles({0, 0, h.Value("rotation", 0.0f)});
    Node* piece = Node::Create("Piece", pivot);
    piece->tag = "Hair";
    const float length = h.Value("length", 1.0f);
    // Length stretches only the piece's own y axis, so 1.5 makes it half as long again at the same
    // width. The pivot stays unscaled.
    piece->SetLocalScale({1, length, 1});
    auto* hc = piece->AddComponent<HairController>();
    hc->_hairSpr =
        AddPicture(piece, h.Value("sprite", ""), h.Value("sortingLayer", "Back Hair"), h.Value("order", 0));
    hc->root = pivot;
    hc->_hairIndex = h.Value("style", 0);
    hc->_hairColor = h.Value("color", 0);
    hc->col = piece->AddComponent<BoxCollider2D>();
    hc->blowAnim = piece->AddComponent<Animation>();
    // The sway must not start by itself; it waits until the clip is played.
    hc->blowAnim->playAutomatically = false;
    hc->blowAnim->AddClip("Blow", SwayRecipe, true);
  }
}

void BuildSlots(Tree& t, const JsonValue& slots, CharController* ch) {
  auto slot = [&](const char* key, Node*& out) {
    // A slot missing from the data creates no node and leaves its pointer null.
    if (!slots.Contains(key)) return;
    std::string name = key;
    // Capitalises the key for the node name: "glasses" becomes "GlassesSlot".
    name[0] = static_cast<char>(std::toupper(name[0]));
    out = Placed(t, slots.At(key), (name + "Slot").c_str());
  };
  slot("glasses", ch->glassesSlot);
  slot("necklace", ch->necklaceSlot);
  slot("hat", ch->hatSlot);
  slot("earring", ch->earringSlot);
}

void BuildPhotoParts(Tree& t, const JsonValue& data, CharController* ch) {
  if (data.Contains("imageCapture")) {
    const JsonValue ic = data.At("imageCapture");
    Node* n = Node::Create("ImageCapture", t.root);
    // This node always hangs from the root, so the centre needs no head conversion.
    n->SetLocalPosition(Pos(ic, "center"));
    const Vector3 size = Pos(ic, "size");
    auto* sr = AddPicture(n, kCaptureFrame, "Effects", 0);
    sr->drawMode = SpriteDrawMode::Sliced;
    sr->size = {size.x, size.y};
    // measured for the photo, never drawn: its brackets would sit over the end screen's buttons
    sr->SetEnabled(false);
    n->AddComponent<BoxCollider2D>(Vector2{size.x, size.y});
    ch->imageCapture = n;
  }
  // Unlike the photo area, `playerCam` and `scorePos` are created even without data, and then sit
  // at the customer root's origin.
  const JsonValue cam = data.Value("playerCam", JsonValue::EmptyObject());
  ch->playerCam = Placed(t, cam, "PlayerCam");
  ch->scorePos = Node::Create("ScorePos", t.root);
  if (data.Contains("scorePos"))
    ch->scorePos->SetLocalPosition(
        {data.At("scorePos").At(0).GetFloat(), data.At("scorePos").At(1).GetFloat(), 0});
}

// `made` is set as soon as the root exists, so the caller can still destroy the tree when a later
// value throws.
CharController* Build(const JsonValue& data, Node* parent, Node*& made) {
  const int id = data.Value("id", -1);
  // Names count from 1: id 0 gives "Character 1", and a missing id (-1) gives "Character 0".
  Node* root = Node::Create("Character " + std::to_string(id + 1), parent);
  made = root;
  // the controllers find each other when the customer wakes: build inactive, then activate
  root->SetActive(false);
  auto* ch = root->AddComponent<CharController>();
  ch->customerId = id;
  Tree t{root, nullptr, {}};

  const JsonValue head = data.Value("head", JsonValue::EmptyObject());
  // The pivot and the head node must be ready before the parts below, since Placed reads both
  // through the tree. Data without a head still gets a head node at the origin.
  t.headPivot = Pos(head, "pivot");
  t.head = Node::Create("Head", root);
  t.head->SetLocalPosition(t.headPivot);
  auto* hc = t.head->AddComponent<HeadController>();
  hc->_minAngle = head.Value("minAngle", -3.0f);
  hc->_maxAngle = head.Value("maxAngle", 3.0f);
  ch->head = hc;

  if (data.Contains("body")) {
    const JsonValue b = data.At("body");
    ch->body = Placed(t, b, "Body");
    AddPicture(ch->body, b.Value("sprite", ""), b.Value("sortingLayer", "Character"), b.Value("order", 0));
  }
  if (data.Contains("clothes")) {
    const JsonValue c = data.At("clothes");
    Node* n = Placed(t, c, "Clothes");
    // Body and clothes share a default layer; the default orders 0 and 1 put the clothes over the
    // body.
    ch->clothes =
        AddPicture(n, c.Value("sprite", ""), c.Value("sortingLayer", "Character"), c.Value("order", 1));
  }
  if (data.Contains("face")) BuildFace(t, data.At("face"), hc);
  // BuildEyes writes the sockets through the face pointer, so without a face the eyes are skipped.
  if (hc->face) BuildEyes(t, data.Value("eyes", JsonValue::EmptyArray()), hc->face);
  BuildHair(t, data, ch);
  BuildSlots(t, data.Value("slots", JsonValue::EmptyObject()), ch);
  const JsonValue bubbles = data.Value("bubbleHolder", JsonValue::EmptyObject());
  ch->bubbleHolder = Placed(t, bubbles, "BubbleHolder");
  const float s = bubbles.Value("scale", 1.0f);
  ch->bubbleHolder->SetLocalScale({s, s, s});
  BuildPhotoParts(t, data, ch);
  // Must stay after all the pointers are filled in, because a controller waking here would miss
  // anything assigned later.
  root->SetActive(true);
  return ch;
}

std::string DataPath(int id) {
  return GameReference::CharacterPath(id == kSelfieId ? 0 : id);
}

}  // namespace

bool IsCustomerId(int id) {
  // The two ranges hold 6 and 11 ids. The selfie id 100 is outside them, yet BuildCustomer accepts
  // it because it does not ask this function.
  return (id >= 0 && id <= 5) || (id >= 12 && id <= 22);
}

CharController* BuildCustomerFromText(const std::string& text, const std::string& source, Node* parent) {
  std::string why;
  const JsonValue data = JsonValue::Parse(text, &why);
  // The object check comes first, so the format is only looked up in an object. A missing format
  // falls back to 0 and is refused.
  if (!data.IsObject() || JsonInt(data, "format", 0, source) != kFormat) {
    Debug::LogError("Customer data " + source + " is not a customer description (format 1)" +
                    (why.empty() ? "" : ": it " + why));
    return nullptr;
  }
  // Stays null until Build has created the root, which tells the handler below whether there is
  // anything to destroy.
  Node* made = nullptr;
  try {
    return Build(data, parent, made);
  } catch (const JsonError& e) {
    if (made) Node::Destroy(made);  // no half-built customer is left behind
    Debug::LogError("Customer data " + source + " has a bad value: " + e.what());
    return nullptr;
  }
}

CharController* BuildCustomer(int id, Node* parent) {
  const std::string path = DataPath(id);
  auto text = Resources::Load<TextAsset>(path);
  if (!text) {
    Debug::LogError("No customer data at " + path);
    return nullptr;
  }
  // The path doubles as the source name in the log lines.
  return BuildCustomerFromText(text->text, path, parent);
}

std::vector<std::string> CustomerPictures(int id) {
  auto text = Resources::Load<TextAsset>(DataPath(id));
  if (!text) return {};
  const JsonValue data = JsonValue::Parse(text->text, nullptr);
  if (!data.IsObject()) return {};  // the build says what is wrong with it
  // Paths are not made unique: hair pieces sharing a picture list it once each.
  std::vector<std::string> out;
  try {
    // in the order the build loads them
    auto add = [&](const JsonValue& j, const char* key) {
      if (j.IsObject()) out.push_back(j.Value(key, ""));
    };
    auto each = [&](const char* list) {
      const JsonValue items = data.Value(list, JsonValue::EmptyArray());
      if (items.IsArray())
        for (const JsonValue& e : items.Elements()) add(e, "sprite");
    };
    if (data.Contains("body")) add(data.At("body"), "sprite");
    if (data.Contains("clothes")) add(data.At("clothes"), "sprite");
    // The eyes are listed only with a face, as in Build, and the mask follows the face sprite as
    // in BuildFace.
    if (data.Contains("face")) {
      add(data.At("face"), "sprite");
      add(data.At("face"), "mask");
      each("eyes");
    }
    each("hair");
    if (data.Contains("imageCapture")) out.push_back(kCaptureFrame);
  } catch (const JsonError&) {
    // a bad value: the build will refuse the customer and say why
  }
  // This also runs after a bad value, so the pictures gathered up to that point are still
  // returned.
  std::erase_if(out, [](const std::string& p) { return p.empty(); });
  return out;
}

void RegisterCustomerTemplates() {
  BubbleController::RegisterTemplate();
  for (int id = 0; id <= 22; ++id) {
    if (!IsCustomerId(id)) continue;
    // The template uses the same path as the data file. The lambda holds its own copy of `id` and
    // builds a new customer on each call, passing on null if that fails.
    PrefabRegistry::Get().Register(GameReference::CharacterPath(id), [id](Node* parent) -> Node* {
      CharController* ch = BuildCustomer(id, parent);
      return ch ? ch->node() : nullptr;
    });
  }
}
