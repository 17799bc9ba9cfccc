#include "BoardSaver.h"

#include "Form1.h"
#include "GraphCanvas.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

#if !defined(Q_OS_WASM)
// Qt writes a file dialog's settings (the folders visited, the view) to the user's configuration
// whenever one is destroyed. The program's one save dialog is made on the first save and never
// destroyed: the program writes nothing but the pictures asked for, also when it unwinds at the
// end. A pointer held here keeps it reachable to the end of the process.
QFileDialog *keptDialog() {
    static QFileDialog *const dialog = [] {
        auto *made = new QFileDialog(nullptr, QStringLiteral("グラフを画像として保存"), QString(),
                                     QStringLiteral("PNG 画像 (*.png)"));
        made->setObjectName(QStringLiteral("saveDialog"));
        made->setAcceptMode(QFileDialog::AcceptSave);
        made->setFileMode(QFileDialog::AnyFile);
        made->setDefaultSuffix(QStringLiteral("png"));
        // Qt's own question before replacing a file waits in a loop of its own: the lesson asks.
        made->setOption(QFileDialog::DontConfirmOverwrite);
        return made;
    }();
    return dialog;
}
#endif

} // namespace

BoardSaver::BoardSaver(Form1 &form, QObject *parent) : QObject(parent), form_(form) {}

BoardSaver::~BoardSaver() {
    // Taken back from the window before the window and its children go.
    if (dialog_) {
        dialog_->hide();
        dialog_->setParent(nullptr, dialog_->windowFlags());
    }
}

QImage BoardSaver::picture(Form1 &form) {
    return form.graph()->grab().toImage();
}

QString BoardSaver::defaultName(const QDateTime &when) {
    return QStringLiteral("グラフ-%1.png").arg(when.toString(QStringLiteral("yyyy-MM-dd-HHmm")));
}

void BoardSaver::save() {
    const QString name = defaultName(QDateTime::currentDateTime());
#if defined(Q_OS_WASM)
    // The browser keeps the download in its own folder and asks nothing.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture(form_).save(&buffer, "PNG");
    QFileDialog::saveFileContent(png, name);
    emit saved(name);
#else
    if (folder_.isEmpty()) {
        folder_ = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        if (folder_.isEmpty() || !QDir(folder_).exists())
            folder_ = QDir::homePath();
    }
    if (!dialog_) {
        dialog_ = keptDialog();
        // Lent to this window while the lesson lasts, so that it opens over it.
        dialog_->setParent(&form_, dialog_->windowFlags());
        // A cancel closes the dialog and nothing else happens.
        connect(dialog_, &QFileDialog::fileSelected, this, [this](const QString &path) {
            if (path.isEmpty())
                return;
            if (QFileInfo::exists(path))
                askToReplace(path);
            else
                saveTo(path);
        });
    }
    if (dialog_->isVisible()) {
        dialog_->raise();
        return;
    }
    dialog_->setDirectory(folder_);
    dialog_->selectFile(QDir(folder_).filePath(name));
    dialog_->open();
#endif
}

void BoardSaver::askToReplace(const QString &path) {
    auto *box = new QMessageBox(QMessageBox::Question, QStringLiteral("グラフを画像として保存"),
                                QStringLiteral("「%1」はもうあります。置き換えますか？")
                                    .arg(QDir::toNativeSeparators(path)),
                                QMessageBox::Yes | QMessageBox::No, &form_);
    box->setObjectName(QStringLiteral("replaceQuestion"));
    box->setDefaultButton(QMessageBox::No);
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QMessageBox::buttonClicked, this, [this, box, path](QAbstractButton *button) {
        if (box->standardButton(button) == QMessageBox::Yes)
            saveTo(path);
    });
    box->open();
}

bool BoardSaver::saveTo(const QString &path) {
    // The picture goes to a file beside the target and replaces it only once wholly written, so
    // a full disk leaves an earlier picture of that name intact.
    QSaveFile file(path);
    const bool written =
        file.open(QIODevice::WriteOnly) && picture(form_).save(&file, "PNG") && file.commit();
    if (written) {
        folder_ = QFileInfo(path).absolutePath();
        emit saved(path);
        return true;
    }
    auto *box =
        new QMessageBox(QMessageBox::Warning, QStringLiteral("保存できませんでした"),
                        QStringLiteral("グラフを「%1」に保存できませんでした。\n"
                                       "そのフォルダーには書き込めないか、ディスクがいっぱいです。"
                                       "別の場所を選んで、もう一度保存してください。\n"
                                       "書き込みはそのまま残っています。")
                            .arg(QDir::toNativeSeparators(path)),
                        QMessageBox::Ok, &form_);
    box->setObjectName(QStringLiteral("saveFailed"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    emit failed(path);
    return false;
}
