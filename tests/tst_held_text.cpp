#include "HeldRepaints.h"
#include "TextBox.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

#include <memory>

// A value box written while repaints are held: its readers see each write at once, QLineEdit
// lays out only the last, once, as the hold ends.
class HeldTextTest : public QObject {
    Q_OBJECT
private slots:
    void eachWriteIsReadAtOnceAndTheLastIsShownOnce_data() {
        QTest::addColumn<QStringList>("writes");
        QTest::addColumn<int>("changes");
        QTest::newRow("one") << QStringList{"1.0"} << 1;
        QTest::newRow("a run's steps") << QStringList{"0.1", "0.2", "0.3", "12.5"} << 1;
        QTest::newRow("back to what it shows") << QStringList{"9.9", "0.0"} << 0;
        QTest::newRow("what it shows") << QStringList{"0.0"} << 0;
    }
    void eachWriteIsReadAtOnceAndTheLastIsShownOnce() {
        QFETCH(QStringList, writes);
        QFETCH(int, changes);
        QWidget parent;
        TextBox box(&parent, 0, 0, 81, 33);
        box.setText(QStringLiteral("0.0"));
        const QLineEdit &field = box;
        QSignalSpy changed(&box, &QLineEdit::textChanged);
        {
            const HeldRepaints held;
            for (const QString &text : writes) {
                box.setText(text);
                QCOMPARE(box.text(), text);
            }
            QCOMPARE(field.text(), QStringLiteral("0.0"));
            QCOMPARE(changed.count(), 0);
        }
        QCOMPARE(field.text(), writes.last());
        QCOMPARE(box.text(), writes.last());
        QCOMPARE(changed.count(), changes);
        QVERIFY(!box.isUndoAvailable());
    }

    // A key that reaches the box while it holds a text is typed after that text, as it would
    // be had the text been laid out at once, and is not undone as the hold ends.
    void aKeyWhileHeldIsTypedAfterTheLastText() {
        QWidget parent;
        TextBox box(&parent, 0, 0, 81, 33);
        box.setText(QStringLiteral("0.0"));
        {
            const HeldRepaints held;
            box.setText(QStringLiteral("12"));
            QTest::keyClick(&box, Qt::Key_3);
            QCOMPARE(static_cast<const QLineEdit &>(box).text(), QStringLiteral("123"));
        }
        QCOMPARE(box.text(), QStringLiteral("123"));
        QVERIFY(box.isModified());
    }

    void aBoxGoneWhileHeldIsNotToldTheEnd() {
        QWidget parent;
        auto box = std::make_unique<TextBox>(&parent, 0, 0, 81, 33);
        const HeldRepaints held;
        box->setText(QStringLiteral("4.0"));
        box->setLeft(10);
        box.reset();
    }
};

QTEST_MAIN(HeldTextTest)
#include "tst_held_text.moc"
