#pragma once

#include <QIcon>

class QPainter;

// The program's icon: a glowing yellow light bulb with short rays around it.
QIcon programIcon();

// Paints that bulb into the square (0, 0)-(32, 32) of the painter's
// coordinates; the icon files of the installed program are painted with it.
void paintProgramIcon(QPainter &painter);
