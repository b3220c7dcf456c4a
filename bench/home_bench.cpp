// The real game's home roster after a first start: drawing one frame of it
// against one full-screen copy (we aim for at most 3).
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "app/boot.h"
#include "app/command_line.h"
#include "bench_scenes.h"
#include "engine/frame_loop.h"
#include "engine/platform/application.h"
#include "engine/platform/debug_log.h"
#include "engine/platform/services/service_worker.h"
#include "engine/render/internal/graphics.h"
#include "engine/render/internal/render_pipeline.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/storage/player_prefs.h"
#include "engine/time/game_clock.h"

using namespace engine;

namespace {

bool HomeShown() {
  Node* home = Node::Find("Canvas/HomeUINew");
  Node* loading = Node::Find("LoadingUI", true);
  return home && home->activeInHierarchy() && !(loading && loading->activeInHierarchy());
}

// The booted game's data folder, removed when the bench ends so runs leave nothing behind.
struct BenchDataDir {
  std::filesystem::path path;
  ~BenchDataDir() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
};
BenchDataDir g_dataDir;

}  // namespace

bool BootToHome() {
  if (!SetupWorld()) return false;
  FrameLoop::Get().ResetAll();
  FrameLoop::Get().SetRenderEnabled(true);
  const auto dir = std::filesystem::temp_directory_path() / ("salon_bench_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  g_dataDir.path = dir;
  Application::SetDataDir(dir.string());
  Debug::SetEcho(false);
  Resources::SetRoot(SALON_ASSET_DIR);
  PlayerPrefs::Open((dir / "prefs.json").string());
  CommandLine cl;
  cl.headless = true;
  BootGame(cl);
  const double end = Time::time() + 30;
  while (!HomeShown() && Time::time() < end) {
    // as a stepped headless run: the remote values' real-time answer lands at the same frame
    while (ServiceWorker::AnyBusy()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    FrameLoop::Get().RunFrame(1 / 60.f);
  }
  for (int i = 0; i < 180; ++i) FrameLoop::Get().RunFrame(1 / 60.f);  // the entrance plays out
  if (!HomeShown()) std::fprintf(stderr, "home bench: the home roster never showed\n");
  return HomeShown();
}

void DrawHomeFrame() {
  RenderPipeline::Get().DrawFrame();
  Graphics::Get().SyncNow();
}

void HomeLogicFrame() {
  FrameLoop::Get().SetRenderEnabled(false);
  FrameLoop::Get().RunFrame(1 / 60.f);
  FrameLoop::Get().SetRenderEnabled(true);
}
