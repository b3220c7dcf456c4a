/*
 * Re-skins a node tree by comparing the name of each shown picture with known resource paths. The
 * free functions build those paths, and LoadSprites stores them once in tables indexed by
 * interface set or by theme. ChangeTheme reads the stored theme, so that has to be saved before
 * the call; it then collects images and sprite renderers and passes each to ChangeUiTo or
 * ChangeBgTo, which find the group owning the current picture and load its counterpart. Because
 * the current picture is the key, a switch works from whichever set is showing, and pictures
 * outside the tables stay untouched.
 */
#include "kit/christmas_ui_controller.h"

#include <set>

#include "core/data_manager.h"
#include "engine/platform/debug_log.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "services/cv_data.h"

using namespace engine;

ChristmasUIController* ChristmasUIController::instance = nullptr;

UiThemeSet UiSetOf(Configs::ThemeType theme) {
  switch (theme) {
    case Configs::ThemeType::DEFAULT:
      return UiThemeSet::Default;
    case Configs::ThemeType::HALLOWEEN:
      return UiThemeSet::Halloween;
    case Configs::ThemeType::CHRISTMAS:
    case Configs::ThemeType::RED_SANTA:
      return UiThemeSet::Christmas;
  }
  // Reached for a number outside the enum, which StoredTheme's cast can produce; the interface
  // then falls back to the default set.
  return UiThemeSet::Default;
}

// The suffixes give a group's three pictures different file names, which ShowsPath needs to tell
// the sets apart. "Popup1" becomes "UI/Theme/Default/Popup1Old", "UI/Theme/Christmas/Popup1" and
// "UI/Theme/Halloween/Popup1Halloween".
std::string ThemeSpritePath(const std::string& group, UiThemeSet set) {
  switch (set) {
    case UiThemeSet::Default:
      return "UI/Theme/Default/" + group + "Old";
    case UiThemeSet::Christmas:
      return "UI/Theme/Christmas/" + group;
    case UiThemeSet::Halloween:
      return "UI/Theme/Halloween/" + group + "Halloween";
  }
  return group;
}

const std::vector<std::string>& ThemeSwapGroups() {
  static const std::vector<std::string> groups = {
      "BtnGreenCircle", "BtnGreenLong", "BtnRedCircle",  "BtnBlueCircle", "BtnRedLong",  "BtnBlueLong",
      "BtnCircleBase",  "DailyDay71",   "DailyDay72",    "DailyToday1",   "DailyToday2", "Daily1",
      "Daily2",         "IconCamera",   "IconDownload",  "IconHome",      "IconUndo",    "IconSetting",
      "Popup1",         "Popup2",       "SelectItemEff", "HomeStar2",     "HomeStar3",   "Arrow",
      "Done",           "IconDaily"};
  return groups;
}

const std::vector<std::string>& ChristmasOnlySprites() {
  static const std::vector<std::string> names = {
      "UI/Theme/Christmas/SnowCap1",   "UI/Theme/Christmas/SnowCap2",   "UI/Theme/Christmas/SnowCap2B",
      "UI/Theme/Christmas/SnowCap3",   "UI/Theme/Christmas/SnowCap3B",  "UI/Theme/Christmas/XmasDecor1",
      "UI/Theme/Christmas/XmasDecor2", "UI/Theme/Christmas/XmasDecor3", "UI/Theme/Christmas/XmasDecor4",
      "UI/Theme/Christmas/XmasDecor5"};
  return names;
}

const std::vector<std::string>& HalloweenOnlySprites() {
  static const std::vector<std::string> names = {"UI/Theme/Halloween/DecorHeaderPopupHalloween"};
  return names;
}

const std::vector<std::string>& ThemeBackgroundGroups() {
  static const std::vector<std::string> groups = {"salonBg", "salonBgBlur", "salonPhotoRoom"};
  return groups;
}

std::string ThemeBackgroundPath(const std::string& group, Configs::ThemeType theme) {
  switch (theme) {
    case Configs::ThemeType::DEFAULT:
      return "Salon/Default/" + group + "Old";
    case Configs::ThemeType::CHRISTMAS:
      return "Salon/Christmas/" + group;
    case Configs::ThemeType::HALLOWEEN:
      return "Salon/Halloween/" + group + "Halloween";
    case Configs::ThemeType::RED_SANTA:
      return "Salon/RedSanta/" + group + "RedSanta";
  }
  return group;
}

// Compares whole paths, not just file names as ShowsPath does. For the Christmas set,
// "UI/Theme/Default/Popup1Old" is followed by "UI/Theme/Christmas/Popup1"; a picture already in
// the target set adds nothing.
std::vector<std::string> WithThemePictures(const std::vector<std::string>& pictures, UiThemeSet set) {
  const int x = static_cast<int>(set);
  // Seeded with the whole input, so a target that appears later in the list is not added a second
  // time.
  std::set<std::string> listed(pictures.begin(), pictures.end());
  std::vector<std::string> all;
  for (const std::string& path : pictures) {
    all.push_back(path);
    for (const std::string& g : ThemeSwapGroups()) {
      bool swapped = false;
      for (int s = 0; s < 3 && !swapped; ++s)
        swapped = s != x && path == ThemeSpritePath(g, static_cast<UiThemeSet>(s));
      if (!swapped) continue;
      const std::string target = ThemeSpritePath(g, set);
      if (listed.insert(target).second) all.push_back(target);
      break;
    }
  }
  return all;
}

