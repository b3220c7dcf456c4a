/*
 * Checks how a picture and its optional JSON sidecar become a sprite, and which rectangles of a
 * picture the sprite reports as worth drawing. The file tests write a small PNG into a temporary
 * folder, load it through Sprite::LoadFromFile and compare the result or the captured log lines.
 * The strip tests build textures in memory and call Apply before asking the sprite about opacity
 * or strips.
 */
#include "engine/render/sprite.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/debug_log.h"
#include "engine_fixture.h"

using namespace engine;

class RenderSpriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder,
    // which TearDown deletes whole.
    _dir = std::filesystem::temp_directory_path() / ("sprite_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(_dir);
  }
  void TearDown() override { std::filesystem::remove_all(_dir); }

  /// Writes a w x h PNG (and a sidecar when `meta` is not empty); returns the PNG path.
  std::string Write(const std::string& name, int w, int h, const std::string& meta = {}) {
    Texture2D tex(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) tex.SetPixel(x, y, Color(x / float(w), y / float(h), 0));
    const std::string png = (_dir / (name + ".png")).string();
    EXPECT_TRUE(tex.SavePng(png));
    // The temporary stream closes at the end of this statement, so the sidecar is complete on disk
    // before a test loads the picture.
    if (!meta.empty()) std::ofstream(_dir / (name + ".meta.json")) << meta;
    return png;
  }

  std::filesystem::path _dir;
};

TEST_F(RenderSpriteTest, SidecarSetsScalePivotBorderAndTiles) {
  auto s = Sprite::LoadFromFile(
      Write("button", 40, 20, R"({"ppu": 50, "pivot": [0.25, 1], "border": [4, 3, 2, 1], "tiles": [2, 1]})"));
  ASSERT_TRUE(s);
  EXPECT_EQ(s->texture->contentScale, 1);
  EXPECT_EQ(s->texture->contentWidth(), 40);
  EXPECT_EQ(s->name, "button");
  EXPECT_EQ(s->pixelsPerUnit, 50);
  EXPECT_EQ(s->pivot, Vector2(0.25f, 1));
  EXPECT_EQ(s->border, (SpriteBorder{4, 3, 2, 1}));
  // The size covers the whole picture, not one of its two tiles: 40 / 50 = 0.8 and 20 / 50 = 0.4.
  EXPECT_EQ(s->size(), Vector2(0.8f, 0.4f));
  // The pivot is the origin, so the corner is at minus pivot times size: -0.25 * 0.8 = -0.2 and -1
  // * 0.4 = -0.4.
  EXPECT_EQ(s->bounds(), Rect(-0.2f, -0.4f, 0.8f, 0.4f));
  EXPECT_EQ(s->tileCount(), 2);
}

// A picture drawn at twice the resolution keeps its world size and reports its size in the coarser pixels.
TEST_F(RenderSpriteTest, ContentScaleHalvesTheReportedPixelSizeNotTheWorldSize) {
  auto s = Sprite::LoadFromFile(Write("sharp", 200, 520, R"({"ppu": 100, "contentScale": 2})"));
  ASSERT_TRUE(s);
  EXPECT_EQ(s->texture->width(), 200);
  EXPECT_EQ(s->texture->contentScale, 2);
  EXPECT_EQ(s->texture->contentWidth(), 100);
  EXPECT_EQ(s->texture->contentHeight(), 260);
  // World size comes from the real pixels, 200 / 100 and 520 / 100; contentScale plays no part.
  EXPECT_EQ(s->size(), Vector2(2, 5.2f));
}

TEST_F(RenderSpriteTest, WithoutSidecarTheDefaultsHold) {
  auto s = Sprite::LoadFromFile(Write("plain", 10, 10));
  ASSERT_TRUE(s);
  EXPECT_EQ(s->pixelsPerUnit, 100);
  EXPECT_EQ(s->pivot, Vector2(0.5f, 0.5f));
  EXPECT_TRUE(s->border.IsZero());
  EXPECT_EQ(s->rect, Rect(0, 0, 10, 10));
  // The addresses are compared: a sprite with a single tile hands back itself, not a copy, even
  // for index 3.
  EXPECT_EQ(&s->GetTile(3), s.get());
}

