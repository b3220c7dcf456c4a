// The seasonal re-skin. Every themed picture exists once per set under a
// name of its own, so a switch walks a tree (hidden objects included) and
// swaps each image or sprite renderer whose picture belongs to a group for
// the same group's picture of the target set. The interface has three sets
// (red Santa wears the Christmas one); the salon backgrounds have four.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/configs.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Node;
class SpriteRenderer;
struct Sprite;
}  // namespace engine

/// The three interface sets.
enum class UiThemeSet { Default = 0, Christmas = 1, Halloween = 2 };

/// The interface set a theme wears: red Santa keeps the Christmas set.
UiThemeSet UiSetOf(Configs::ThemeType theme);
/// Resource path of one group's picture in one interface set.
std::string ThemeSpritePath(const std::string& group, UiThemeSet set);
/// The interface swap groups, in the order a picture is matched against them.
const std::vector<std::string>& ThemeSwapGroups();
/// Pictures shown only in the Christmas set (snow caps, ornaments) and only in the Halloween set.
const std::vector<std::string>& ChristmasOnlySprites();
const std::vector<std::string>& HalloweenOnlySprites();
/// Resource path of one background group's picture ("salonBg", "salonBgBlur", "salonPhotoRoom") per theme.
std::string ThemeBackgroundPath(const std::string& group, Configs::ThemeType theme);
const std::vector<std::string>& ThemeBackgroundGroups();
/// `pictures` with, after each one the re-skin swaps, the picture it swaps it for in `set`: what a
/// screen built from `pictures` loads once re-skinned, so a start can decode them ahead.
std::vector<std::string> WithThemePictures(const std::vector<std::string>& pictures, UiThemeSet set);

class ChristmasUIController : public engine::Component {
 public:
  using SpritePtr = std::shared_ptr<engine::Sprite>;
  static ChristmasUIController* instance;

  /// One swap group: its picture's resource path in the default, Christmas and Halloween sets. Pictures are
  /// matched by name and loaded only when an image is switched to them, so unused sets cost no memory.
  struct Group {
    std::array<std::string, 3> sets;
  };
  /// One background group: its picture's resource path per theme (default, Christmas, Halloween, red Santa).
  struct BgGroup {
    std::array<std::string, 4> themes;
  };

  std::vector<Group> groups;
  std::vector<std::string> christmasOnly, halloweenOnly;
  std::vector<BgGroup> backgrounds;
  std::vector<engine::Image*> _listImageUI;
  std::vector<engine::SpriteRenderer*> _listSpriteRenderer;

  void Awake() override;
  void OnDestroy() override;

  /// Re-skins the interface under `targetUI` and, while the salon decoration does not own the
  /// backgrounds ("use_decor_system" false), the salon under `targetBg`; both to the stored theme.
  void ChangeTheme(engine::Node* targetUI, engine::Node* targetBg);
  void ChangThemeUi(engine::Node* root);
  void ChangeThemeBg(engine::Node* root);
  void ChangeUiToDefault(engine::Image* image) { ChangeUiTo(image, UiThemeSet::Default); }
  void ChangeUiToChristmas(engine::Image* image) { ChangeUiTo(image, UiThemeSet::Christmas); }
  void ChangeUiToHalloween(engine::Image* image) { ChangeUiTo(image, UiThemeSet::Halloween); }
  void ChangeBgToDefault(engine::SpriteRenderer* sr) { ChangeBgTo(sr, Configs::ThemeType::DEFAULT); }
  void ChangeBgToChristmas(engine::SpriteRenderer* sr) { ChangeBgTo(sr, Configs::ThemeType::CHRISTMAS); }
  void ChangeBgToHalloween(engine::SpriteRenderer* sr) { ChangeBgTo(sr, Configs::ThemeType::HALLOWEEN); }
  void ChangeBgToRedSanta(engine::SpriteRenderer* sr) { ChangeBgTo(sr, Configs::ThemeType::RED_SANTA); }
  /// The sprite's name equals the name of the image's (renderer's) current sprite.
  static bool IsSameNameImage(const engine::Image* image, const SpritePtr& sprite);
  static bool IsSameNameSprite(const engine::SpriteRenderer* sr, const SpritePtr& sprite);

  /// Fills the groups' paths (Awake does it once); the pictures themselves load on use.
  void LoadSprites();
  void ChangeUiTo(engine::Image* image, UiThemeSet set);
  void ChangeBgTo(engine::SpriteRenderer* sr, Configs::ThemeType theme);

 private:
  Configs::ThemeType StoredTheme() const;
  bool _loaded = false;
};
