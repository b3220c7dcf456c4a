/*
 * Turns the program's arguments into a CommandLine in one pass from left to right, then checks
 * combinations of options once all have been read. The first problem found stops parsing with its
 * reason in *error; fields set before it keep their new values, so the result counts only after
 * true. A repeated option replaces its earlier value, except --setting, which accumulates.
 */
#include "app/command_line.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

const char* CommandLineUsage() {
  return "usage: salon [options]\n"
         "  --headless              run without a window (offscreen rendering)\n"
         "  --scenario FILE         play a scripted scenario, exit non-zero if an expect fails\n"
         "  --out DIR               where scenario shots go (default shots)\n"
         "  --data-dir DIR          private data and cache folder (default: XDG folders)\n"
         "  --fresh-data            remove the game's own files from the data folder first (a new player)\n"
         "  --seed N                seed of the game's random source (default 1)\n"
         "  --realtime              headless and scenario frames follow the real clock instead of 1/60 s\n"
         "                          steps\n"
         "  --draw-every-frame      headless: draw every frame, not only those a shot reads\n"
         "  --frames N              stop after N frames (without a scenario)\n"
         "  --monkey N              play N random input events (seeded by --seed), checking the game's\n"
         "                          rules every frame; exit 1 when one breaks\n"
         "  --monkey-kill           end the --monkey run with SIGKILL instead of a clean exit\n"
         "  --first-frame-mark      print \"first frame\" once the first frame is on screen\n"
         "  --frame-times           print each frame's main-thread CPU time and wall time\n"
         "  --size WxH              output size in pixels\n"
         "  --assets DIR            asset folder (default: assets beside the program)\n"
         "  --remote-config URL     fetch remote configuration over HTTP\n"
         "  --analytics-url URL     post analytics events in batches\n"
         "  --offline               report no network\n"
         "  --setting KEY=VALUE     override a build setting for this run\n"
         "  --demo                  boot the engine demonstration scene instead of the game\n";
}

namespace {

// Largest output side: the biggest texture the renderer is asked for.
constexpr std::uint64_t kMaxSide = 16384;

// Digits only, because strtoull would also accept leading spaces and signs, and turns -1 into the
// largest value. Twenty characters is the length of UINT64_MAX in decimal; longer text is refused
// even when the excess is only leading zeros. *out is written only on success.
bool ParseWhole(const std::string& v, std::uint64_t max, std::uint64_t* out) {
  if (v.empty() || v.size() > 20 || v.find_first_not_of("0123456789") != std::string::npos) return false;
  // strtoull sets errno on overflow but does not clear it otherwise. The check matters when max is
  // UINT64_MAX: 99999999999999999999 has twenty digits and comes back as that same maximum, which
  // n > max would let through.
  errno = 0;
  unsigned long long n = std::strtoull(v.c_str(), nullptr, 10);
  if (errno == ERANGE || n > max) return false;
  *out = n;
  return true;
}

}  // namespace

bool ParseCommandLine(int argc, char** argv, CommandLine* o, std::string* error) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Moves the loop's own i forward, so the value is not then read as an option. The next
    // argument is taken whatever it looks like: --out --demo sets outDir to --demo and leaves demo
    // off.
    auto value = [&](std::string* dst) {
      if (i + 1 >= argc) {
        *error = a + " needs a value";
        return false;
      }
      *dst = argv[++i];
      return true;
    };
    // a whole number from 0 to `max`; digits only, so nothing wraps or is cut
    auto number = [&](std::uint64_t max, std::uint64_t* dst) {
      std::string v;
      if (!value(&v)) return false;
      if (!ParseWhole(v, max, dst)) {
        *error = a + " needs a whole number from 0 to " + std::to_string(max) + ", not '" + v + "'";
        return false;
      }
      return true;
    };
    std::uint64_t n = 0;
    std::string s;
    if (a == "--headless")
      o->headless = true;
    else if (a == "--help" || a == "-h")
      o->help = true;
    else if (a == "--realtime")
      o->realtime = true;
    else if (a == "--draw-every-frame")
      o->drawEveryFrame = true;
    else if (a == "--fresh-data")
      o->freshData = true;
    else if (a == "--offline")
      o->offline = true;
    else if (a == "--demo")
      o->demo = true;
    else if (a == "--first-frame-mark")
      o->firstFrameMark = true;
    else if (a == "--frame-times")
      o->frameTimes = true;
    else if (a == "--monkey-kill")
      o->monkeyKill = true;
    else if (a == "--scenario") {
      if (!value(&o->scenario)) return false;
    } else if (a == "--out") {
      if (!value(&o->outDir)) return false;
    } else if (a == "--data-dir") {
      if (!value(&o->dataDir)) return false;
    } else if (a == "--assets") {
      if (!value(&o->assets)) return false;
    } else if (a == "--remote-config") {
      if (!value(&o->remoteConfigUrl)) return false;
    } else if (a == "--analytics-url") {
      if (!value(&o->analyticsUrl)) return false;
    } else if (a == "--setting") {
      if (!value(&s)) return false;
      // An empty value (KEY=) passes, an empty key does not, and the value may contain further =
      // signs.
      if (s.find('=') == std::string::npos || s[0] == '=') {
        *error = "--setting needs KEY=VALUE, not '" + s + "'";
        return false;
      }
      o->settings.push_back(s);
    } else if (a == "--seed") {
      if (!number(UINT64_MAX, &n)) return false;
      o->seed = n;
    } else if (a == "--monkey") {
      if (!number(UINT64_MAX, &n)) return false;
      o->monkeyEvents = n;
    } else if (a == "--frames") {
      // This limit is what keeps the cast to the signed long lossless.
      if (!number(LONG_MAX, &n)) return false;
      o->frames = static_cast<long>(n);
    } else if (a == "--size") {
      if (!value(&s)) return false;
      size_t x = s.find('x');
      std::uint64_t w = 0, h = 0;
      // 1080x1920 splits into 1080 and 1920. Only the first x splits, so 10x20x30 fails the digits
      // test on 20x30, and 1080x fails as an empty number. Zero passes ParseWhole, hence its own
      // tests.
      if (x == std::string::npos || !ParseWhole(s.substr(0, x), kMaxSide, &w) ||
          !ParseWhole(s.substr(x + 1), kMaxSide, &h) || w == 0 || h == 0) {
        *error = "--size needs WxH, each from 1 to " + std::to_string(kMaxSide) + ", not '" + s + "'";
        return false;
      }
      o->width = static_cast<int>(w);
      o->height = static_cast<int>(h);
    } else {
      *error = "unknown option " + a;
      return false;
    }
  }
  // Checked after the loop so that the order of the options does not matter: --fresh-data may come
  // before --data-dir.
  if (o->freshData && o->dataDir.empty()) {
    *error = "--fresh-data needs --data-dir (it removes the game's files from that folder)";
    return false;
  }
  if (o->monkeyEvents > 0 && !o->scenario.empty()) {
    *error = "--monkey and --scenario cannot run together";
    return false;
  }
  // --monkey 0 is the same as leaving it out, so it does not satisfy --monkey-kill.
  if (o->monkeyKill && o->monkeyEvents == 0) {
    *error = "--monkey-kill needs --monkey N";
    return false;
  }
  return true;
}
