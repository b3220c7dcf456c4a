#include "engine/platform/services/json_lines_channel.h"

#include <httplib.h>

#include <cstdio>
#include <ctime>

#include "engine/platform/debug_log.h"
#include "engine/platform/services/http_url.h"

namespace engine {

JsonLinesChannel::JsonLinesChannel(JsonLinesChannelConfig config) : _config(std::move(config)) {
  if (_config.batchSize < 1) _config.batchSize = 1;
  SetUploadUrl(_config.uploadUrl);
}

JsonLinesChannel::~JsonLinesChannel() {
  Flush();
  _worker.reset();  // runs the queued uploads, then joins
}

void JsonLinesChannel::Add(const nlohmann::ordered_json& record) {
  std::string line = record.dump();
  AppendToFile(line);
  if (_config.uploadUrl.empty()) return;
  auto now = std::chrono::steady_clock::now();
  if (_batch.empty()) _batchStarted = now;
  _batch.push_back(std::move(line));
  bool old = now - _batchStarted >= std::chrono::duration<double>(_config.maxBatchAgeSeconds);
  if (static_cast<int>(_batch.size()) >= _config.batchSize || old) Flush();
}

void JsonLinesChannel::SetUploadUrl(const std::string& url) {
  if (!url.empty() && !HttpUrl::Parse(url)) {
    Debug::LogWarning("Events are kept on the device only: not an http(s) address: " + url);
    _config.uploadUrl.clear();
    return;
  }
  _config.uploadUrl = url;
  if (!url.empty() && !_worker) _worker = std::make_unique<ServiceWorker>(true);
}

void JsonLinesChannel::Flush() {
  if (_config.uploadUrl.empty() || !_worker) return;
  std::vector<std::string> batch;
  batch.swap(_batch);
  bool retries;
  {
    std::lock_guard lock(_mutex);
    retries = !_retry.empty();
  }
  if (batch.empty() && !retries) return;
  _worker->Post(
      [this, batch = std::move(batch), url = _config.uploadUrl]() mutable { Upload(std::move(batch), url); });
}

int JsonLinesChannel::uploadedCount() const {
  std::lock_guard lock(_mutex);
  return _uploaded;
}

std::string JsonLinesChannel::Timestamp() {
  auto now = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&t, &utc);
  char buf[80];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(ms));
  return buf;
}

void JsonLinesChannel::AppendToFile(const std::string& line) {
  if (_config.filePath.empty()) return;
  FILE* f = std::fopen(_config.filePath.c_str(), "a");
  if (!f) {
    Debug::LogWarning("Cannot append an event to " + _config.filePath);
    return;
  }
  std::fprintf(f, "%s\n", line.c_str());
  std::fclose(f);
}

void JsonLinesChannel::Upload(std::vector<std::string> batch, std::string url) {
  std::vector<std::string> all;
  {
    std::lock_guard lock(_mutex);
    all.swap(_retry);  // earlier failures go first, keeping the order
  }
  all.insert(all.end(), std::make_move_iterator(batch.begin()), std::make_move_iterator(batch.end()));
  if (all.empty()) return;
  std::string body = "[";
  for (size_t i = 0; i < all.size(); ++i) body += (i ? "," : "") + all[i];
  body += "]";

  auto parsed = HttpUrl::Parse(url);
  httplib::Client client(parsed->origin);
  client.set_connection_timeout(_config.timeoutSeconds, 0);
  client.set_read_timeout(_config.timeoutSeconds, 0);
  client.set_write_timeout(_config.timeoutSeconds, 0);
  auto res = client.Post(parsed->path.c_str(), body, "application/json");
  bool ok = res && res->status >= 200 && res->status < 300;

  std::lock_guard lock(_mutex);
  if (ok) {
    _uploaded += static_cast<int>(all.size());
    return;
  }
  std::string why = res ? "HTTP " + std::to_string(res->status) : httplib::to_string(res.error());
  size_t dropped = all.size() > static_cast<size_t>(_config.maxPending) ? all.size() - _config.maxPending : 0;
  all.erase(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(dropped));
  Debug::LogWarning("Event upload to " + url + " failed (" + why + "); " + std::to_string(all.size()) +
                    " events kept for the next try" +
                    (dropped ? ", " + std::to_string(dropped) + " older ones left to the file" : ""));
  _retry = std::move(all);
}

}  // namespace engine
