/*
 * Reads and writes whole files as raw bytes, so exports can be compared byte for byte; a file that
 * cannot be opened reads as an empty string.
 */
#pragma once

#include "model/Contact.h"
#include "model/Judge.h"
#include "model/Startup.h"
#include "tests/support/ModelAfterRun.h"
#include "tests/support/Records.h"

#include <QString>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

inline std::string readBytes(const QString &path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void writeBytes(const QString &path, const std::string &bytes) {
    std::ofstream(path.toStdString(), std::ios::binary) << bytes;
}
