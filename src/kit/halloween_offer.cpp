/*
 * Gathers the inputs into a State snapshot, then decides from that alone: with the other
 * conditions met, a timesClosed of 2 still offers and 3 does not.
 */
#include "kit/halloween_offer.h"

#include "core/data_manager.h"
#include "services/cv_data.h"

namespace HalloweenOffer {

State Current(const DataManager& data, bool offeredThisRun) {
  State s;
  s.allowedRemotely = CorvaneSDK::CV_Data::GetBoolData("auto_show_popup_halloween");
  s.locked = !data.IsUnlockHalloweenTheme();
  s.timesClosed = data.CountShowPopupHalloween();
  s.offeredThisRun = offeredThisRun;
  s.tutorialDone = data.IsDoneItemTut() == 1;
  return s;
}

bool ShouldOffer(const State& s) {
  return s.allowedRemotely && s.locked && s.timesClosed <= kMaxCloses && !s.offeredThisRun && s.tutorialDone;
}

}  // namespace HalloweenOffer
