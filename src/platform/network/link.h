#pragma once

#include <string>

namespace platform {

/// Whether `text` is a whole http or https URL. A bare word is not taken for a host name.
bool is_web_link(const std::string& text);

/// Whether `text` is a URL whose host is this machine, as far as shows without a name look-up.
bool is_loopback_link(const std::string& text);

}  // namespace platform
