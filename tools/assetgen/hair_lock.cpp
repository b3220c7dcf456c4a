// Hair locks are built from simple parts (clumps, round curls, braid
// segments) that are first stroked thick in the outline colour and then
// filled, so overlapping parts read as one outlined lock. Every lock of the
// same style has the same shape in all twelve colours: the dye changes only
// the colour, never the silhouette (the game swaps pictures when dyeing).
#include "hair_lock.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "draw_kit.h"

namespace assetgen {

namespace {

using kit::PathFn;
using kit::Pt;

constexpr double kOutline = 3.0;  // px at 50 ppu, so 6 screen pixels
constexpr double kMargin = kOutline + 1.5;
constexpr double kTopOverhang = 12.0;  // parts start above the picture so the top edge has no outline

struct Circle {
  double x, y, r;
};

double Luma(Rgb c) {
  return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
}

// A tapering clump of hair from a flat top (y0, centre cx0, half width hw0) to a tip.
PathFn Clump(double cx0, double y0, double hw0, double tipX, double tipY, double bulge = 0.6) {
  return [=](cairo_t* cr) {
    const double len = tipY - y0;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx0 - hw0, y0);
    cairo_curve_to(cr, cx0 - hw0, y0 + len * bulge, tipX - hw0 * 0.55, tipY - len * 0.18, tipX, tipY);
    cairo_curve_to(cr, tipX + hw0 * 0.55, tipY - len * 0.22, cx0 + hw0, y0 + len * bulge, cx0 + hw0, y0);
    cairo_close_path(cr);
  };
}

PathFn CirclePath(Circle c) {
  return [=](cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, c.x, c.y, c.r, 0, 2 * M_PI);
    cairo_close_path(cr);
  };
}

PathFn RotatedEllipse(double cx, double cy, double rx, double ry, double angle) {
  return [=](cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
  };
}

// From a rounded top at the scalp (its apex is the pivot) down to a neck of half width narrowTo.
PathFn RootBlock(double w, double bottom, double narrowTo) {
  return [=](cairo_t* cr) {
    const double l = kMargin, r = w - kMargin, c = w / 2, top = kMargin, cap = w * 0.18;
    const double side = std::max(bottom * 0.55, top + cap);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, l, top + cap);
    cairo_curve_to(cr, l, top + cap * 0.35, c - (c - l) * 0.55, top, c, top);
    cairo_curve_to(cr, c + (r - c) * 0.55, top, r, top + cap * 0.35, r, top + cap);
    cairo_curve_to(cr, r, side, c + narrowTo, bottom * 0.6 + top * 0.4, c + narrowTo, bottom);
    cairo_line_to(cr, c - narrowTo, bottom);
    cairo_curve_to(cr, c - narrowTo, bottom * 0.6 + top * 0.4, l, side, l, top + cap);
    cairo_close_path(cr);
  };
}

// The union of several parts as a mask, so shading and strands can be laid over the whole lock
// without seams where the parts overlap.
class UnionMask {
 public:
  UnionMask(cairo_t* cr, const std::vector<PathFn>& parts) : _cr(cr) {
    cairo_push_group(cr);
    for (const auto& p : parts) kit::Fill(cr, p, pal::white);
    _mask = cairo_pop_group(cr);
  }
  ~UnionMask() { cairo_pattern_destroy(_mask); }
  UnionMask(const UnionMask&) = delete;
  UnionMask& operator=(const UnionMask&) = delete;
  // Runs draw on a layer that is then shown only inside the union.
  template <typename F>
  void Within(F&& draw) const {
    cairo_push_group(_cr);
    draw();
    cairo_pop_group_to_source(_cr);
    cairo_mask(_cr, _mask);
  }

 private:
  cairo_t* _cr;
  cairo_pattern_t* _mask;
};

// Base colour over the union with a shadow crescent on the (dx, dy) side.
void ShadeUnion(cairo_t* cr, const UnionMask& mask, const std::vector<PathFn>& parts, const HairTones& t,
                double dx, double dy) {
  mask.Within([&] {
    kit::SetRgb(cr, t.shadow);
    cairo_paint(cr);
    cairo_translate(cr, -dx, -dy);
    for (const auto& p : parts) kit::Fill(cr, p, t.base);
  });
}

void OutlineAll(cairo_t* cr, const std::vector<PathFn>& parts) {
  for (const auto& p : parts) kit::Stroke(cr, p, kOutline * 2, pal::outline);
}

// Shadow crescent inside path: everything not covered by the path moved by (-dx, -dy) turns shadow.
void Crescent(cairo_t* cr, const PathFn& path, double dx, double dy, Rgb base, Rgb shadow) {
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  cairo_clip(cr);
  kit::SetRgb(cr, shadow);
  cairo_paint(cr);
  cairo_translate(cr, -dx, -dy);
  kit::Fill(cr, path, base);
  cairo_restore(cr);
}

