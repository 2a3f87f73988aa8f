#include "ui/Appearance.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <link.h>
#include <string_view>

namespace {

// Keeps the Mesa drivers loaded (*_dri.so) in memory to the end. When the
// application closes its display Mesa unloads its driver, and what the driver
// holds from its own globals would then look leaked, from a module no longer
// known, to the leak check at the end.
int keepDriverLoaded(dl_phdr_info *info, size_t, void *) {
    const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
    if (name.find("_dri.so") != std::string_view::npos)
        dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
}

} // namespace

// Runs the tests of the solid view's drawing in one application object on
// the X server the test is started in.
int main(int argc, char **argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    applyProgramLook(app);
    const int failed = RUN_ALL_TESTS();
    dl_iterate_phdr(keepDriverLoaded, nullptr);
    return failed;
}
