#pragma once

#include "ui/LaidOutGeometry.h"

#include <QString>

class QPushButton;
class QWidget;

// A command button as the layouts have them: caption, object name and place
// in layout units of its container. It takes the keyboard focus only by Tab,
// so a click leaves the focus where the keyboard put it and Enter keeps
// pressing the window's default button.
QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, double left,
                        double top, double width, double height);
// The same for a layout to place: object name and fixed size in layout units.
QPushButton *makeButton(QWidget *parent, const QString &name, LaidOutSize size);
