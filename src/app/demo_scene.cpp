// The engine demonstration scene (--demo): world sprites on sorting layers,
// a spinning and a mirrored sprite, particles, and a canvas with a title and
// a button whose taps are counted in the preference "DemoTaps".
#include "app/boot.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/storage/player_prefs.h"
#include "engine/time/game_clock.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

using namespace engine;

namespace {

/// Turns its node about z at a steady speed.
class DemoSpin : public Component {
 public:
  // The speed is multiplied by the frame time, so a full turn takes 360 / 45 = 8 seconds whatever
  // the frame rate.
  float degreesPerSecond = 45;
  void Update() override {
    // The angles are read, changed and written back, so x and y keep what they had. At 60 frames a
    // second one step adds 45 / 60 = 0.75 degrees.
    Vector3 e = node()->localEulerAngles();
    e.z += degreesPerSecond * Time::deltaTime();
    node()->SetLocalEulerAngles(e);
  }
};

// Returns the renderer and not the node; callers go through node() to add a spin or a turn. The
// layer name should be one of those passed to SortingLayers::Set.
SpriteRenderer* AddSprite(const char* name, const char* path, Vector3 pos, const char* layer, int order) {
  Node* n = Node::Create(name);
  n->SetLocalPosition(pos);
  auto* r = n->AddComponent<SpriteRenderer>();
  r->sprite = Resources::Load<Sprite>(path);
  r->sortingLayerName = layer;
  r->sortingOrder = order;
  return r;
}

// The text component is returned so that a caller can rewrite it later, as the button's tap
// handler does.
Text* AddText(const char* name, Node* parent, const std::string& text, Vector2 pos, Vector2 size,
              int fontSize, Color color) {
  auto* rt = RectTransform::Create(name, parent);
  rt->SetAnchoredPosition(pos);
  rt->SetSizeDelta(size);
  auto* t = rt->node()->AddComponent<Text>();
  t->SetText(text);
  t->SetFontSize(fontSize);
  t->SetColor(color);
  t->SetAlignment(TextAnchor::MiddleCenter);
  // The label lies over the button's picture; left out of hit testing, it lets a tap reach the
  // picture below.
  t->SetRaycastTarget(false);
  return t;
}

}  // namespace

void LoadDemoScene() {
  // Layers run from back to front and are set before any sprite names one. The sprites all stand
  // at z 0, so layer and order decide what covers what: hat and glasses share "Front", and order 1
  // puts the glasses on top.
  SortingLayers::Set({"Default", "Background", "Character", "Front", "Effects"});

  Node* camNode = Node::Create("Main Camera");
  camNode->tag = "MainCamera";
  camNode->SetLocalPosition({0, 0, -10});
  auto* cam = camNode->AddComponent<Camera>();
  // This is half the view's height: 19.2 units in all, and 10.8 across on a 1080 x 1920 screen.
  cam->orthographicSize = 9.6f;
  cam->backgroundColor = Color::FromHex(0xffe8f0);

  AddSprite("Backdrop", "Background/photoRoomTheme01", {0, 0, 0}, "Background", 0);
  auto* spin = AddSprite("Spinning lock", "Hair/Color7/braidL", {-2.5f, 2, 0}, "Character", 0);
  spin->node()->AddComponent<DemoSpin>();
  auto* mirrored = AddSprite("Mirrored lock", "Hair/Color9/twistL", {2.5f, 2, 0}, "Character", 0);
  // A half turn about y shows the picture from behind, which mirrors it left to right; the 15
  // degrees about z tilt it.
  mirrored->node()->SetLocalEulerAngles({0, 180, 15});
  AddSprite("Hat", "Accessories/hat05", {0, 4.5f, 0}, "Front", 0);
  AddSprite("Glasses", "Accessories/kinh03", {0, 0.5f, 0}, "Front", 1);

  Node* fx = Node::Create("Sparkles");
  fx->SetLocalPosition({0, -2, 0});
  auto* ps = fx->AddComponent<ParticleSystem>();
  ps->sprite = Resources::Load<Sprite>("Effects/Particles/sparkle");
  ps->main.startLifetime = RandomRange(0.8f, 1.6f);
  ps->main.startSpeed = RandomRange(1.5f, 3.5f);
  ps->main.startSize = RandomRange(0.3f, 0.7f);
  ps->main.startColor = ColorRange(Color::FromHex(0xffe27a), Color::FromHex(0xff8fb8));
  ps->emission.rateOverTime = 30;
  // Twenty sparkles at time 0 fill the circle at once, before the steady 30 a second build up.
  ps->emission.bursts.push_back({0, 20});
  ps->shape.shapeType = ParticleShape::Circle;
  ps->shape.radius = 1.5f;
  ps->colorOverLifetime.enabled = true;
  ps->sortingLayerName = "Effects";

  Node* canvasNode = Node::Create("Canvas");
  canvasNode->AddComponent<RectTransform>();
  canvasNode->AddComponent<Canvas>();
  auto* scaler = canvasNode->AddComponent<CanvasScaler>();
  scaler->SetReferenceResolution({1080, 1920});
  scaler->SetMatchWidthOrHeight(CanvasScaler::FitMatchFor(
      {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}, {1080, 1920}));

  AddText("Title", canvasNode, "Glossmere engine demo", {0, 640}, {1000, 140}, 72, Color::FromHex(0x5a3550));
  auto* btnRt = RectTransform::Create("btnHello", canvasNode);
  btnRt->SetAnchoredPosition({0, -760});
  btnRt->SetSizeDelta({560, 170});
  auto* img = btnRt->node()->AddComponent<Image>();
  img->SetSprite(Resources::Load<Sprite>("UI/Common/btnPillPink"));
  // Slicing keeps the pill's rounded ends in shape while its middle stretches to 560 x 170.
  img->SetType(Image::Type::Sliced);
  auto* btn = btnRt->node()->AddComponent<Button>();
  Text* label = AddText("Label", btnRt->node(), "Tap me", {0, 0}, {540, 150}, 64, Color::white());
  // The count is read afresh from the preferences on each tap, so it carries on from earlier runs:
  // with 4 stored, the next tap stores and shows 5. Until the first tap of a run the label still
  // says "Tap me".
  btn->onClick.AddListener([label] {
    int taps = PlayerPrefs::GetInt("DemoTaps", 0) + 1;
    PlayerPrefs::SetInt("DemoTaps", taps);
    label->SetText("Taps: " + std::to_string(taps));
  });
}
