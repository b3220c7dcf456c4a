#include "app/command_line.h"

#include <cstdlib>
#include <cstring>

const char* CommandLineUsage() {
  return "usage: salon [options]\n"
         "  --headless              run without a window (offscreen rendering)\n"
         "  --scenario FILE         play a scripted scenario, exit non-zero if an expect fails\n"
         "  --out DIR               where scenario shots go (default shots)\n"
         "  --data-dir DIR          private data and cache folder (default: XDG folders)\n"
         "  --fresh-data            empty the data folder first (a new player)\n"
         "  --seed N                seed of the game's random source (default 1)\n"
         "  --realtime              headless frames follow the real clock instead of 1/60 s steps\n"
         "  --draw-every-frame      headless: draw every frame, not only those a shot reads\n"
         "  --frames N              stop after N frames (without a scenario)\n"
         "  --size WxH              output size in pixels\n"
         "  --assets DIR            asset folder (default: assets beside the program)\n"
         "  --remote-config URL     fetch remote configuration over HTTP\n"
         "  --analytics-url URL     post analytics events in batches\n"
         "  --offline               report no network\n"
         "  --setting KEY=VALUE     override a build setting for this run\n"
         "  --demo                  boot the engine demonstration scene instead of the game\n";
}

bool ParseCommandLine(int argc, char** argv, CommandLine* o, std::string* error) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string* dst) {
      if (i + 1 >= argc) {
        *error = a + " needs a value";
        return false;
      }
      *dst = argv[++i];
      return true;
    };
    auto number = [&](long long* dst) {
      std::string v;
      if (!value(&v)) return false;
      char* end = nullptr;
      *dst = std::strtoll(v.c_str(), &end, 10);
      if (v.empty() || *end != '\0' || *dst < 0) {
        *error = a + " needs a whole number, not '" + v + "'";
        return false;
      }
      return true;
    };
    long long n = 0;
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
      if (s.find('=') == std::string::npos || s[0] == '=') {
        *error = "--setting needs KEY=VALUE, not '" + s + "'";
        return false;
      }
      o->settings.push_back(s);
    } else if (a == "--seed") {
      if (!number(&n)) return false;
      o->seed = static_cast<std::uint64_t>(n);
    } else if (a == "--frames") {
      if (!number(&n)) return false;
      o->frames = static_cast<long>(n);
    } else if (a == "--size") {
      if (!value(&s)) return false;
      int w = 0, h = 0;
      char x = 0;
      if (std::sscanf(s.c_str(), "%d%c%d", &w, &x, &h) != 3 || x != 'x' || w <= 0 || h <= 0) {
        *error = "--size needs WxH, not '" + s + "'";
        return false;
      }
      o->width = w;
      o->height = h;
    } else {
      *error = "unknown option " + a;
      return false;
    }
  }
  if (o->freshData && o->dataDir.empty()) {
    *error = "--fresh-data needs --data-dir (it empties that folder)";
    return false;
  }
  return true;
}
