#pragma once

// The pages of a PDF as Qt's writer lays them out: one page object and one
// media box (in points) for each page, in page order.

#include <cctype>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace net_test {

// Width and height in points of every page's media box, in order.
inline std::vector<std::pair<double, double>> pdfPageSizes(const std::string &pdf) {
    std::vector<std::pair<double, double>> sizes;
    const std::string key = "/MediaBox [";
    for (std::size_t at = pdf.find(key); at != std::string::npos; at = pdf.find(key, at + 1)) {
        const char *p = pdf.c_str() + at + key.size();
        char *end = nullptr;
        double box[4];
        for (double &v : box) {
            v = std::strtod(p, &end);
            p = end;
        }
        sizes.push_back({box[2] - box[0], box[3] - box[1]});
    }
    return sizes;
}

// The number of page objects ("/Type /Page", not "/Type /Pages").
inline int pdfPageCount(const std::string &pdf) {
    const std::string key = "/Type /Page";
    int n = 0;
    for (std::size_t at = pdf.find(key); at != std::string::npos; at = pdf.find(key, at + 1)) {
        const std::size_t next = at + key.size();
        if (next >= pdf.size() || !std::isalpha(static_cast<unsigned char>(pdf[next])))
            ++n;
    }
    return n;
}

} // namespace net_test
