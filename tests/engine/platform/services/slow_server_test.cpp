// A server on 127.0.0.1 that answers one byte every 2 s: a remote
// configuration fetch and an event upload behind it end at their total
// deadline, and their owners quit at once instead of waiting for it.
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/platform/application.h"
#include "engine/platform/debug_log.h"
#include "engine/platform/services/desktop_remote_config_service.h"
#include "engine/platform/services/internal/json_lines_channel.h"
#include "engine/platform/services/request_watch.h"
#include "engine_fixture.h"
#include "loopback_server.h"

using namespace engine;

namespace {

// Accepts one connection and trickles an endless HTTP answer into it, one byte every `periodMs`, until the
// client closes it (or the test ends: every wait is a short poll, every loop is bounded).
class TrickleServer {
 public:
  explicit TrickleServer(int periodMs = 2000) : _periodMs(periodMs) {
    _listen = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(_listen, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(_listen, 4);
    socklen_t len = sizeof a;
    ::getsockname(_listen, reinterpret_cast<sockaddr*>(&a), &len);
    port = ntohs(a.sin_port);
    _thread = std::thread([this] { Run(); });
  }
  ~TrickleServer() {
    _stop = true;
    _thread.join();
    ::close(_listen);
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

  int port = 0;
  std::atomic<int> sent{0};         // bytes of the answer sent so far
  std::atomic<bool> closed{false};  // the client hung up
  std::atomic<int> sentWhenClosed{-1};

 private:
  void Run() {
    int fd = -1;
    for (int i = 0; i < 3000 && !_stop && fd < 0; ++i) {  // up to 5 minutes
      pollfd p{_listen, POLLIN, 0};
      if (::poll(&p, 1, 100) > 0) fd = ::accept(_listen, nullptr, nullptr);
    }
    if (fd < 0) return;
    const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\n{\"a\": \"";
    int sinceByte = 0;
    for (int tick = 0; tick < 3000 && !_stop; ++tick) {  // 100 ms ticks, up to 5 minutes
      pollfd p{fd, POLLIN, 0};
      if (::poll(&p, 1, 100) > 0) {
        char buf[4096];
        if (::recv(fd, buf, sizeof buf, 0) <= 0) {
          sentWhenClosed = sent.load();
          closed = true;
          break;
        }
        continue;  // the request itself
      }
      sinceByte += 100;
      if (sinceByte < _periodMs && sent > 0) continue;
      sinceByte = 0;
      char c = sent < static_cast<int>(answer.size()) ? answer[sent] : 'x';
      if (::send(fd, &c, 1, MSG_NOSIGNAL) == 1) ++sent;
    }
    ::close(fd);
  }

  int _periodMs;
  int _listen = -1;
  std::atomic<bool> _stop{false};
  std::thread _thread;
};

class SlowServerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Application::Reset();
    Debug::SetEcho(false);
    Debug::BeginCapture();
  }
  void TearDown() override {
    Debug::EndCapture();
    Debug::SetEcho(true);
    EngineTest::TearDown();
  }
  bool Logged(const std::string& text) {
    for (const auto& l : Debug::CapturedTexts())
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
};

TEST_F(SlowServerTest, AFetchBehindATricklingServerEndsAtItsTotalDeadline) {
  TrickleServer server(200);  // a byte every 0.2 s: every read succeeds, the answer never ends
  RemoteConfigServiceConfig c;
  c.url = server.Url("/config");
  c.timeoutSeconds = 5;
  c.totalSeconds = 1;
  DesktopRemoteConfigService s(c);
  std::atomic<bool> done = false;
  s.FetchAsync(0, [&] { done = true; });
  ASSERT_TRUE(WaitFor([&] { return done.load(); }, 60));
  EXPECT_EQ(s.Info().lastFetchStatus, LastFetchStatus::Failure);
  EXPECT_TRUE(Logged("cut: no answer within 1 s")) << ::testing::PrintToString(Debug::CapturedTexts());
  EXPECT_TRUE(WaitFor([&] { return server.closed.load(); }, 10));
}

// Quitting begins just after a byte came in; the next one is 2 s away. The client hangs up before it.
TEST_F(SlowServerTest, QuittingAbortsARequestInFlight) {
  struct Case {
    const char* what;
    std::function<std::shared_ptr<void>(const std::string& url)> start;
  };
  const Case cases[] = {
      {"remote configuration fetch",
       [](const std::string& url) {
         RemoteConfigServiceConfig c;
         c.url = url;
         c.totalSeconds = 600;
         auto s = std::make_shared<DesktopRemoteConfigService>(c);
         s->FetchAsync(0, [] {});
         return std::static_pointer_cast<void>(s);
       }},
      {"event upload",
       [](const std::string& url) {
         JsonLinesChannelConfig c;
         c.uploadUrl = url;
         c.batchSize = 1;
         c.totalSeconds = 600;
         auto ch = std::make_shared<JsonLinesChannel>(c);
         ch->Add({{"event", "ev_start_session"}});
         return std::static_pointer_cast<void>(ch);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TrickleServer server(2000);
    auto owner = c.start(server.Url("/slow"));
    ASSERT_TRUE(WaitFor([&] { return server.sent.load() >= 1; }, 30));
    const int sentAtQuit = server.sent;
    auto began = std::chrono::steady_clock::now();
    owner.reset();  // the service's destructor: stops and joins its worker
    double quit = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    RecordProperty(std::string(c.what) + " quit seconds", std::to_string(quit));
    ASSERT_TRUE(WaitFor([&] { return server.closed.load(); }, 10));
    EXPECT_EQ(server.sentWhenClosed.load(), sentAtQuit);  // no further byte was waited for
  }
}

TEST(RequestWatchTest, CutsOnlyWhenTheDeadlinePassesOrTheOwnerStops) {
  std::atomic<int> aborts = 0;
  std::atomic<bool> stopping = false;
  {
    RequestWatch quick(
        60, [&] { return stopping.load(); }, [&] { ++aborts; });
    EXPECT_EQ(quick.reason(), "");
  }
  EXPECT_EQ(aborts, 0);
  {
    RequestWatch late(0, nullptr, [&] { ++aborts; });
    ASSERT_TRUE(WaitFor([&] { return aborts > 0; }));
    EXPECT_EQ(late.reason(), "no answer within 0 s");
  }
  aborts = 0;
  {
    RequestWatch quitting(
        60, [&] { return stopping.load(); }, [&] { ++aborts; });
    stopping = true;
    ASSERT_TRUE(WaitFor([&] { return aborts > 0; }));
    EXPECT_EQ(quitting.reason(), "the game is quitting");
  }
}

}  // namespace
