#pragma once

#include <QIcon>

// The program's icon: a glowing yellow light bulb with short rays around it.
QIcon programIcon();
