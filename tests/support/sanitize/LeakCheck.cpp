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
}
