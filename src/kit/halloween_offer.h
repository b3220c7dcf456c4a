// When the Halloween theme is offered at the start of a visit from the
// roster: while the remote switch allows it, the theme is still locked, the
// offer was closed at most twice before, it was not made yet in this run
// and the tool tutorial is over. So it comes at most once a run and stops
// for good after its third close.
#pragma once

class DataManager;

namespace HalloweenOffer {

/// Closes after which the offer still comes back.
inline constexpr int kMaxCloses = 2;

struct State {
  bool allowedRemotely = false;
  bool locked = true;
  int timesClosed = 0;
  bool offeredThisRun = false;
  bool tutorialDone = false;
};

/// The remote switch "auto_show_popup_halloween" and the stored values, read now.
State Current(const DataManager& data, bool offeredThisRun);
bool ShouldOffer(const State& s);

}  // namespace HalloweenOffer
