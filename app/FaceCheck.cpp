#include "FaceCheck.h"

#include "Form1.h"
#include "FrameBox.h"
#include "GraphCanvas.h"
#include "LessonFont.h"
#include "SceneLabel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMessageBox>
#include <QSet>

#include <cstdio>

namespace FaceCheck {

namespace {

void addLabels(const Canvas &canvas, QString &text) {
    for (const auto &item : canvas.items()) {
        if (const auto *label = dynamic_cast<const SceneLabel *>(item.get()))
            text += label->caption();
    }
}

} // namespace

QString lessonCharacters(const Form1 &form) {
    QString text = form.windowTitle();
    addLabels(form, text);
    addLabels(*form.graph(), text);
    for (const QAbstractButton *button : form.findChildren<QAbstractButton *>())
        text += button->text();
    for (const FrameBox *frame : form.findChildren<FrameBox *>())
        text += frame->caption();
    for (const QComboBox *box : form.findChildren<QComboBox *>()) {
        for (int k = 0; k < box->count(); ++k)
            text += box->itemText(k);
    }
    for (const QLineEdit *field : form.findChildren<QLineEdit *>())
        text += field->text();
    QString once;
    QSet<uint> seen;
    for (const uint c : text.toUcs4()) {
        if (!QChar::isSpace(c) && !seen.contains(c)) {
            seen.insert(c);
            once += QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1);
        }
    }
    return once;
}

QString uncovered(const QString &text) {
    // Asked of the lesson's face, the question takes in the faces Qt falls back on for each
    // character.
    const QFontMetrics face(LessonFont::face(16));
    QString missing;
    for (const uint c : text.toUcs4()) {
        if (!face.inFontUcs4(c))
            missing += QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1);
    }
    return missing;
}

QString notice() {
    return QStringLiteral(
        "No Japanese typeface is installed that has the lesson's characters, so its captions "
        "show as boxes. Install the package fonts-ipafont-gothic (for example: sudo apt install "
        "fonts-ipafont-gothic) and start the lesson again.\n\n"
        "この教材の文字をもつ日本語の書体がインストールされていないため、文字が四角で表示されます。"
        "パッケージ fonts-ipafont-gothic をインストールして（例: sudo apt install "
        "fonts-ipafont-gothic）、もう一度起動してください。");
}

bool reportMissingFace(Form1 &form) {
    if (uncovered(lessonCharacters(form)).isEmpty())
        return false;
    const QByteArray text = notice().toUtf8();
    std::fprintf(stderr, "proportion-lesson: %s\n", text.constData());
    std::fflush(stderr);
    auto *box =
        new QMessageBox(QMessageBox::Warning,
                        QStringLiteral("Japanese typeface missing / 日本語の書体がありません"),
                        notice(), QMessageBox::Ok, &form);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return true;
}

} // namespace FaceCheck
