#pragma once

// Keeps the OpenGL drivers loaded so far (Mesa's *_dri.so) in memory to the
// end of the process. Mesa unloads its driver when the display closes at
// exit, and what the driver holds from its own globals would then look
// leaked, from a module no longer known, to a leak check at the end; staying
// loaded the few moments longer costs nothing.
void keepOpenGLDriversLoaded();
