// Every resource path the game can ask for must be in the generated assets and
// load: pictures decode, sounds open, data files parse. The path rules are
// written here as data, independently of the game code that builds them, so a
// renamed sprite or a missing catalogue row shows up as a list of paths.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Three tests read the generated assets straight from disk with SDL and a JSON parser, not with
// the game's loaders. For the path test each rule fills a PathList with the files it needs and
// with notes on faulty data, and LoadProblem then opens each file. The sound test measures the
// samples of each clip in the sound table, and the last test compares declared and served remote
// variables with a typed list.
const fs::path kAssets = SALON_ASSET_DIR;

// --- path rules as data -------------------------------------------------------------------------

const char* const kHairStyles[] = {"bigCurlyL2",     "bigCurlyM2",   "bigCurlyS2",     "smallCurlyL2",
                                   "smallCurlyM2",   "smallCurlyS2", "straightHairL2", "straightHairM2",
                                   "straightHairS2", "braidL",       "braidM",         "braidS",
                                   "twistL",         "twistM",       "twistS"};
// Folders Color1 to Color12 each hold every style: 12 * 15 = 180 pictures.
constexpr int kHairColours = 12;
// Ids count from 0 and skip 6 to 11. File names use the id plus one, so id 12 belongs to
// "Character 13".
const int kCustomerIds[] = {0, 1, 2, 3, 4, 5, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
// Expression suffixes of the face pictures (cringe shares "a" with normal).
const char* const kFaceSuffixes[] = {"a", "b", "c", "d", "aa", "bb", "cc", "dd"};
constexpr int kBackgrounds = 18;

// Numbers from `from` to `to` appended to a fixed head.
std::vector<int> Numbers(std::vector<int> head, int from, int to) {
  // Both ends are included, and nothing is added when from is greater than to. Numbers({5, 4, 2,
  // 3, 1}, 6, 16) gives 5 + 11 = 16 entries.
  for (int n = from; n <= to; ++n) head.push_back(n);
  return head;
}

// One kind of accessory. Both number lists are indexed by accessory id and must have exactly count
// entries; the path test asserts this before anything indexes them.
struct AccessoryKind {
  const char* wornPrefix;
  const char* boxPrefix;
  int count;
  std::vector<int> worn, box;  // sprite numbers by accessory id
};

const std::vector<AccessoryKind>& AccessoryKinds() {
  // The position is the accessory id and the value is the picture number, so hat 0 is picture 2.
  // The 19 reordered numbers and 20 to 37 make up the 37 hats.
  static const std::vector<int> hats =
      Numbers({2, 3, 4, 1, 5, 6, 7, 13, 8, 9, 10, 11, 12, 14, 15, 16, 19, 18, 17}, 20, 37);
  static const std::vector<int> clothes = Numbers(
      {7, 8, 9, 10, 11, 12, 13, 14, 2, 16, 15, 4, 5, 6, 1, 3, 17, 18, 19, 20, 24, 23, 21, 22}, 25, 51);
  static const std::vector<int> earrings = Numbers({1, 2, 3, 4, 5, 6, 7, 14, 8, 9, 10, 11, 12, 13}, 15, 21);
  // Worn and box pictures can be numbered differently: glasses id 0 is worn as kinh01 but boxed as
  // uiGlass05. The three lists above must be built first, as they are copied into this table.
  static const std::vector<AccessoryKind> kinds = {
      {"kinh", "uiGlass", 16, Numbers({}, 1, 16), Numbers({5, 4, 2, 3, 1}, 6, 16)},
      {"necklace", "uiNecklace", 22, Numbers({}, 1, 22), Numbers({}, 1, 22)},
      {"hat", "uiHat", 37, hats, hats},
      {"clothes", "uiClothes", 51, clothes, clothes},
      {"Earring", "uiEarring", 21, earrings, earrings},
  };
  return kinds;
}

// Tool pictures per tool type: name stem (+ n) and its shadow (+ "-shadow").
const char* const kToolStems[] = {"shampoo_",     "showerHead_", "wiper_",       "hairdryer_",
                                  "comb_",        "scissors_",   "itemMoctoc_",  "mayUonTocTo_",
                                  "mayUonTocBe_", "mayEpToc_",   "mayBenToc01_", "mayBenToc02_"};
constexpr int kSprayColours = 12;

// Decoration catalogues and the pictures each row needs (numbered Id + 1). A fresh ownership
// record puts an item in use before any choice: the theme number (0-3) for the background, 0 for
// the others, so those rows must exist.
struct DecorCategory {
  const char* catalogue;
  std::vector<const char*> pictures;  // path stems, the number follows
  std::vector<int> freshIds;
  // When true, every id also needs the full folder of tool pictures that AddToolSet lists.
  bool toolSets;
};
const DecorCategory kDecor[] = {
    {"Json/BackgroundConfig",
     {"DecorLayer/BackgroundPreview/uiBg", "DecorLayer/BackgroundPhoto/bgPhotoRoom"},
     {0, 1, 2, 3},
     false},
    {"Json/TableConfig", {"DecorLayer/TablePreview/uiTable", "DecorLayer/Table/table"}, {0}, false},
    {"Json/ChairConfig", {"DecorLayer/ChairPreview/uiChair", "DecorLayer/Chair/chair"}, {0}, false},
    {"Json/ToolConfig", {"DecorLayer/ToolPreview/ToolPreview"}, {0}, true},
};

// Each name needs a .wav file of its own and exactly one record in the sound table.
const char* const kSounds[] = {
    "BGM",         "BGMChristmas", "BGMHalloween", "Button",       "Acc1",      "Acc2",         "LeftRight",
    "ToolClick",   "SprayClick",   "Shampoo",      "Shower",       "HairDryer", "Towel",        "Comb",
    "Scissors",    "Curl",         "Braid",        "HairSpray",    "Hmm1",      "Hmm2",         "HmmMale",
    "Happy1",      "Happy2",       "HappyMale",    "Surprise1",    "Surprise2", "SurpriseMale", "GetHeart",
    "LoginReward", "CameraFocus",  "Camera",       "CameraCheers", "Selfie"};

// --- loading ------------------------------------------------------------------------------------------

std::string TwoDigits(int n) {
  // Pads to two digits, 7 to "07"; longer numbers are written in full.
  char b[16];
  std::snprintf(b, sizeof b, "%02d", n);
  return b;
}

bool ReadJson(const fs::path& p, json& out, std::string& error) {
  std::ifstream f(p);
  // The comma expression stores the reason and returns false in one statement.
  if (!f) return error = "cannot open", false;
  try {
    out = json::parse(f);
  } catch (const json::exception& e) {
    return error = e.what(), false;
  }
  return true;
}

// Empty when the file loads, otherwise why it does not.
std::string LoadProblem(const std::string& rel) {
  fs::path p = kAssets / rel;
  if (!fs::is_regular_file(p)) return "missing";
  std::string ext = p.extension().string(), error;
  if (ext == ".png") {
    SDL_Surface* s = IMG_Load(p.c_str());
    if (!s) return std::string("does not decode: ") + IMG_GetError();
    // The size is read before the surface is freed, since the surface is gone afterwards.
    bool empty = s->w <= 0 || s->h <= 0;
    SDL_FreeSurface(s);
    return empty ? "empty picture" : "";
  }
  if (ext == ".wav") {
    SDL_AudioSpec spec;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV(p.c_str(), &spec, &buf, &len)) return std::string("does not open: ") + SDL_GetError();
    // SDL allocated the buffer, so it is freed before the checks that may return early. The format
    // and the length are held in local variables and stay valid.
    SDL_FreeWAV(buf);
    if (spec.format != AUDIO_S16LSB || spec.freq != 44100) return "not 16-bit PCM at 44100 Hz";
    return len == 0 ? "no samples" : "";
  }
  if (ext == ".json") {
    json j;
    return ReadJson(p, j, error) ? "" : "does not parse: " + error;
  }
  // A file type without a branch above counts as a problem, so a new kind of asset needs its own
  // check here first.
  return "unknown kind of file";
}

