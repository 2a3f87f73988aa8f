/*
 * Finds a path's extension from its last slash and last dot.
 */
#include "model/text/FileName.h"

std::string fileExtension(const std::string &fileName) {
    const std::size_t slash = fileName.find_last_of('/');
    const std::size_t dot = fileName.find_last_of('.');
    // In "a.b/c" the dot (1) comes before the slash (3), so it belongs to a folder.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string ext = fileName.substr(dot + 1);
    for (char &c : ext)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return ext;
}
