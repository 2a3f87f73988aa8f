#pragma once

#include <string>

// The extension of the last part of the path `fileName`, in lower case and
// without its dot ("PNG" in "a/b.PNG" gives "png"); empty when it has none.
std::string fileExtension(const std::string &fileName);
