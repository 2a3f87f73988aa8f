// The run's cursor and how a run moves on.
#include "model/run/RunCursor.h"

std::size_t nextEntry(RunCursor c, std::size_t count) {
    // With count 3 the extraction yields 2, 1, 0; at shown == count the unsigned subtraction would
    // wrap round.
    return c.phase == RunPhase::Insertion ? c.shown : count - 1 - c.shown;
}

std::size_t ticksShown(RunCursor c, std::size_t count) {
    return (c.phase == RunPhase::Extraction ? count : 0) + c.shown;
}

RunCursor cursorAfter(std::size_t ticks, std::size_t count) {
    // Strictly less, so with count 3, ticks 3 gives (Extraction, 0), not (Insertion, 3), and ticks
    // 4 gives (Extraction, 1).
    if (ticks < count)
        return {RunPhase::Insertion, ticks};
    return {RunPhase::Extraction, ticks - count};
}

RunEvent advance(RunCursor &c, std::size_t count) {
    ++c.shown;
    // Tested after the increment, so the last entry's own tick reports the end; the phase stays
    // unchanged, and the caller switches it with extractionStart.
    return pendingEnd(c, count);
}

RunEvent pendingEnd(RunCursor c, std::size_t count) {
    if (c.shown < count)
        return RunEvent::Continues;
    return c.phase == RunPhase::Insertion ? RunEvent::InsertionEnded : RunEvent::ExtractionEnded;
}

RunCursor extractionStart() {
    return {RunPhase::Extraction, 0};
}

RunCursor runEnd(std::size_t count) {
    return {RunPhase::Extraction, count};
}
