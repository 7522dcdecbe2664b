#include "app/gl_driver_leaks.hpp"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <cstring>

// The libraries the suppressions below name: the driver and what only it loads.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:/dri/\n"
         "leak:libgallium\n"
         "leak:libLLVM\n"
         "leak:libEGL_mesa\n"
         "leak:libGLX_mesa\n"
         "leak:libglapi\n";
}

namespace app {
namespace {

bool isDriver(const char* path) {
  for (const char* part : {"/dri/", "libgallium", "libLLVM", "libEGL_mesa", "libGLX_mesa", "libglapi"})
    if (std::strstr(path, part)) return true;
  return false;
}

}  // namespace

void keepGlDriverLoaded() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        if (info->dlpi_name && isDriver(info->dlpi_name))
          dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);  // the handle stays open on purpose
        return 0;
      },
      nullptr);
}

}  // namespace app

#else

namespace app {
void keepGlDriverLoaded() {}
}  // namespace app

#endif
