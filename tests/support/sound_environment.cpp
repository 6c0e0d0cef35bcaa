// Linked, as the target sound_test_environment, into every test program that opens a mixer.

#include <cstdlib>

namespace {

// Even for a loopback, OpenAL would first connect to the user's sound server.
[[maybe_unused]] const int no_real_card = setenv("ALSOFT_DRIVERS", "null", 1);

}  // namespace

// libsndfile does not free these when it rejects an Ogg whose headers are damaged.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer looks for this name.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:vorbis_info_init\nleak:vorbis_synthesis_headerin";
}
