// Sanitizer builds: the system's D-Bus library, loaded by the audio layer,
// keeps a buffer for the life of the process. Not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
