// The program measured from outside, as a player meets it: the time from
// starting the process to its first loading frame on screen, and the peak
// memory of whole visits in a window (an X server of its own when Xvfb is
// there, else headless).
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "bench_scenes.h"

extern char** environ;
namespace fs = std::filesystem;

namespace {

struct Child {
  pid_t pid = -1;
  int out = -1;  // its standard output, when asked for
};

Child Spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv, bool pipeOut) {
  std::vector<char*> argv;
  // The pointers refer to the strings in args, which outlive the spawn call.
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> envStore;
  for (char** e = environ; *e; ++e) envStore.push_back(*e);
  for (const auto& e : extraEnv) envStore.push_back(e);
  // Pointers are taken only once envStore is complete: a later push_back could move the strings
  // and leave them dangling.
  std::vector<char*> envp;
  for (auto& e : envStore) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  int fds[2] = {-1, -1};
  // The child's standard output becomes the pipe's write end. If no pipe is wanted or it can't be
  // made, output goes to /dev/null and out stays -1.
  if (pipeOut && ::pipe(fds) == 0) {
    posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
    posix_spawn_file_actions_addclose(&fa, fds[0]);
  } else {
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  }
  posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  Child c;
  if (posix_spawn(&c.pid, argv[0], &fa, nullptr, argv.data(), envp.data()) != 0) c.pid = -1;
  posix_spawn_file_actions_destroy(&fa);
  // The parent must drop its own write end, or a read would never see end of file from a child
  // that exits silently.
  if (fds[1] >= 0) ::close(fds[1]);
  // The caller now owns both the descriptor and the process, and has to close the one and wait for
  // the other.
  c.out = fds[0];
  return c;
}

// The process id keeps benches running side by side apart, and leftovers under the same name are
// cleared first.
fs::path TempDir(const char* what) {
  fs::path d =
      fs::temp_directory_path() / ("salon_bench_" + std::string(what) + "_" + std::to_string(::getpid()));
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

}  // namespace

double StartToFirstLoadingFrameMs(int runs) {
  const fs::path data = TempDir("start");
  std::vector<double> times;
  for (int r = 0; r < runs; ++r) {
    // Started before the spawn, so creating the process counts as well.
    const auto t0 = std::chrono::steady_clock::now();
    Child c = Spawn({SALON_BINARY, "--headless", "--offline", "--draw-every-frame", "--first-frame-mark",
                     "--frames", "2", "--data-dir", data.string()},
                    {"SDL_AUDIODRIVER=dummy"}, true);
    if (c.pid < 0) return -1;
    // the program writes one line once its first frame is drawn and on screen
    char buf[64];
    // Blocks until the first bytes arrive; 0 means the child ended without writing its mark.
    const bool marked = c.out >= 0 && ::read(c.out, buf, sizeof buf) > 0;
    // Taken before the wait below, so the program's shutdown is not counted.
    const auto t1 = std::chrono::steady_clock::now();
    if (c.out >= 0) ::close(c.out);
    int status = 0;
    ::waitpid(c.pid, &status, 0);
    if (!marked) return -1;
    times.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
  }
  fs::remove_all(data);
  std::sort(times.begin(), times.end());
  // With 5 runs this is index 2, the third fastest. runs must be at least 1, as an empty list has
  // no middle.
  return times[times.size() / 2];
}

VisitMemory PeakMemoryOfVisits() {
  VisitMemory m;
  std::vector<std::string> env = {"SDL_AUDIODRIVER=dummy"};
  pid_t xserver = -1;
  if (::access("/usr/bin/Xvfb", X_OK) == 0) {
    // Display numbers run from 90 to 889: process 12345 gives 345 + 90, so ":435" and the socket
    // X435.
    const std::string display = ":" + std::to_string(90 + ::getpid() % 800);
    Child x =
        Spawn({"/usr/bin/Xvfb", display, "-screen", "0", "1200x2000x24", "-nolisten", "tcp"}, {}, false);
    const std::string socket = "/tmp/.X11-unix/X" + display.substr(1);
    // Polls up to 100 times, 50 ms apart, so about 5 seconds for the server's socket to appear;
    // after that the visits run headless.
    for (int i = 0; i < 100 && x.pid > 0 && !fs::exists(socket); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (x.pid > 0 && fs::exists(socket)) {
      xserver = x.pid;
      env.push_back("DISPLAY=" + display);
      m.windowed = true;
    } else if (x.pid > 0) {
      ::kill(x.pid, SIGKILL);
      ::waitpid(x.pid, nullptr, 0);
    }
  }
  // as the test suite runs them: their timelines are written for a run with the network
  for (const char* scenario : {"visit_full.txt", "photo.txt"}) {
    const fs::path data = TempDir("visit_data"), out = TempDir("visit_shots");
    std::vector<std::string> args = {
        SALON_BINARY,  "--scenario",   std::string(SALON_SOURCE_DIR) + "/tests/scenarios/" + scenario,
        "--out",       out.string(),   "--data-dir",
        data.string(), "--fresh-data", "--seed",
        "1",           "--size",       "1080x1920"};
    // Goes in right behind the program's path, which must stay first.
    if (!m.windowed) args.insert(args.begin() + 1, "--headless");
    Child c = Spawn(args, env, false);
    int status = 0;
    struct rusage ru {};
    // wait4 reports the usage of this one child, so neither the X server nor the earlier visit
    // enters the figure. A visit that can't be started or waited for is left out of scenariosRun.
    if (c.pid < 0 || ::wait4(c.pid, &status, 0, &ru) < 0) continue;
    // Linux gives ru_maxrss in kilobytes: 204800 becomes 200 MB.
    const double mb = static_cast<double>(ru.ru_maxrss) / 1024.0;
    m.peakMb = std::max(m.peakMb, mb);
    // Adds 1 only for a normal exit with status 0; a visit killed by a signal still counts towards
    // the peak.
    m.scenariosRun += WIFEXITED(status) && WEXITSTATUS(status) == 0;
    fs::remove_all(data);
    fs::remove_all(out);
  }
  // Both visits share the server, so it is stopped only after the loop.
  if (xserver > 0) {
    ::kill(xserver, SIGTERM);
    ::waitpid(xserver, nullptr, 0);
  }
  return m;
}
