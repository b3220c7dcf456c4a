/*
 * Cuts an address apart by plain string search, decoding nothing, and gives nothing when a part it
 * needs is missing or malformed.
 */
#include "engine/platform/services/http_url.h"

namespace engine {

std::optional<HttpUrl> HttpUrl::Parse(const std::string& url) {
  std::size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string::npos) return std::nullopt;
  std::string scheme = url.substr(0, schemeEnd);
  if (scheme != "http" && scheme != "https") return std::nullopt;
  std::string rest = url.substr(schemeEnd + 3);
  rest = rest.substr(0, rest.find('#'));  // fragments never go to the server
  std::size_t pathStart = rest.find_first_of("/?");
  std::string host = rest.substr(0, pathStart);
  if (host.empty() || host.find_first_of(" \t\r\n@") != std::string::npos) return std::nullopt;
  std::string path = pathStart == std::string::npos ? std::string() : rest.substr(pathStart);
  if (path.empty() || path.front() != '/') path.insert(path.begin(), '/');
  return HttpUrl{scheme + "://" + host, path};
}

}  // namespace engine
