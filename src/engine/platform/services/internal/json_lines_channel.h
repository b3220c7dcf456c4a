// Where a desktop event channel's records go: one JSON line each, appended
// to a file in the data folder, and, when an upload address is set, posted
// over HTTP in batches (a JSON array) by the channel's own worker thread.
//
// The file is the outbox. Beside it, "<file>.acked" holds how many bytes of
// the file the server has acknowledged; everything after that is resent,
// at this start or the next one, so a kill or a failing server loses
// nothing. Every record carries an "id" that stays the same when it is
// resent, so a server can drop the copy it already has (a kill between the
// server's answer and the cursor's update sends that batch twice).
//
// A batch goes out when it is full or when its oldest record has waited
// `maxBatchAgeSeconds` (the worker wakes for it; no new record is needed).
// A failed post is tried again after `retrySeconds`, oldest records first.
// Closing posts what is left once; what still fails stays in the outbox.
//
// A write to the file is checked; after one that failed (a full disk cut a
// line short) the next record starts on a fresh line.
#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/services/json_lines_channel_config.h"

namespace engine {

class JsonLinesChannel {
 public:
  /// With a file and an upload address, records the server never acknowledged are queued again.
  explicit JsonLinesChannel(JsonLinesChannelConfig config);
  /// Posts what is left (once, bounded by the timeouts) and stops the worker.
  ~JsonLinesChannel();
  JsonLinesChannel(const JsonLinesChannel&) = delete;
  JsonLinesChannel& operator=(const JsonLinesChannel&) = delete;

  /// Appends one record (an "id" member is added); main thread.
  void Add(const nlohmann::ordered_json& record);
  /// Changes the upload address (empty: stop uploading); records not yet posted go to the new one.
  void SetUploadUrl(const std::string& url);
  /// Posts the collected records now, whatever their number.
  void Flush();
  /// Records posted successfully so far (tests).
  int uploadedCount() const;
  /// The acknowledged-upto cursor's file.
  std::string ackPath() const;
  /// The current UTC time as "2024-05-01T12:00:00.250Z", for records.
  static std::string Timestamp();

 private:
  struct Pending {
    std::uint64_t seq;
    std::string line;
    std::uint64_t endOffset;  // file bytes acknowledged once this record is
    std::chrono::steady_clock::time_point added;
  };
  void OpenOutbox();
  bool AppendToFile(const std::string& line);
  void Run();
  bool PostBatch(const std::string& url, const std::string& body, std::string* why) const;
  void WriteAck(std::uint64_t offset);

  JsonLinesChannelConfig _config;  // uploadUrl guarded by _mutex once the worker runs
  std::string _idPrefix;
  std::uint64_t _nextId = 0;
  std::uint64_t _fileEnd = 0;  // main thread: bytes of the file known to hold whole records
  bool _freshLine = false;     // main thread: start the next record on a new line
  bool _writeFailing = false;  // main thread: the last write failed (said once)
  bool _outboxOpen = false;

  mutable std::mutex _mutex;
  std::condition_variable _wake;
  std::deque<Pending> _pending;
  std::uint64_t _nextSeq = 0;
  bool _behindSaid = false;
  std::uint64_t _acked = 0;  // worker
  bool _flushAsked = false;
  bool _stopping = false;
  std::chrono::steady_clock::time_point _retryAt{};
  int _uploaded = 0;
  std::thread _worker;  // started when an upload address is first set
};

}  // namespace engine
