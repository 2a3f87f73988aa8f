#pragma once

#include <cstddef>

// Where a run stands: the ticks of its phase shown so far. A run goes in
// through the contact table in run order (the insertion) and comes out
// through it backwards (the extraction), one tick per entry.

enum class RunPhase { Insertion, Extraction };

// `shown` entries of `phase` shown, 0 to the number of contacts.
// (Insertion, 0) is the run's start, (Extraction, count) its end.
struct RunCursor {
    RunPhase phase = RunPhase::Insertion;
    std::size_t shown = 0;
    bool operator==(const RunCursor &) const = default;
};

enum class RunEvent { Continues, InsertionEnded, ExtractionEnded };

// The position in the contact table (0 for the first, in run order) of the
// entry the next tick at `c` shows: forward while inserting, back while
// extracting. `c` must not stand at the end of its phase.
std::size_t nextEntry(RunCursor c, std::size_t count);

// The ticks of the whole run up to `c`: the insertion's, then the extraction's.
std::size_t ticksShown(RunCursor c, std::size_t count);
// The cursor after `ticks` ticks of the whole run; the end of the insertion
// is taken as the extraction's start.
RunCursor cursorAfter(std::size_t ticks, std::size_t count);

// The run moved on by the tick at `c`: one more entry of its phase shown;
// the end of the phase when that was its last entry.
RunEvent advance(RunCursor &c, std::size_t count);
// What a tick at `c` would find: the end of the phase `c` has reached, else
// Continues.
RunEvent pendingEnd(RunCursor c, std::size_t count);

// The extraction's start, once the insertion has ended.
RunCursor extractionStart();
// The end of the run.
RunCursor runEnd(std::size_t count);
