#pragma once

#include "model/Contact.h"
#include "model/Judge.h"
#include "model/Reset.h"
#include "model/Startup.h"

#include <QString>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The model after a run with cylinder radius r and the other parameters at
// their defaults.
inline ModelState modelAfterRun(double r = 55) {
    ModelState m;
    setStartupValues(m);
    m.cylRadius = r;
    NoResetEffects noEffects;
    initialset(m, noEffects);
    judgeset(m);
    contactset(m);
    return m;
}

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

inline std::string readBytes(const QString &path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void writeBytes(const QString &path, const std::string &bytes) {
    std::ofstream(path.toStdString(), std::ios::binary) << bytes;
}
