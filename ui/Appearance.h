#pragma once

class QApplication;

// Before the application object exists: under Wayland, where a window cannot
// place itself, prefer X11 through XWayland unless a platform was chosen.
void choosePlatform();

// The Fusion style with its light palette, so that windows stay light with
// black text under a dark desktop theme.
void applyProgramLook(QApplication &app);
