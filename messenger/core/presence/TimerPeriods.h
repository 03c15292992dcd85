// The periods of the main window's presence timers, from the seconds that
// config.ini gives. Pure computation.
#pragma once

// The status refresh always runs: 0 or less means 300 seconds.
unsigned int Timer_RefreshPeriodMs(int seconds);
// Status update and online-search parameters: 0 (timer stays stopped) for
// 0 or less.
unsigned int Timer_OptionalPeriodMs(int seconds);
