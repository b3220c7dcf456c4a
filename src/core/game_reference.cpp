/*
 * Builds resource paths from ids, loads the sprites and text assets behind them, and holds the
 * twelve spray colours. Ids count from 0 while most file names count from 1, so the path methods
 * add one; accessories and hair styles take their names from look-ups instead. Awake makes the
 * object reachable through `instance` and reads the colours, and OnDestroy withdraws it.
 */
#include "core/game_reference.h"

#include <cstdio>
#include <cstdlib>

#include "core/accessory_names.h"
#include "core/enums.h"
#include "engine/platform/debug_log.h"
#include "engine/platform/json_value.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "engine/resources/text_asset.h"

using engine::Resources;

GameReference* GameReference::instance = nullptr;

void GameReference::Awake() {
  instance = this;
  LoadSprayColors();
}

void GameReference::OnDestroy() {
  // A newer object may have taken over `instance` in its own Awake; the test keeps the old one
  // from clearing it.
  if (instance == this) instance = nullptr;
}

// Pads to at least two digits: 4 gives "04", 123 stays "123".
static std::string TwoDigits(int v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d", v);
  return buf;
}

// Colour 0 with style 9 gives "Hair/Color1/braidL".
std::string GameReference::HairPath(int c, int h) {
  return "Hair/Color" + std::to_string(c + 1) + "/" + HairStyleName(h);
}
// Type 2 with id 3 gives "Accessories/hat01"; a type outside 0-4 leaves just the folder.
std::string GameReference::AccPath(int t, int i) {
  return "Accessories/" + AccessoryNames::Worn(t, i);
}
std::string GameReference::AccUIPath(int t, int i) {
  return "Accessories/UIBox/" + AccessoryNames::Box(t, i);
}

// Indexed by FACE_TYPE, so the order matters. Cringe (4) shares "a" with normal (0), and the four
// winks use the doubled letters.
std::string GameReference::FaceSuffix(int e) {
  static const char* const s[] = {"a", "b", "c", "d", "a", "aa", "bb", "cc", "dd"};
  return e >= 0 && e <= 8 ? s[e] : "";
}

// The folder number is unpadded but the file number is padded: character 0 with face 5 gives
// "Head/char1/head01_aa".
std::string GameReference::FacePath(int k, int e) {
  return "Head/char" + std::to_string(k + 1) + "/head" + TwoDigits(k + 1) + "_" + FaceSuffix(e);
}
std::string GameReference::CharacterPath(int k) {
  return "Character/Character " + std::to_string(k + 1);
}
std::string GameReference::BackgroundPath(int b) {
  return "Background/photoRoomTheme" + TwoDigits(b + 1);
}
std::string GameReference::BackgroundUIPath(int b) {
  return "Background/uiTheme" + TwoDigits(b + 1);
}

std::shared_ptr<engine::Sprite> GameReference::GetHairById(int c, int h) const {
  return Resources::Load<engine::Sprite>(HairPath(c, h));
}
std::shared_ptr<engine::Sprite> GameReference::GetAccById(int t, int i) const {
  return Resources::Load<engine::Sprite>(AccPath(t, i));
}
std::shared_ptr<engine::Sprite> GameReference::GetAccUIById(int t, int i) const {
  return Resources::Load<engine::Sprite>(AccUIPath(t, i));
}
std::shared_ptr<engine::Sprite> GameReference::GetFaceById(int k, int e) const {
  return Resources::Load<engine::Sprite>(FacePath(k, e));
}
std::shared_ptr<engine::TextAsset> GameReference::GetCharacterById(int k) const {
  return Resources::Load<engine::TextAsset>(CharacterPath(k));
}
std::shared_ptr<engine::Sprite> GameReference::GetBackgroundById(int b) const {
  return Resources::Load<engine::Sprite>(BackgroundPath(b));
}
std::shared_ptr<engine::Sprite> GameReference::GetBackgroundUIById(int b) const {
  return Resources::Load<engine::Sprite>(BackgroundUIPath(b));
}

void GameReference::LoadSprayColors() {
  // Filled with white first, so all twelve entries exist even when the asset is missing, is not a
  // list or skips an index.
  sprayColorList.assign(12, engine::Color::white());
  auto t = Resources::Load<engine::TextAsset>("Json/HairColors");
  if (!t) return;
  const engine::JsonValue j = engine::JsonValue::Parse(t->text);
  if (!j.IsArray()) {
    engine::Debug::LogError("Json/HairColors is not a list of colours");
    return;
  }
  for (const engine::JsonValue& row : j.Elements()) {
    const engine::JsonValue index = row.Find("index"), rgbText = row.Find("rgb");
    // A row that cannot be used is skipped and the rest are still read.
    if (!index || !rgbText) continue;
    int i = index.IsInteger() ? index.GetInt() : -1;
    std::string hex = rgbText.IsString() ? rgbText.GetString() : "";
    // Accepts index 0-11 and seven characters starting with "#", as in "#FF8800". When two rows
    // share an index, the later one wins.
    if (i < 0 || i >= 12 || hex.size() != 7 || hex[0] != '#') continue;
    char* end = nullptr;
    unsigned long rgb = std::strtoul(hex.c_str() + 1, &end, 16);
    // strtoul stops at the first character that is not a hex digit, so "#12G456" ends at the G and
    // the row is dropped.
    if (*end != '\0') continue;
    sprayColorList[static_cast<size_t>(i)] = engine::Color::FromHex(static_cast<std::uint32_t>(rgb));
  }
}
