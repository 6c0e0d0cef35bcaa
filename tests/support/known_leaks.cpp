// LeakSanitizer asks for this by name. libsndfile 1.2.0 does not free its Vorbis set-up (under 6
// kB) when it refuses a file whose headers are cut off, and gives out no handle to free it by.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() { return "leak:vorbis_info_init\n"; }