TEST_F(RenderSpriteTest, SheetTilesRunLeftToRightFromTheTopRow) {
  auto s = Sprite::LoadFromFile(Write("sheet", 30, 20, R"({"tiles": [3, 2]})"));
  ASSERT_TRUE(s);
  ASSERT_EQ(s->tileCount(), 6);
  // Tiles are 10 x 10 and rect y counts from the bottom, so the top row starts at y = 10 and tile
  // 3 opens the bottom row at y = 0. Index 7 wraps to 7 - 6 = 1.
  EXPECT_EQ(s->GetTile(0).rect, Rect(0, 10, 10, 10));
  EXPECT_EQ(s->GetTile(2).rect, Rect(20, 10, 10, 10));
  EXPECT_EQ(s->GetTile(3).rect, Rect(0, 0, 10, 10));
  EXPECT_EQ(s->GetTile(7).rect, s->GetTile(1).rect) << "frames wrap";
  // Texture v runs down from the top of the picture, opposite to rect y: the tile at y 10 to 20 of
  // 20 gets v 0 to 0.5.
  float u0, v0, u1, v1;
  s->GetTile(0).UvRect(u0, v0, u1, v1);
  EXPECT_FLOAT_EQ(v0, 0);  // top row of the picture
  EXPECT_FLOAT_EQ(v1, 0.5f);
  EXPECT_NEAR(u1, 1 / 3.f, 1e-6f);
}

TEST_F(RenderSpriteTest, BadSidecarValuesAreLoggedAndSkipped) {
  struct Case {
    std::string meta;
    const char* line;
  };
  // The first three sidecars are rejected as a whole, the others lose just the bad key. The nested
  // one is 100000 arrays deep, enough to exhaust the stack of a parser that recurses without a
  // limit.
  const Case cases[] = {
      {"{not json", "is not valid JSON; sprite defaults used"},
      {"[1, 2]", "is not a JSON object; sprite defaults used"},
      {std::string(100000, '[') + std::string(100000, ']'),
       "nests deeper than 64 levels; sprite defaults used"},
      {R"({"ppu": -3})", "\"ppu\" must be a positive number; ignored"},
      {R"({"pivot": [0.5]})", "\"pivot\" needs 2 numbers; ignored"},
      {R"({"border": [1, 2, "x", 4]})", "\"border\" needs numbers; ignored"},
      {R"({"border": [1, -2, 3, 4]})", "\"border\" must not be negative; ignored"},
      {R"({"tiles": [0, 2]})", "\"tiles\" must be at least 1 x 1; ignored"},
      {R"({"contentScale": 0})", "\"contentScale\" must be a positive number; ignored"},
  };
  int i = 0;
  for (const Case& c : cases) {
    // Cut short because the nested sidecar is 200000 characters long.
    SCOPED_TRACE(c.meta.substr(0, 40));
    const std::string png = Write("bad" + std::to_string(i++), 8, 8, c.meta);
    Debug::BeginCapture();
    auto s = Sprite::LoadFromFile(png);
    ASSERT_TRUE(s);
    const std::string sidecar = std::filesystem::path(png).replace_extension(".meta.json").string();
    // Comparing the whole list also proves that each bad sidecar logs exactly one line.
    EXPECT_EQ(Debug::CapturedTexts(), std::vector<std::string>{sidecar + ": " + c.line});
    Debug::EndCapture();
    // The same defaults must hold after every case, so a border with one bad entry is dropped
    // entirely instead of keeping its good numbers.
    EXPECT_EQ(s->pixelsPerUnit, 100);
    EXPECT_TRUE(s->border.IsZero());
    EXPECT_EQ(s->tileCount(), 1);
    EXPECT_EQ(s->texture->contentScale, 1);
  }
}

TEST_F(RenderSpriteTest, MissingPictureGivesNull) {
  Debug::BeginCapture();
  EXPECT_EQ(Sprite::LoadFromFile((_dir / "nothing.png").string()), nullptr);
  EXPECT_EQ(Debug::Captured().size(), 1u);
  Debug::EndCapture();
  EXPECT_EQ(Sprite::Create(nullptr), nullptr);
}

