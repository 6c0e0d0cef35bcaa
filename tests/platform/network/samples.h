#pragma once

#include <filesystem>
#include <string>

#include "support/local_host.h"

namespace samples {

enum class Container { ogg, wav };

/// The bytes of a sound file that holds a plain tone.
std::string tone(Container container, int frames, int channels = 1);

/// Writes a new self-signed certificate into the folder. `name` is like "IP:127.0.0.1".
support::LocalHost::Tls certificate(const std::filesystem::path& folder, const std::string& name);

}  // namespace samples
