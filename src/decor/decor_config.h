// Shared timings of the decoration screen's slides.
#pragma once

struct DecorConfig {
  /// Seconds of every slide that opens or closes the decoration screen.
  static constexpr float MOVE_UP_DOWN_TIME = 0.5f;
  /// Seconds of the picker's sideways slide.
  static constexpr float MOVE_LEFT_RIGHT_TOOL_TIME = 0.5f;
};
