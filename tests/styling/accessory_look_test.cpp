// Every customer dressed with a hat, glasses, a necklace and earrings put on
// as a bag choice puts them on (the worn template under each slot), drawn
// side by side into shots/styling/ for a person to look at; and the rules a
// look can check: a hat's brim sits on the hair, a necklace on the neck.
#include <filesystem>

#include "core/game_reference.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/internal/graphics.h"
#include "engine/render/internal/render_pipeline.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "styling/acc_in_game_controller.h"
#include "styling/hair_controller.h"
#include "styling/head_controller.h"
#include "styling_fixture.h"

using namespace engine;
using A = ACCESSORIES_TYPE;

namespace {

constexpr int kCustomers[] = {0, 1, 2, 3, 4, 5, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
constexpr int kColumns = 6;
constexpr float kCellW = 12, kCellH = 17;
constexpr int kPixelsPerUnit = 25;

class AccessoryLookTest : public StylingTest {
 protected:
  void SetUp() override {
    StylingTest::SetUp();
    SortingLayers::Set({"Background", "Default", "Furniture", "Back Hair", "Character", "Eyes", "Face",
                        "Front Hair", "NeckLace", "Earring", "Glasses", "Hat", "Accessories", "Effects",
                        "Particle", "UI"});
    visit->spawnAccessory = AccInGameController::SpawnWorn;
  }
  bool StartRenderer(int w, int h) {
    GraphicsConfig cfg;
    cfg.headless = true;
    cfg.width = w;
    cfg.height = h;
    Graphics& g = Graphics::Get();
    if (!(g.ready() && g.headless() && g.width() == w && g.height() == h) && !g.Init(cfg)) return false;
    Screen::SetSize(w, h);
    return true;
  }
  CharController* Dress(int id, Node* parent, int n) {
    visit->charIDChoice = id;
    visit->dicItemUsed.clear();
    CharController* ch = BuildCustomer(id, parent);
    if (!ch) return nullptr;
    ch->AddItem(A::hat, n % 29, 12);
    ch->AddItem(A::glasses, n % 16, 11);
    ch->AddItem(A::necklace, n % 22, 10);
    ch->AddItem(A::earring, n % 21, 16);
    return ch;
  }
  static SpriteRenderer* Worn(CharController* ch, A kind) {
    Node* slot = ch->GetSlotAccessory(kind);
    return slot && slot->childCount() > 0 ? slot->GetChild(0)->GetComponent<SpriteRenderer>() : nullptr;
  }
  // Top of the hair (world y), from the drawn pieces.
  static float HairTop(CharController* ch) {
    float top = -1e9f;
    for (HairController* h : ch->hairList)
      if (h && h->_hairSpr)
        top = std::max(top, h->_hairSpr->worldBounds().y + h->_hairSpr->worldBounds().height);
    return top;
  }
  void Save(const std::string& name) {
    RenderPipeline::Get().DrawFrame();
    Graphics::Get().MarkFrameDrawn();
    if (auto shot = Graphics::Get().ReadScreen()) {
      const auto dir = std::filesystem::path(SALON_BINARY).parent_path() / "shots" / "styling";
      std::filesystem::create_directories(dir);
      shot->SavePng((dir / name).string());
    }
  }
};

TEST_F(AccessoryLookTest, EveryCustomerWearsAHatOnHerHairAndANecklaceOnHerNeck) {
  const int rows = (static_cast<int>(std::size(kCustomers)) + kColumns - 1) / kColumns;
  const float worldW = kCellW * kColumns, worldH = kCellH * static_cast<float>(rows);
  const bool drawn =
      StartRenderer(static_cast<int>(worldW) * kPixelsPerUnit, static_cast<int>(worldH) * kPixelsPerUnit);
  Camera* cam = nullptr;
  if (drawn) {
    Node* camNode = Node::Create("Main Camera", salon);
    camNode->tag = "MainCamera";
    camNode->SetPosition({worldW / 2 - kCellW / 2, -worldH / 2 + kCellH / 2 + 1, -10});
    cam = camNode->AddComponent<Camera>();
    cam->orthographicSize = worldH / 2;
    cam->backgroundColor = Color::FromHex(0xf6dbe8);
  }
  int n = 0;
  for (int id : kCustomers) {
    Node* seat = Node::Create("Seat" + std::to_string(id), salon);
    seat->SetPosition(
        {kCellW * static_cast<float>(n % kColumns), -kCellH * static_cast<float>(n / kColumns), 0});
    CharController* ch = Dress(id, seat, n);
    ASSERT_NE(ch, nullptr) << id;
    Frames(1);
    SCOPED_TRACE("customer " + std::to_string(id));
    SpriteRenderer* hat = Worn(ch, A::hat);
    SpriteRenderer* necklace = Worn(ch, A::necklace);
    ASSERT_TRUE(hat && necklace && Worn(ch, A::glasses) && Worn(ch, A::earring));
    EXPECT_EQ(hat->sortingLayerName, "Hat");
    // the brim sits down in the hair, not floating above it, and the crown of the hat stands above it
    const Rect hb = hat->worldBounds();
    const float hairTop = HairTop(ch);
    EXPECT_LT(hb.y, hairTop - 0.2f) << "hat brim at " << hb.y << ", hair top " << hairTop;
    EXPECT_GT(hb.y + hb.height, hairTop) << "hat top";
    // the necklace hangs at the neck hole, between the chin and the chest
    const Rect nb = necklace->worldBounds();
    const float rootY = seat->position().y;
    EXPECT_GT(nb.y + nb.height, rootY - 0.6f) << "necklace top";
    EXPECT_LT(nb.y + nb.height, rootY + 1.2f) << "necklace top";
    ++n;
  }
  if (drawn) Save("accessories_every_customer.png");
}

}  // namespace
