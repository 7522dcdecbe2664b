// Leak checking is off in the GL test program: the driver's own allocations cannot be told
// apart from ours once it is unloaded. Other sanitizer checks stay on.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
