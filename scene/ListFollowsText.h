#pragma once

class QComboBox;

// Keeps an editable combo box's current entry on the entry its text names, whenever the text
// is one of the entries (from now on, typed or set from code), so its list opens on that entry
// and the wheel steps on from it. A text that names no entry leaves the current entry as it is.
void listFollowsText(QComboBox &box);
