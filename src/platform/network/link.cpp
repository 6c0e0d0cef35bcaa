/*
 * Classifies links by their scheme or host, using libcurl's own URL parser. Text that does not
 * parse yields no part, and an empty optional equals no string, so both questions are then
 * answered with false.
 */
#include "platform/network/link.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>

#include <optional>

#include "platform/owned.h"

namespace platform {
namespace {

constexpr std::size_t max_link_length = 8192;  // About what web servers accept.

/// None if `text` is no URL.
std::optional<std::string> part_of(const std::string& text, CURLUPart which) {
  // `c_str` would end at an embedded null, leaving the rest of the text unexamined.
  if (text.size() > max_link_length || text.find('\0') != std::string::npos) {
    return std::nullopt;
  }
  const Owned<CURLU, curl_url_cleanup> url(curl_url());
  char* part = nullptr;
  // With no flags set, libcurl guesses no scheme, so a bare host name is refused.
  if (curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK ||
      curl_url_get(url.get(), which, &part, 0) != CURLUE_OK) {
    return std::nullopt;
  }
  // The string is copied before the temporary owner frees libcurl's buffer.
  return Owned<char, curl_free>(part).get();
}

}  // namespace

bool is_web_link(const std::string& text) {
  const auto scheme = part_of(text, CURLUPART_SCHEME);
  return scheme == "http" || scheme == "https";
}

bool is_loopback_link(const std::string& text) {
  const auto host = part_of(text, CURLUPART_HOST);
  if (in_addr address{}; host && ::inet_pton(AF_INET, host->c_str(), &address) == 1) {
    // Shifting out the lower 24 bits leaves the first number, so every address that begins with
    // 127 counts.
    return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
  }
  // libcurl returns an IPv6 host with its brackets.
  return host == "localhost" || host == "[::1]";
}

}  // namespace platform
