// Hair locks of the five shape families. Every lock starts in a rounded root
// cap (wide enough to meet its neighbours on the scalp, so no skull shows
// between pieces) and flows into clumps, ringlets or a plait that stay well
// inside the canvas. Every lock of a style has the same shape in all twelve
// colours: the dye changes only the colour (the game swaps pictures when
// dyeing), and all families share one width so reshaping swaps in place.
#include "hair_lock.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "hair_strands.h"

namespace assetgen {

namespace {

using hair::Band;
using hair::Clump;
using hair::Curve;
using hair::Part;
using hair::Profile;
using hair::RootCap;
using hair::Tones;
using kit::PathFn;
using kit::Pt;

// Room left free at every edge: the outline plus a pixel, so no drawing touches the canvas edge.
constexpr double kMargin = hair::kOutline + 2.0;

struct Frame {
  double W, H;
  HairLength l;
  double bottom() const { return H - kMargin; }
  double cx() const { return W / 2; }
  bool shortLock() const { return l == HairLength::kShort; }
};

Curve Straightish(Pt a, Pt b, double sway) {
  // an S: out one way in the first third, back the other way in the last third
  const double dy = b.y - a.y;
  return {a, {a.x + sway, a.y + dy * 0.34}, {b.x - sway * 0.8, a.y + dy * 0.68}, b};
}

Part CapPart(const Frame& f, const Tones& t, double bottom, double neck) {
  const double hw = f.W / 2 - kMargin;
  Part cap{RootCap(f.cx(), kMargin, hw, bottom, neck), t, Straightish({f.cx(), kMargin}, {f.cx(), bottom}, 0),
           std::min(hw, neck * 1.6) * 0.8, 5};
  return cap;
}

// Straight hair: overlapping tapered clumps in an S, tips flicking outwards; the back ones darker.
std::vector<Part> StraightParts(const Frame& f, const Tones& t) {
  const double H = f.H, end = f.bottom(), top = kMargin + 10;
  const bool s = f.shortLock();
  const Tones back = hair::Behind(t, 0.1);
  struct C {
    double x0, x1, len, w0, sway;
    bool back;
  };
  const std::vector<C> clumps = {
      {36, 26, s ? 0.86 : 0.94, 17, -7, true},
      {64, 76, s ? 0.82 : 0.9, 17, 7, true},
      {25, 17, s ? 0.92 : 0.97, 16, -8, false},
      {75, 84, s ? 0.9 : 0.95, 16, 8, false},
      {50, 46, 1.0, 19, 9, false},
  };
  std::vector<Part> parts = {CapPart(f, t, std::min(H * 0.3, 52.0), f.W / 2 - kMargin - 4)};
  for (const C& c : clumps) {
    const Pt a{c.x0, top}, b{c.x1, top + (end - top) * c.len};
    const Curve curve = Straightish(a, b, c.sway * (s ? 1.4 : 1.0));
    parts.push_back(
        {Clump(curve, {c.w0, s ? 0.5 : 0.62, 0.1}), c.back ? back : t, curve, c.w0 * 0.55, 3, !c.back});
  }
  return parts;
}

// A ringlet: a dark core seen through the coils, the back halves of the coils, then the front bands,
// upper ones in front, with a hooked tip.
void Ringlet(std::vector<Part>& parts, double cx, double y0, double y1, double r, const Tones& t,
             double tilt) {
  const Tones back = hair::Behind(t, 0.14);
  const double pitch = r * 1.15;
  // room at the end for the hooked tip and its outline
  const double run = y1 - y0 - r * 1.1;
  const int n = std::max(1, static_cast<int>(std::round(run / pitch)));
  const double step = run / n;
  auto rad = [&](int i) { return r * (1.0 - 0.28 * i / std::max(1, n)); };
  auto xat = [&](double y) { return cx + tilt * (y - y0) / std::max(1.0, y1 - y0); };
  const Curve core = Straightish({xat(y0), y0}, {xat(y1), y1 - r * 0.3}, 0);
  parts.push_back(
      {Clump(core, {r * 0.75, 1.3, 0.1, r * 0.3}), hair::Behind(t, 0.1), core, r * 0.3, 1, false});
  std::vector<Part> fronts;
  for (int i = 0; i < n; ++i) {
    const double y = y0 + r * 0.3 + step * i, rr = rad(i), x = xat(y);
    const Pt l{x - rr, y + step * 0.05}, rt{x + rr, y + step * 0.5};
    const Pt l2{x - rad(i + 1), y + step * 1.05};
    // back half: from the right side up behind to the left, darker
    const PathFn backHalf = Band(rt, l2, -step * 0.25, step * 0.7);
    parts.push_back({backHalf, back, {rt, rt, l2, l2}, step * 0.18, 2, false});
    const PathFn front = Band(l, rt, -step * 0.3, step * 1.0);
    fronts.push_back({front,
                      t,
                      {l, {l.x + rr * 0.6, l.y + step * 0.4}, {rt.x - rr * 0.5, rt.y + step * 0.1}, rt},
                      step * 0.22,
                      3,
                      true});
  }
  // the tip: the last coil closes into a small hook
  const double ty = y0 + r * 0.3 + step * n, tr = rad(n), tx = xat(ty);
  const Curve hook{{tx - tr, ty},
                   {tx - tr * 0.6, ty + step * 0.7},
                   {tx + tr * 0.6, ty + step * 0.5},
                   {tx + tr * 0.35, std::min(y1, ty + step * 0.15)}};
  parts.push_back({Clump(hook, {step * 0.36, 0.9, 0.15}), t, hook, step * 0.12, 2, false});
  for (auto it = fronts.rbegin(); it != fronts.rend(); ++it) parts.push_back(*it);
}

std::vector<Part> BigCurlParts(const Frame& f, const Tones& t) {
  const double end = f.bottom();
  std::vector<Part> parts;
  if (f.shortLock()) {
    parts.push_back(CapPart(f, t, 58, 40));
    Ringlet(parts, 64, 34, end, 19, hair::Behind(t, 0.06), 0);
    Ringlet(parts, 36, 30, end - 4, 21, t, -2);
    return parts;
  }
  const double capBottom = f.l == HairLength::kLong ? 70 : 62;
  parts.push_back(CapPart(f, t, capBottom, 40));
  Ringlet(parts, 66, 40, end - f.H * 0.06, 19, hair::Behind(t, 0.06), 3);
  Ringlet(parts, 36, 36, end, 22, t, -3);
  return parts;
}

// Small curls: a bumpy cloud at the root and three narrow, tightly coiled ringlets of different lengths.
std::vector<Part> SmallCurlParts(const Frame& f, const Tones& t) {
  const double end = f.bottom(), W = f.W;
  const bool s = f.shortLock();
  std::vector<Part> parts;
  const double cloudBottom = s ? 56 : 66, hw = W / 2 - kMargin - 3;
  const PathFn cloud = [=](cairo_t* cr) {
    cairo_new_sub_path(cr);
    std::vector<Pt> pts;
    const int lobes = 9;
    for (int i = 0; i <= lobes * 4; ++i) {
      const double a = M_PI * (1 + static_cast<double>(i) / (lobes * 4));  // left, over the top, to the right
      const double bump = (i % 4 == 2) ? 3.6 : 0;
      pts.push_back(
          {W / 2 + (hw + bump) * std::cos(a),
           kMargin + 3 + (cloudBottom - kMargin - 3) * 0.5 * (1 + std::sin(a)) + bump * std::sin(a)});
    }
    pts.push_back({W / 2 + hw * 0.6, cloudBottom});
    pts.push_back({W / 2 - hw * 0.6, cloudBottom});
    kit::SmoothPath(cr, pts, true, 0.7);
    cairo_close_path(cr);
  };
  parts.push_back({cloud, t, Straightish({W / 2, kMargin}, {W / 2, cloudBottom}, 0), hw * 0.6, 4, true});
  const Tones back = hair::Behind(t, 0.08);
  Ringlet(parts, 50, cloudBottom - 18, end - (s ? 4 : f.H * 0.1), 11, back, 0);
  Ringlet(parts, 27, cloudBottom - 22, end - (s ? 0 : f.H * 0.03), 12, t, -3);
  Ringlet(parts, 73, cloudBottom - 20, end, 12, t, 3);
  return parts;
}

// Braid: strands from the root converge into a plait of chevron segments that alternate sides, each
// tucked under the next, ending in a tuft with a tie.
std::vector<Part> BraidParts(const Frame& f, const Tones& t, std::vector<PathFn>& ties) {
  const double W = f.W, end = f.bottom();
  const bool s = f.shortLock();
  const double capBottom = s ? 50 : 66;
  std::vector<Part> parts = {CapPart(f, t, capBottom, 17)};
  const double tuft = s ? 18 : 28, segTop = capBottom - 12, segEnd = end - tuft;
  const double bw = 19, step = s ? 13 : 15;
  const int n = std::max(2, static_cast<int>((segEnd - segTop) / step));
  const double st = (segEnd - segTop) / n;
  const Tones tucked = hair::Behind(t, 0.08);
  std::vector<Part> segs;
  for (int i = 0; i < n; ++i) {
    const double u = static_cast<double>(i) / std::max(1, n - 1), sc = 1.0 - 0.3 * u;
    const double side = i % 2 ? 1 : -1, y = segTop + st * i;
    const Pt outer{W / 2 + side * bw * sc, y}, inner{W / 2 - side * bw * 0.32 * sc, y + st * 1.9};
    const PathFn seg = Band(outer, inner, side * st * 0.45, st * 1.25);
    segs.push_back({seg, i % 2 ? tucked : t, {outer, outer, inner, inner}, st * 0.32, 3, true});
  }
  const Curve tail = Straightish({W / 2, segEnd - 6}, {W / 2 + 4, end}, 3);
  parts.push_back({Clump(tail, {bw * 0.55, 0.8, 0.3}), t, tail, bw * 0.3, 3, false});
  for (auto it = segs.rbegin(); it != segs.rend(); ++it) parts.push_back(*it);
  if (!s)
    ties.push_back([=](cairo_t* cr) { kit::RoundedRect(cr, W / 2 - bw * 0.5, segEnd - 4, bw, 7, 3.5); });
  return parts;
}

// Twist: two strands wound round each other: slanted segments of two tones, all leaning one way, on a
// gently waving column that opens into two small tufts.
std::vector<Part> TwistParts(const Frame& f, const Tones& t) {
  const double W = f.W, end = f.bottom();
  const bool s = f.shortLock();
  const double capBottom = s ? 50 : 66;
  std::vector<Part> parts = {CapPart(f, t, capBottom, 15)};
  const double tuft = s ? 16 : 24, segTop = capBottom - 12, segEnd = end - tuft;
  const double bw = 16, step = s ? 12 : 14;
  const int n = std::max(2, static_cast<int>((segEnd - segTop) / step));
  const double st = (segEnd - segTop) / n;
  const Tones other = hair::Behind(t, 0.12);
  for (int k : {-1, 1}) {
    const Curve tail = Straightish({W / 2, segEnd - 4}, {W / 2 + k * 9, end}, k * 2);
    parts.push_back({Clump(tail, {bw * 0.36, 0.8, 0.2}), k < 0 ? t : other, tail, bw * 0.15, 2, false});
  }
  std::vector<Part> segs;
  for (int i = 0; i < n; ++i) {
    const double u = static_cast<double>(i) / std::max(1, n - 1), sc = 1.0 - 0.25 * u;
    const double y = segTop + st * i, wave = 3.0 * std::sin(i * 0.9);
    const Pt a{W / 2 - bw * sc + wave, y}, b{W / 2 + bw * sc + wave, y + st * 1.5};
    segs.push_back({Band(a, b, -st * 0.3, st * 1.15), i % 2 ? other : t, {a, a, b, b}, st * 0.3, 3, true});
  }
  for (auto it = segs.rbegin(); it != segs.rend(); ++it) parts.push_back(*it);
  return parts;
}

}  // namespace

LockSize HairLockSize(HairFamily, HairLength l) {
  // One width for every family: reshaping a piece swaps its picture in place, so a lock that frames
  // the face as straight hair must not reach the eyes as curls.
  static const int heights[3] = {260, 180, 104};
  return {100, heights[static_cast<int>(l)]};
}

void DrawHairLock(cairo_t* cr, HairFamily family, HairLength l, Rgb color) {
  const LockSize s = HairLockSize(family, l);
  const Frame f{static_cast<double>(s.w), static_cast<double>(s.h), l};
  const Tones t = hair::ToneOf(color);
  std::vector<PathFn> ties;
  std::vector<Part> parts;
  switch (family) {
    case HairFamily::kBigCurly:
      parts = BigCurlParts(f, t);
      break;
    case HairFamily::kSmallCurly:
      parts = SmallCurlParts(f, t);
      break;
    case HairFamily::kStraight:
      parts = StraightParts(f, t);
      break;
    case HairFamily::kBraid:
      parts = BraidParts(f, t, ties);
      break;
    case HairFamily::kTwist:
      parts = TwistParts(f, t);
      break;
  }
  // the root lies under everything and, once more, over the clumps it feeds, fading into them
  Part over = parts.front();
  over.fade = true;
  over.shine = false;
  parts.push_back(over);
  const double shineY = f.shortLock() ? 20 : 24;
  hair::PaintLock(cr, parts, kMargin, f.bottom(), shineY, f.W);
  const Rgb tie = (color.r > 0.8 && color.g < 0.7) ? pal::mintDeep : pal::pinkDeep;
  for (const PathFn& p : ties) {
    kit::FillOutlined(cr, p, tie, 2.0);
  }
}

void DrawHairSnippet(cairo_t* cr, Rgb color, double length, double angle) {
  const Tones t = hair::ToneOf(color);
  cairo_save(cr);
  cairo_rotate(cr, angle);
  // a few fine tapered strands, fanned a little, like a pinch of cut hair
  const double offs[] = {-3.2, -1.2, 1.0, 3.0};
  const double bends[] = {3.0, -2.0, 2.5, -3.5};
  for (int i = 0; i < 4; ++i) {
    const double L = length * (0.75 + 0.08 * i), y = offs[i];
    const Curve c{{-L / 2, y}, {-L / 6, y + bends[i]}, {L / 6, y - bends[i]}, {L / 2, y + bends[i] * 0.5}};
    const PathFn strand = Clump(c, {1.5, 1.0, 0.2, 0.2});
    kit::Stroke(cr, strand, 2.6, pal::outline, 0.85);
    kit::Fill(cr, strand, i % 2 ? t.root : t.tip);
  }
  cairo_restore(cr);
}

}  // namespace assetgen
