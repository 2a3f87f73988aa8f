#pragma once

#include <string>
#include <vector>

// The records of an export without their CR LF; a last record without one
// ends the list with the text "<no CR LF>".
inline std::vector<std::string> records(const std::string &bytes) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            out.push_back("<no CR LF>");
            break;
        }
        out.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return out;
}
