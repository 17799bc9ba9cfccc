#pragma once

#include <QColor>

// The pen's 16 colours, indexed 0 to 15 in the order of the PC text-mode colours with the
// values of the standard 16-colour Windows palette: 0 black, 1 to 7 the dark colours and light
// grey, 8 dark grey, 9 to 15 the bright colours and white. An index outside 0 to 15 wraps into
// that range instead of reading past the table.
QColor paletteColor(int index);
