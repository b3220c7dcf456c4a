// Every tool is built from a few outlined, two-tone parts: the set's body
// colour carries the grip and casing, the trim colour the metal parts and
// the accent colour caps, labels and buttons.
#include "tool_art.h"

#include <array>
#include <cmath>
#include <vector>

#include "draw_kit.h"
#include "hair_catalog.h"
#include "ui_art.h"

namespace assetgen::tools {

using kit::Mix;
using kit::PathFn;

namespace {

const ToolLook kLooks[kToolSetCount] = {
    {"Sweet Pink", pal::pink, pal::white, Hex(0xd9dce6), 0},
    {"Mint Fresh", pal::mint, pal::sky, Hex(0xe8f4f2), 1},
    {"Royal Gold", pal::cream, pal::gold, pal::gold, 2},
    {"Lilac Dream", pal::lilac, pal::pinkPale, Hex(0xd9dce6), 2},
    {"Ocean Sky", pal::sky, pal::lemon, pal::white, 3},
    {"Candy Pop", pal::coral, pal::lemon, pal::mint, 4},
};

constexpr double kLw = 5;

kit::ShadeStyle Style(double hi = 0.5) {
  kit::ShadeStyle st;
  st.outlineWidth = kLw;
  st.highlightAlpha = hi;
  return st;
}
void Part(cairo_t* cr, const PathFn& p, Rgb c, double hi = 0.5) {
  kit::FillShaded(cr, p, c, Style(hi));
}
PathFn Rect(double x, double y, double w, double h, double r) {
  return [=](cairo_t* c) { kit::RoundedRect(c, x, y, w, h, r); };
}
PathFn Circle(double x, double y, double r) {
  return [=](cairo_t* c) { kit::Ellipse(c, x, y, r, r); };
}
PathFn Poly(std::vector<kit::Pt> pts) {
  return [pts](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_move_to(c, pts[0].x, pts[0].y);
    for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(c, pts[i].x, pts[i].y);
    cairo_close_path(c);
  };
}
// A thick outlined tube along an open path (hoses, cords).
void Tube(cairo_t* cr, const PathFn& p, double w, Rgb c) {
  kit::Stroke(cr, p, w + 2 * kLw, pal::outline);
  kit::Stroke(cr, p, w, c);
  kit::Stroke(cr, p, w * 0.3, Shade(c, 0.35), 0.7);
}

void Motif(cairo_t* cr, int motif, double cx, double cy, double s, Rgb c) {
  switch (motif) {
    case 0:
      kit::Fill(
          cr, [=](cairo_t* k) { kit::Heart(k, cx, cy, s); }, c);
      break;
    case 1:
      kit::Fill(cr, Circle(cx, cy, s * 0.32), c);
      break;
    case 2:
      kit::Fill(
          cr, [=](cairo_t* k) { kit::Star(k, cx, cy, s * 0.5, s * 0.22, 5); }, c);
      break;
    case 3:
      kit::Stroke(cr, Circle(cx, cy, s * 0.36), s * 0.12, c);
      kit::Fill(cr, Circle(cx - s * 0.12, cy - s * 0.12, s * 0.08), c);
      break;
    case 4:
      kit::Stroke(
          cr,
          [=](cairo_t* k) {
            cairo_move_to(k, cx - s * 0.4, cy + s * 0.2);
            cairo_line_to(k, cx + s * 0.4, cy - s * 0.2);
          },
          s * 0.22, c);
      break;
    default:
      for (int i = 0; i < 5; ++i) {
        double a = 2 * M_PI * i / 5;
        kit::Fill(cr, Circle(cx + s * 0.22 * std::cos(a), cy + s * 0.22 * std::sin(a), s * 0.17), c);
      }
      break;
  }
}

// White label with a row of motifs, clipped to its rounded shape.
void Label(cairo_t* cr, double x, double y, double w, double h, const ToolLook& L, Rgb ink) {
  auto lab = Rect(x, y, w, h, std::min(w, h) * 0.25);
  kit::Fill(cr, lab, pal::white, 0.92);
  cairo_save(cr);
  cairo_new_path(cr);
  lab(cr);
  cairo_clip(cr);
  const double s = std::min(w, h) * 0.34;
  for (double yy = y + s * 0.8; yy < y + h; yy += s * 1.3)
    for (double xx = x + s * 0.8 + (static_cast<int>((yy - y) / (s * 1.3)) % 2) * s * 0.6; xx < x + w;
         xx += s * 1.3)
      Motif(cr, L.motif, xx, yy, s * 0.8, Mix(ink, pal::white, 0.35));
  cairo_restore(cr);
  kit::Stroke(cr, lab, 3.5, Shade(ink, -0.2));
}

void Shampoo(cairo_t* cr, const ToolLook& L) {
  Tube(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 110, 40);
        cairo_line_to(c, 176, 40);
        cairo_line_to(c, 182, 56);
      },
      16, L.trim);
  Part(cr, Rect(98, 34, 24, 44, 6), L.trim);
  Part(cr, Rect(68, 70, 84, 34, 10), L.accent);
  Part(cr, Rect(84, 98, 52, 30, 6), Shade(L.body, -0.1));
  Part(cr, Rect(30, 120, 160, 200, 52), L.body);
  Label(cr, 52, 178, 116, 96, L, L.body);
  for (auto [x, y, r] : std::vector<std::array<double, 3>>{{70, 150, 11}, {92, 140, 7}, {152, 300, 9}}) {
    kit::Stroke(cr, Circle(x, y, r), 3, pal::white, 0.9);
  }
}

