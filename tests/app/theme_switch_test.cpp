// The seasonal re-skin over the real game: which interface set each theme
// wears, that every themed picture has a name of its own, the home screen
// and the salon taking the stored theme's pictures at start (hidden objects
// too), the backgrounds following only while the decoration does not own
// them, and a stored value no theme has reading as the default theme.
#include <set>

#include "app/game_boot_fixture.h"
#include "core/data_manager.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "kit/christmas_ui_controller.h"
#include "styling/game_controller.h"

using namespace engine;
using Theme = Configs::ThemeType;

namespace {

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole string comes back. "A/b"
// gives "b".
std::string BaseName(const std::string& path) {
  return path.substr(path.rfind('/') + 1);
}

TEST(ThemeSets, EachThemeWearsItsInterfaceSetAndRedSantaTheChristmasOne) {
  const struct {
    Theme theme;
    UiThemeSet set;
  } cases[] = {{Theme::DEFAULT, UiThemeSet::Default},
               {Theme::CHRISTMAS, UiThemeSet::Christmas},
               {Theme::HALLOWEEN, UiThemeSet::Halloween},
               {Theme::RED_SANTA, UiThemeSet::Christmas}};
  for (const auto& c : cases) EXPECT_EQ(UiSetOf(c.theme), c.set) << static_cast<int>(c.theme);
}

TEST(ThemeSets, EveryThemedPictureExistsUnderANameOfItsOwn) {
  // The root is one setting for the whole process, so it is changed only when no earlier test has
  // already pointed it at these assets.
  if (Resources::root() != SALON_ASSET_DIR) Resources::SetRoot(SALON_ASSET_DIR);
  std::vector<std::string> paths;
  for (const std::string& g : ThemeSwapGroups())
    for (UiThemeSet s : {UiThemeSet::Default, UiThemeSet::Christmas, UiThemeSet::Halloween})
      paths.push_back(ThemeSpritePath(g, s));
  // Backgrounds go by theme and not by interface set: Red Santa borrows the Christmas buttons but
  // has walls of its own, so four pictures are needed per group where the interface needs three.
  for (const std::string& g : ThemeBackgroundGroups())
    for (Theme t : {Theme::DEFAULT, Theme::CHRISTMAS, Theme::HALLOWEEN, Theme::RED_SANTA})
      paths.push_back(ThemeBackgroundPath(g, t));
  paths.insert(paths.end(), ChristmasOnlySprites().begin(), ChristmasOnlySprites().end());
  paths.insert(paths.end(), HalloweenOnlySprites().begin(), HalloweenOnlySprites().end());
  std::set<std::string> names;
  for (const std::string& p : paths) {
    auto sprite = Resources::Load<Sprite>(p);
    ASSERT_TRUE(sprite) << p;
    // The tests below recognise a picture by its sprite name alone. Two files of the same name in
    // different folders would both load, yet a swap between them could not be seen.
    EXPECT_EQ(sprite->name, BaseName(p));
    EXPECT_TRUE(names.insert(sprite->name).second) << "two themed pictures are named " << sprite->name;
  }
}

class ThemeSwitchTest : public GameBootTest {
 protected:
  // The served flag and the stored theme must be in place before BootToHome, because the start is
  // what is being tested. An ASSERT that fails in here leaves only this helper, and the calling
  // test goes on.
  void BootWithTheme(int stored, bool decorOwnsBackgrounds) {
    served["use_decor_system"] = decorOwnsBackgrounds ? "true" : "false";
    PlayerPrefs::SetInt("themeType", stored);
    ASSERT_TRUE(BootToHome());
    Run(0.5f);
    ASSERT_NE(home(), nullptr);
  }
  // A missing node, component or sprite reads as an empty name, so it shows up as a failed
  // comparison and not as a crash.
  static std::string ImageName(Node* n) {
    Image* img = n ? n->GetComponent<Image>() : nullptr;
    return img && img->sprite() ? img->sprite()->name : "";
  }
  static std::string RendererName(Node* n) {
    auto* sr = n ? n->GetComponent<SpriteRenderer>() : nullptr;
    return sr && sr->sprite ? sr->sprite->name : "";
  }
  // Finds only nodes that carry an Image, hidden ones included, and returns the first match in the
  // search order.
  static Node* HomePart(const std::string& name) {
    for (Image* img : home()->node()->GetComponentsInChildren<Image>(true))
      if (img->node()->name == name) return img->node();
    return nullptr;
  }
  // What one theme should look like: sprite names without their paths, and whether each seasonal
  // object is switched on.
  struct Look {
    const char* setting;
    const char* ribbon;
    bool lights, pumpkins;
    const char* wall;
    const char* blur;
    const char* photo;
    bool snow, leaves;
  };
  void ExpectLook(const Look& l, const std::string& label) {
    // The helper runs many times in one test, and the trace adds to each failure which theme was
    // being checked.
    SCOPED_TRACE(label);
    EXPECT_EQ(ImageName(home()->btnSetting->node()), l.setting);
    // the salon's buttons wear the same set (the gameplay screen is hidden until a visit)
    std::string homeIcon = l.setting;
    // Only the head of the name is replaced, so the theme's suffix stays: "IconSettingOld" becomes
    // "IconHomeOld".
    homeIcon.replace(0, std::string("IconSetting").size(), "IconHome");
    for (Image* img : gm()->uiController->GamePlayUI->GetComponentsInChildren<Image>(true))
      if (img->node()->name == "BtnHome") {
        EXPECT_EQ(ImageName(img->node()), homeIcon);
      }
    EXPECT_EQ(ImageName(HomePart("Title")), l.ribbon);
    // activeSelf looks at the object's own switch, so the result does not depend on whether its
    // parents are showing.
    EXPECT_EQ(HomePart("Lights")->activeSelf(), l.lights);
    EXPECT_EQ(HomePart("PumpkinsAndBats")->activeSelf(), l.pumpkins);
    GameController* gc = gm()->gameController;
    EXPECT_EQ(RendererName(gc->BG), l.wall);
    EXPECT_EQ(RendererName(gc->BGBlur), l.blur);
    EXPECT_EQ(RendererName(gc->photoRoom), l.photo);  // inactive until the photo: switched all the same
    EXPECT_EQ(gm()->snowEffects[0]->activeSelf(), l.snow);
    EXPECT_EQ(gm()->leafEffect->activeSelf(), l.leaves);
  }
};

TEST_F(ThemeSwitchTest, TheStoredThemeDressesHomeAndSalonAndEverySwitchRedressesThem) {
  BootWithTheme(static_cast<int>(Theme::HALLOWEEN), false);
  ExpectLook({"IconSettingHalloween", "Popup2Halloween", false, true, "salonBgHalloween",
              "salonBgBlurHalloween", "salonPhotoRoomHalloween", false, true},
             "started in Halloween");
  // The steps visit all four themes and end where the test began, so Halloween is checked both as
  // the starting look and as one switched to. From Christmas to Red Santa only the three
  // backgrounds change.
  const struct {
    Theme theme;
    Look look;
  } steps[] = {
      {Theme::CHRISTMAS,
       {"IconSetting", "Popup2", true, false, "salonBg", "salonBgBlur", "salonPhotoRoom", true, false}},
      {Theme::RED_SANTA,
       {"IconSetting", "Popup2", true, false, "salonBgRedSanta", "salonBgBlurRedSanta",
        "salonPhotoRoomRedSanta", true, false}},
      {Theme::DEFAULT,
       {"IconSettingOld", "Popup2Old", false, false, "salonBgOld", "salonBgBlurOld", "salonPhotoRoomOld",
        false, false}},
      {Theme::HALLOWEEN,
       {"IconSettingHalloween", "Popup2Halloween", false, true, "salonBgHalloween", "salonBgBlurHalloween",
        "salonPhotoRoomHalloween", false, true}},
  };
  for (const auto& s : steps) {
    gm()->ChangeTheme(s.theme);
    // A switch must also store the theme, or the next start would bring back the old one.
    EXPECT_EQ(gm()->DataManager->ThemeType(), static_cast<int>(s.theme));
    ExpectLook(s.look, "switched to " + std::to_string(static_cast<int>(s.theme)));
  }
}

TEST_F(ThemeSwitchTest, WhileTheDecorationOwnsTheBackgroundsOnlyTheInterfaceFollows) {
  // Same stored theme as in the test above, but with the decoration flag served as true. The
  // icons, ribbon, pumpkins and leaves still turn to Halloween, while the three backgrounds keep
  // their plain names.
  BootWithTheme(static_cast<int>(Theme::HALLOWEEN), true);
  ExpectLook({"IconSettingHalloween", "Popup2Halloween", false, true, "salonBg", "salonBgBlur",
              "salonPhotoRoom", false, true},
             "started in Halloween");
  // Without the decoration this switch would bring "salonBgOld", so an unchanged "salonBg" shows
  // that the backgrounds were left alone.
  gm()->ChangeTheme(Theme::DEFAULT);
  ExpectLook(
      {"IconSettingOld", "Popup2Old", false, false, "salonBg", "salonBgBlur", "salonPhotoRoom", false, false},
      "switched to default");
}

TEST_F(ThemeSwitchTest, AStoredValueNoThemeHasReadsAsTheDefaultTheme) {
  // The stored 9 must be read back as the default theme, leave a line in the log and give the same
  // look as a stored default.
  BootWithTheme(9, false);
  EXPECT_EQ(gm()->DataManager->ThemeType(), static_cast<int>(Theme::DEFAULT));
  EXPECT_TRUE(Logged("Stored theme 9 is not a theme"));
  ExpectLook({"IconSettingOld", "Popup2Old", false, false, "salonBgOld", "salonBgBlurOld",
              "salonPhotoRoomOld", false, false},
             "stored 9");
}

}  // namespace
