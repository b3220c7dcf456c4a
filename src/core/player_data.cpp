/*
 * Converts the profile record to and from the generic NRBF object that the save file is built
 * from. One static table pairs a member's name and type with a pointer to the matching field, and
 * both directions work from that table. Writing follows the table's order; reading goes by name
 * and fills a default record, which is returned once all members have passed the checks.
 */
#include "core/player_data.h"

#include <algorithm>
#include <functional>

#include "engine/platform/debug_log.h"

using engine::NrbfMember;
using engine::NrbfType;

namespace {

// One row per member in file order: name, type and how to reach the field.
struct Field {
  // Compared with the names in stored profiles, so a renamed entry would no longer match what
  // existing files hold.
  const char* name;
  NrbfType type;
  // Exactly one of these four pointers is set, in agreement with type; the copy loops test them
  // for null to find which value to move.
  bool PlayerData::*b = nullptr;
  int PlayerData::*i = nullptr;
  PlayerData::Bools PlayerData::*ba = nullptr;
  PlayerData::Ints PlayerData::*ia = nullptr;
};

// The helpers fill the pointer slot that fits their type and leave the rest null; the parameter
// type makes a wrong pairing of field and helper fail to compile.
Field B(const char* n, bool PlayerData::*p) {
  return {n, NrbfType::Boolean, p};
}
Field I(const char* n, int PlayerData::*p) {
  return {n, NrbfType::Int32, nullptr, p};
}
Field BA(const char* n, PlayerData::Bools PlayerData::*p) {
  return {n, NrbfType::BooleanArray, nullptr, nullptr, p};
}
Field IA(const char* n, PlayerData::Ints PlayerData::*p) {
  return {n, NrbfType::Int32Array, nullptr, nullptr, nullptr, p};
}

// Built on first use and not changed afterwards, so the row positions and iterators that FromNrbf
// relies on stay valid.
const std::vector<Field>& Fields() {
  using P = PlayerData;
  static const std::vector<Field> f = {
      B("onSound", &P::onSound),
      B("onMusic", &P::onMusic),
      I("maxPage", &P::maxPage),
      BA("isUnlockChar0", &P::isUnlockChar0),
      BA("isUnlockChar1", &P::isUnlockChar1),
      BA("isUnlockChar2", &P::isUnlockChar2),
      I("dailyLoginCount", &P::dailyLoginCount),
      B("isClaimDailyReward", &P::isClaimDailyReward),
      I("lastDayLogin", &P::lastDayLogin),
      I("dailyGlassesId", &P::dailyGlassesId),
      I("dailyNecklaceId", &P::dailyNecklaceId),
      I("dailyHatId", &P::dailyHatId),
      I("dailyEarringId", &P::dailyEarringId),
      I("countDoneCapture", &P::countDoneCapture),
      IA("dailyClothesIds", &P::dailyClothesIds),
      IA("glassesLockVideo", &P::glassesLockVideo),
      IA("necklaceLockVideo", &P::necklaceLockVideo),
      IA("hatLockVideo", &P::hatLockVideo),
      IA("clothesLockVideo", &P::clothesLockVideo),
      IA("earringLockVideo", &P::earringLockVideo),
      I("dailyBackground", &P::dailyBackground),
      IA("backgroundLockVideo", &P::backgroundLockVideo),
      B("isShowBackWarning", &P::isShowBackWarning),
      B("isShowCameraWarning", &P::isShowCameraWarning),
      B("isShowReplayWarning", &P::isShowReplayWarning),
      IA("isNewHat", &P::isNewHat),
      IA("isNewGlasses", &P::isNewGlasses),
      IA("isNewNecklace", &P::isNewNecklace),
      IA("isNewBG", &P::isNewBG),
      IA("isNewEarring", &P::isNewEarring),
      IA("isNewCharacter", &P::isNewCharacter),
      IA("isNewClothes", &P::isNewClothes),
      BA("isNewXoan1", &P::isNewXoan1),
      BA("isNewXoan2", &P::isNewXoan2),
      BA("isNewBoxEarring", &P::isNewBoxEarring),
      BA("isOffHand", &P::isOffHand),
      B("firstTimeLoginPerDay", &P::firstTimeLoginPerDay),
      I("lastDayLogin2", &P::lastDayLogin2),
      IA("listCharPriority", &P::listCharPriority),
      IA("listCharHomeLock", &P::listCharHomeLock),
  };
  return f;
}

}  // namespace

engine::NrbfObject PlayerData::ToNrbf(const std::string& libraryName) const {
  engine::NrbfObject o;
  o.className = "PlayerData";
  o.libraryName = libraryName;
  for (const Field& f : Fields()) {
    NrbfMember m;
    m.name = f.name;
    m.type = f.type;
    if (f.b) m.boolValue = this->*f.b;
    if (f.i) m.intValue = this->*f.i;
    if (f.ba) m.boolArray = this->*f.ba;
    if (f.ia) m.intArray = this->*f.ia;
    o.members.push_back(std::move(m));
  }
  return o;
}

std::optional<PlayerData> PlayerData::FromNrbf(const engine::NrbfObject& o, std::string* why) {
  auto fail = [why](std::string reason) -> std::optional<PlayerData> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  if (o.className != "PlayerData") return fail("holds a " + o.className + " record, not PlayerData");
  // Members are matched by name, so another build's order or an added or dropped member still loads;
  // a member this build does not know is skipped, and one it does not write stays missing (its default).
  PlayerData d;
  // Indexed like the table; it catches a repeated member, where the later value would otherwise
  // silently replace the earlier one.
  std::vector<bool> seen(Fields().size(), false);
  for (const NrbfMember& m : o.members) {
    auto it =
        std::find_if(Fields().begin(), Fields().end(), [&](const Field& f) { return m.name == f.name; });
    if (it == Fields().end()) {
      engine::Debug::Log("Profile member " + m.name + " is unknown to this version; skipped");
      continue;
    }
    size_t k = static_cast<size_t>(it - Fields().begin());
    // The type is checked before the copy because the row decides which value slot is read: an
    // Int32 arriving for onSound fails here instead of putting an unrelated boolValue into the
    // profile.
    if (m.type != it->type) return fail("has member " + m.name + " of the wrong type");
    if (seen[k]) return fail("has member " + m.name + " twice");
    seen[k] = true;
    if (it->b) d.*it->b = m.boolValue;
    if (it->i) d.*it->i = m.intValue;
    if (it->ba) d.*it->ba = m.boolArray;
    if (it->ia) d.*it->ia = m.intArray;
  }
  // A failure above drops the partly filled record, so the caller gets a finished one or none.
  return d;
}
