#include "Form1.h"
#include "ShownLessonTest.h"
#include "TextBox.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

#include <functional>

namespace {

using FieldOf = std::function<QWidget *(Form1 &)>;

// The menu a right-click on `field` opens, as its entries' texts (separators as "").
QStringList menuTexts(QWidget *field) {
    const QPoint at(5, 5);
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
    QCoreApplication::sendEvent(field, &click);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        return {};
    QStringList texts;
    for (QAction *action : menu->actions())
        texts << action->text();
    menu->close();
    return texts;
}

} // namespace

Q_DECLARE_METATYPE(FieldOf)

// Qt's own texts are Japanese like every other text of the lesson: the right-click menu of the
// text boxes and of the speed box comes from Qt's Japanese translation built into the program.
// (Ctrl+C shows no key beside "コピー(&C)": the window's own Ctrl+C, which copies the graph
// when nothing is selected, takes the key.)
class TestQtTexts : public ShownLessonTest {
    Q_OBJECT

private slots:
    void theRightClickMenuIsJapanese_data() {
        QTest::addColumn<FieldOf>("field");
        QTest::newRow("the time box") << FieldOf([](Form1 &f) { return f.Text1; });
        QTest::newRow("the speed box") << FieldOf([](Form1 &f) { return f.Combo1->lineEdit(); });
    }

    void theRightClickMenuIsJapanese() {
        QFETCH(FieldOf, field);
        const QStringList wanted{
            "元に戻す(&U)\tCtrl+Z", "やり直す(&R)\tCtrl+Y", "",     "切り取り(&T)\tCtrl+X",
            "コピー(&C)",           "貼り付け(&P)\tCtrl+V", "削除", "",
            "すべてを選択\tCtrl+A",
        };
        QCOMPARE(menuTexts(field(form())), wanted);
    }
};

QTEST_MAIN(TestQtTexts)
#include "tst_qt_texts.moc"
