#pragma once

#include "model/Dimensions.h"

#include <string>

// The web page's address for a set, so that a teacher shares the set by
// link: the page opens the set its address names and its address follows
// the set in force.

// The address's fragment for the four lengths, each as the program writes
// numbers: "#R=130&H=260&h=115&r=55".
std::string pageFragment(const Dimensions &d);
// ... for a worksheet's variant, its parameters and its quiz: "#code=K7Q2-05".
std::string pageFragmentForCode(const std::string &code);

// `base`, the page's address without a fragment of its own (anything from
// its "#" on is dropped), with `fragment`; empty for an empty base.
std::string pageLink(const std::string &base, const std::string &fragment);
