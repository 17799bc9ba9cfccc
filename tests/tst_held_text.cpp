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
        QTest::addColumn<bool>("ascii");
        for (const bool ascii : {false, true}) {
            const char *form = ascii ? "ASCII" : "QString";
            QTest::addRow("one, %s", form) << QStringList{"1.0"} << 1 << ascii;
            QTest::addRow("a run's steps, %s", form)
                << QStringList{"0.1", "0.2", "0.3", "12.5"} << 1 << ascii;
            QTest::addRow("longer, then shorter, %s", form)
                << QStringList{"320", "1280.5", "64", " 0"} << 1 << ascii;
            QTest::addRow("back to what it shows, %s", form)
                << QStringList{"9.9", "0.0"} << 0 << ascii;
            QTest::addRow("what it shows, %s", form) << QStringList{"0.0"} << 0 << ascii;
        }
    }
    void eachWriteIsReadAtOnceAndTheLastIsShownOnce() {
        QFETCH(QStringList, writes);
        QFETCH(int, changes);
        QFETCH(bool, ascii);
        QWidget parent;
        TextBox box(&parent, 0, 0, 81, 33);
        box.setText(QStringLiteral("0.0"));
        const QLineEdit &field = box;
        QSignalSpy changed(&box, &QLineEdit::textChanged);
        {
            const HeldRepaints held;
            QStringList read;
            for (const QString &text : writes) {
                const QByteArray bytes = text.toLatin1();
                if (ascii)
                    box.setText(QLatin1StringView(bytes));
                else
                    box.setText(text);
                read.append(box.text());
            }
            // Each text read back stays what it was as later ones are written.
            QCOMPARE(read, writes);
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
