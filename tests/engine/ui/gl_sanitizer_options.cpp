// Leak checking is off in the UI's GL test program: the GL driver's own allocations cannot be
// told apart from ours once it is unloaded. The headless UI tests keep leak checking on.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
