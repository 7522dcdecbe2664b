// The GL driver (Mesa's) leaves a few small allocations behind when it is unloaded at exit,
// which fails every windowed run of the sanitizer build. Once unloaded, its code no longer
// has a name, so a suppression could not tell its leaks from ours; this keeps the driver's
// libraries loaded to the end of the process and suppresses leaks from them only. Every other
// leak is still reported. Does nothing in builds without the address sanitizer.
#pragma once

namespace app {

// Call once the GL context exists (the driver is loaded by then).
void keepGlDriverLoaded();

}  // namespace app
