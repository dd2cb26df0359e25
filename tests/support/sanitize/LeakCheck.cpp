// Linked into every sanitized program, so that LeakSanitizer reports our leaks and not those of the system's libraries.

extern "C" {

/// Once the GL driver is unloaded, what its globals point to looks leaked. So nothing is ever unloaded.
[[gnu::visibility("default")]] int dlclose(void*) {
    return 0;
}

[[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           // libsndfile forgets this when it refuses a file whose header is cut short.
           "leak:vorbis_info_init\n";
}

[[gnu::visibility("default")]] const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// The sanitizer guesses where a loaded library keeps its thread-local data, and when that happens to start 16 bytes
/// into a page, the guess is wrong and the leak check crashes.
[[gnu::visibility("default")]] const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
}
