// Decodes picture files on worker threads, so a loading frame only waits
// for pixels it needs now. A job reads the file, decodes it to RGBA and
// may reshape the pixels (a shrink) before handing them back; nothing in a
// job touches the renderer, the log or the scene. While the remote values
// are being fetched, workers run at a lower priority than the rest of the
// process, and at its own once the answer is in; they end when the queue
// is empty. The result is the same whatever
// the timing: whoever needs pixels waits for them, so scripted headless
// runs stay deterministic.
#pragma once
#include <cstdint>
#include <functional>
#include <future>
#include <string>
#include <vector>

namespace engine {

/// RGBA32 pixels, top row first; `error` says why there are none.
struct DecodedPicture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  std::string error;
  /// Width over the file's width, once a reshape has resized the pixels.
  float scale = 1;
  bool ok() const { return error.empty() && width > 0 && height > 0; }
};

/// PNG or JPEG bytes to RGBA, the header's size checked before decoding; `what` names them in the error.
DecodedPicture DecodePictureBytes(const std::vector<uint8_t>& bytes, const std::string& what);

class PictureDecoder {
 public:
  /// Runs after the decode, on the worker (only when it succeeded).
  using Reshape = std::function<void(DecodedPicture&)>;
  /// Queues `file` for decoding (jobs start in the order they are queued).
  static std::shared_future<DecodedPicture> Decode(const std::string& file, Reshape reshape = {});
  /// As Decode, for a single taker who needs it within a few frames: Await moves the pixels out instead of
  /// copying them, and the job never yields to the fetch.
  static std::future<DecodedPicture> DecodeForOne(const std::string& file, Reshape reshape = {});
  /// Waits for a queued decode. Meanwhile the calling thread decodes queued jobs itself, so the wait does
  /// not idle while the workers are slow to get a core.
  static const DecodedPicture& Await(const std::shared_future<DecodedPicture>& f);
  static DecodedPicture Await(std::future<DecodedPicture>& f);
  /// Decodes `file` now, on the calling thread.
  static DecodedPicture DecodeNow(const std::string& file);
  /// Most workers running at once.
  static int WorkerLimit();
  /// Asked before each job (from the workers): while it answers true, workers run kYieldNice below the
  /// process's priority, and at the process's own otherwise (null: never lower).
  using YieldTest = bool (*)();
  static void SetYieldWhile(YieldTest test);
  static constexpr int kYieldNice = 10;
};

}  // namespace engine
