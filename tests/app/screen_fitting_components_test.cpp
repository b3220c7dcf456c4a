// The components that fit the salon to the screen: the camera from the
// gameplay canvas, the background and the furniture holder from the
// camera, and the two small helpers.
#include "app/background_scaler.h"
#include "app/camera_scaler.h"
#include "app/character_table_chair_holder.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_fixture.h"
#include "kit/convert_scale.h"
#include "kit/rotate.h"
#include "kit/screen_fit.h"

using namespace engine;

namespace {

// The scaler and the holder each have a static ResetAll, called before every test so that nothing
// they keep outside their nodes reaches the next one. The tests build small scenes by hand, step
// the frame loop and then read the resulting size, scale or position.
class AppScreenFittingTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    CameraScaler::ResetAll();
    CharacterTableChairHolder::ResetAll();
  }
  Camera* MakeCamera() {
    Node* n = Node::Create("Main Camera");
    n->tag = "MainCamera";
    auto* cam = n->AddComponent<Camera>();
    cam->orthographicSize = 9.6f;
    return cam;
  }
  /// The gameplay canvas with its camera scaler, on the current screen.
  void MakeScaledCanvas() {
    Canvas* c = MakeCanvas();
    c->node()->AddComponent<CameraScaler>()->_gameplayCanvasRect = RectTransform::Of(c->node());
  }
};

TEST_F(AppScreenFittingTest, CameraTakesItsSizeFromTheCanvasAFifthOfASecondAfterStart) {
  struct Case {
    int w, h;
    float size;
  };
  // On a canvas 1080 wide, half of 2160 at 100 units per world unit is 10.8. A height of 2340
  // would give 11.7 but must stop at 10.8, and the squatter 1536x2048 stays at 9.6.
  for (Case c :
       {Case{1080, 1920, 9.6f}, Case{1080, 2340, 10.8f}, Case{1536, 2048, 9.6f}, Case{1080, 2160, 10.8f}}) {
    // SetUp runs once for the whole test, so each case clears the last one's scene and static
    // state itself. The screen size comes before the canvas, which is built for it.
    FrameLoop::Get().ResetAll();
    CameraScaler::ResetAll();
    Screen::SetSize(c.w, c.h);
    Camera* cam = MakeCamera();
    MakeScaledCanvas();
    Frames(11);  // 0.18 s
    EXPECT_FLOAT_EQ(cam->orthographicSize, 9.6f) << c.w << "x" << c.h;
    // 13 frames at 60 a second are 0.217 s, just past the fifth of a second.
    Frames(2);
    EXPECT_FLOAT_EQ(cam->orthographicSize, c.size) << c.w << "x" << c.h;
  }
}

TEST_F(AppScreenFittingTest, BackgroundGrowsAndFurnitureSinksWithTheCameraEveryTimeTheyShow) {
  Camera* cam = MakeCamera();
  Node* bg = Node::Create("Background");
  bg->SetLocalScale({2, 2, 1});
  bg->AddComponent<BackgroundScaler>();
  Node* holder = Node::Create("Holder");
  holder->SetPosition({0, -1, 0});
  auto* h = holder->AddComponent<CharacterTableChairHolder>();
  cam->orthographicSize = 10.8f;  // the camera scaler made it taller meanwhile
  Frames(17);                     // 0.28 s: not yet
  EXPECT_FLOAT_EQ(bg->localScale().x, 2);
  Frames(2);
  // 2 * 10.8 / 9.6 = 2.25. The holder sinks by the difference of the two sizes: -1 - (10.8 - 9.6)
  // = -2.2.
  EXPECT_NEAR(bg->localScale().x, 2 * 10.8f / 9.6f, 1e-5f);
  EXPECT_NEAR(holder->position().y, -2.2f, 1e-5f);
  EXPECT_NEAR(h->_oriPos.y, -2.2f, 1e-5f);
  // shown again: the same fit, not a second step down
  holder->SetActive(false);
  // A fit that started from the already fitted values would give about 2.53 and -3.4 here.
  holder->SetActive(true);
  bg->SetActive(false);
  bg->SetActive(true);
  Frames(20);
  EXPECT_NEAR(holder->position().y, -2.2f, 1e-5f);
  EXPECT_NEAR(bg->localScale().x, 2 * 10.8f / 9.6f, 1e-5f);
}

TEST_F(AppScreenFittingTest, ConvertScaleHandsItsScaleToTheFirstChild) {
  Node* parent = Node::Create("Parent");
  parent->SetLocalScale({0.5f, 0.75f, 1});
  Node* child = Node::Create("Child", parent);
  Node::Create("Other", parent)->SetLocalScale({3, 3, 3});
  parent->AddComponent<ConvertScale>();
  Frames(1);
  EXPECT_EQ(parent->localScale(), (Vector3{1, 1, 1}));
  EXPECT_EQ(child->localScale(), (Vector3{0.5f, 0.75f, 1}));
  EXPECT_EQ(parent->GetChild(1)->localScale(), (Vector3{3, 3, 3}));
}

TEST_F(AppScreenFittingTest, RotateTurnsOneHundredDegreesASecondAboutTheVerticalAxis) {
  Node* n = Node::Create("Spinner");
  // Angles other than zero show that the turn starts from the node's own rotation: y goes from 10
  // to 110 in 60 frames, and z keeps its 30.
  n->SetLocalEulerAngles({0, 10, 30});
  auto* r = n->AddComponent<Rotate>();
  Frames(60);
  EXPECT_NEAR(r->angle.y, 10 + 100, 0.01f);
  EXPECT_NEAR(r->angle.z, 30, 1e-4f);
}

}  // namespace
