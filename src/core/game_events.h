// Messages published on the default bus.
#pragma once
#include <cstdint>

/// After every change of the heart wallet.
struct ChangeHeartValueEvent {};
/// A background piece was put in use (0-based id).
struct ChangeDecorBackgroundEvent {
  std::int32_t DecorBackgroundId;
};
struct ChangeDecorTableEvent {
  std::int32_t DecorTableId;
};
struct ChangeDecorChairEvent {
  std::int32_t DecorChairId;
};
struct ChangeDecorToolEvent {
  std::int32_t DecorToolId;
};
