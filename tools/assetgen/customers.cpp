// Customers: faces (eight expressions), eyeballs, face masks, bodies,
// home-roster portraits and one data file per customer from which the game
// builds her in the chair.
//
// Data file "Character/Character {k+1}.json" (CHARACTER_FORMAT.md has the details).
// Positions are world units with the customer root at the world origin; for
// nodes under the head the builder subtracts head.pivot.
//   id, name, male
//   sortingLayers  layer names used, back to front
//   head           {pivot, minAngle, maxAngle}: the node that tilts
//   body           {sprite, position, sortingLayer, order}
//   clothes        {id, sprite, position, sortingLayer, order}: default clothes, origin at the neck hole
//   face           {spriteBase, sprite, position, size, sortingLayer, order, mask,
//                   collider {center, size}, parent}
//   eyes[2]        {node, side, sprite, socket, defaultPos, rest, minY, travel, sortingLayer, order,
//                   parent}
//   hairHolder     {parent}
//   hair[]         {pivot, rotation, style, styleName, color, length, sprite, sortingLayer, order},
//                   in hair holder child order
//   slots          {hat, glasses, earring {+ lobeLeft, lobeRight}, necklace}: {position, parent}
//   bubbleHolder   {position, scale, parent}
//   imageCapture   {center, size}: the photo area; playerCam {position, parent}
//   scorePos       [x, y]
//   portrait       {full, back, front}: roster pictures
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "customer_assembly.h"
#include "customer_body.h"
#include "customer_catalog.h"
#include "customer_faces.h"
#include "customer_hairdo.h"
#include "draw_kit.h"
#include "generators.h"
#include "png_batch.h"

namespace assetgen {

namespace {

using nlohmann::ordered_json;

constexpr const char* kBackHair = "Back Hair";
constexpr const char* kCharacter = "Character";
constexpr const char* kEyes = "Eyes";
constexpr const char* kFace = "Face";
constexpr const char* kFrontHair = "Front Hair";

double R(double v) {
  return std::round(v * 1000.0) / 1000.0;
}
ordered_json P(double x, double y) {
  return ordered_json::array({R(x), R(y)});
}

// Objects one member a line, but arrays of plain values and small flat objects (a hair piece) on one
// line, so a data file reads and diffs well.
std::string Flat(const ordered_json& j) {
  if (j.is_array()) {
    std::string s = "[";
    for (std::size_t i = 0; i < j.size(); ++i) s += (i ? ", " : "") + Flat(j[i]);
    return s + "]";
  }
  if (j.is_object()) {
    std::string s = "{";
    bool first = true;
    for (auto it = j.begin(); it != j.end(); ++it, first = false)
      s += (first ? "" : ", ") + ordered_json(it.key()).dump() + ": " + Flat(it.value());
    return s + "}";
  }
  return j.dump();
}

bool IsFlat(const ordered_json& j) {
  if (j.is_primitive()) return true;
  if (j.is_array())
    return std::all_of(j.begin(), j.end(), [](const ordered_json& v) { return v.is_primitive(); });
  if (j.is_object())
    return std::all_of(j.begin(), j.end(),
                       [](const ordered_json& v) { return v.is_primitive() || (v.is_array() && IsFlat(v)); });
  return false;
}

void Pretty(const ordered_json& j, int depth, std::string& out) {
  constexpr std::size_t kLine = 220;
  if (IsFlat(j) && (!j.is_object() || Flat(j).size() < kLine)) {
    out += Flat(j);
    return;
  }
  const std::string pad(static_cast<std::size_t>(depth) * 2, ' '), inner(pad + "  ");
  const bool object = j.is_object();
  out += object ? "{\n" : "[\n";
  bool first = true;
  for (auto it = j.begin(); it != j.end(); ++it, first = false) {
    out += (first ? "" : ",\n") + inner;
    if (object) out += ordered_json(it.key()).dump() + ": ";
    Pretty(it.value(), depth + 1, out);
  }
  out += "\n" + pad + (object ? "}" : "]");
}

std::string ClothesSprite(int clothesId) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "Accessories/clothes%02d", ClothesSpriteNumber(clothesId));
  return buf;
}

