#include "engine/render/picture_decoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/render/picture_header.h"
#include "engine/storage/file_read.h"

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace engine {

namespace {

std::atomic<PictureDecoder::YieldTest> g_yieldWhile{nullptr};

bool ShouldYield() {
  PictureDecoder::YieldTest test = g_yieldWhile.load();
  return test && test();
}

struct Job {
  std::string file;
  PictureDecoder::Reshape reshape;
  std::promise<DecodedPicture> done;
  bool mayYield = true;  // false: a frame coming soon takes it, so it never waits behind the fetch
};

// A worker's scheduling priority: below the rest of the process while it yields, its own otherwise.
class Priority {
 public:
#ifdef __linux__
  Priority() : _tid(static_cast<id_t>(syscall(SYS_gettid))), _base(getpriority(PRIO_PROCESS, _tid)) {}
  void Follow(bool yield) {
    if (yield == _lowered || _stuck) return;
    // raising it again needs a right an ordinary player may lack: then it stays low
    if (setpriority(PRIO_PROCESS, _tid, yield ? _base + PictureDecoder::kYieldNice : _base) == 0)
      _lowered = yield;
    else
      _stuck = !yield;
  }

 private:
  id_t _tid;
  int _base;
  bool _lowered = false, _stuck = false;
#else
  void Follow(bool) {}
#endif
};

class Pool {
 public:
  ~Pool() {
    std::vector<std::thread> all;
    {
      std::lock_guard<std::mutex> lock(_m);
      all.swap(_threads);
    }
    for (std::thread& t : all) t.join();
  }

  std::future<DecodedPicture> Add(const std::string& file, PictureDecoder::Reshape reshape, bool mayYield) {
    static const bool started = [] {
      IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);  // the codecs' set-up is not for several threads at once
      return true;
    }();
    (void)started;
    std::lock_guard<std::mutex> lock(_m);
    _jobs.push_back(Job{file, std::move(reshape), {}, mayYield});
    std::future<DecodedPicture> f = _jobs.back().done.get_future();
    if (_running < PictureDecoder::WorkerLimit()) {
      ++_running;
      ReapFinished();
      _threads.emplace_back([this] { Work(); });
    }
    return f;
  }

  // Runs the oldest queued job on the calling thread; false when none is queued.
  bool HelpOnce() {
    Job job;
    {
      std::lock_guard<std::mutex> lock(_m);
      if (_jobs.empty()) return false;
      job = std::move(_jobs.front());
      _jobs.pop_front();
    }
    Run(job);
    return true;
  }

  template <class Future>
  void HelpUntilReady(const Future& f) {
    while (f.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
      if (!HelpOnce()) {
        f.wait();
        return;
      }
  }

 private:
  static void Run(Job& job) {
    DecodedPicture pic = PictureDecoder::DecodeNow(job.file);
    if (pic.ok() && job.reshape) job.reshape(pic);
    job.done.set_value(std::move(pic));
  }

  void Work() {
    Priority priority;
    for (;;) {
      Job job;
      {
        std::lock_guard<std::mutex> lock(_m);
        if (_jobs.empty()) {
          --_running;
          _finished.push_back(std::this_thread::get_id());
          return;
        }
        job = std::move(_jobs.front());
        _jobs.pop_front();
      }
      // while the remote values are being fetched the decoders let it go first (the game's test); after
      // that the cards waiting for their pictures come first, even on a busy machine
      priority.Follow(job.mayYield && ShouldYield());
      Run(job);
    }
  }

  // Threads that have returned are joined before another starts (called with the lock held).
  void ReapFinished() {
    for (std::thread::id id : _finished) {
      auto it = std::find_if(_threads.begin(), _threads.end(),
                             [id](const std::thread& t) { return t.get_id() == id; });
      if (it != _threads.end()) {
        it->join();
        _threads.erase(it);
      }
    }
    _finished.clear();
  }

  std::mutex _m;
  std::deque<Job> _jobs;
  std::vector<std::thread> _threads;
  std::vector<std::thread::id> _finished;
  int _running = 0;
};

Pool& ThePool() {
  static Pool pool;
  return pool;
}

}  // namespace

DecodedPicture DecodePictureBytes(const std::vector<uint8_t>& bytes, const std::string& what) {
  DecodedPicture out;
  if (bytes.empty()) {
    out.error = "Texture: no image bytes in " + what;
    return out;
  }
  // the header is checked first: the decoder would allocate whatever size it claims
  auto size = ReadPictureSize(bytes.data(), bytes.size());
  if (!size) {
    out.error = "Texture: " + what + " is not a PNG or JPEG picture";
    return out;
  }
  if (size->width <= 0 || size->height <= 0 || size->width > kPictureMaxSide ||
      size->height > kPictureMaxSide || bytes.size() > static_cast<size_t>(INT32_MAX)) {
    out.error = "Texture: " + what + " claims " + std::to_string(size->width) + "x" +
                std::to_string(size->height) + " pixels, over the limit of " +
                std::to_string(kPictureMaxSide) + " a side; not decoded";
    return out;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* s = IMG_Load_RW(rw, 1);
  if (!s) {
    out.error = "Texture: cannot read " + what + ": " + IMG_GetError();
    return out;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!rgba) {
    out.error = std::string("Texture: cannot convert surface: ") + SDL_GetError();
    return out;
  }
  out.width = rgba->w;
  out.height = rgba->h;
  const size_t row = static_cast<size_t>(rgba->w) * 4;
  out.rgba.resize(row * static_cast<size_t>(rgba->h));
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&out.rgba[y * row], static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, row);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return out;
}

std::shared_future<DecodedPicture> PictureDecoder::Decode(const std::string& file, Reshape reshape) {
  return ThePool().Add(file, std::move(reshape), true).share();
}

std::future<DecodedPicture> PictureDecoder::DecodeForOne(const std::string& file, Reshape reshape) {
  return ThePool().Add(file, std::move(reshape), false);
}

const DecodedPicture& PictureDecoder::Await(const std::shared_future<DecodedPicture>& f) {
  ThePool().HelpUntilReady(f);
  return f.get();
}

DecodedPicture PictureDecoder::Await(std::future<DecodedPicture>& f) {
  ThePool().HelpUntilReady(f);
  return f.get();
}

DecodedPicture PictureDecoder::DecodeNow(const std::string& file) {
  FileRead read = ReadWholeFile(file, kPictureMaxBytes);
  if (!read.ok()) {
    DecodedPicture out;
    out.error = "Texture: cannot read " + file + ": it " + read.why;
    return out;
  }
  return DecodePictureBytes(read.bytes, file);
}

void PictureDecoder::SetYieldWhile(YieldTest test) {
  g_yieldWhile.store(test);
}

int PictureDecoder::WorkerLimit() {
  // one core stays with the main thread
  static const int n = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 3);
  return n;
}

}  // namespace engine
