// SIGKILL at random moments while the game saves: the profile, the
// preferences and a decoration record. A child program saves a rising
// number once per frame and reports each frame it finished; the parent
// kills it after a seeded random delay, then reads the files as the next
// start would. Every round must find a readable file (nothing kept aside as
// damaged) holding at least the number of the last frame the child
// finished.
//   salon_crash_test [--rounds N] [--seed S] [--only profile|prefs|decor]
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/decor_record.h"
#include "core/player_data.h"
#include "core/save_system.h"
#include "engine/platform/application.h"
#include "engine/platform/debug_log.h"
#include "engine/storage/data_folder_lock.h"
#include "engine/storage/player_prefs.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

constexpr const char* kDecorName = "ChairDataManager";

// The number stored by the last save that reached the disk, or -1 when there is none yet. `why` is set
// when what is on disk cannot be read.
int Stored(const std::string& kind, const fs::path& dir, std::string* why) {
  Application::SetDataDir(dir.string());
  if (kind == "profile") {
    if (!fs::exists(dir / "player.data")) return -1;
    auto p = SaveSystem::loadPlayer();
    if (!p) {
      *why = "player.data does not load";
      return -1;
    }
    return p->countDoneCapture;
  }
  Debug::BeginCapture();
  PlayerPrefs::Open((dir / "prefs.json").string());
  for (const auto& line : Debug::Captured())
    if (line.level == LogLevel::Error || line.level == LogLevel::Warning) *why = line.text;
  Debug::EndCapture();
  int v = -1;
  if (kind == "prefs") {
    v = PlayerPrefs::GetInt("Counter", -1);
  } else {
    DecorRecord r;
    Debug::BeginCapture();
    r.Load(kDecorName, -1);
    for (const auto& line : Debug::Captured())
      if (line.level == LogLevel::Error || line.level == LogLevel::Warning) *why = line.text;
    Debug::EndCapture();
    v = r.CurrentUseId;
  }
  PlayerPrefs::Close();
  return v;
}

// The child: saves next numbers forever, one save per frame, and writes each finished frame's number to fd.
[[noreturn]] void Child(const std::string& kind, const fs::path& dir, int fd) {
  Debug::SetEcho(false);
  std::string why;
  int i = Stored(kind, dir, &why);
  Application::SetDataDir(dir.string());
  if (kind != "profile") PlayerPrefs::Open((dir / "prefs.json").string());
  PlayerData profile;
  DecorRecord record;
  if (kind == "decor") record.Load(kDecorName, -1);
  const std::string padding(4000, 'p');
  for (;;) {
    ++i;
    if (kind == "profile") {
      profile.countDoneCapture = i;
      profile.listCharPriority = std::vector<int>(200, i);  // a file of some size, so kills land mid-write
      if (!SaveSystem::savePlayer(profile)) ::_exit(3);
    } else {
      for (int k = 0; k < 20; ++k)
        PlayerPrefs::SetString("Padding" + std::to_string(k), padding + char('a' + i % 26));
      if (kind == "prefs")
        PlayerPrefs::SetInt("Counter", i);
      else {
        record.SetUnlocked(i);
        record.Use(i);
      }
      // what the frame loop does at the end of every frame; a frame whose write failed is not finished
      if (!PlayerPrefs::Flush()) ::_exit(3);
    }
    if (::write(fd, &i, sizeof i) != sizeof i) ::_exit(2);
  }
}

struct Figures {
  int rounds = 0, failures = 0, killedBeforeFirstSave = 0, killedMidWrite = 0;
  long long savesSeen = 0;
};

bool Round(const std::string& self, const std::string& kind, const fs::path& dir, int delayUs, int* previous,
           Figures* f) {
  int fds[2];
  if (::pipe(fds) != 0) return false;
  pid_t pid = ::fork();
  if (pid < 0) return false;
  if (pid == 0) {
    ::close(fds[0]);
    std::string fd = std::to_string(fds[1]);
    ::execl(self.c_str(), self.c_str(), "--child", kind.c_str(), dir.c_str(), fd.c_str(), nullptr);
    ::_exit(127);
  }
  ::close(fds[1]);
  ::usleep(static_cast<useconds_t>(delayUs));
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  int last = -1, got = 0, n = 0;
  while (::read(fds[0], &got, sizeof got) == sizeof got) last = got, ++n;
  ::close(fds[0]);
  ++f->rounds;
  f->savesSeen += n;
  if (n == 0) ++f->killedBeforeFirstSave;
  if (WIFEXITED(status)) {
    std::fprintf(stderr, "%s round %d: the child ended by itself (%d)\n", kind.c_str(), f->rounds,
                 WEXITSTATUS(status));
    return false;
  }
  std::string why;
  const int v = Stored(kind, dir, &why);
  bool ok = true;
  bool keptAside = false, midWrite = false;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    keptAside = keptAside || name.find(".damaged") != std::string::npos;
    midWrite = midWrite || name.find(".tmp-") != std::string::npos;  // a temporary the kill cut short
  }
  f->killedMidWrite += midWrite;
  RemoveStaleTemporaries(dir.string());  // as the next start does
  if (!why.empty() || keptAside) {
    std::fprintf(stderr, "%s round %d: unreadable after the kill: %s\n", kind.c_str(), f->rounds,
                 why.empty() ? "a file was kept aside as damaged" : why.c_str());
    ok = false;
  }
  const int floor = std::max(last, *previous);
  if (v < floor) {
    std::fprintf(stderr, "%s round %d: stored %d, but frame %d had finished (before this round: %d)\n",
                 kind.c_str(), f->rounds, v, last, *previous);
    ok = false;
  }
  *previous = std::max(v, *previous);
  if (!ok) ++f->failures;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && std::strcmp(argv[1], "--child") == 0) Child(argv[2], argv[3], std::atoi(argv[4]));
  int rounds = 1000;
  unsigned long long seed = 1;
  std::string only;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i];
    if (a == "--rounds")
      rounds = std::atoi(argv[i + 1]);
    else if (a == "--seed")
      seed = std::strtoull(argv[i + 1], nullptr, 10);
    else if (a == "--only")
      only = argv[i + 1];
    else {
      std::fprintf(stderr, "usage: salon_crash_test [--rounds N] [--seed S] [--only profile|prefs|decor]\n");
      return 2;
    }
  }
  Debug::SetEcho(false);
  const std::string self = fs::read_symlink("/proc/self/exe").string();
  std::mt19937_64 rng(seed);
  int failed = 0;
  for (const std::string kind : {"profile", "prefs", "decor"}) {
    if (!only.empty() && only != kind) continue;
    fs::path dir = fs::temp_directory_path() / ("salon_crash_" + kind + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    Figures f;
    int previous = -1;
    const auto t0 = std::chrono::steady_clock::now();
    for (int r = 0; r < rounds; ++r) {
      // from before the first save to well into the saving loop
      const int delayUs = std::uniform_int_distribution<int>(2000, 150000)(rng);
      if (!Round(self, kind, dir, delayUs, &previous, &f)) {
        ++f.failures;
        break;
      }
    }
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf(
        "%-7s %d rounds, %d failed, %d killed before the first save, %d killed mid-write, %lld saves "
        "finished, "
        "last stored %d, "
        "%.1f s\n",
        kind.c_str(), f.rounds, f.failures, f.killedBeforeFirstSave, f.killedMidWrite, f.savesSeen, previous,
        secs);
    failed += f.failures;
    fs::remove_all(dir);
  }
  return failed == 0 ? 0 : 1;
}
