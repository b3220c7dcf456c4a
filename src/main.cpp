// salon: the game in a window, or headless driven by a scenario.
//   salon [--headless] [--scenario FILE --out DIR] [--data-dir DIR] [--fresh-data]
//         [--seed N] [--realtime] [--assets DIR] [--frames N] [--size WxH]
//         [--remote-config URL] [--analytics-url URL] [--offline] [--demo]
#include <time.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "app/boot.h"
#include "app/command_line.h"
#include "app/fresh_data.h"
#include "app/monkey_watch.h"
#include "engine/audio/audio_backend.h"
#include "engine/frame_loop.h"
#include "engine/input/input.h"
#include "engine/lifetime.h"
#include "engine/platform/allocator_arenas.h"
#include "engine/platform/application.h"
#include "engine/platform/debug_log.h"
#include "engine/platform/random.h"
#include "engine/platform/screen.h"
#include "engine/platform/services/service_worker.h"
#include "engine/render/internal/graphics.h"
#include "engine/render/internal/render_pipeline.h"
#include "engine/render/picture_decoder.h"
#include "engine/render/texture2d.h"
#include "engine/resources/resources.h"
#include "engine/scenario/monkey_input.h"
#include "engine/scenario/scenario.h"
#include "engine/scenario/scenario_runner.h"
#include "engine/storage/data_folder_lock.h"
#include "engine/storage/player_prefs.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// Longest a stepped headless frame waits for a busy service (its own timeouts end it well before).
constexpr int kServiceWaitLimitMs = 15000;

std::string DefaultAssetDir(const char* argv0) {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) exe = fs::absolute(argv0);
  fs::path beside = exe.parent_path() / "assets";
  if (fs::is_directory(beside)) return beside.string();
  return "assets";
}

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