namespace {
// This order decides the slots of BgGroup::themes, which ChangeBgTo indexes by the theme's integer
// value, so it must follow the enum's numbering.
constexpr Configs::ThemeType kThemes[] = {Configs::ThemeType::DEFAULT, Configs::ThemeType::CHRISTMAS,
                                          Configs::ThemeType::HALLOWEEN, Configs::ThemeType::RED_SANTA};

bool SameName(const std::shared_ptr<Sprite>& current, const std::shared_ptr<Sprite>& sprite) {
  return current && sprite && current->name == sprite->name;
}

// A loaded picture is named after its file, the last part of its resource path.
bool ShowsPath(const std::shared_ptr<Sprite>& current, const std::string& path) {
  if (!current || path.empty()) return false;
  const size_t slash = path.rfind('/');
  // Compares the whole last part: "UI/Theme/Default/Popup1Old" matches the name "Popup1Old" but
  // not "Popup1".
  return path.compare(slash == std::string::npos ? 0 : slash + 1, std::string::npos, current->name) == 0;
}
}  // namespace

void ChristmasUIController::Awake() {
  instance = this;
  LoadSprites();
}

void ChristmasUIController::OnDestroy() {
  // A newer controller may have taken over the pointer in its Awake; the old one must not clear
  // it.
  if (instance == this) instance = nullptr;
}

void ChristmasUIController::LoadSprites() {
  // ChangeUiTo and ChangeBgTo also call this, so they work before Awake; the flag keeps repeated
  // calls from appending the groups again.
  if (_loaded) return;
  _loaded = true;
  for (const std::string& g : ThemeSwapGroups()) {
    Group group;
    for (int s = 0; s < 3; ++s) group.sets[s] = ThemeSpritePath(g, static_cast<UiThemeSet>(s));
    groups.push_back(group);
  }
  christmasOnly = ChristmasOnlySprites();
  halloweenOnly = HalloweenOnlySprites();
  for (const std::string& g : ThemeBackgroundGroups()) {
    BgGroup group;
    for (int t = 0; t < 4; ++t) group.themes[t] = ThemeBackgroundPath(g, kThemes[t]);
    backgrounds.push_back(group);
  }
}

bool ChristmasUIController::IsSameNameImage(const Image* image, const SpritePtr& sprite) {
  return image && SameName(image->sprite(), sprite);
}

bool ChristmasUIController::IsSameNameSprite(const SpriteRenderer* sr, const SpritePtr& sprite) {
  return sr && SameName(sr->sprite, sprite);
}

Configs::ThemeType ChristmasUIController::StoredTheme() const {
  ::DataManager data;  // the preference properties; it holds no state of its own
  return static_cast<Configs::ThemeType>(data.ThemeType());
}

void ChristmasUIController::ChangeTheme(Node* targetUI, Node* targetBg) {
  ChangThemeUi(targetUI);
  if (!CorvaneSDK::CV_Data::GetBoolData("use_decor_system")) ChangeThemeBg(targetBg);
}

void ChristmasUIController::ChangThemeUi(Node* root) {
  // Emptied before the null check, so a call without a root leaves no pointers from an earlier
  // tree.
  _listImageUI.clear();
  if (!root) return;
  // True includes inactive objects, without which ornaments hidden by an earlier switch could not
  // be shown again.
  _listImageUI = root->GetComponentsInChildren<Image>(true);
  const UiThemeSet set = UiSetOf(StoredTheme());
  for (Image* image : _listImageUI) ChangeUiTo(image, set);
}

void ChristmasUIController::ChangeUiTo(Image* image, UiThemeSet set) {
  if (!image || !image->sprite()) return;
  LoadSprites();
  const int x = static_cast<int>(set);
  for (const Group& g : groups) {
    // With the Christmas set (x = 1), an image showing "Popup1Old" matches sets[0] and gets
    // sets[1]. If that picture fails to load, the image keeps the old one; the search ends either
    // way.
    for (int s = 0; s < 3; ++s) {
      if (s == x || !ShowsPath(image->sprite(), g.sets[s])) continue;
      if (auto target = Resources::Load<Sprite>(g.sets[x])) image->SetSprite(target);
      return;
    }
    if (ShowsPath(image->sprite(), g.sets[x])) return;  // already in the target set
  }
  // These pictures have no counterpart, so their nodes are shown or hidden instead. The sprite
  // itself stays, which lets the next switch recognise it again.
  for (const std::string& path : christmasOnly)
    if (ShowsPath(image->sprite(), path)) {
      image->node()->SetActive(set == UiThemeSet::Christmas);
      return;
    }
  for (const std::string& path : halloweenOnly)
    if (ShowsPath(image->sprite(), path)) {
      image->node()->SetActive(set == UiThemeSet::Halloween);
      return;
    }
}

void ChristmasUIController::ChangeThemeBg(Node* root) {
  _listSpriteRenderer.clear();
  if (!root) return;
  _listSpriteRenderer = root->GetComponentsInChildren<SpriteRenderer>(true);
  const Configs::ThemeType theme = StoredTheme();
  for (SpriteRenderer* sr : _listSpriteRenderer) ChangeBgTo(sr, theme);
}

void ChristmasUIController::ChangeBgTo(SpriteRenderer* sr, Configs::ThemeType theme) {
  if (!sr || !sr->sprite) return;
  LoadSprites();
  const int x = static_cast<int>(theme);
  for (const BgGroup& g : backgrounds)
    for (int t = 0; t < 4; ++t) {
      if (!ShowsPath(sr->sprite, g.themes[t])) continue;
      // Already the target theme's picture, so nothing is loaded.
      if (t == x) return;
      // full-screen pictures: one hidden now (the salon under the home screen) is decoded when first drawn
      if (auto target = Resources::LoadSpriteLater(g.themes[x])) {
        sr->sprite = target;
        if (sr->node()->activeInHierarchy() && target->texture) target->texture->Prefetch();
      }
      return;
    }
}