ordered_json HairJson(const CustomerLook& c) {
  ordered_json list = ordered_json::array();
  for (const HairPiece& h : HairdoPieces(c)) {
    ordered_json j;
    j["pivot"] = P(h.x, h.y);
    j["rotation"] = R(h.rotation);
    j["style"] = h.style;
    j["styleName"] = kHairStyleNames[static_cast<std::size_t>(h.style)];
    j["color"] = h.color;
    j["length"] = R(h.length);
    j["sprite"] = HairSpritePath(h.color, h.style);
    j["sortingLayer"] = h.front ? kFrontHair : kBackHair;
    j["order"] = h.order;
    list.push_back(j);
  }
  return list;
}

ordered_json EyesJson(const CustomerLook& c) {
  ordered_json eyes = ordered_json::array();
  const std::string folder = HeadFolder(c.id);
  for (int side : {-1, 1}) {
    ordered_json e;
    e["node"] = side < 0 ? "eyeSocket1" : "eyeSocket2";
    e["side"] = side < 0 ? "screenLeft" : "screenRight";
    e["sprite"] = folder + (side < 0 ? "/eyeL" : "/eyeR");
    e["socket"] = P(side * c.eyeX, layout::kEyeY + layout::kEyeSocketLift);
    e["defaultPos"] = P(0, -layout::kEyeSocketLift);
    e["rest"] = P(side * c.eyeX, layout::kEyeY);
    e["minY"] = -0.4;
    e["travel"] = layout::kEyeTravel;
    e["sortingLayer"] = kEyes;
    e["order"] = 0;
    e["parent"] = "head";
    eyes.push_back(e);
  }
  return eyes;
}

ordered_json TemplateJson(const CustomerLook& c) {
  const std::string folder = HeadFolder(c.id);
  const PicFrame body = BodyFrame();
  ordered_json t;
  t["format"] = 1;
  t["id"] = c.id;
  t["name"] = c.name;
  t["male"] = c.male;
  t["sortingLayers"] = {kBackHair, kCharacter, kEyes, kFace, kFrontHair};
  t["head"] = {{"pivot", P(0, layout::kHeadPivotY)}, {"minAngle", -3}, {"maxAngle", 3}};
  t["body"] = {
      {"sprite", folder + "/body"}, {"position", P(0, body.cy)}, {"sortingLayer", kCharacter}, {"order", 0}};
  t["clothes"] = {{"id", c.clothesId},
                  {"sprite", ClothesSprite(c.clothesId)},
                  {"position", P(0, layout::kNeckHoleY)},
                  {"sortingLayer", kCharacter},
                  {"order", 1}};
  t["face"] = {{"spriteBase", FaceBase(c.id)},
               {"sprite", FaceBase(c.id) + "a"},
               {"position", P(0, layout::kFaceCenterY)},
               {"size", P(layout::kFaceW / layout::kPpu, layout::kFaceH / layout::kPpu)},
               {"sortingLayer", kFace},
               {"order", 0},
               {"mask", folder + "/faceMask"},
               {"collider",
                {{"center", P(0, (layout::kCrownY + c.chinY) / 2)},
                 {"size", P(2 * c.halfWidth, layout::kCrownY - c.chinY)}}},
               {"parent", "head"}};
  t["eyes"] = EyesJson(c);
  t["hairHolder"] = {{"parent", "head"}};
  t["hair"] = HairJson(c);
  t["slots"] = {
      {"hat", {{"position", P(0, layout::kHatY)}, {"parent", "head"}}},
      {"glasses", {{"position", P(0, layout::kGlassesY)}, {"parent", "head"}}},
      {"earring",
       {{"position", P(0, layout::kEarringY)},
        {"lobeLeft", P(-c.lobeX, c.lobeY)},
        {"lobeRight", P(c.lobeX, c.lobeY)},
        {"parent", "head"}}},
      {"necklace", {{"position", P(0, layout::kNecklaceY)}, {"parent", "root"}}},
  };
  t["bubbleHolder"] = {{"position", P(0, 0)}, {"scale", layout::kBubbleScale}, {"parent", "root"}};
  t["imageCapture"] = {{"center", P(0, layout::kCaptureCenterY)},
                       {"size", P(layout::kCaptureW, layout::kCaptureH)}};
  t["playerCam"] = {{"position", P(0, layout::kCaptureCenterY)}, {"parent", "root"}};
  t["scorePos"] = P(0, layout::kScoreY);
  t["portrait"] = {{"full", folder + "/portrait"},
                   {"back", folder + "/portraitBack"},
                   {"front", folder + "/portraitFront"}};
  return t;
}

