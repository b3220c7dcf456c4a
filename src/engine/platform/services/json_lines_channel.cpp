/*
 * Appends event records to a file on the caller's thread while one worker thread posts queued
 * copies of them in batches. Add writes the line first, then queues it under the lock together
 * with the file offset reached. Run picks the oldest records, posts them with the lock released
 * and, on success, moves the cursor file forward and drops them from the queue. OpenOutbox refills
 * the queue from the file and has to finish before the worker starts, since the worker later uses
 * the cursor without the lock.
 */
#include "engine/platform/services/internal/json_lines_channel.h"

#include <fcntl.h>
#include <httplib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>
#include <random>

#include "engine/platform/debug_log.h"
#include "engine/platform/services/http_url.h"
#include "engine/platform/services/request_watch.h"
#include "engine/storage/atomic_file.h"

namespace engine {

namespace {

using SteadyClock = std::chrono::steady_clock;

// The outbox is read back from its cursor up to this many bytes (the newest ones when there are more).
constexpr std::uint64_t kMaxResendBytes = 8u << 20;

// Record numbers start again at 1 in each channel, so this random prefix keeps ids of different
// runs apart. The buffer holds 16 hex digits and the terminator.
std::string RandomHex() {
  std::random_device rd;
  std::uint64_t v = (static_cast<std::uint64_t>(rd()) << 32) ^ rd() ^
                    static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
  return buf;
}

// Bytes [from, to) of a file; nothing when it cannot be read.
std::optional<std::string> ReadRange(const std::string& path, std::uint64_t from, std::uint64_t to) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string out(static_cast<size_t>(to - from), '\0');
  size_t done = 0;
  // A read may deliver less than asked, so it goes on from where it stopped. End of file or an
  // error ends the loop, and the caller then gets a shorter string, not an empty optional.
  while (done < out.size()) {
    ssize_t n = ::pread(fd, out.data() + done, out.size() - done, static_cast<off_t>(from + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  ::close(fd);
  out.resize(done);
  return out;
}

}  // namespace

JsonLinesChannel::JsonLinesChannel(JsonLinesChannelConfig config) : _config(std::move(config)) {
  // With a size of 0, sendOne would take no records and then index the queue at n - 1, outside its
  // bounds.
  if (_config.batchSize < 1) _config.batchSize = 1;
  _idPrefix = RandomHex();
  if (!_config.filePath.empty()) {
    // a record cut short by a kill or a full disk in an earlier run: the next one starts on a new line
    struct stat st {};
    if (::stat(_config.filePath.c_str(), &st) == 0 && st.st_size > 0) {
      _fileEnd = static_cast<std::uint64_t>(st.st_size);
      auto last = ReadRange(_config.filePath, _fileEnd - 1, _fileEnd);
      // An unreadable last byte counts as a cut line too. At worst that adds an empty line, which
      // OpenOutbox skips.
      _freshLine = !last || *last != "\n";
    }
  }
  // The first address takes the same path as a later change: check, outbox, worker start. This has
  // to follow the size check above, because OpenOutbox reads the file only up to _fileEnd.
  std::string url = std::move(_config.uploadUrl);
  _config.uploadUrl.clear();
  SetUploadUrl(url);
}

JsonLinesChannel::~JsonLinesChannel() {
  {
    // Setting the flag under the lock keeps the worker from missing it between its test of the
    // flag and its wait.
    std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _wake.notify_all();
  if (_worker.joinable()) _worker.join();
}

std::string JsonLinesChannel::ackPath() const {
  return _config.filePath + ".acked";
}

void JsonLinesChannel::Add(const nlohmann::ordered_json& record) {
  nlohmann::ordered_json r = record;
  r["id"] = _idPrefix + "-" + std::to_string(++_nextId);
  // Without indentation the record stays on one line, which reading back by newlines relies on.
  // Invalid UTF-8 is replaced, where the default handler would throw.
  std::string line = r.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  // This comes before queueing because it updates _fileEnd, the record's end offset. After a
  // failed write _fileEnd keeps its old value, so acknowledging this record cannot move the cursor
  // past what was written whole.
  AppendToFile(line);
  std::lock_guard lock(_mutex);
  if (_config.uploadUrl.empty()) return;
  _pending.push_back({++_nextSeq, line, _fileEnd, SteadyClock::now()});
  if (static_cast<int>(_pending.size()) > _config.maxPending) {
    _pending.pop_front();
    if (!_behindSaid)
      Debug::LogWarning("Event upload is " + std::to_string(_config.maxPending) +
                        " events behind; the oldest waiting ones are left to the file");
    _behindSaid = true;
  }
  // the first record arms the worker's age timer, a full batch sends at once
  if (_pending.size() == 1 || static_cast<int>(_pending.size()) >= _config.batchSize) _wake.notify_all();
}

void JsonLinesChannel::SetUploadUrl(const std::string& given) {
  std::string url = given;
  if (!url.empty() && !HttpUrl::Parse(url)) {
    Debug::LogWarning("Events are kept on the device only: not an http(s) address: " + url);
    url.clear();
  }
  {
    std::lock_guard lock(_mutex);
    _config.uploadUrl = url;
    // The outbox is loaded once per channel; clearing the address and setting it again does not
    // queue the file's records twice.
    if (!url.empty() && !_outboxOpen) OpenOutbox();
  }
  // The thread is started once and lives until the destructor. An empty address only leaves it
  // waiting.
  if (!url.empty() && !_worker.joinable()) _worker = std::thread([this] { Run(); });
  _wake.notify_all();
}

// Under the lock, before the worker first runs: the cursor, and every whole record after it.
void JsonLinesChannel::OpenOutbox() {
  _outboxOpen = true;
  if (_config.filePath.empty()) return;
  std::uint64_t cursor = _fileEnd;
  auto ack = ReadFileBytes(ackPath());
  if (!ack) {
    // no cursor yet: what the file holds was written without an upload; from here on it is tracked
    WriteFileAtomic(ackPath(), std::to_string(cursor));
  } else {
    std::string text(ack->begin(), ack->end());
    char* end = nullptr;
    unsigned long long v = std::strtoull(text.c_str(), &end, 10);
    // A cursor must be a plain number within the file. For example, 500 beside a file of 300 bytes
    // means the two no longer belong together, so reading starts at 0.
    if (text.empty() || *end != '\0' || v > _fileEnd) {
      Debug::LogWarning("Event upload cursor " + ackPath() + " does not fit " + _config.filePath +
                        "; resending the whole file (each record keeps its id)");
      v = 0;
    }
    cursor = v;
  }
  _acked = cursor;
  std::uint64_t from = cursor;
  // With 20 MiB unsent, reading starts 12 MiB after the cursor.
  if (_fileEnd - from > kMaxResendBytes) from = _fileEnd - kMaxResendBytes;
  auto text = from < _fileEnd ? ReadRange(_config.filePath, from, _fileEnd) : std::string();
  if (!text) {
    Debug::LogWarning("Cannot read the unsent events of " + _config.filePath);
    return;
  }
  size_t start = 0;
  // A start moved forward like this may fall inside a record, so everything up to the first
  // newline is passed over. Without a newline there is nothing whole to queue.
  if (from != cursor) start = text->find('\n') == std::string::npos ? text->size() : text->find('\n') + 1;
  int queued = 0, skipped = 0;
  // Only lines closed by a newline are queued. The end offset points just past that newline: with
  // from at 100 and the newline at index 49 it is 150.
  for (size_t nl; (nl = text->find('\n', start)) != std::string::npos; start = nl + 1) {
    std::string line = text->substr(start, nl - start);
    if (line.empty()) continue;
    if (nlohmann::json::accept(line)) {
      _pending.push_back({++_nextSeq, line, from + nl + 1, SteadyClock::time_point{}});  // due at once
      ++queued;
    } else {
      ++skipped;  // a line cut short by a kill or a full disk
    }
  }
  while (static_cast<int>(_pending.size()) > _config.maxPending) _pending.pop_front();
  if (queued || skipped)
    Debug::Log("Resending " + std::to_string(queued) + " events the server never acknowledged" +
               (skipped ? " (" + std::to_string(skipped) + " cut-short lines skipped)" : ""));
}

void JsonLinesChannel::Flush() {
  {
    std::lock_guard lock(_mutex);
    // The request stays set until the queue is empty, so 45 records with a batch size of 20 go out
    // as 20, 20 and 5 without waiting for their age. A pending retry delay still comes first.
    _flushAsked = true;
  }
  _wake.notify_all();
}

int JsonLinesChannel::uploadedCount() const {
  std::lock_guard lock(_mutex);
  return _uploaded;
}

std::string JsonLinesChannel::Timestamp() {
  auto now = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  // The time_t holds whole seconds, so the milliseconds are taken separately as the remainder.
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&t, &utc);
  char buf[80];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(ms));
  return buf;
}

bool JsonLinesChannel::AppendToFile(const std::string& line) {
  if (_config.filePath.empty()) return false;
  std::string data = (_freshLine ? "\n" : "") + line + "\n";
  std::string why;
  int fd = ::open(_config.filePath.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    why = std::strerror(errno);
  } else {
    size_t done = 0;
    while (done < data.size()) {
      ssize_t n = ::write(fd, data.data() + done, data.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        why = n < 0 ? std::strerror(errno) : "nothing written";
        break;
      }
      done += static_cast<size_t>(n);
    }
    struct stat st {};
    // The size is read back, not added up, so it also counts leftovers of an earlier cut line and
    // the newline put before this one.
    if (why.empty() && ::fstat(fd, &st) == 0) _fileEnd = static_cast<std::uint64_t>(st.st_size);
    // Some write errors show only at close. An earlier reason is kept, as it is closer to the
    // cause.
    if (::close(fd) != 0 && why.empty()) why = std::strerror(errno);
  }
  if (!why.empty()) {
    // part of the line may be in the file: whatever comes next starts on a line of its own
    _freshLine = true;
    if (!_writeFailing)
      Debug::LogWarning("Cannot write an event to " + _config.filePath + ": " + why +
                        "; events are kept in memory only until writing works again");
    _writeFailing = true;
    return false;
  }
  _freshLine = false;
  if (_writeFailing) Debug::Log("Events are written to " + _config.filePath + " again");
  _writeFailing = false;
  return true;
}

bool JsonLinesChannel::PostBatch(const std::string& url, const std::string& body, std::string* why) const {
  auto parsed = HttpUrl::Parse(url);
  if (!parsed) {
    *why = "not an http(s) address";
    return false;
  }
  httplib::Client client(parsed->origin);
  client.set_connection_timeout(_config.timeoutSeconds, 0);
  client.set_read_timeout(_config.timeoutSeconds, 0);
  client.set_write_timeout(_config.timeoutSeconds, 0);
  // The timeouts above apply to single steps, so a slowly trickling answer could outlast them; the
  // watch gets the limit for the whole post. Its check locks _mutex, so the caller must not hold
  // it. Being declared after the client, the watch is destroyed first, while the client it refers
  // to still exists.
  RequestWatch watch(
      _config.totalSeconds,
      [this] {
        std::lock_guard lock(_mutex);
        return _stopping;
      },
      [&client] { client.stop(); });
  auto res = client.Post(parsed->path.c_str(), body, "application/json");
  if (res && res->status >= 200 && res->status < 300) return true;
  std::string cut = watch.reason();
  *why = res ? "HTTP " + std::to_string(res->status) : !cut.empty() ? cut : httplib::to_string(res.error());
  return false;
}

void JsonLinesChannel::WriteAck(std::uint64_t offset) {
  // The cursor only moves forward. If writing 150 fails, _acked stays behind, and the next batch's
  // 200 covers both.
  if (_config.filePath.empty() || offset <= _acked) return;
  if (WriteFileAtomic(ackPath(), std::to_string(offset))) _acked = offset;
}

void JsonLinesChannel::Run() {
  std::unique_lock lock(_mutex);
  // one post of the oldest records; true when the server took them
  auto sendOne = [&]() {
    // Needs the lock held and a queue that is not empty; both callers see to that.
    size_t n = std::min(_pending.size(), static_cast<size_t>(_config.batchSize));
    std::string body = "[";
    for (size_t i = 0; i < n; ++i) body += (i ? "," : "") + _pending[i].line;
    body += "]";
    // Everything needed later is copied before unlocking, because Add may push or drop records and
    // SetUploadUrl may change the address during the post.
    std::uint64_t endOffset = _pending[n - 1].endOffset, lastSeq = _pending[n - 1].seq;
    std::string url = _config.uploadUrl;
    lock.unlock();
    std::string why;
    bool ok = PostBatch(url, body, &why);
    if (ok) WriteAck(endOffset);  // only this thread touches the cursor
    lock.lock();
    if (ok) {
      // the main thread may have given up old records meanwhile: drop only what went out
      while (!_pending.empty() && _pending.front().seq <= lastSeq) _pending.pop_front();
      _uploaded += static_cast<int>(n);
      _retryAt = {};
      _behindSaid = false;
      return true;
    }
    Debug::LogWarning("Event upload to " + url + " failed (" + why + "); " + std::to_string(_pending.size()) +
                      " events kept for the next try");
    _retryAt = SteadyClock::now() + std::chrono::duration_cast<SteadyClock::duration>(
                                        std::chrono::duration<double>(_config.retrySeconds));
    return false;
  };

  while (!_stopping) {
    auto now = SteadyClock::now();
    bool send = false;
    std::optional<SteadyClock::time_point> wakeAt;
    // The order of these cases matters: nothing to send waits without a limit, a retry delay holds
    // back even a full batch or a flush, and only then do size and age count.
    if (_pending.empty() || _config.uploadUrl.empty()) {
      _flushAsked = false;
    } else if (now < _retryAt) {
      wakeAt = _retryAt;
    } else {
      auto due = _pending.front().added + std::chrono::duration_cast<SteadyClock::duration>(
                                              std::chrono::duration<double>(_config.maxBatchAgeSeconds));
      send = _flushAsked || static_cast<int>(_pending.size()) >= _config.batchSize || now >= due;
      if (!send) wakeAt = due;
    }
    if (send) {
      if (sendOne() && _pending.empty()) _flushAsked = false;
      // Goes back to the top without waiting, since a stop or new records may have been announced
      // while sendOne had the lock released.
      continue;
    }
    if (wakeAt)
      _wake.wait_until(lock, *wakeAt);
    else
      _wake.wait(lock);
  }
  // closing: what is left goes out once, unless the server just failed (then it waits in the outbox)
  if (SteadyClock::now() < _retryAt) return;
  // Still one batch at a time. The first failure ends it, so an unreachable server delays closing
  // by one post, not by one for each batch.
  while (!_pending.empty() && !_config.uploadUrl.empty())
    if (!sendOne()) break;
}

}  // namespace engine
