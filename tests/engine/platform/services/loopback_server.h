// An HTTP server on 127.0.0.1 at a free port, run on its own thread for the
// length of one test: routes are set on `server` before requests are made;
// the destructor stops it and waits for its thread.
#pragma once
#include <httplib.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

class LoopbackServer {
 public:
  LoopbackServer() {
    port = server.bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { server.listen_after_bind(); });
  }
  ~LoopbackServer() {
    // stop() only reaches a running loop: wait (briefly) for it to start
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server.is_running() && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    server.stop();
    _thread.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

  httplib::Server server;
  int port = 0;

 private:
  std::thread _thread;
};

/// Polls `done` every few milliseconds for up to `seconds` of real time; true when it held.
inline bool WaitFor(const std::function<bool()>& done, double seconds = 10) {
  auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}
