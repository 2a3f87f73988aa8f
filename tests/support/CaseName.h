#pragma once

#include <cctype>
#include <string>

// A parameterised test's name from its case's `name`, with every character
// that a test name cannot hold made "_".
template <class Info> std::string caseName(const Info &info) {
    std::string name = info.param.name;
    for (char &ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
}