void Spiral(cairo_t* cr, Circle c, double turns, double phase, Rgb color, double width) {
  cairo_new_path(cr);
  const int steps = 28;
  for (int i = 0; i <= steps; ++i) {
    double t = static_cast<double>(i) / steps;
    double a = phase + t * turns * 2 * M_PI;
    double r = c.r * (0.68 - 0.5 * t);
    double x = c.x + r * std::cos(a), y = c.y + r * std::sin(a) * 0.9;
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_save(cr);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  kit::SetRgb(cr, color, 0.9);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A strand line from a to b bowing sideways by bow pixels.
void StrandLine(cairo_t* cr, Pt a, Pt b, double bow, Rgb color, double width, double alpha = 0.85) {
  cairo_new_path(cr);
  cairo_move_to(cr, a.x, a.y);
  cairo_curve_to(cr, a.x + bow, a.y + (b.y - a.y) * 0.35, b.x + bow, a.y + (b.y - a.y) * 0.7, b.x, b.y);
  cairo_save(cr);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  kit::SetRgb(cr, color, alpha);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Anime-style shine: a thin tapered streak, white, clipped to the lock.
void Shine(cairo_t* cr, const PathFn& clip, double x, double y0, double y1, double w, double alpha) {
  cairo_save(cr);
  cairo_new_path(cr);
  clip(cr);
  cairo_clip(cr);
  PathFn streak = Clump(x, y0, w / 2, x - w * 0.3, y1, 0.35);
  kit::Fill(cr, streak, pal::white, alpha * 0.75);
  cairo_restore(cr);
}

void DrawStraight(cairo_t* cr, int w, int h, HairLength l, const HairTones& t) {
  const double W = w, H = h, end = H - kMargin;
  const double hw = W / 2 - kMargin;
  const bool shortLock = l == HairLength::kShort;
  // A smooth body that splits into two tips, the left one longer; the tips flick outwards.
  PathFn body = RootBlock(W, H * 0.58, hw * 0.8);
  PathFn tipL = Clump(W * 0.36, H * 0.34, hw * 0.56, W * 0.24, end, 0.5);
  PathFn tipR = Clump(W * 0.64, H * 0.34, hw * 0.56, W * 0.8, H * (shortLock ? 0.84 : 0.86), 0.5);
  std::vector<PathFn> parts = {body, tipL, tipR};
  OutlineAll(cr, parts);
  UnionMask mask(cr, parts);
  ShadeUnion(cr, mask, parts, t, W * 0.2, 0);
  mask.Within([&] {
    StrandLine(cr, {W * 0.3, H * 0.22}, {W * 0.27, end - 12}, -2, t.strand, 1.4, 0.6);
    StrandLine(cr, {W * 0.56, H * 0.3}, {W * 0.54, H * 0.66}, 0, t.strand, 1.3, 0.5);
    StrandLine(cr, {W * 0.74, H * 0.2}, {W * 0.78, H * 0.76}, 2, t.strand, 1.4, 0.6);
    Shine(cr, body, W * 0.36, H * (shortLock ? 0.16 : 0.12), H * (shortLock ? 0.44 : 0.32), W * 0.08, 0.45);
  });
}

// Curls are round parts: big curls in one zig-zag column, small curls in tapering rows.
std::vector<Circle> BigCurls(int w, int h, HairLength l) {
  // Ringlets: a zig-zag column of big overlapping loops under a pair of loops at the root.
  const double W = w, H = h, hw = W / 2 - kMargin;
  const double r0 = hw * (l == HairLength::kShort ? 0.56 : 0.62);
  std::vector<Circle> cs;
  cs.push_back({W / 2 - hw + r0, r0 * 0.55, r0});
  cs.push_back({W / 2 + hw - r0, r0 * 0.7, r0});
  const int n = l == HairLength::kLong ? 6 : l == HairLength::kMedium ? 4 : 1;
  const double yFirst = r0 * 1.6;
  for (int i = 0; i < n; ++i) {
    double r = r0 * (1.0 - 0.2 * i / std::max(1, n - 1));
    double yLast = H - kMargin - r;
    double y = n == 1 ? yLast : yFirst + (yLast - yFirst) * i / (n - 1);
    double side = (i % 2 == 0) ? 1 : -1;
    cs.push_back({W / 2 + side * (hw - r) * 0.55, y, r});
  }
  return cs;
}

std::vector<Circle> SmallCurls(int w, int h, HairLength l) {
  const double W = w, H = h, hw = W / 2 - kMargin;
  const double r = hw * 0.36;
  std::vector<Circle> cs;
  const double yFirst = H * (l == HairLength::kShort ? 0.3 : 0.14), yLast = H - kMargin - r;
  const int rows = std::max(2, static_cast<int>((yLast - yFirst) / (r * 1.25)) + 1);
  for (int i = 0; i < rows; ++i) {
    double t = static_cast<double>(i) / (rows - 1);
    double y = yFirst + (yLast - yFirst) * t;
    double spread = (hw - r) * (1.0 - 0.7 * std::pow(t, 1.6));
    int count = (i == rows - 1) ? 1 : (i % 2 == 0 ? 3 : 2);
    if (spread < r * 0.6) count = std::min(count, 2);
    for (int k = 0; k < count; ++k) {
      double u = count == 1 ? 0.0 : -1.0 + 2.0 * k / (count - 1);
      double off = (i % 2 == 1 && count == 2) ? u * spread * 0.6 : u * spread;
      cs.push_back({W / 2 + off, y, r * (1.0 - 0.12 * t)});
    }
  }
  return cs;
}

void DrawCurls(cairo_t* cr, int w, int h, HairLength l, const HairTones& t, bool big) {
  const double W = w;
  std::vector<Circle> cs = big ? BigCurls(w, h, l) : SmallCurls(w, h, l);
  const double blockBottom = cs[0].y;
  PathFn block = RootBlock(W, blockBottom, W / 2 - kMargin - 2);
  std::vector<PathFn> parts = {block};
  for (const Circle& c : cs) parts.push_back(CirclePath(c));
  OutlineAll(cr, parts);
  UnionMask mask(cr, parts);
  ShadeUnion(cr, mask, parts, t, W * 0.16, 0);
  // bottom curls first, so the upper ones sit in front of them
  for (auto it = cs.rbegin(); it != cs.rend(); ++it) {
    const Circle& c = *it;
    PathFn p = CirclePath(c);
    kit::Fill(cr, p, t.base);
    Crescent(cr, p, c.r * 0.32, c.r * 0.26, t.base, t.shadow);
    kit::Stroke(cr, p, 1.6, pal::outline, 0.7);
    Spiral(cr, c, big ? 1.15 : 0.8, big ? 3.6 : 3.9, t.deep, big ? 2.2 : 1.8);
  }
  // short strands from the root into the curls, and a shine on the root
  cairo_save(cr);
  cairo_new_path(cr);
  block(cr);
  cairo_clip(cr);
  StrandLine(cr, {W * 0.4, 0}, {W * 0.36, blockBottom}, -2, t.strand, 1.5);
  StrandLine(cr, {W * 0.62, 0}, {W * 0.64, blockBottom}, 2, t.strand, 1.5);
  cairo_restore(cr);
  for (std::size_t i = 0; i < cs.size(); i += big ? 1 : 2) {
    const Circle& c = cs[i];
    kit::Highlight(cr, CirclePath(c), c.x - c.r * 0.42, c.y - c.r * 0.45, c.r * 0.2, c.r * 0.13, 0.5);
  }
}

void DrawRibbonTie(cairo_t* cr, double cx, double y, double hw, Rgb hair) {
  Rgb tie = (hair.r > 0.8 && hair.g < 0.7) ? pal::mintDeep : pal::pinkDeep;
  PathFn band = [=](cairo_t* c) { kit::RoundedRect(c, cx - hw, y - 4, hw * 2, 8, 4); };
  kit::FillOutlined(cr, band, tie, 2.0);
  kit::Fill(
      cr, [=](cairo_t* c) { kit::RoundedRect(c, cx - hw + 3, y - 2.5, hw * 0.8, 2.5, 1.2); }, pal::white,
      0.6);
}

// Braids and twists: a root that narrows into a column of slanted segments, then a tuft.
void DrawPlait(cairo_t* cr, int w, int h, HairLength l, const HairTones& t, bool braid) {
  const double W = w, H = h;
  const double bw = W * (braid ? 0.6 : 0.5);
  const bool shortLock = l == HairLength::kShort;
  const double rootBottom = H * (shortLock ? 0.24 : l == HairLength::kMedium ? 0.2 : 0.15);
  const double tuftH = std::min(H * (shortLock ? 0.16 : 0.2), 34.0);
  const double segTop = rootBottom - 2, segEnd = H - kMargin - tuftH;
  const double step = bw * (shortLock ? 0.32 : braid ? 0.4 : 0.36);
  const int n = std::max(2, static_cast<int>((segEnd - segTop) / step));
  struct Seg {
    double x, y, rx, ry, a;
  };
  std::vector<Seg> segs;
  for (int i = 0; i < n; ++i) {
    double u = static_cast<double>(i) / std::max(1, n - 1);
    double y = segTop + step * 0.5 + (segEnd - segTop - step) * u;
    double sc = 1.0 - 0.22 * u;
    if (braid) {
      double side = (i % 2 == 0) ? -1 : 1;
      segs.push_back({W / 2 + side * bw * 0.15 * sc, y, bw * 0.38 * sc, step * 1.05, -side * 0.75});
    } else {
      segs.push_back({W / 2, y, bw * 0.55 * sc, step * 0.62, -0.7});
    }
  }
  const double endHw = bw * 0.5 * 0.78;
  PathFn root = RootBlock(W, rootBottom + step * 0.4, bw * 0.5);
  PathFn tuft =
      Clump(W / 2, segEnd - 4, endHw * (braid ? 0.8 : 0.9), W / 2 + (braid ? 3 : 6), H - kMargin, 0.35);
  std::vector<PathFn> parts = {root, tuft};
  for (const Seg& s : segs) parts.push_back(RotatedEllipse(s.x, s.y, s.rx, s.ry, s.a));
  OutlineAll(cr, parts);
  UnionMask mask(cr, parts);
  ShadeUnion(cr, mask, parts, t, W * 0.14, 0);
  kit::Stroke(cr, tuft, 1.6, pal::outline, 0.7);
  cairo_save(cr);
  cairo_new_path(cr);
  tuft(cr);
  cairo_clip(cr);
  StrandLine(cr, {W / 2 - 2, segEnd}, {W / 2 + 2, H - kMargin - 6}, 2, t.strand, 1.4);
  cairo_restore(cr);
  for (int i = n - 1; i >= 0; --i) {
    const Seg& s = segs[static_cast<std::size_t>(i)];
    PathFn p = RotatedEllipse(s.x, s.y, s.rx, s.ry, s.a);
    Rgb fill = (!braid && i % 2 == 1) ? kit::Mix(t.base, t.shadow, 0.55) : t.base;
    kit::Fill(cr, p, fill);
    Crescent(cr, p, s.rx * 0.3, s.ry * 0.45, fill, t.shadow);
    kit::Stroke(cr, p, 1.7, pal::outline, 0.8);
    cairo_save(cr);
    cairo_new_path(cr);
    p(cr);
    cairo_clip(cr);
    StrandLine(cr, {s.x - s.rx * 0.5, s.y - s.ry * 0.2}, {s.x + s.rx * 0.45, s.y + s.ry * 0.25}, 0, t.strand,
               1.3, 0.7);
    cairo_restore(cr);
    kit::Highlight(cr, p, s.x - s.rx * 0.25, s.y - s.ry * 0.4, s.rx * 0.35, s.ry * 0.16, 0.45);
  }
  // root strands converging into the plait
  cairo_save(cr);
  cairo_new_path(cr);
  root(cr);
  cairo_clip(cr);
  StrandLine(cr, {W * 0.28, 0}, {W / 2 - bw * 0.2, rootBottom + 4}, 3, t.strand, 1.5);
  StrandLine(cr, {W * 0.72, 0}, {W / 2 + bw * 0.2, rootBottom + 4}, -3, t.strand, 1.5);
  cairo_restore(cr);
  Shine(cr, root, W * 0.34, H * 0.02, rootBottom * 0.8, W * 0.08, 0.45);
  if (braid && !shortLock) DrawRibbonTie(cr, W / 2, segEnd - 2, endHw * 0.9, t.base);
}

}  // namespace

HairTones ToneHair(Rgb base) {
  const double y = Luma(base);
  HairTones t;
  t.base = base;
  t.shadow = Shade(base, y < 0.3 ? -0.35 : -0.2);
  t.deep = y < 0.3 ? Shade(base, 0.3) : Shade(base, -0.38);
  t.strand = y < 0.3 ? Shade(base, 0.22) : Shade(base, -0.28);
  t.shine = pal::white;
  return t;
}

LockSize HairLockSize(HairFamily, HairLength l) {
  // One width for every family: reshaping a piece swaps its picture in place, so a lock that frames
  // the face as straight hair must not reach the eyes as curls.
  static const int heights[3] = {260, 180, 104};
  return {100, heights[static_cast<int>(l)]};
}

void DrawHairLock(cairo_t* cr, HairFamily f, HairLength l, Rgb color) {
  const LockSize s = HairLockSize(f, l);
  const HairTones t = ToneHair(color);
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  switch (f) {
    case HairFamily::kBigCurly:
      DrawCurls(cr, s.w, s.h, l, t, true);
      break;
    case HairFamily::kSmallCurly:
      DrawCurls(cr, s.w, s.h, l, t, false);
      break;
    case HairFamily::kStraight:
      DrawStraight(cr, s.w, s.h, l, t);
      break;
    case HairFamily::kBraid:
      DrawPlait(cr, s.w, s.h, l, t, true);
      break;
    case HairFamily::kTwist:
      DrawPlait(cr, s.w, s.h, l, t, false);
      break;
  }
  cairo_restore(cr);
}

}  // namespace assetgen
