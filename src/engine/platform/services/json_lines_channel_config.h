// Where a desktop event channel writes and posts, and how it batches; apart
// from the channel so that services holding one need not see its JSON.
#pragma once
#include <string>

namespace engine {

struct JsonLinesChannelConfig {
  /// The JSON-lines file; empty: no file (and no outbox: records live in memory only).
  std::string filePath;
  /// http(s) address batches are posted to; empty: no upload.
  std::string uploadUrl;
  /// Records per batch (at least 1).
  int batchSize = 20;
  /// Seconds the oldest record of a batch may wait before the batch goes out anyway.
  double maxBatchAgeSeconds = 30;
  /// Seconds before a failed post is tried again.
  double retrySeconds = 10;
  /// Records held in memory for upload; beyond it the oldest are given up (they stay in the file).
  int maxPending = 1000;
  /// Connection and per-read timeout of an upload, seconds.
  int timeoutSeconds = 5;
  /// Longest an upload may take in all, seconds; a slower one is cut and retried later.
  double totalSeconds = 15;
};

}  // namespace engine
