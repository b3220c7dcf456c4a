// A process the event-channel tests start and kill. It is its own program, not
// a fork of the test binary: a fork there copies a process whose server thread
// may hold an allocator lock, and the child can then hang before it sends.
//   json_lines_child upload FILE URL BATCH COUNT   adds COUNT records, then waits to be killed
//   json_lines_child cut-write FILE                writes through a full disk; exit 0 when it was said once
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/debug_log.h"
#include "engine/platform/services/internal/json_lines_channel.h"

using namespace engine;

namespace {

int Upload(char** argv) {
  JsonLinesChannelConfig config;
  config.filePath = argv[2];
  config.uploadUrl = argv[3];
  config.batchSize = std::atoi(argv[4]);
  config.timeoutSeconds = 2;
  auto* channel = new JsonLinesChannel(config);  // never closed: the process dies uploading
  for (int i = 0, n = std::atoi(argv[5]); i < n; ++i) channel->Add({{"n", i}});
  for (;;) ::pause();
}

int CutWrite(char** argv) {
  JsonLinesChannelConfig config;
  config.filePath = argv[2];
  Debug::BeginCapture();
  ::signal(SIGXFSZ, SIG_IGN);
  JsonLinesChannel channel(config);
  channel.Add({{"n", 0}, {"pad", std::string(40, 'x')}});
  rlimit limit{static_cast<rlim_t>(std::filesystem::file_size(config.filePath) + 30), RLIM_INFINITY};
  ::setrlimit(RLIMIT_FSIZE, &limit);
  channel.Add({{"n", 1}, {"pad", std::string(40, 'x')}});
  channel.Add({{"n", 2}, {"pad", std::string(40, 'x')}});
  limit.rlim_cur = RLIM_INFINITY;
  ::setrlimit(RLIMIT_FSIZE, &limit);
  channel.Add({{"n", 3}});
  auto log = Debug::CapturedTexts();
  bool ok = log.size() == 2 && log[0].rfind("Cannot write an event to " + config.filePath + ": ", 0) == 0 &&
            log[1] == "Events are written to " + config.filePath + " again";
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  Debug::SetEcho(false);
  std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "upload" && argc == 6) return Upload(argv);
  if (mode == "cut-write" && argc == 3) return CutWrite(argv);
  return 2;
}
