#pragma once

#include <string>

#include "song/composer.h"

namespace song {

/// The figures that a writer wants to see, and the notes that may be wrong.
std::string summary(const Composition& composition);

/// Every sung line with its time and its syllables.
std::string line_listing(const Composition& composition);

}  // namespace song
