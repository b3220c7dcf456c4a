// Draws a seated customer after a wash, a rinse, a cut, a dye, a curl and a
// dry, writes the pictures beside the build's other shots (shots/styling/)
// for a person to look at, and checks the marks each tool must leave.
#include <filesystem>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/internal/graphics.h"
#include "engine/render/internal/render_pipeline.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "styling/effect_controller.h"
#include "styling/face_controller.h"
#include "styling/foam.h"
#include "styling/hair_controller.h"
#include "styling/hair_strokes.h"
#include "styling/head_controller.h"
#include "styling_fixture.h"

using namespace engine;

namespace {

constexpr int kW = 540, kH = 960;  // half the reference canvas: 50 pixels per world unit

class CustomerLookTest : public StylingTest {
 protected:
  void SetUp() override {
    StylingTest::SetUp();
    GraphicsConfig cfg;
    cfg.headless = true;
    cfg.width = kW;
    cfg.height = kH;
    Graphics& g = Graphics::Get();
    if (!(g.ready() && g.headless() && g.width() == kW && g.height() == kH) && !g.Init(cfg))
      GTEST_SKIP() << "no headless renderer";
    Screen::SetSize(kW, kH);
    Node* camNode = Node::Create("Main Camera", salon);
    camNode->tag = "MainCamera";
    camNode->SetPosition({0, 0, -10});
    cam = camNode->AddComponent<Camera>();
    cam->orthographicSize = 9.6f;
    cam->backgroundColor = Color::FromHex(0xf6dbe8);
    visit->_effectleHolder = EffectController::Build(salon);
    customer = Seat(0);
    customer->node()->SetPosition({0, -1.5f, 0});  // seated as in the salon, head in the middle of the view
    visit->SetIsStart(true);
  }
  std::shared_ptr<Texture2D> Shot(const std::string& name) {
    RenderPipeline::Get().DrawFrame();
    Graphics::Get().MarkFrameDrawn();
    auto shot = Graphics::Get().ReadScreen();
    if (shot) {
      const auto dir = std::filesystem::path(SALON_BINARY).parent_path() / "shots" / "styling";
      std::filesystem::create_directories(dir);
      shot->SavePng((dir / name).string());
    }
    return shot;
  }
  Camera* cam = nullptr;
  CharController* customer = nullptr;
};

TEST_F(CustomerLookTest, WashedRinsedCutDyedCurledAndDried) {
  std::vector<engine::Ref<HairController>>& hair = customer->hairList;
  ASSERT_GE(hair.size(), 8u);
  auto& face = *customer->head->face;
  std::vector<int> classes;
  for (HairController* h : hair) classes.push_back(h->_hairIndex % 3);
  const std::shared_ptr<Texture2D> before = Shot("0_seated.png");
  ASSERT_TRUE(before);

  // shampoo rubbed over the crown: foam under the finger
  visit->_typeChoice = ITEM_TYPE::shampoo;
  face.PlayFace(FACE_TYPE::wink1, 0, ACTION_TYPE::closeEyes, 0);
  for (int i = 0; i < 40; ++i) {
    MoveFinger(
        {-2.0f + 0.1f * static_cast<float>(i), 4.2f + 0.6f * std::sin(static_cast<float>(i) * 0.4f), 0});
    Frames(1);
  }
  EXPECT_GT(customer->bubbleHolder->childCount(), 10);
  Shot("1_foam.png");

  // the shower straight down the left side, the scissors on the right, two colours
  for (HairController* h : hair)
    if (h->root->position().x < -0.5f) HairStrokes::CreateWater({h}, h->root->position() + Vector3{0, 1, 0});
  for (HairController* h : hair)
    if (h->root->position().x > 0.5f)
      for (int i = 0; i < 25; ++i) h->ItemScissorsAction();
  for (size_t i = 0; i < hair.size(); ++i) hair[i]->ChangeHairColor(i % 2 == 0 ? 4 : 9);
  visit->_typeChoice = ITEM_TYPE::NULL_;
  Frames(30);  // the foam the rinse left alone stays; the face calms down
  face.PlayFace(FACE_TYPE::smile, 0, ACTION_TYPE::end_click, 0);
  Frames(2);
  const auto cutAndDyed = Shot("2_rinsed_cut_dyed.png");

  // curled with the small-curl machine, then the dryer from the lower right
  for (HairController* h : hair) h->ChangeHairType(HAIR_TYPE::xu);
  MoveFinger({3.5f, 1.5f, 0});
  HairStrokes::BlowHair(hair, visit->mousePos, nullptr, nullptr, customer->hairHolder);
  Shot("3_curled_blown.png");

  for (size_t i = 0; i < hair.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(hair[i]->_hairIndex / 3, 1);           // small curls now
    EXPECT_EQ(hair[i]->_hairIndex % 3, classes[i]);  // of the same length class
    EXPECT_EQ(hair[i]->_hairColor, i % 2 == 0 ? 4 : 9);
    if (hair[i]->root->position().x > 0.5f) {
      EXPECT_LT(hair[i]->_hairLength, 0.6f);
    }
  }
  // the styled head looks different: a good share of the pixels around the hair changed
  int changed = 0, seen = 0;
  for (int y = kH / 2; y < kH; y += 4)
    for (int x = 0; x < kW; x += 4) {
      const Color a = before->GetPixel(x, y), b = cutAndDyed->GetPixel(x, y);
      changed += std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) > 0.1f;
      ++seen;
    }
  EXPECT_GT(changed, seen / 20);
}

TEST_F(CustomerLookTest, ThePhotoAreaMeasuresTheSameCanvasUnitsAtHalfTheScreen) {
  // 9.6 x 12.4 world units are 480 x 620 pixels here; the canvas scale 0.5 makes them 960 x 1240
  const Vector2 size = customer->GetSizeImageCapture();
  EXPECT_NEAR(size.x, 960, 1);
  EXPECT_NEAR(size.y, 1240, 1);
}

}  // namespace
