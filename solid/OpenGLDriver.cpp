/*
 * Keeps loaded libraries with "_dri.so" in their path from being unloaded before the process ends.
 */
#include "solid/OpenGLDriver.h"

#include <dlfcn.h>
#include <link.h>
#include <string_view>

namespace {

int keepDriverLoaded(dl_phdr_info *info, size_t, void *) {
    const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
    // RTLD_NOLOAD loads nothing new; it only adds RTLD_NODELETE.
    if (name.find("_dri.so") != std::string_view::npos)
        dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
}

} // namespace

void keepOpenGLDriversLoaded() {
    dl_iterate_phdr(keepDriverLoaded, nullptr);
}
