#pragma once

// Makes screen readers see the calculator's window as what it is, a
// top-level window ("frame" over AT-SPI), rather than a plain panel
// ("filler"), which is all Qt makes of a top-level QWidget. Safe to call more
// than once.
void InstallWindowAccessible();
