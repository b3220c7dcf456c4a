// One palette for the whole game: warm pastels with a deep plum outline.
// Every generator takes its colours from here so the art reads as one set.
#pragma once
#include <cstdint>

namespace assetgen {

struct Rgb {
  double r, g, b;
};

constexpr Rgb Hex(std::uint32_t v) {
  return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0};
}

namespace pal {
constexpr Rgb outline = Hex(0x5a3550);  // soft plum outline used everywhere
constexpr Rgb outlineSoft = Hex(0x8a5a78);
constexpr Rgb white = Hex(0xffffff);
constexpr Rgb cream = Hex(0xfff4e6);
constexpr Rgb pink = Hex(0xff8fb8);
constexpr Rgb pinkDeep = Hex(0xe8578f);
constexpr Rgb pinkPale = Hex(0xffd6e5);
constexpr Rgb mint = Hex(0x7fdcc0);
constexpr Rgb mintDeep = Hex(0x3fb597);
constexpr Rgb sky = Hex(0x8fd3ff);
constexpr Rgb skyDeep = Hex(0x4a9fe0);
constexpr Rgb lilac = Hex(0xc7a6ff);
constexpr Rgb lilacDeep = Hex(0x9370db);
constexpr Rgb lemon = Hex(0xffe27a);
constexpr Rgb gold = Hex(0xf5b935);
constexpr Rgb peach = Hex(0xffb38a);
constexpr Rgb coral = Hex(0xff6f61);
constexpr Rgb wood = Hex(0xc98b5a);
constexpr Rgb woodDeep = Hex(0x9a623a);
constexpr Rgb grey = Hex(0xb9b4c7);
constexpr Rgb greyDeep = Hex(0x7d7690);
constexpr Rgb night = Hex(0x2e2450);  // Halloween sky
constexpr Rgb pumpkin = Hex(0xff8a2a);
constexpr Rgb pine = Hex(0x2f9e6b);  // Christmas green
constexpr Rgb santaRed = Hex(0xe23b4a);
}  // namespace pal

/// Lighter (t > 0) or darker (t < 0) shade of c, t in [-1, 1]; used for two-tone shading.
constexpr Rgb Shade(Rgb c, double t) {
  if (t >= 0) return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t};
  return {c.r * (1 + t), c.g * (1 + t), c.b * (1 + t)};
}

}  // namespace assetgen
