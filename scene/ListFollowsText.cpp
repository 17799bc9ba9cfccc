#include "ListFollowsText.h"

#include <QComboBox>

void listFollowsText(QComboBox &box) {
    const auto follow = [&box](const QString &text) {
        const int entry = box.findText(text, Qt::MatchExactly);
        // The text is already the entry's, so the field and its cursor stay as they are.
        if (entry >= 0 && entry != box.currentIndex())
            box.setCurrentIndex(entry);
    };
    QObject::connect(&box, &QComboBox::editTextChanged, &box, follow);
    follow(box.currentText());
}
