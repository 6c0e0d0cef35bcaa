// Linked into every test program, to keep it away from the user's sound card and proxy.

#include <cstdlib>

namespace {

// Before main, because changing the environment is not safe once threads run. Even for a loopback,
// OpenAL would first connect to the user's sound server.
[[maybe_unused]] const int no_real_card = setenv("ALSOFT_DRIVERS", "null", 1);
[[maybe_unused]] const int no_proxy = setenv("no_proxy", "*", 1);

}  // namespace

// libsndfile 1.2.0 does not free these (about 6 kB) when it refuses an Ogg whose headers are
// damaged, and gives out no handle to free them by.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer looks for this name.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:vorbis_info_init\nleak:vorbis_synthesis_headerin";
}

// The test host's library is not instrumented, so the guards of its local statics go unseen.
// NOLINTNEXTLINE(bugprone-reserved-identifier): likewise.
extern "C" const char* __tsan_default_suppressions() { return "race:libcpp-httplib.so"; }
