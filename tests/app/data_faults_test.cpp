// The real program started on a data folder where every file it reads is
// something that cannot be read: it must start from defaults, say so for
// each file and keep what was there aside, never abort or hang.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace fs = std::filesystem;

namespace {

// Each case puts its fault in place of all four files at once, so a single start has to get past
// every one of them.
const char* const kDataFiles[] = {"player.data", "prefs.json", "remote_config_active.json", "consent.json"};

// The code stays -1 when the program could not be started or was ended by a signal, so neither can
// pass for a clean exit of 0.
struct RunResult {
  int code = -1;
  std::string output;
};

// Runs the program without window or sound for 20 frames. The time limit turns a hang into a
// failure: `timeout` then exits with 124. Error output is merged in so that log lines on either
// stream are found.
RunResult RunGame(const fs::path& data) {
  std::string cmd = std::string("SDL_AUDIODRIVER=dummy timeout 120 ") + SALON_BINARY +
                    " --headless --frames 20 --size 270x480 --data-dir " + data.string() + " 2>&1";
  RunResult r;
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  // Reads to the end of the output before pclose, so the program cannot block on a full pipe while
  // it is being waited for.
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) r.output.append(buf, n);
  int status = ::pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// A line of `output` naming `path` and giving `why`.
bool HasLine(const std::string& output, const std::string& path, const std::string& why) {
  size_t start = 0;
  while (start < output.size()) {
    size_t end = output.find('\n', start);
    // The last line may lack a newline; it then ends where the output ends.
    if (end == std::string::npos) end = output.size();
    std::string line = output.substr(start, end - start);
    if (line.find(path) != std::string::npos && line.find(why) != std::string::npos) return true;
    start = end + 1;
  }
  return false;
}

TEST(DataFaultsTest, EveryDataFileThatCannotBeReadIsKeptAsideAndDefaultsUsed) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    const char* why;  // the reason the log line gives
  };
  // Each fault breaks a different assumption. Reading /proc/self/mem from offset 0 opens but fails
  // on the first read, a FIFO without a writer blocks a plain open, and /dev/zero never reaches an
  // end.
  const Case cases[] = {
      {"a directory", [](const fs::path& p) { fs::create_directories(p); }, "is a directory"},
      {"a failing reader", [](const fs::path& p) { fs::create_symlink("/proc/self/mem", p); },
       "Input/output error"},
      {"a FIFO", [](const fs::path& p) { ::mkfifo(p.c_str(), 0644); }, "is a pipe"},
      {"an endless device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "is a device"},
      {"a file over its cap",
       [](const fs::path& p) {
         std::ofstream(p) << "{";
         // Grows the file to 5 x 2^20 = 5,242,880 bytes without writing them out.
         fs::resize_file(p, 5u << 20);
       },
       "is larger than"},
  };
  // The process id keeps test runs going on at the same time out of each other's folder.
  fs::path root = fs::temp_directory_path() / ("data_faults_" + std::to_string(::getpid()));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(root);
    fs::create_directories(root);
    for (const char* f : kDataFiles) c.make(root / f);
    RunResult r = RunGame(root);
    EXPECT_EQ(r.code, 0) << r.output;
    // With no readable player data the program must take itself for a first run, which shows that
    // defaults were used.
    EXPECT_NE(r.output.find("First run of version"), std::string::npos) << r.output;
    for (const char* f : kDataFiles) {
      SCOPED_TRACE(f);
      std::string path = (root / f).string();
      // The space after the path makes the match end at the full file name, so a line that
      // mentions only the ".damaged" copy does not count.
      EXPECT_TRUE(HasLine(r.output, path + " ", c.why)) << r.output;
      std::error_code ec;
      // symlink_status looks at the entry itself without following or opening it, so it also works
      // for the links to devices and for the FIFO.
      EXPECT_TRUE(fs::symlink_status(path + ".damaged", ec).type() != fs::file_type::not_found);
    }
  }
  fs::remove_all(root);
}

}  // namespace
