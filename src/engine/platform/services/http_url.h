// An http(s) address split the way the HTTP client wants it: the origin
// ("http://127.0.0.1:8080") and the path with its query ("/config?v=2").
#pragma once
#include <optional>
#include <string>

namespace engine {

struct HttpUrl {
  std::string origin;
  std::string path;

  /// Splits `url`; nothing when it is not an http:// or https:// address with a host.
  static std::optional<HttpUrl> Parse(const std::string& url);
};

}  // namespace engine