TEST(RenderSpriteStrips, OpacityAndRowEndsSeeEveryPixel) {
  // One pixel changed in an opaque picture: at either end of a row, either half of a pixel pair, odd widths.
  struct Case {
    int w, h, x, y;
    float alpha;
    bool opaque;
  };
  // The 1 x 1 row is the opaque control. An alpha of 254 / 255 is the smallest step below opaque
  // in 8 bits, so rounding or a loose threshold would show up here.
  const Case cases[] = {
      {1, 1, 0, 0, 1, true},      {7, 3, 6, 1, 254 / 255.f, false}, {8, 3, 7, 2, 0.5f, false},
      {8, 3, 0, 0, 0.99f, false}, {9, 2, 4, 1, 0.f, false},         {64, 4, 33, 3, 254 / 255.f, false},
      {5, 4, 0, 2, 0.f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " at " + std::to_string(c.x) + "," +
                 std::to_string(c.y));
    auto tex = std::make_shared<Texture2D>(c.w, c.h);
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) tex->SetPixel(x, y, Color(0.2f, 0.4f, 0.6f, 1));
    tex->SetPixel(c.x, c.y, Color(0.2f, 0.4f, 0.6f, c.alpha));
    tex->Apply();
    auto s = Sprite::Create(tex);
    EXPECT_EQ(s->IsOpaque(), c.opaque);
    // a clear pixel at a row's end still leaves the row's other pixels (and its filtering margin) covered
    float area = 0;
    for (const Rect& r : s->OpaqueStrips()) area += r.width * r.height;
    // Exact comparison works because the areas are small whole numbers, which a float holds
    // without rounding.
    EXPECT_EQ(area, static_cast<float>(c.w * c.h));
  }
}

TEST(RenderSpriteStrips, StripsHoldEveryVisiblePixelOnceAndSkipEmptyMargins) {
  // A diagonal band in a 64 x 200 picture, empty rows at the bottom.
  auto tex = std::make_shared<Texture2D>(64, 200);
  // The division is on integers, so the band is 11 pixels wide and moves right by one every four
  // rows: x 0 to 10 at y = 20, x 44 to 54 at y = 199.
  for (int y = 20; y < 200; ++y)
    for (int x = 0; x < 64; ++x)
      if (std::abs(x - y / 4) < 6) tex->SetPixel(x, y, Color(1, 1, 1, 0.5f));
  tex->Apply();
  auto s = Sprite::Create(tex);
  const std::vector<Rect>& strips = s->OpaqueStrips();
  ASSERT_FALSE(strips.empty());
  float area = 0;
  for (size_t i = 0; i < strips.size(); ++i) {
    area += strips[i].width * strips[i].height;
    // The strict comparisons let strips share an edge; an overlap would blend half-transparent
    // pixels twice.
    for (size_t j = i + 1; j < strips.size(); ++j)
      EXPECT_FALSE(strips[i].x < strips[j].xMax() && strips[j].x < strips[i].xMax() &&
                   strips[i].y < strips[j].yMax() && strips[j].y < strips[i].yMax())
          << "strips " << i << " and " << j << " overlap";
  }
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 64; ++x) {
      // Clear pixels are not checked, since a strip may include some as margin.
      if (tex->GetPixel(x, y).a == 0) continue;
      int holders = 0;
      // The pixel's centre is tested, so a shared edge between two strips cannot count it twice.
      for (const Rect& r : strips) holders += r.Contains({x + 0.5f, y + 0.5f});
      ASSERT_EQ(holders, 1) << x << ", " << y;
    }
  // The band fills 180 * 11 = 1980 of 12800 pixels, about 15%, so the limit leaves generous room
  // for margins.
  EXPECT_LT(area, 0.6f * 64 * 200) << "the empty margins are left out";
  EXPECT_GE(strips.front().y, 19) << "empty bottom rows are left out (one row kept for filtering)";
  // Changed pixels are seen after Apply.
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 64; ++x) tex->SetPixel(x, y, Color::white());
  tex->Apply();
  // The same sprite is asked again and has to drop its earlier strips; a fully covered picture
  // becomes a single rectangle.
  ASSERT_EQ(s->OpaqueStrips().size(), 1u);
  EXPECT_EQ(s->OpaqueStrips()[0], Rect(0, 0, 64, 200));
}
