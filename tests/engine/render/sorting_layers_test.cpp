/*
 * Draws pairs of overlapping sprites without a window and reads back pixel colours to see which
 * one ended up on top. The layer list is shared static state, so each test declares its own with
 * SortingLayers::Set before using it. The last test checks the name and id lookup alone, with
 * nothing drawn.
 */
#include "engine/render/sorting_layers.h"

#include <vector>

#include "engine/platform/debug_log.h"
#include "render_fixture.h"

using namespace engine;

namespace {

struct SortSide {
  const char* layer;
  int order;
  float z;
};

struct SortCase {
  const char* what;
  SortSide first, second;  // created in this order
  bool secondOnTop;
};

// Each row lets one sort key decide: layer, then order, then z, then creation. In the last row
// "Nowhere" counts as "Default", which is above "Back", so order 50 still loses to order 0.
const SortCase kCases[] = {
    {"layer beats order", {"Front", -100, 0}, {"Back", 100, 0}, false},
    {"higher order on top within a layer", {"Default", 1, 0}, {"Default", 2, 0}, true},
    {"nearer the camera on top at equal order", {"Default", 0, -1}, {"Default", 0, 3}, false},
    {"later created on top when all else ties", {"Default", 0, 0}, {"Default", 0, 0}, true},
    {"undeclared layer draws as Default", {"Nowhere", 0, 0}, {"Back", 50, 0}, false},
};

}  // namespace

class RenderSortingTest : public HeadlessRenderTest {};

TEST_F(RenderSortingTest, PixelsShowTheRendererThatSortsLast) {
  SortingLayers::Set({"Back", "Default", "Front"});
  MakeCamera();
  const Color red{1, 0, 0}, green{0, 1, 0};
  const int n = static_cast<int>(std::size(kCases));
  for (int i = 0; i < n; ++i) {
    // Each case has its own column. World x lands at pixel 100 + 100x, so case 0 at -0.8 is read
    // at 20 and case 4 at 0.8 is read at 180.
    const float x = -0.8f + 0.4f * i;
    const SortCase& c = kCases[i];
    for (const auto& [side, color] : {std::pair{c.first, red}, std::pair{c.second, green}}) {
      SpriteRenderer* sr = MakeSprite(c.what, color, {x, 0, side.z}, 20, 20);
      sr->sortingLayerName = side.layer;
      sr->sortingOrder = side.order;
    }
  }
  // The layer names are assigned before capturing starts, so the one expected line has to come
  // from drawing.
  Debug::BeginCapture();
  auto shot = Shoot();
  ASSERT_TRUE(shot);
  for (int i = 0; i < n; ++i) {
    SCOPED_TRACE(kCases[i].what);
    EXPECT_COLOR_NEAR(shot->GetPixel(20 + 40 * i, 100), kCases[i].secondOnTop ? green : red, 2);
  }
  EXPECT_EQ(Debug::CapturedTexts(),
            std::vector<std::string>{"Sorting layer \"Nowhere\" is not declared; drawn on \"Default\""});
  Debug::EndCapture();
}

TEST_F(RenderSortingTest, ChangingOrderOrLayerReordersTheNextFrame) {
  SortingLayers::Set({"Back", "Default", "Front"});
  MakeCamera();
  SpriteRenderer* a = MakeSprite("a", {1, 0, 0}, {0, 0, 0});
  SpriteRenderer* b = MakeSprite("b", {0, 0, 1}, {0, 0, 0});
  EXPECT_COLOR_NEAR(Shoot()->GetPixel(100, 100), Color(0, 0, 1), 2);
  a->sortingOrder = 1;
  EXPECT_COLOR_NEAR(Shoot()->GetPixel(100, 100), Color(1, 0, 0), 2);
  // Layer is compared before order, so b at order 0 covers a at order 1.
  b->sortingLayerName = "Front";
  EXPECT_COLOR_NEAR(Shoot()->GetPixel(100, 100), Color(0, 0, 1), 2);
  SortingLayers::Set({"Front", "Default"});  // redeclared: Front now at the back
  EXPECT_COLOR_NEAR(Shoot()->GetPixel(100, 100), Color(1, 0, 0), 2);
}

TEST(RenderSortingLayers, DeclarationGivesIdsInOrderWithDefaultFirstWhenMissing) {
  // The repeated "Hair" is dropped and the missing "Default" goes in front, which moves "Face" to
  // id 2.
  SortingLayers::Set({"Hair", "Face", "Hair", "UI"});
  EXPECT_EQ(SortingLayers::Names(), (std::vector<std::string>{"Default", "Hair", "Face", "UI"}));
  EXPECT_EQ(SortingLayers::NameToID("Face"), 2);
  EXPECT_EQ(SortingLayers::NameToID("Missing"), -1);
  EXPECT_EQ(SortingLayers::IDToName(3), "UI");
  EXPECT_EQ(SortingLayers::IDToName(9), "");
  // A listed "Default" keeps its declared place.
  SortingLayers::Set({"Back", "Default"});
  EXPECT_EQ(SortingLayers::NameToID("Default"), 1);
  SortingLayers::Reset();
  EXPECT_EQ(SortingLayers::Names(), std::vector<std::string>{"Default"});
}