void Shower(cairo_t* cr, const ToolLook& L) {
  Tube(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 120, 290);
        cairo_curve_to(c, 122, 330, 200, 334, 208, 300);
        cairo_curve_to(c, 216, 262, 160, 256, 178, 222);
      },
      16, L.trim);
  Part(cr, Rect(96, 118, 48, 186, 22), L.body);
  Part(cr, Rect(90, 282, 60, 40, 12), L.trim);
  Part(
      cr, [](cairo_t* c) { kit::Ellipse(c, 120, 84, 92, 70); }, L.body);
  auto face = [](cairo_t* c) { kit::Ellipse(c, 120, 84, 68, 50); };
  kit::FillOutlined(cr, face, L.accent, 4);
  for (int r = 0; r < 4; ++r)
    for (int i = -3; i <= 3; ++i) {
      double x = 120 + i * 16 + (r % 2) * 8, y = 56 + r * 18;
      double dx = (x - 120) / 64, dy = (y - 84) / 46;
      if (dx * dx + dy * dy < 0.8) kit::Fill(cr, Circle(x, y, 4.2), Shade(L.body, -0.35));
    }
}

void Towel(cairo_t* cr, const ToolLook& L) {
  auto towel = [&](double x, double y, double w, double h, Rgb c) {
    Part(cr, Rect(x, y, w, h, h * 0.32), c, 0.35);
    kit::Fill(cr, Rect(x + w * 0.62, y + 4, w * 0.1, h - 8, 2), L.accent, 0.9);
    kit::Fill(cr, Rect(x + w * 0.76, y + 4, w * 0.04, h - 8, 2), L.accent, 0.9);
    kit::Stroke(
        cr,
        [=](cairo_t* k) {
          cairo_move_to(k, x + h * 0.45, y + h * 0.2);
          cairo_curve_to(k, x + h * 0.15, y + h * 0.35, x + h * 0.15, y + h * 0.65, x + h * 0.45,
                         y + h * 0.8);
        },
        4, Shade(c, -0.3));
    kit::Stroke(cr, Rect(x, y, w, h, h * 0.32), kLw);
  };
  towel(16, 150, 228, 84, L.body);
  towel(30, 70, 200, 84, Mix(L.body, pal::white, 0.35));
  Motif(cr, L.motif, 96, 112, 30, L.body);
}

void Dryer(cairo_t* cr, const ToolLook& L) {
  Tube(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 150, 290);
        cairo_curve_to(c, 150, 316, 60, 310, 52, 280);
        cairo_curve_to(c, 44, 250, 80, 236, 70, 208);
      },
      10, L.trim);
  Part(cr, Poly({{178, 140}, {214, 140}, {196, 296}, {150, 296}}), L.body);
  Part(cr, Rect(170, 176, 26, 44, 12), L.accent);
  Part(cr, Poly({{18, 66}, {86, 52}, {86, 138}, {18, 124}}), L.trim);
  Part(cr, Rect(64, 34, 200, 122, 58), L.body);
  Part(cr, Circle(252, 95, 52), L.accent);
  for (int i = -2; i <= 2; ++i)
    kit::Stroke(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, 236, 95 + i * 14);
          cairo_line_to(c, 268, 95 + i * 14);
        },
        4, Shade(L.accent, -0.35));
  Motif(cr, L.motif, 150, 96, 36, pal::white);
}

