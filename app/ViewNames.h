#pragma once

#include <QString>

// The names of the two views in the interface's language, as their pictures
// carry them.
QString planSideViewName();
QString frontViewName();
