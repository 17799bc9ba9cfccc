// The browser build's own face covers every text the lesson can show, carries no "IPA" in its
// names, and is what loading it as an application font gives.

#include "FaceButton.h"
#include "Form1.h"
#include "FrameBox.h"
#include "GraphCanvas.h"
#include "Lesson.h"
#include "SceneLabel.h"
#include "TestKit.h"
#include "TextBox.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMenu>
#include <QRawFont>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

// Every caption, label, list entry and field text the window holds now.
QStringList shownTexts(Form1 &form) {
    QStringList texts{form.windowTitle()};
    for (const QAbstractButton *button : form.findChildren<QAbstractButton *>())
        texts << button->text();
    for (const QLineEdit *field : form.findChildren<QLineEdit *>())
        texts << field->text();
    for (const QComboBox *box : form.findChildren<QComboBox *>())
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
    for (const FrameBox *frame : form.findChildren<FrameBox *>())
        texts << frame->caption();
    for (const Canvas *canvas : {static_cast<Canvas *>(&form), static_cast<Canvas *>(form.graph())})
        for (const auto &item : canvas->items())
            if (const auto *label = dynamic_cast<const SceneLabel *>(item.get()))
                texts << label->caption();
    return texts;
}

// The visible texts of the page around the program: what stands between its tags.
QStringList pageTexts() {
    QFile page(QStringLiteral(LESSON_PAGE));
    if (!page.open(QIODevice::ReadOnly))
        return {QStringLiteral("page not readable")};
    QString html = QString::fromUtf8(page.readAll());
    html.remove(QRegularExpression(QStringLiteral("<(script|style)[^>]*>.*?</\\1>"),
                                   QRegularExpression::DotMatchesEverythingOption));
    QStringList texts;
    for (const auto &match : QRegularExpression(QStringLiteral(">([^<]+)<")).globalMatch(html))
        texts << match.captured(1).trimmed();
    return texts;
}

} // namespace

class BrowserFaceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        TestKit::useLessonStyle();
        face_ = QRawFont(QStringLiteral(LESSON_FACE), 16);
        QVERIFY(face_.isValid());
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(LESSON_FACE));
        QVERIFY(id >= 0);
        family_ = QFontDatabase::applicationFontFamilies(id).value(0);
    }

    void namesCarryNoIpa() {
        QCOMPARE(family_, face_.familyName());
        QVERIFY2(!family_.contains(QStringLiteral("IPA"), Qt::CaseInsensitive),
                 qPrintable(family_));
        const QString file = QFileInfo(QStringLiteral(LESSON_FACE)).fileName();
        QVERIFY2(!file.contains(QStringLiteral("IPA"), Qt::CaseInsensitive), qPrintable(file));
    }

    void coversEveryText_data() {
        QTest::addColumn<QStringList>("texts");

        auto lesson = TestKit::shownLesson();
        Form1 &form = lesson->form();
        QTest::newRow("the window as it opens") << shownTexts(form);

        // A finished run with every indicator on writes times, distances and gaps.
        for (QCheckBox *box : {form.Check1, form.Check2, form.Check3, form.Check4, form.Check6})
            box->setChecked(true);
        form.Combo1->setEditText(QStringLiteral("0"));
        form.Command2->click();
        QTest::newRow("the window after a run of both walkers") << shownTexts(form);

        // The program's own Japanese translation of Qt's texts, as the test kit sets it up.
        QStringList menu;
        const std::unique_ptr<QMenu> standard(form.Text1->createStandardContextMenu());
        // Windows writes an entry's shortcut after a tab, which only separates the two columns.
        for (const QAction *action : standard->actions())
            menu << action->text().replace(QLatin1Char('\t'), QLatin1Char(' '));
        QVERIFY(menu.join(QString()).contains(QStringLiteral("コピー")));
        QTest::newRow("the Japanese menu of a text field") << menu;

        QTest::newRow("the page's closing screen") << pageTexts();
        QTest::newRow("full-width digits, signs and blanks a teacher may type")
            << QStringList{QStringLiteral("０１２３４５６７８９＋－．ｅＥｄＤ　")};
    }

    void coversEveryText() {
        QFETCH(QStringList, texts);
        QVERIFY(!texts.isEmpty());
        for (const QString &text : texts)
            for (const uint c : text.toUcs4()) {
                // A menu entry's tab only separates its shortcut, which is drawn on its own.
                if (c == '\t')
                    continue;
                QVERIFY2(face_.supportsCharacter(c), qPrintable(QStringLiteral("U+%1 in \"%2\"")
                                                                    .arg(c, 4, 16, QLatin1Char('0'))
                                                                    .arg(text)));
            }
    }

    void thePageEndsWithItsOwnText() {
        QVERIFY(pageTexts().contains(QStringLiteral("終了しました")));
    }

private:
    QRawFont face_;
    QString family_;
};

QTEST_MAIN(BrowserFaceTest)
#include "tst_browser_face.moc"