// --- the enumeration --------------------------------------------------------------------------------------

class PathList {
 public:
  void Add(const std::string& rel) {
    if (_seen.insert(rel).second) _paths.push_back(rel);
  }
  void Png(const std::string& resource) { Add(resource + ".png"); }
  void Note(const std::string& problem) { _notes.push_back(problem); }
  const std::vector<std::string>& paths() const { return _paths; }
  const std::vector<std::string>& notes() const { return _notes; }

 private:
  std::vector<std::string> _paths, _notes;
  std::set<std::string> _seen;
};

// Catalogue ids in file order; false when the catalogue cannot be read (reported with its path).
bool CatalogueIds(const std::string& resource, PathList& list, std::vector<int>& ids) {
  // Added before the file is read, so a missing or broken catalogue is reported through its path
  // and the early return below needs no note.
  list.Add(resource + ".json");
  json rows;
  std::string error;
  if (!ReadJson(kAssets / (resource + ".json"), rows, error)) return false;
  if (!rows.is_array()) return list.Note(resource + ": not a JSON array"), false;
  for (const json& row : rows) {
    // Four entries plus the four named keys means exactly these keys and no others. A number
    // written as 1.0 is not an integer here and fails the row.
    bool ok = row.is_object() && row.size() == 4 && row.contains("Id") && row["Id"].is_number_integer() &&
              row.contains("Status") && row["Status"].is_number_integer() && row.contains("Cost") &&
              row["Cost"].is_number_integer() && row.contains("IsNew") && row["IsNew"].is_boolean();
    if (!ok) {
      list.Note(resource + ": row without exactly Id, Status, Cost, IsNew: " + row.dump());
      continue;
    }
    int id = row["Id"].get<int>();
    // A repeated id is noted but still kept; the pictures it asks for again are dropped by
    // PathList.
    if (std::find(ids.begin(), ids.end(), id) != ids.end())
      list.Note(resource + ": Id " + std::to_string(id) + " twice");
    ids.push_back(id);
  }
  if (ids.empty()) list.Note(resource + ": no rows");
  return true;
}

