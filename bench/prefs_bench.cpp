// One frame that sets ten preferences (a first start sets two dozen in a
// few frames), in a store of forty keys on the real disk. "WriteEach"
// replaces and syncs the file after every set, as the store once did;
// "FlushAtFrameEnd" is the store as it is: sets change memory and the frame
// loop writes once at the frame's end.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/frame_loop.h"
#include "engine/storage/player_prefs.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

fs::path OpenStore() {
  FrameLoop::Get().ResetAll();
  FrameLoop::Get().SetRenderEnabled(false);
  fs::path dir = fs::temp_directory_path() / ("prefs_bench_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  PlayerPrefs::Open((dir / "prefs.json").string());
  for (int k = 0; k < 40; ++k) PlayerPrefs::SetString("Key" + std::to_string(k), std::string(40, 'x'));
  PlayerPrefs::Save();
  return dir;
}

void TenSets(int frame) {
  for (int k = 0; k < 10; ++k) PlayerPrefs::SetInt("Counter" + std::to_string(k), frame);
}

void BM_PrefsFrameTenSets_WriteEach(benchmark::State& state) {
  fs::path dir = OpenStore();
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    for (int k = 0; k < 10; ++k) {
      PlayerPrefs::SetInt("Counter" + std::to_string(k), frame);
      PlayerPrefs::Save();
    }
    FrameLoop::Get().RunFrame(1.0f / 60.0f);
  }
  PlayerPrefs::Close();
  fs::remove_all(dir);
}

void BM_PrefsFrameTenSets_FlushAtFrameEnd(benchmark::State& state) {
  fs::path dir = OpenStore();
  int frame = 0;
  for (auto _ : state) {
    TenSets(++frame);
    FrameLoop::Get().RunFrame(1.0f / 60.0f);
  }
  PlayerPrefs::Close();
  fs::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_PrefsFrameTenSets_WriteEach)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_PrefsFrameTenSets_FlushAtFrameEnd)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(1.0);