bool ReadFile(const std::string& path, std::string* out) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  std::stringstream ss;
  ss << f.rdbuf();
  *out = ss.str();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  LimitAllocatorArenas();
  CommandLine cl;
  std::string err;
  if (!ParseCommandLine(argc, argv, &cl, &err)) {
    std::fprintf(stderr, "salon: %s\n%s", err.c_str(), CommandLineUsage());
    return 2;
  }
  if (cl.help) {
    std::fputs(CommandLineUsage(), stdout);
    return 0;
  }

  // from here on any way out (a return, exit()) unloads the scenes and ends the engine in one order
  Lifetime::StopAtExit();

  // Scenario first: a bad line fails before anything starts.
  std::vector<ScenarioStep> steps;
  if (!cl.scenario.empty()) {
    std::string text;
    if (!ReadFile(cl.scenario, &text)) {
      std::fprintf(stderr, "salon: cannot read scenario %s\n", cl.scenario.c_str());
      return 2;
    }
    ScenarioParse parsed = ParseScenario(text);
    if (!parsed.error.empty()) {
      std::fprintf(stderr, "salon: %s: %s\n", cl.scenario.c_str(), parsed.error.c_str());
      return 2;
    }
    steps = std::move(parsed.steps);
    std::error_code ec;
    fs::create_directories(cl.outDir, ec);
  }

  if (!cl.dataDir.empty()) Application::SetDataDir(cl.dataDir);
  std::string data = Application::persistentDataPath();
  // one running game per data folder: a second one would write over the first one's files
  std::string lockWhy;
  auto folderLock = DataFolderLock::Acquire(data, &lockWhy);
  if (!folderLock) {
    std::fprintf(stderr, "salon: %s; stopping\n", lockWhy.c_str());
    return 3;
  }
  if (cl.freshData) {
    RemoveGameData(data);  // the game's own files only; the lock just taken stays
    RemoveCachedPhotos(Application::temporaryCachePath());
  }
  RemoveStaleTemporaries(data);
  if (cl.monkeyEvents > 0) {
    // a killed run before this one must have left files the game can read
    std::string bad = MonkeyWatch::CheckStoredData(data);
    if (!bad.empty()) {
      std::fprintf(stderr, "salon: monkey: seed %llu: at start: %s\n",
                   static_cast<unsigned long long>(cl.seed), bad.c_str());
      return 1;
    }
  }
  Debug::SetLogFile(data + "/log.txt");
  Random::InitState(cl.seed);
  Resources::SetRoot(cl.assets.empty() ? DefaultAssetDir(argv[0]) : cl.assets);
  // the decoders let the remote values' fetch go first, and only while it runs
  PictureDecoder::SetYieldWhile(&ServiceWorker::AnyBusy);
  PrepareBoot(cl);
  PlayerPrefs::Open(data + "/prefs.json");
  if (cl.offline) Application::SetInternetReachability(NetworkReachability::NotReachable);

  GraphicsConfig gc;
  gc.headless = cl.headless;
  gc.width = cl.width > 0 ? cl.width : (cl.headless ? 1080 : 540);
  gc.height = cl.height > 0 ? cl.height : (cl.headless ? 1920 : 960);
  if (!Graphics::Get().Init(gc)) {
    std::fprintf(stderr, "salon: cannot open the %s output: %s\n", cl.headless ? "headless" : "window",
                 Graphics::LastError().c_str());
    if (!cl.headless)
      std::fprintf(stderr, "Run headless instead: salon --headless --scenario FILE --out DIR\n");
    return 1;
  }
  if (!cl.headless) Audio::InitDevice();
  RenderPipeline::Get().SetDrawEveryFrame(cl.drawEveryFrame);

  BootGame(cl);

  std::unique_ptr<ScenarioRunner> runner;
  if (!steps.empty()) {
    runner = std::make_unique<ScenarioRunner>(
        std::move(steps), cl.outDir,
        [](const std::string& file) {
          auto shot = Graphics::Get().ReadScreen();
          return shot && shot->SavePng(file);
        },
        NodeScreenPoint);
  }

  std::unique_ptr<MonkeyInput> monkey;
  MonkeyWatch watch;
  std::string broken;
  if (cl.monkeyEvents > 0)
    monkey = std::make_unique<MonkeyInput>(cl.seed, Screen::width(), Screen::height(),
                                           [] { return MonkeyInput::InteractableControls(NodeScreenPoint); });

  using clock = std::chrono::steady_clock;
  auto last = clock::now();
  // Scenarios are written against 1/60 s steps, so they play the same in a window as headless.
  bool fixedStep = (cl.headless || runner) && !cl.realtime;
  long frames = 0, slowestFrame = 0;
  double slowestMs = 0;  // main-thread time of the slowest frame
  bool running = true;
  while (running) {
    if (!Graphics::Get().PumpEvents(!cl.headless)) running = false;
    auto now = clock::now();
    float real = std::chrono::duration<float>(now - last).count();
    last = now;
    float dt = fixedStep ? 1.0f / 60.0f : std::min(real, 0.1f);
    // Stepped game time waits for a service answering in real time (the remote values' fetch), so the
    // answer lands at the same frame however fast this machine runs the frames (bounded: never a hang).
    for (int waited = 0; fixedStep && ServiceWorker::AnyBusy() && waited < kServiceWaitLimitMs; ++waited)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const auto frameStart = clock::now();
    const double cpuStart = cl.frameTimes ? ThreadCpuMs() : 0;
    FrameLoop::Get().RunFrame(dt);
    const double frameMs = std::chrono::duration<double, std::milli>(clock::now() - frameStart).count();
    if (cl.frameTimes)
      std::printf("frame %ld: %.1f ms main-thread CPU, %.1f ms wall\n", frames, ThreadCpuMs() - cpuStart,
                  frameMs);
    if (frameMs > slowestMs) {
      slowestMs = frameMs;
      slowestFrame = frames;
    }
    ++frames;
    if (frames == 1 && cl.firstFrameMark) {
      Graphics::Get().SyncNow();  // on screen, not only queued
      timespec cpu{};
      clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
      // the CPU spent so far says what the start costs apart from how loaded the machine is
      std::printf("first frame (%.1f ms main-thread CPU, %.1f ms all threads, since start)\n", ThreadCpuMs(),
                  static_cast<double>(cpu.tv_sec) * 1e3 + static_cast<double>(cpu.tv_nsec) / 1e6);
      std::fflush(stdout);
    }
    if (runner && !runner->Tick()) running = false;
    if (monkey) {
      broken = watch.Check(monkey->fingerDown());
      if (!broken.empty()) running = false;
      if (monkey->events() >= cl.monkeyEvents) running = false;
      if (running) monkey->Tick();
      // headless frames draw only when read: draw some so the drawing code is under the random input too
      if (cl.headless && frames % 30 == 0) {
        RenderPipeline::Get().DrawFrame();
        Graphics::Get().SyncNow();
      }
    }
    if (!runner && cl.frames > 0 && frames >= cl.frames) running = false;
    if (!cl.headless) {
      // pace to the target frame rate when vsync does not
      int fps = Application::targetFrameRate();
      if (fps > 0) {
        auto budget = std::chrono::duration<float>(1.0f / static_cast<float>(fps));
        auto spent = clock::now() - now;
        if (spent < budget) std::this_thread::sleep_for(budget - spent);
      }
    }
  }

  int code = 0;
  if (runner) {
    for (const auto& f : runner->failures())
      std::fprintf(stderr, "salon: %s: %s\n", cl.scenario.c_str(), f.c_str());
    code = runner->failures().empty() ? 0 : 1;
    std::printf("scenario %s: %zu failed, %ld frames\n", cl.scenario.c_str(), runner->failures().size(),
                frames);
    std::printf("slowest frame: %.1f ms (frame %ld)\n", slowestMs, slowestFrame);
  }
  if (monkey) {
    const auto& n = monkey->counts();
    std::printf(
        "monkey: seed %llu: %llu events (taps %llu, controls %llu, rubs %llu, swipes %llu, long presses "
        "%llu, "
        "waits %llu), %ld frames, most bubbles %d, slowest frame %.1f ms\n",
        static_cast<unsigned long long>(cl.seed), static_cast<unsigned long long>(monkey->events()),
        static_cast<unsigned long long>(n.taps), static_cast<unsigned long long>(n.controls),
        static_cast<unsigned long long>(n.rubs), static_cast<unsigned long long>(n.swipes),
        static_cast<unsigned long long>(n.longPresses), static_cast<unsigned long long>(n.waits), frames,
        watch.mostBubbles(), slowestMs);
    if (!broken.empty()) {
      std::fprintf(stderr, "salon: monkey: seed %llu: frame %ld, event %llu (%s): %s\n",
                   static_cast<unsigned long long>(cl.seed), frames,
                   static_cast<unsigned long long>(monkey->events()), monkey->gesture().c_str(),
                   broken.c_str());
      code = 1;
    } else if (cl.monkeyKill) {
      std::fflush(nullptr);
      std::raise(SIGKILL);  // a restart as the player's phone does it: no shutdown, no last save
    }
  }
  ShutdownGame();
  Lifetime::StopAll();  // the preferences the last frame and the shutdown set, then audio and graphics
  return code;
}
