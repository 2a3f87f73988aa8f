#pragma once

// admesh's reading of an STL file: how many parts it finds and what it had to
// repair (scripts/setup.sh installs admesh).

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace admesh {

// admesh's report on `file`, and whether admesh ran and finished.
struct Report {
    bool ran = false;
    std::string text;

    // The number after `label` on its line, or -1 when the report has none.
    int value(const std::string &label) const {
        const std::size_t at = text.find(label);
        if (at == std::string::npos)
            return -1;
        const std::size_t colon = text.find(':', at);
        return std::atoi(text.c_str() + colon + 1);
    }
};

inline Report check(const std::filesystem::path &file) {
    Report r;
    const std::string command = "admesh '" + file.string() + "' 2>&1";
    FILE *pipe = popen(command.c_str(), "r");
    if (!pipe)
        return r;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        r.text.append(buffer, n);
    r.ran = pclose(pipe) == 0;
    return r;
}

// The repairs admesh counts; a closed, oriented mesh needs none of them.
inline const char *const repairs[] = {"Degenerate facets", "Edges fixed",     "Facets removed",
                                      "Facets added",      "Facets reversed", "Backwards edges",
                                      "Normals fixed"};

} // namespace admesh
