#include "core/player_data.h"

#include <functional>

using engine::NrbfMember;
using engine::NrbfType;

namespace {

// One row per member in file order: name, type and how to reach the field.
struct Field {
  const char* name;
  NrbfType type;
  bool PlayerData::*b = nullptr;
  int PlayerData::*i = nullptr;
  PlayerData::Bools PlayerData::*ba = nullptr;
  PlayerData::Ints PlayerData::*ia = nullptr;
};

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

std::optional<PlayerData> PlayerData::FromNrbf(const engine::NrbfObject& o) {
  const auto& fields = Fields();
  if (o.className != "PlayerData" || o.members.size() != fields.size()) return std::nullopt;
  PlayerData d;
  for (size_t k = 0; k < fields.size(); ++k) {
    const Field& f = fields[k];
    const NrbfMember& m = o.members[k];
    if (m.name != f.name || m.type != f.type) return std::nullopt;
    if (f.b) d.*f.b = m.boolValue;
    if (f.i) d.*f.i = m.intValue;
    if (f.ba) d.*f.ba = m.boolArray;
    if (f.ia) d.*f.ia = m.intArray;
  }
  return d;
}
