#include "engine/platform/services/http_url.h"

namespace engine {

std::optional<HttpUrl> HttpUrl::Parse(const std::string& url) {
  std::size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string::npos) return std::nullopt;
  std::string scheme = url.substr(0, schemeEnd);
  if (scheme != "http" && scheme != "https") return std::nullopt;
  std::size_t hostStart = schemeEnd + 3;
  std::size_t pathStart = url.find_first_of("/?#", hostStart);
  std::string host = url.substr(hostStart, pathStart == std::string::npos ? std::string::npos : pathStart - hostStart);
  if (host.empty() || host.find_first_of(" \t\r\n@") != std::string::npos) return std::nullopt;
  HttpUrl out;
  out.origin = scheme + "://" + host;
  out.path = pathStart == std::string::npos ? "/" : url.substr(pathStart);
  if (out.path[0] == '#') out.path = "/";
  if (out.path[0] == '?') out.path = "/" + out.path;
  std::size_t fragment = out.path.find('#');
  if (fragment != std::string::npos) out.path.erase(fragment);
  return out;
}

}  // namespace engine
