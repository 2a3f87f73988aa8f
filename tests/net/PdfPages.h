#pragma once

// The pages of a PDF as Qt's writer lays them out: one page object and one
// media box (in points) for each page, in page order.

#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace net_test {

// Width and height in points of every page's media box, in order.
inline std::vector<std::pair<double, double>> pdfPageSizes(const std::string &pdf) {
    std::vector<std::pair<double, double>> sizes;
    const std::regex box(R"(/MediaBox\s*\[\s*0\s+0\s+([0-9.]+)\s+([0-9.]+)\s*\])");
    for (auto m = std::sregex_iterator(pdf.begin(), pdf.end(), box); m != std::sregex_iterator();
         ++m)
        sizes.push_back({std::stod((*m)[1]), std::stod((*m)[2])});
    return sizes;
}

// The number of page objects.
inline int pdfPageCount(const std::string &pdf) {
    const std::regex page(R"(/Type\s*/Page\b)");
    return static_cast<int>(
        std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

} // namespace net_test
