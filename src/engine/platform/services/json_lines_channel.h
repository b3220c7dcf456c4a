// Where a desktop event channel's records go: one JSON line each, appended
// to a file in the data folder, and, when an upload address is set, also
// collected into batches that a worker thread posts over HTTP as a JSON
// array. A failed upload keeps its batch for the next try (up to a cap;
// the file keeps everything either way). Records are added on the main
// thread; a batch goes out when it is full or its oldest record has waited
// long enough, and whatever is left goes out when the channel closes.
#pragma once
#include <chrono>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/platform/services/service_worker.h"

namespace engine {

struct JsonLinesChannelConfig {
  /// The JSON-lines file; empty: no file.
  std::string filePath;
  /// http(s) address batches are posted to; empty: no upload.
  std::string uploadUrl;
  /// Records per batch (at least 1).
  int batchSize = 20;
  /// Seconds the oldest record of a batch may wait before the batch goes out anyway.
  double maxBatchAgeSeconds = 30;
  /// Records kept for retries after failed uploads; older ones are given up (they stay in the file).
  int maxPending = 1000;
  int timeoutSeconds = 5;
};

class JsonLinesChannel {
 public:
  explicit JsonLinesChannel(JsonLinesChannelConfig config);
  /// Posts what is left and waits for the uploads (bounded by the timeouts).
  ~JsonLinesChannel();
  JsonLinesChannel(const JsonLinesChannel&) = delete;
  JsonLinesChannel& operator=(const JsonLinesChannel&) = delete;

  /// Appends one record; main thread.
  void Add(const nlohmann::ordered_json& record);
  /// Changes the upload address (empty: stop uploading); records not yet posted go to the new one.
  void SetUploadUrl(const std::string& url);
  /// Posts the collected records now, whatever their number.
  void Flush();
  /// Records posted successfully so far (tests).
  int uploadedCount() const;
  /// The current UTC time as "2024-05-01T12:00:00.250Z", for records.
  static std::string Timestamp();

 private:
  void AppendToFile(const std::string& line);
  void Upload(std::vector<std::string> batch, std::string url);

  JsonLinesChannelConfig _config;
  std::vector<std::string> _batch;
  std::chrono::steady_clock::time_point _batchStarted;
  mutable std::mutex _mutex;  // guards _retry and _uploaded, shared with the worker
  std::vector<std::string> _retry;
  int _uploaded = 0;
  std::unique_ptr<ServiceWorker> _worker;  // made when an upload address is first set
};

}  // namespace engine
