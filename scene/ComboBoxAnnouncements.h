#pragma once

class QComboBox;

// What an editable combo box says as its entry changes, where a screen reader would otherwise
// hear only the bare number its field now holds: when ↑, ↓, the wheel or the list pick an
// entry, its field's description, the value with the box's unit (AccessibleRoles.h) such as
// "50 ミリ秒", is announced; when its list opens, the current entry takes the focus within it,
// so the list says which entry is current. Typing announces nothing more. Installing again does
// nothing.
void announceComboBoxChanges(QComboBox &box);
