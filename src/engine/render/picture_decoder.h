// Decodes picture files on worker threads, so a loading frame only waits
// for pixels it needs now. A job reads the file, decodes it to RGBA and
// may reshape the pixels (a shrink) before handing them back; nothing in a
// job touches the renderer, the log or the scene. Workers run at a lower
// priority than the rest of the process (the remote values' fetch goes
// first) and end when the queue is empty. The result is the same whatever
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
  /// Decodes `file` now, on the calling thread.
  static DecodedPicture DecodeNow(const std::string& file);
  /// Most workers running at once.
  static int WorkerLimit();
};

}  // namespace engine