void Comb(cairo_t* cr, const ToolLook& L) {
  for (double y = 26; y < 214; y += 17) Part(cr, Rect(24, y, 62, 10, 5), L.body, 0.0);
  Part(cr, Poly({{78, 14}, {112, 14}, {112, 316}, {40, 316}, {40, 230}, {78, 214}}), L.body);
  Motif(cr, L.motif, 84, 272, 30, pal::white);
}

void Scissors(cairo_t* cr, const ToolLook& L) {
  Part(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 84, 192);
        cairo_curve_to(c, 76, 120, 80, 52, 96, 12);
        cairo_curve_to(c, 106, 60, 114, 120, 114, 184);
        cairo_close_path(c);
      },
      L.trim, 0.7);
  Part(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 116, 192);
        cairo_curve_to(c, 124, 120, 120, 52, 104, 12);
        cairo_curve_to(c, 94, 60, 86, 120, 86, 184);
        cairo_close_path(c);
      },
      Shade(L.trim, -0.08), 0.5);
  for (int side : {-1, 1}) {
    double cx = 100 + side * 48, cy = 272;
    Tube(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, 100, 186);
          cairo_line_to(c, cx - side * 10, cy - 36);
        },
        20, L.body);
    kit::Stroke(cr, Circle(cx, cy, 38), 20 + 2 * kLw, pal::outline);
    kit::Stroke(cr, Circle(cx, cy, 38), 20, L.body);
    kit::Stroke(
        cr, [=](cairo_t* c) { cairo_arc(c, cx, cy, 38, M_PI * 1.1, M_PI * 1.6); }, 6, pal::white, 0.6);
  }
  Part(cr, Circle(100, 190, 15), L.accent);
}

void Growth(cairo_t* cr, const ToolLook& L) {
  Part(cr, Poly({{44, 104}, {62, 104}, {56, 160}, {40, 154}}), L.trim);
  Part(cr, Rect(16, 66, 46, 22, 8), L.trim);
  Part(cr, Rect(50, 56, 84, 54, 16), L.accent);
  Part(cr, Rect(66, 104, 40, 30, 6), Shade(L.body, -0.1));
  Part(cr, Rect(34, 128, 104, 190, 34), L.body);
  Label(cr, 48, 176, 76, 100, L, L.body);
  // Green sprout: the hair-growth sign.
  kit::Stroke(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 86, 262);
        cairo_curve_to(c, 86, 240, 88, 226, 86, 208);
      },
      6, pal::pine);
  for (int side : {-1, 1}) {
    Part(
        cr,
        [=](cairo_t* c) {
          cairo_save(c);
          cairo_translate(c, 86, 214);
          cairo_rotate(c, side * 0.7);
          kit::Ellipse(c, side * 0, -20, 12, 22);
          cairo_restore(c);
        },
        Mix(pal::mintDeep, pal::pine, 0.3), 0.3);
  }
}

void Curler(cairo_t* cr, const ToolLook& L, bool big) {
  const double bw = big ? 58 : 30, cx = big ? 76 : 66;
  Tube(
      cr,
      [=](cairo_t* c) {
        cairo_move_to(c, cx, 318);
        cairo_curve_to(c, cx + 6, 334, cx + 50, 330, cx + 56, 310);
      },
      9, L.trim);
  if (big) {
    Part(cr, Rect(cx - bw / 2, 34, bw, 170, bw * 0.45), L.trim, 0.7);
    Part(cr,
         Poly({{cx + 26, 54}, {cx + 44, 54}, {cx + 44, 196}, {cx + 70, 214}, {cx + 62, 226}, {cx + 26, 204}}),
         L.body, 0.3);
  } else {
    Part(cr, Poly({{cx - 16, 206}, {cx - 9, 40}, {cx + 9, 40}, {cx + 16, 206}}), L.trim, 0.7);
  }
  Part(cr, Rect(cx - bw * 0.42 - 6, 14, bw * 0.84 + 12, 34, 16), L.accent);
  Part(cr, Rect(cx - 30, 196, 60, 20, 8), L.accent);
  Part(cr, Rect(cx - 26, 210, 52, 112, 22), L.body);
  Motif(cr, L.motif, cx, 262, 26, pal::white);
}

