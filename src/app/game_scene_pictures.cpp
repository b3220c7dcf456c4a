/*
 * Lists the resource paths of the pictures that the game scene's build steps will use, so the
 * first step can hand them to Resources::Preload and decoding gets ahead of the building. Nothing
 * is loaded here; the result is a plain list of strings. Fixed tables cover the salon, the visit,
 * the selfie camera and the popups, while the visit's salon pieces come from VisitSalonPictures.
 * The joined list then passes through WithThemePictures with the UI set of the given theme. Home
 * layout pictures are preloaded separately by a later build step.
 */
#include "app/game_scene_pictures.h"

#include <iterator>

#include "app/visit_scene.h"
#include "kit/christmas_ui_controller.h"

// The theme matters only in the last line; the tables are the same for every theme. Each path has
// to match the text a build step passes to Resources::Load, as "Salon/Christmas/salonBgBlur"
// matches the blurred background in game_scene.cpp. A picture used twice needs one entry: both
// snowfalls share "Salon/Effects/snowflakes". A step that starts using a new picture needs its
// path added here too.
std::vector<std::string> GameScenePictures(Configs::ThemeType theme) {
  // In the order the steps load them; a step that decoded its own would take too long a frame (the boot
  // test names any picture missing here).
  static const char* const kSalon[] = {"Salon/Christmas/salonBgBlur", "Salon/Effects/snowflakes",
                                       "Salon/Effects/leaves"};
  // The hair cuttings are twelve separate pictures, numbered 1 to 12, and each is written out
  // because nothing here expands a pattern. A thirteenth would need its own entry.
  static const char* const kVisitEffects[] = {
      "Effects/Particles/sparkle", "Effects/Particles/mist",    "Effects/Particles/waterDrop",
      "Effects/CutHair/cutHair1",  "Effects/CutHair/cutHair2",  "Effects/CutHair/cutHair3",
      "Effects/CutHair/cutHair4",  "Effects/CutHair/cutHair5",  "Effects/CutHair/cutHair6",
      "Effects/CutHair/cutHair7",  "Effects/CutHair/cutHair8",  "Effects/CutHair/cutHair9",
      "Effects/CutHair/cutHair10", "Effects/CutHair/cutHair11", "Effects/CutHair/cutHair12",
      "Effects/Particles/trail",   "Effects/Particles/emoji",   "Effects/Particles/air",
      "Effects/Particles/star"};
  // Paths under UI/Theme/Christmas name the set the scene is authored in, whatever theme is
  // stored. The stored theme's own set is not written out by hand here; it is brought in by the
  // call at the end.
  static const char* const kVisitScreen[] = {"UI/Theme/Christmas/IconHome",
                                             "UI/Buttons/btnReplay",
                                             "UI/Theme/Christmas/IconCamera",
                                             "UI/Buttons/btnDecor",
                                             "UI/Buttons/btnShop",
                                             "UI/Buttons/btnTheme",
                                             "UI/Theme/Christmas/IconUndo",
                                             "UI/Common/toastBg",
                                             "UI/Common/heartBar",
                                             "UI/Common/heart",
                                             "UI/Photo/captureFrame",
                                             "UI/Buttons/btnShare",
                                             "UI/Buttons/btnDownload",
                                             "UI/Photo/btnNextHeart",
                                             "UI/Photo/btnNextAds",
                                             "UI/Photo/savedNotice",
                                             "UI/Theme/Christmas/Popup1",
                                             "UI/Common/tick",
                                             "UI/Theme/Christmas/BtnGreenLong",
                                             "UI/Theme/Christmas/BtnRedCircle",
                                             "UI/Decor/decorPanel",
                                             "UI/Decor/decorLineBlue",
                                             "UI/Decor/decorTabNotBuild",
                                             "UI/Decor/decorTabIconBackground",
                                             "UI/Decor/decorTabIconTable",
                                             "UI/Decor/decorTabIconChair",
                                             "UI/Decor/decorTabIconTool",
                                             "UI/Buttons/btnBack",
                                             "UI/Common/noticeDot",
                                             "UI/Common/highlightRing",
                                             "UI/Common/handPointer"};
  // The selfie camera is built in the step after the main canvas, so its pictures follow those of
  // the visit screen.
  static const char* const kSelfie[] = {"UI/Selfie/stockFace", "UI/Photo/photoFrame", "UI/Buttons/btnCamera"};
  // The popups are built in the last step, so their pictures come last and have the longest time
  // to decode. The daily cards and the theme cards are listed in Christmas, Default and Halloween
  // versions together, whichever theme is stored.
  static const char* const kPopups[] = {"UI/Theme/Christmas/Popup2",
                                        "UI/Theme/Halloween/DecorHeaderPopupHalloween",
                                        "UI/Theme/Christmas/SnowCap3",
                                        "UI/Theme/Christmas/Daily2",
                                        "UI/Daily/dailyGift",
                                        "UI/Theme/Christmas/Daily1",
                                        "UI/Daily/dailyClaimed",
                                        "UI/Daily/dailyTick",
                                        "UI/Theme/Christmas/DailyDay72",
                                        "UI/Daily/dailyGiftBig",
                                        "UI/Theme/Christmas/DailyDay71",
                                        "UI/Theme/Default/Daily1Old",
                                        "UI/Theme/Default/DailyToday1Old",
                                        "UI/Theme/Default/Daily2Old",
                                        "UI/Theme/Default/DailyToday2Old",
                                        "UI/Theme/Christmas/DailyToday1",
                                        "UI/Theme/Christmas/DailyToday2",
                                        "UI/Theme/Halloween/Daily1Halloween",
                                        "UI/Theme/Halloween/DailyToday1Halloween",
                                        "UI/Theme/Halloween/Daily2Halloween",
                                        "UI/Theme/Halloween/DailyToday2Halloween",
                                        "UI/Settings/settingsRow",
                                        "UI/Settings/toggleOn",
                                        "UI/Settings/toggleOff",
                                        "UI/Theme/Christmas/BtnBlueLong",
                                        "UI/ThemeShop/themeCardChristmas",
                                        "UI/Theme/Christmas/BtnRedLong",
                                        "UI/ThemeShop/themeCardDefault",
                                        "UI/ThemeShop/btnUse",
                                        "UI/ThemeShop/btnUsing",
                                        "UI/ThemeShop/themeCardHalloween",
                                        "UI/ThemeShop/btnWatchAds",
                                        "UI/ThemeShop/themeCardRedSanta",
                                        "UI/Settings/rateStars"};
  // The list starts with the salon and then grows in the order written below, so the order of
  // these statements is the order of the result.
  std::vector<std::string> all(std::begin(kSalon), std::end(kSalon));
  // One loop over one call keeps a returned list alive until the loop ends; taking begin and end
  // from two calls could mix iterators of two different lists.
  for (const std::string& p : VisitSalonPictures()) all.push_back(p);
  all.insert(all.end(), std::begin(kVisitEffects), std::end(kVisitEffects));
  all.insert(all.end(), std::begin(kVisitScreen), std::end(kVisitScreen));
  all.insert(all.end(), std::begin(kSelfie), std::end(kSelfie));
  all.insert(all.end(), std::begin(kPopups), std::end(kPopups));
  // This has to stay last, since it works on the whole list: a path added after it would not be
  // considered for the theme's set.
  return WithThemePictures(all, UiSetOf(theme));
}
