#pragma once

#include "pictures/metafilereader.h"

#include <QtGlobal>

namespace kelvarino {

// What one reading of a metafile may cost. The work, counted in units of
// about a nanosecond (MetafileLimits::MaxWork, the weights in
// metafilecost.h), alone decides whether a picture is drawn, so the answer
// depends on the file and the size asked for, never on how busy the machine
// is. The clock is only a last guard, far above any reading the work bound
// admits, for whatever the count misjudges.
//
// The clock counts processor time, not the time on the wall: a reading
// waiting for a processor shared with other busy programs has not worked any
// longer, and refusing it then would make the answer depend on the machine's
// load again. It counts every thread the reading uses: the thread that reads,
// and the toolkit's pooled threads, to which the painter hands parts of its
// work on large images (fills from patterns, images stretched or combined
// with raster operations). The pooled threads serve the whole program, so a
// reading running beside another that uses them may be stopped sooner: the
// guard is a net, never what decides a file.
//
// Reading the clocks asks the system, which costs more than a small record:
// they are read each time the work done since the last reading passes a few
// milliseconds' worth.
class MetafileBudget
{
public:
    MetafileBudget();

    // Counts `work`, the checking passes' estimate of what is to be done;
    // false once the reading's work has passed its bound, or its time.
    bool spend(double work);
    double spent() const { return spent_; }

    // Reports `work` done (counted before, by the checking pass): false once
    // the reading has run past its last guard of time.
    bool progress(double work);
    bool inTime() const { return !late_; }

private:
    // The processor time, in nanoseconds, of the reading thread and of the
    // toolkit's pooled threads together.
    static qint64 threadsNanoseconds();

    static constexpr double WorkBetweenClockReadings = 3e6;

    qint64 start_;
    double spent_ = 0;
    double sinceReading_ = 0;
    bool late_ = false;
};

} // namespace kelvarino