void Straightener(cairo_t* cr, const ToolLook& L) {
  Tube(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 90, 318);
        cairo_curve_to(c, 92, 334, 150, 332, 158, 306);
      },
      9, L.trim);
  for (int side : {-1, 1}) {
    cairo_save(cr);
    cairo_translate(cr, 90, 306);
    cairo_rotate(cr, side * 0.06);
    Part(cr, Rect(side < 0 ? -50 : 4, -290, 46, 300, 20), side < 0 ? L.body : Shade(L.body, 0.08));
    kit::FillOutlined(cr, Rect(side < 0 ? -14 : 4, -276, 12, 150, 4), L.trim, 4);
    Motif(cr, L.motif, side < 0 ? -27 : 27, -70, 24, pal::white);
    cairo_restore(cr);
  }
  Part(cr, Circle(90, 300, 20), L.accent);
}

// A toothed wheel, the machine's visible drive.
PathFn Gear(double cx, double cy, double r, int teeth) {
  return [=](cairo_t* c) {
    cairo_new_sub_path(c);
    for (int i = 0; i < teeth * 4; ++i) {
      const double a = 2 * M_PI * i / (teeth * 4), rr = (i % 4 < 2) ? r : r * 0.78;
      if (i == 0)
        cairo_move_to(c, cx + rr * std::cos(a), cy + rr * std::sin(a));
      else
        cairo_line_to(c, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(c);
  };
}

// Braiding machines: a pistol grip with a cord and trigger under a housing whose window shows the drive
// gear; the braider carries three hooked prongs with a little plait between them, the twister two
// clamps spinning round a rope twist.
void Braider(cairo_t* cr, const ToolLook& L, bool second) {
  Tube(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 104, 318);
        cairo_curve_to(c, 106, 334, 160, 332, 168, 306);
      },
      9, L.trim);
  // grip with ridges and a trigger
  Part(cr, Rect(78, 196, 52, 126, 22), L.body);
  for (int i = 0; i < 3; ++i) kit::Stroke(cr, Rect(88, 250 + i * 18, 32, 6, 3), 3, Shade(L.body, -0.3), 0.8);
  Part(cr, Rect(60, 206, 24, 40, 10), L.accent);
  // housing
  const PathFn housing = Poly({{26, 110}, {184, 110}, {170, 206}, {40, 206}});
  kit::FillShaded(cr, housing, L.body, Style(0.45));
  Part(cr, Rect(58, 128, 94, 62, 24), Shade(L.body, -0.35), 0.0);
  cairo_save(cr);
  cairo_new_path(cr);
  kit::RoundedRect(cr, 58, 128, 94, 62, 24);
  cairo_clip(cr);
  Part(cr, Gear(88, 168, 30, 8), L.trim, 0.5);
  Part(cr, Gear(132, 150, 22, 6), L.accent, 0.5);
  kit::Fill(cr, Circle(88, 168, 8), pal::outline);
  cairo_restore(cr);
  kit::Stroke(cr, Rect(58, 128, 94, 62, 24), kLw);
  Motif(cr, L.motif, 105, 296, 18, pal::white);
  if (!second) {
    for (int i = 0; i < 3; ++i) {
      const double x = 62 + i * 43;
      Tube(
          cr,
          [=](cairo_t* c) {
            cairo_move_to(c, x, 110);
            cairo_line_to(c, x, 34);
            cairo_arc_negative(c, x + 9, 34, 9, M_PI, 0);
          },
          8, L.trim);
    }
    // a little plait woven between the prongs
    for (int k = 0; k < 4; ++k) {
      const double y = 92 - k * 15, side = k % 2 ? 1 : -1;
      const PathFn seg = [=](cairo_t* c) {
        cairo_save(c);
        cairo_translate(c, 105 + side * 6, y);
        cairo_rotate(c, side * 0.7);
        kit::Ellipse(c, 0, 0, 15, 8);
        cairo_restore(c);
      };
      kit::FillShaded(cr, seg, Hex(0xa8602f), Style(0.3));
    }
  } else {
    // two spinning clamps round a rope twist
    for (int side : {-1, 1}) {
      const double x = 105 + side * 52;
      Tube(
          cr,
          [=](cairo_t* c) {
            cairo_move_to(c, x, 110);
            cairo_line_to(c, x, 60);
          },
          10, L.trim);
      Part(cr, Rect(x - 22, 30, 44, 34, 14), L.accent);
      kit::Stroke(cr, Rect(x - 10, 40, 20, 14, 6), 3, Shade(L.accent, -0.35));
    }
    for (int k = 0; k < 4; ++k) {
      const PathFn seg = [=](cairo_t* c) {
        cairo_save(c);
        cairo_translate(c, 105, 100 - k * 17);
        cairo_rotate(c, -0.6);
        kit::Ellipse(c, 0, 0, 14, 8);
        cairo_restore(c);
      };
      kit::FillShaded(cr, seg, k % 2 ? Hex(0x8a4a28) : Hex(0xa8602f), Style(0.3));
    }
    // spin arrows
    for (int side : {-1, 1})
      kit::Stroke(
          cr,
          [=](cairo_t* c) {
            cairo_arc(c, 105 + side * 52, 47, 36, side < 0 ? M_PI * 1.1 : M_PI * 1.6,
                      side < 0 ? M_PI * 1.4 : M_PI * 1.9);
          },
          5, pal::white, 0.9);
  }
}

}  // namespace

