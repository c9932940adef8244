#include "utility/DailyStreak.h"

#include <algorithm>

#include "utility/TimeRecorder.h"

DailyStreak DailyStreak::on(int storedSerialDay, int lastDate, int today) {
    // A hand-edited count outside the week is read as the nearest count the week has.
    const int collected = std::clamp(storedSerialDay, 0, kDaysInWeek);
    // A collection dated further ahead was made on a clock set ahead: it locks nothing, and the
    // streak starts again.
    if (!TimeRecorder::isBelievableRecord(lastDate, today))
        return {0, false, true};
    if (lastDate >= today)  // today, or a clock set back by a day at most
        return {collected, true, false};
    if (TimeRecorder::isDayAfter(lastDate, today) && collected < kDaysInWeek)
        return {collected, false, false};
    return {0, false, true};
}
