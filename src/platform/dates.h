#pragma once

namespace kelvarino {

// Dates count whole days from 30 December 1899; this day (1 January 1000)
// stands for "no date": an open start or end, an empty date field.
inline constexpr double NotSetDate = -328716.0;
inline bool IsDateSet(double date) { return date > NotSetDate; }

// The days a date of the program can be: 1 January 100 to 31 December 9999,
// a time of day on the last one included. The unset date lies within them;
// NaN and the infinities do not.
inline constexpr double FirstCalendarDay = -657434.0;
inline constexpr double LastCalendarDay = 2958465.0;
inline bool IsCalendarDay(double date) { return date >= FirstCalendarDay && date < LastCalendarDay + 1; }

} // namespace kelvarino
