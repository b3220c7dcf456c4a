/*
 * Checks when a label renders its text texture, how large the text is, and which quads it draws.
 * Mesh() asks the label for its quads, and renderCount() tells how many textures that has cost so
 * far, so the tests change one property, call Mesh() and compare the count. Sizes are checked
 * against bounds or tolerances, since exact glyph widths depend on the font.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <vector>

#include "engine/platform/debug_log.h"
#include "engine/render/texture2d.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/internal/font_library.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

class UiTextTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas();
    label = MakeRect("label", canvas->node(), {0, 0}, {300, 100})->node()->AddComponent<Text>();
    label->SetFontSize(40);
  }
  std::vector<UiQuad> Mesh() {
    std::vector<UiQuad> q;
    // Setters alone don't show up in the count here: the tests call this after a change before
    // they read renderCount().
    label->PopulateMesh(q);
    return q;
  }
  Canvas* canvas = nullptr;
  Text* label = nullptr;
};

TEST_F(UiTextTest, TextureIsRenderedOnlyWhenTheTextSizeWidthOrAlignmentChanges) {
  label->SetText("Hello");
  ASSERT_EQ(Mesh().size(), 1u);
  EXPECT_EQ(label->renderCount(), 1);
  Mesh();
  label->SetColor(Color(1, 0, 0, 0.5f));  // colour is a tint: no new texture
  auto quads = Mesh();
  EXPECT_EQ(quads[0].color, Color(1, 0, 0, 0.5f));
  // Setting the values the label already has must not count as a change.
  label->SetText("Hello");
  label->SetFontSize(40);
  label->SetAlignment(TextAnchor::LowerLeft);  // same column: placement only
  Mesh();
  EXPECT_EQ(label->renderCount(), 1);
  label->SetText("World");
  Mesh();
  EXPECT_EQ(label->renderCount(), 2);
  label->SetFontSize(30);
  Mesh();
  EXPECT_EQ(label->renderCount(), 3);
  // The height stays 100, so the width alone causes this render.
  label->rectTransform()->SetSizeDelta({280, 100});  // the wrap width changed
  Mesh();
  EXPECT_EQ(label->renderCount(), 4);
  // Going from left to right changes the column and so the lines inside the texture, unlike the
  // move to LowerLeft above.
  label->SetAlignment(TextAnchor::LowerRight);
  Mesh();
  EXPECT_EQ(label->renderCount(), 5);
}

TEST_F(UiTextTest, LongTextWrapsInTheRectWidthAndIsAlignedInTheRect) {
  label->SetText("one");
  float oneLine = label->preferredHeight();
  ASSERT_GT(oneLine, 30);
  label->rectTransform()->SetSizeDelta({150, 100});
  label->SetText("one two three four five six seven");
  EXPECT_GT(label->preferredWidth(), 150);  // unwrapped
  EXPECT_GE(label->preferredHeight(), 3 * oneLine);
  label->SetAlignment(TextAnchor::MiddleCenter);
  auto q = Mesh();
  ASSERT_EQ(q.size(), 1u);
  // Corner 0 is the top-left, 1 the top-right and 3 the bottom-left, with y growing upwards.
  float w = q[0].pos[1].x - q[0].pos[0].x, h = q[0].pos[0].y - q[0].pos[3].y;
  EXPECT_LE(w, 150.5f);
  EXPECT_NEAR(h, label->preferredHeight(), 0.5f);
  EXPECT_NEAR((q[0].pos[0].x + q[0].pos[1].x) / 2, 0, 0.5f);  // centred on the pivot
  EXPECT_NEAR((q[0].pos[0].y + q[0].pos[3].y) / 2, 0, 0.5f);
  // an explicit line break always breaks, even with room to spare
  label->rectTransform()->SetSizeDelta({2000, 100});
  label->SetText("one\ntwo");
  // Half a line of tolerance still tells two lines from one or three.
  EXPECT_NEAR(label->preferredHeight(), 2 * oneLine, oneLine * 0.5f);
}

TEST_F(UiTextTest, FitterTakesThePreferredWidthAndBestFitShrinks) {
  label->SetText("Settings");
  // Without wrapping, the text's full width is what the fitter should take.
  label->SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
  label->node()->AddComponent<ContentSizeFitter>()->SetHorizontalFit(
      ContentSizeFitter::FitMode::PreferredSize);
  Frames(1);
  EXPECT_NEAR(label->rectTransform()->rect().width, label->preferredWidth(), 1e-3f);
  EXPECT_GT(label->preferredWidth(), 40);
  // The fitter has to be gone, with a frame run, before the size is set by hand; otherwise it
  // could set the width again.
  Node::Destroy(label->node()->GetComponent<ContentSizeFitter>());
  Frames(1);
  label->rectTransform()->SetSizeDelta({100, 30});
  label->SetResizeTextForBestFit(true);
  label->SetResizeTextMinSize(8);
  // The maximum of 60 is above the label's own size of 40, so a result below 40 comes from the
  // 100x30 rectangle.
  label->SetResizeTextMaxSize(60);
  int size = label->appliedFontSize();
  EXPECT_LT(size, 40);
  EXPECT_GE(size, 8);
  auto q = Mesh();
  ASSERT_EQ(q.size(), 1u);
  EXPECT_LE(q[0].pos[1].x - q[0].pos[0].x, 100.5f);
  EXPECT_LE(q[0].pos[0].y - q[0].pos[3].y, 30.5f);
}

TEST_F(UiTextTest, OutlineAndShadowDrawTheSameTextureOffsetInTheirColours) {
  label->SetText("Hi");
  label->SetColor(Color(1, 1, 1, 0.5f));
  label->SetOutline(Color(0, 0, 1), 2);
  label->SetShadow(Color(0, 0, 0, 0.8f), {3, -3});
  auto q = Mesh();
  ASSERT_EQ(q.size(), 6u);  // shadow, four outline copies, the text
  EXPECT_EQ(label->renderCount(), 1);
  // 0.8 * 0.5 = 0.4. The opaque outline ends up at 0.5 in the same way.
  EXPECT_NEAR(q[0].color.a, 0.4f, 1e-5f);  // effect alpha follows the text's alpha
  // The shadow comes first and the text last, so the text is drawn on top. The offset (3, -3) is
  // to the right and down.
  EXPECT_EQ(q[0].pos[0], q[5].pos[0] + Vector2(3, -3));
  EXPECT_EQ(q[1].color, Color(0, 0, 1, 0.5f));
  EXPECT_EQ(q[5].color, Color(1, 1, 1, 0.5f));
  for (const UiQuad& quad : q) EXPECT_EQ(quad.texture, label->texture().get());
}

TEST_F(UiTextTest, MissingFontIsLoggedOnceAndDrawsNothing) {
  // Start with an empty library, so that nothing remembered from earlier font use affects the
  // count below.
  FontLibrary::Get().Clear();
  Debug::BeginCapture();
  label->SetFont("/nonexistent/font.ttf");
  label->SetText("Hello");
  EXPECT_TRUE(Mesh().empty());
  EXPECT_EQ(label->preferredWidth(), 0);
  Frames(2);
  auto lines = Debug::CapturedTexts();
  Debug::EndCapture();
  // The mesh, the preferred width and two frames have all had a chance to ask for the font.
  // Counting just the lines that name the path keeps other messages out.
  EXPECT_EQ(std::count_if(
                lines.begin(), lines.end(),
                [](const std::string& l) { return l.find("/nonexistent/font.ttf") != std::string::npos; }),
            1);
}

}  // namespace
