/*
 * Turns four lengths or a code into a "#" fragment, which pageLink appends to the page's address.
 */
#include "model/lesson/PageLink.h"

#include "model/text/NumberText.h"

std::string pageFragment(const Dimensions &d) {
    return "#R=" + plainText(d.coneRadius) + "&H=" + plainText(d.coneHeight) +
           "&h=" + plainText(d.cylHeight) + "&r=" + plainText(d.cylRadius);
}

std::string pageFragmentForCode(const std::string &code) {
    return "#code=" + code;
}

std::string pageLink(const std::string &base, const std::string &fragment) {
    // With no '#', find returns npos and the whole base stays; a base that starts with '#' leaves
    // an empty page and so an empty link.
    const std::string page = base.substr(0, base.find('#'));
    return page.empty() ? std::string() : page + fragment;
}