void AddHair(PathList& list) {
  for (int c = 1; c <= kHairColours; ++c)
    for (const char* style : kHairStyles) list.Png("Hair/Color" + std::to_string(c) + "/" + style);
}

// The folder number is plain and the file number padded: id 0 gives "Head/char1/head01_a.png".
// With the data file that makes nine files for each customer.
void AddCustomers(PathList& list) {
  for (int k : kCustomerIds) {
    std::string n = std::to_string(k + 1);
    list.Add("Character/Character " + n + ".json");
    for (const char* suffix : kFaceSuffixes)
      list.Png("Head/char" + n + "/head" + TwoDigits(k + 1) + "_" + suffix);
  }
}

// Glasses id 0 asks for "Accessories/kinh01.png" and "Accessories/UIBox/uiGlass05.png".
void AddAccessories(PathList& list) {
  for (const AccessoryKind& kind : AccessoryKinds()) {
    for (int id = 0; id < kind.count; ++id) {
      list.Png(std::string("Accessories/") + kind.wornPrefix + TwoDigits(kind.worn[id]));
      list.Png(std::string("Accessories/UIBox/") + kind.boxPrefix + TwoDigits(kind.box[id]));
    }
  }
}

void AddBackgrounds(PathList& list) {
  for (int b = 1; b <= kBackgrounds; ++b) {
    list.Png("Background/photoRoomTheme" + TwoDigits(b));
    list.Png("Background/uiTheme" + TwoDigits(b));
  }
}

// Id 0 gives "DecorLayer/Tool/Tool1/shampoo_1.png" and "shampoo_1-shadow.png" beside it. Twelve
// tools with shadows, twelve sprays, the spray shadow and the box make 24 + 12 + 2 = 38 pictures.
void AddToolSet(int id, PathList& list) {
  std::string n = std::to_string(id + 1), dir = "DecorLayer/Tool/Tool" + n + "/";
  for (const char* stem : kToolStems) {
    list.Png(dir + stem + n);
    list.Png(dir + stem + n + "-shadow");
  }
  for (int k = 1; k <= kSprayColours; ++k) list.Png(dir + "hairspray_" + n + "-" + std::to_string(k));
  list.Png(dir + "hairspray_" + n + "-shadow");
  list.Png(dir + "boxItem");
}

void AddDecor(PathList& list) {
  for (const DecorCategory& cat : kDecor) {
    std::vector<int> ids;
    bool read = CatalogueIds(cat.catalogue, list, ids);
    for (int fresh : cat.freshIds) {
      if (std::find(ids.begin(), ids.end(), fresh) != ids.end()) continue;
      // The missing row is noted only if the catalogue could be read, as otherwise the broken file
      // is already reported. The id is added either way, so its pictures are still checked.
      if (read)
        list.Note(std::string(cat.catalogue) + ": no row " + std::to_string(fresh) + " for a fresh record");
      ids.push_back(fresh);
    }
    for (int id : ids) {
      for (const char* stem : cat.pictures) list.Png(stem + std::to_string(id + 1));
      if (cat.toolSets) AddToolSet(id, list);
    }
  }
}

