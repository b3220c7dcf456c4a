// RGBA colour with float channels in [0, 1].
#pragma once
#include <algorithm>
#include <cstdint>

namespace engine {

// Plain value, opaque white by default. Its arithmetic does not clamp, so channels can leave the
// range until Byte converts them.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  /// From 0xRRGGBB and an alpha in [0, 1].
  static constexpr Color FromHex(std::uint32_t rgb, float alpha = 1) {
    // 0xFF8000 splits into 255, 128 and 0, giving r 1, g about 0.502 and b 0.
    return {((rgb >> 16) & 0xff) / 255.f, ((rgb >> 8) & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
  }
  // t is not clamped; values outside 0 to 1 extrapolate.
  static Color Lerp(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  /// Channel as a byte, clamped.
  static std::uint8_t Byte(float v) {
    // Adding 0.5 rounds instead of truncating: 0.5 gives 127.5 + 0.5 = 128.
    return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
  }
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
};

}  // namespace engine
