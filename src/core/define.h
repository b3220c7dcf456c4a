// Gameplay and photo-score constants.
#pragma once

struct Define {
  static constexpr float maxLength = 1.5f;
  static constexpr float minLength = 0.3f;
  static constexpr float cutstep = 0.02f;
  static constexpr float growthstep = 0.02f;
  /// Foam cap: past it the oldest bubble goes each time a new one comes.
  static constexpr int bubbleCount = 50;
  /// Divisor of the towel's wiping distance.
  static constexpr float reduceDistance = 5.0f;
  /// Touches below this local height belong to the picker, not the tools.
  static constexpr float minPosY = -4.5f;
};

struct ScoreConfig {
  static constexpr int MIN_SCORE = 50;
  static constexpr int MAX_SCORE_VERSION_1 = 100;
  static constexpr int MAX_SCORE_VERSION_2 = 200;
  static constexpr int FIRST_SCORE = 100;
  static constexpr int SCORE_PER_ACCESSORY = 10;
};