// Every sound by name, and every record of the sound table with the clip it names.
void AddSounds(PathList& list) {
  for (const char* name : kSounds) list.Add(std::string("Sounds/") + name + ".wav");
  list.Add("Sounds/SoundTable.json");
  json table;
  std::string error;
  // A table that cannot be read is reported through the path added above, and the sound test
  // asserts that it is an array.
  if (!ReadJson(kAssets / "Sounds/SoundTable.json", table, error) || !table.is_array()) return;
  std::map<std::string, int> records;
  for (const json& r : table) {
    if (!r.is_object() || !r.contains("name") || !r.contains("clip") || !r["clip"].is_string()) {
      list.Note("Sounds/SoundTable.json: record without name or clip: " + r.dump());
      continue;
    }
    records[r["name"].get<std::string>()]++;
    // The clip is a path without its extension. Several records may name the same clip, which
    // PathList then checks once.
    list.Add(r["clip"].get<std::string>() + ".wav");
  }
  // Looking up an absent name creates it with a count of 0, so a missing record and a doubled one
  // are both caught by the same test.
  for (const char* name : kSounds)
    if (records[name] != 1)
      list.Note(std::string("Sounds/SoundTable.json: ") + std::to_string(records[name]) + " records named " +
                name);
}

void AddData(PathList& list) {
  list.Add("RemoteConfig/RemoteConfigData.json");
}

// A label for the failure list and the function that adds the rule's paths. A new rule needs only
// an entry in kRules to be run.
struct PathRule {
  const char* what;
  std::function<void(PathList&)> add;
};

const PathRule kRules[] = {
    {"hair", AddHair},
    {"customers and faces", AddCustomers},
    {"accessories", AddAccessories},
    {"backgrounds", AddBackgrounds},
    {"decoration and tool sets", AddDecor},
    {"sounds", AddSounds},
    {"remote configuration", AddData},
};

TEST(AssetPaths, EveryPathTheGameAsksForExistsAndLoads) {
  // AddAccessories indexes these lists by id up to count, so a short list has to stop the test
  // here before it is read past its end.
  for (const AccessoryKind& kind : AccessoryKinds()) {
    ASSERT_EQ(kind.worn.size(), static_cast<std::size_t>(kind.count)) << kind.wornPrefix;
    ASSERT_EQ(kind.box.size(), static_cast<std::size_t>(kind.count)) << kind.boxPrefix;
  }
  // IMG_Init returns a mask of the formats it has ready, so the PNG bit is tested rather than the
  // whole value.
  ASSERT_TRUE(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) << IMG_GetError();
  // Problems are gathered and reported once at the end, so a single run shows the complete list.
  std::ostringstream failures;
  int bad = 0, checked = 0;
  for (const PathRule& rule : kRules) {
    // A new list for each rule: a path that two rules ask for is checked and counted under both
    // labels.
    PathList list;
    rule.add(list);
    for (const std::string& note : list.notes())
      failures << "  [" << rule.what << "] " << note << "\n", ++bad;
    for (const std::string& rel : list.paths()) {
      ++checked;
      std::string problem = LoadProblem(rel);
      if (!problem.empty()) failures << "  [" << rule.what << "] " << rel << ": " << problem << "\n", ++bad;
    }
  }
  IMG_Quit();
  EXPECT_EQ(bad, 0) << bad << " problems among " << checked << " paths under " << kAssets << ":\n"
                    << failures.str();
}

// --- sounds ------------------------------------------------------------------------------------------------

struct Clip {
  // Samples scaled to the range -1 to 1, one channel, at rate samples a second.
  std::vector<float> samples;
  int rate = 0;
};

