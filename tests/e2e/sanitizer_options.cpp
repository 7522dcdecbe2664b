// Leak checking is off in this GL test program, as in the render tests: the driver's own
// allocations cannot be told apart from ours once it is unloaded. Other checks stay on.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
