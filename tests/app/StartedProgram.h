#pragma once

#include "app/Program.h"
#include "tests/support/TestPlatform.h"

// The whole program on the recording seams, started as the real one is.
struct StartedProgram {
    TestPlatform test;
    Program program{test.platform};
    StartedProgram() { program.start(); }
    Timer &runTimer() { return program.config.drawTimer(); }
    // Ticks runTimer until the run has ended; the number of ticks.
    int runToEnd() {
        int ticks = 0;
        auto *timer = test.timers.created.at(0);
        while (timer->tick())
            ++ticks;
        return ticks;
    }
};