bool LoadClip(const fs::path& p, Clip& clip) {
  SDL_AudioSpec spec;
  Uint8* buf = nullptr;
  Uint32 len = 0;
  if (!SDL_LoadWAV(p.c_str(), &spec, &buf, &len)) return false;
  // Other formats are refused because the loop below reads the buffer as single 16-bit samples;
  // clip is then left untouched.
  bool ok = spec.format == AUDIO_S16LSB && spec.channels == 1;
  if (ok) {
    const Sint16* s = reinterpret_cast<const Sint16*>(buf);
    // len counts bytes, two to a sample. Dividing by 32768 maps -32768 to -1 and 32767 to just
    // under 1.
    clip.samples.assign(len / 2, 0.f);
    for (Uint32 i = 0; i < len / 2; ++i) clip.samples[i] = s[i] / 32768.f;
    clip.rate = spec.freq;
  }
  SDL_FreeWAV(buf);
  return ok;
}

// The 99.9th percentile of the sample-to-sample steps inside a clip: how rough it is anyway.
float TypicalLargeStep(const std::vector<float>& x) {
  std::vector<float> steps;
  for (std::size_t i = 1; i < x.size(); ++i) steps.push_back(std::fabs(x[i] - x[i - 1]));
  // For 10001 samples there are 10000 steps and k is 9990, leaving nine steps above it, so a few
  // stray peaks do not set the measure. The clip needs at least two samples, or there is no step
  // to pick.
  std::size_t k = steps.size() * 999 / 1000;
  // nth_element puts just the k-th value in its sorted place, which is cheaper than sorting
  // millions of steps of a music clip.
  std::nth_element(steps.begin(), steps.begin() + k, steps.end());
  return steps[k];
}

TEST(AssetSounds, ClipsStayUnderFullScaleStartCleanAndLoopWithoutAClick) {
  json table;
  std::string error;
  ASSERT_TRUE(ReadJson(kAssets / "Sounds/SoundTable.json", table, error)) << error;
  ASSERT_TRUE(table.is_array());
  std::ostringstream failures;
  for (const json& r : table) {
    // The fallbacks are chosen to fail later: a missing volume or pitch becomes -1 and is out of
    // range, and a missing clip becomes ".wav", which does not load.
    std::string name = r.value("name", std::string("?")), clipPath = r.value("clip", std::string()) + ".wav";
    double volume = r.value("volume", -1.0), pitch = r.value("pitch", -1.0);
    bool loop = r.value("loop", false);
    if (volume < 0 || volume > 1 || pitch <= 0) failures << name << ": volume or pitch out of range\n";
    Clip c;
    if (!LoadClip(kAssets / clipPath, c)) {
      failures << name << ": " << clipPath << " is not a mono 16-bit clip\n";
      continue;
    }
    float peak = 0;
    for (float s : c.samples) peak = std::max(peak, std::fabs(s));
    double seconds = static_cast<double>(c.samples.size()) / c.rate;
    // rfind with position 0 can match only at the start, so this asks whether the name begins with
    // "BGM".
    bool music = name.rfind("BGM", 0) == 0;
    // The limit leaves a little headroom: a 16-bit sample of 32113 or more, of either sign,
    // reaches it.
    if (peak >= 0.98f) failures << name << ": peak " << peak << " clips\n";
    if (music && (!loop || seconds < 90))
      failures << name << ": music must loop and last 90 s, " << seconds << " s\n";
    float first = std::fabs(c.samples.front()), last = std::fabs(c.samples.back());
    if (loop) {
      // In a loop the last sample is followed by the first, so the seam is one more step. It is
      // measured against the clip's own large steps, which allows a noisy clip more than a smooth
      // tone. The extra 1e-4 is about three 16-bit levels.
      float seam = std::fabs(c.samples.front() - c.samples.back()), typical = TypicalLargeStep(c.samples);
      if (seam > typical + 1e-4f)
        failures << name << ": seam jump " << seam << " > typical step " << typical << "\n";
    } else if (first > 0.01f || last > 0.01f) {
      // A one-shot begins from silence and falls back to it, so a first or last sample above 0.01,
      // about 328 of 32768, would be a jump.
      failures << name << ": one-shot starts at " << first << " and ends at " << last << ", not at silence\n";
    }
  }
  EXPECT_TRUE(failures.str().empty()) << failures.str();
}

// --- remote configuration --------------------------------------------------------------------------------

enum DataType { NUMBER = 0, BOOLEAN = 1, STRING = 2, JSON_TEXT = 3, NUMBER_FLOAT = 4 };

// A variable the game reads and its type. The number behind the type is compared with "Type" in
// the declaration file, so the enum values must not be renumbered.
struct RemoteVariable {
  const char* name;
  DataType type;
};