const ToolLook& LookOf(int setId) {
  return kLooks[((setId % kToolSetCount) + kToolSetCount) % kToolSetCount];
}

std::string ToolName(Tool t, int n) {
  static const char* const kNames[kToolCount] = {
      "shampoo_",    "showerHead_",  "wiper_",       "hairdryer_", "comb_",        "scissors_",
      "itemMoctoc_", "mayUonTocTo_", "mayUonTocBe_", "mayEpToc_",  "mayBenToc01_", "mayBenToc02_"};
  return kNames[static_cast<int>(t)] + std::to_string(n);
}

void ToolSize(Tool t, int* w, int* h) {
  static const int kSize[kToolCount][2] = {{220, 330}, {240, 340}, {260, 244}, {300, 306},
                                           {130, 326}, {200, 330}, {170, 326}, {160, 340},
                                           {140, 340}, {180, 340}, {210, 330}, {210, 330}};
  *w = kSize[static_cast<int>(t)][0];
  *h = kSize[static_cast<int>(t)][1];
}

void DrawTool(cairo_t* cr, Tool t, const ToolLook& look) {
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  switch (t) {
    case Tool::Shampoo:
      Shampoo(cr, look);
      break;
    case Tool::Shower:
      Shower(cr, look);
      break;
    case Tool::Towel:
      Towel(cr, look);
      break;
    case Tool::Dryer:
      Dryer(cr, look);
      break;
    case Tool::Comb:
      Comb(cr, look);
      break;
    case Tool::Scissors:
      Scissors(cr, look);
      break;
    case Tool::Growth:
      Growth(cr, look);
      break;
    case Tool::CurlBig:
      Curler(cr, look, true);
      break;
    case Tool::CurlSmall:
      Curler(cr, look, false);
      break;
    case Tool::Straightener:
      Straightener(cr, look);
      break;
    case Tool::Braider1:
      Braider(cr, look, false);
      break;
    case Tool::Braider2:
      Braider(cr, look, true);
      break;
  }
  cairo_restore(cr);
}

// The sprays take the hair art's own dye table, so a can always matches the colour it dyes.
Rgb SprayColour(int k) {
  return kHairDyes[((k % 12) + 12) % 12].rgb;
}

void DrawSpray(cairo_t* cr, int k, const ToolLook& L) {
  const Rgb c = SprayColour(k);
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  Part(cr, Rect(60, 10, 30, 26, 6), L.trim);
  Part(cr, Rect(36, 26, 78, 74, 22), L.accent);
  kit::Fill(cr, Circle(86, 24, 5), pal::outline);
  Part(cr, Rect(28, 94, 94, 20, 8), L.trim);
  Part(cr, Rect(20, 108, 110, 204, 26), c);
  Label(cr, 30, 170, 90, 84, L, L.body);
  kit::FillOutlined(
      cr,
      [](cairo_t* q) {
        cairo_move_to(q, 75, 188);
        cairo_curve_to(q, 96, 214, 92, 238, 75, 238);
        cairo_curve_to(q, 58, 238, 54, 214, 75, 188);
        cairo_close_path(q);
      },
      c, 4);
  cairo_restore(cr);
}

void DrawShadow(cairo_t* cr, double w, double h) {
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  cairo_scale(cr, w / 2, h / 2);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, pal::outline.r, pal::outline.g, pal::outline.b, 0.42);
  cairo_pattern_add_color_stop_rgba(p, 0.6, pal::outline.r, pal::outline.g, pal::outline.b, 0.3);
  cairo_pattern_add_color_stop_rgba(p, 1, pal::outline.r, pal::outline.g, pal::outline.b, 0.0);
  cairo_set_source(cr, p);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

}  // namespace assetgen::tools