// Face "a", the eyes and the body are kept in memory for the portraits.
void QueuePictures(PngBatch& batch, const CustomerLook& c) {
  const std::string folder = HeadFolder(c.id);
  for (const FaceVariant& v : kFaceVariants) {
    const FaceExpr e = v.expr;
    batch.Add(
        FaceBase(c.id) + v.suffix, layout::kFaceW, layout::kFaceH,
        [&c, e](cairo_t* cr) { DrawFace(cr, c, e); }, e == FaceExpr::kNormal);
  }
  for (const char* eye : {"/eyeL", "/eyeR"})
    batch.Add(
        folder + eye, layout::kEyeW, layout::kEyeH, [&c](cairo_t* cr) { DrawEyeball(cr, c); }, true);
  batch.Add(folder + "/faceMask", layout::kFaceW, layout::kFaceH, [&c](cairo_t* cr) { DrawFaceMask(cr, c); });
  const PicFrame body = BodyFrame();
  batch.Add(
      folder + "/body", body.w, body.h, [&c](cairo_t* cr) { DrawBody(cr, c); }, true);
}

// Roster pictures built from the data file just written: a flat bust, and the layers that go under
// and over the face picture so the roster can keep swapping faces for winks.
// The cache must be frozen: the drawing threads share it and only read it.
void QueuePortraits(PngBatch& batch, SpriteCache& shared, const nlohmann::json& t, const CustomerLook& c) {
  const std::string folder = HeadFolder(c.id);
  AssemblyParts bust;
  bust.clothes = false;
  batch.Add(folder + "/portrait", 512, 512, [&shared, &t, bust](cairo_t* cr) {
    const double s = 64;
    DrawAssembledCustomer(cr, shared, t, 256, 256 + 3.3 * s, s, bust);
  });
  const double ox = layout::kPortraitW / 2.0,
               oy = layout::kPortraitH / 2.0 + layout::kFaceCenterY * layout::kPpu;
  AssemblyParts back;
  back.clothes = back.face = back.frontHair = false;
  batch.Add(folder + "/portraitBack", layout::kPortraitW, layout::kPortraitH,
            [&shared, &t, back, ox, oy](cairo_t* cr) {
              DrawAssembledCustomer(cr, shared, t, ox, oy, layout::kPpu, back);
            });
  AssemblyParts front;
  front.clothes = front.face = front.backHair = front.body = front.eyes = false;
  batch.Add(folder + "/portraitFront", layout::kPortraitW, layout::kPortraitH,
            [&shared, &t, front, ox, oy](cairo_t* cr) {
              DrawAssembledCustomer(cr, shared, t, ox, oy, layout::kPpu, front);
            });
}

}  // namespace

void GenerateCustomers(AssetOut& out) {
  PngBatch pictures;
  std::vector<nlohmann::json> templates;
  for (const CustomerLook& c : Customers()) {
    QueuePictures(pictures, c);
    const ordered_json t = TemplateJson(c);
    std::string text;
    Pretty(t, 0, text);
    out.WriteText("Character/Character " + std::to_string(c.id + 1) + ".json", text + "\n");
    templates.push_back(nlohmann::json::parse(t.dump()));
  }
  pictures.Add("UI/Selfie/stockFace", 640, 640, [](cairo_t* cr) { DrawStockSelfieFace(cr, 640); });
  pictures.Run(out);

  // Portraits: every picture they need is cached first (hair from disk, the rest from memory),
  // then the cache is frozen so the drawing threads only read it.
  SpriteCache cache(out.root());
  for (const CustomerLook& c : Customers()) {
    const std::string folder = HeadFolder(c.id);
    for (const char* name : {"/eyeL", "/eyeR", "/body"})
      cache.Put(folder + name, pictures.Kept(folder + name));
    cache.Put(FaceBase(c.id) + "a", pictures.Kept(FaceBase(c.id) + "a"));
  }
  for (const nlohmann::json& t : templates) PreloadCustomerSprites(cache, t);
  cache.Freeze();
  PngBatch portraits;
  for (std::size_t i = 0; i < templates.size(); ++i)
    QueuePortraits(portraits, cache, templates[i], Customers()[i]);
  portraits.Run(out);
}

}  // namespace assetgen