const RemoteVariable kRemoteVariables[] = {
    {"random_priority", JSON_TEXT},
    {"list_character_home_lock_ads_video", JSON_TEXT},
    {"lock_ads_new_character", BOOLEAN},
    {"permanent_reward", BOOLEAN},
    {"gameplay_new", NUMBER},
    {"red_santa_default", BOOLEAN},
    {"home_new", NUMBER},
    {"option_ui_select_item", NUMBER},
    {"option_ui_select_background", NUMBER},
    {"item_comb_version", NUMBER},
    {"item_comb_hair_version", NUMBER},
    {"show_vfx_select_item", BOOLEAN},
    {"use_decor_system", BOOLEAN},
    {"show_button_take_picture_in_gameplay", BOOLEAN},
    {"change_logic_button_take_picture", BOOLEAN},
    {"rating_popup", BOOLEAN},
    {"list_num_capture_show_rate", STRING},
    {"auto_show_popup_halloween", BOOLEAN},
    {"isvel_index", NUMBER},
    {"num_ads_reward_unlock_halloween", NUMBER},
};

// A declared default the getter of its type can read ("1" for a boolean would silently read false).
bool DefaultFits(DataType type, const std::string& text) {
  std::istringstream in(text);
  switch (type) {
    case NUMBER: {
      long n;
      // Reaching the end means that nothing was left over: "12" fits, while "1.5" stops at the
      // point and "12a" at the letter. Empty text fails to read at all.
      return (in >> n) && in.eof();
    }
    case NUMBER_FLOAT: {
      double d;
      return (in >> d) && in.eof();
    }
    case BOOLEAN:
      return text == "true" || text == "false";
    case JSON_TEXT:
      // Empty text is allowed as a default without JSON. accept checks the syntax without
      // throwing.
      return text.empty() || json::accept(text);
    case STRING:
      return true;
  }
  return false;
}

bool ServedFits(DataType type, const json& v) {
  switch (type) {
    case NUMBER:
      // A served 1.0 is a floating-point value to the parser and does not pass as a whole number.
      return v.is_number_integer();
    case NUMBER_FLOAT:
      return v.is_number();
    case BOOLEAN:
      return v.is_boolean();
    case JSON_TEXT:
      // The JSON must arrive as text inside a string; a nested object or array is refused even if
      // its content is right.
      return v.is_string() && (v.get<std::string>().empty() || json::accept(v.get<std::string>()));
    case STRING:
      return v.is_string();
  }
  return false;
}

TEST(AssetRemoteConfig, DeclaresAndServesEveryVariableWithItsType) {
  json declared, served;
  std::string error;
  ASSERT_TRUE(ReadJson(kAssets / "RemoteConfig/RemoteConfigData.json", declared, error)) << error;
  ASSERT_TRUE(ReadJson(kAssets / "RemoteConfig/RemoteConfigServed.json", served, error)) << error;
  ASSERT_TRUE(declared.is_array());
  ASSERT_TRUE(served.is_object());
  for (const RemoteVariable& v : kRemoteVariables) {
    SCOPED_TRACE(v.name);
    auto first = std::find_if(declared.begin(), declared.end(), [&](const json& d) {
      // The object check comes first because value throws on anything else. Only the first
      // declaration of a name is looked at.
      return d.is_object() && d.value("VariableName", std::string()) == v.name;
    });
    if (first == declared.end()) {
      ADD_FAILURE() << "not declared";
    } else if (!(*first)["Type"].is_number_integer() || !(*first)["DefaultValue"].is_string()) {
      // Both types are checked before the values are taken, since get would throw on a wrong one.
      // A missing key reads as null and ends up here too.
      ADD_FAILURE() << "declaration without a numeric Type and a text DefaultValue: " << first->dump();
    } else {
      // From here on failures do not stop the loop, so one run reports on every variable.
      EXPECT_EQ((*first)["Type"].get<int>(), v.type);
      EXPECT_TRUE(DefaultFits(v.type, (*first)["DefaultValue"].get<std::string>())) << first->dump();
    }
    // A variable the service does not serve would be stored empty and hide its default.
    if (!served.contains(v.name))
      ADD_FAILURE() << "not served";
    else
      EXPECT_TRUE(ServedFits(v.type, served[v.name])) << served[v.name].dump();
  }
}

}  // namespace
