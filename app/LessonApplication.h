#pragma once

// What the program sets on its application before the window is made: one style everywhere, so
// the window looks the same on every desktop, the window icon in all its sizes (read once the
// first window is on screen), the name of the desktop entry the window belongs to, and Qt's own
// texts in Japanese.
void prepareLessonApplication();
