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

BoardSaver::BoardSaver(Form1 &form, QObject *parent) : QObject(parent), form_(form) {}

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
        dialog_ = new QFileDialog(&form_, QStringLiteral("グラフを画像として保存"), folder_,
                                  QStringLiteral("PNG 画像 (*.png)"));
        dialog_->setObjectName(QStringLiteral("saveDialog"));
        dialog_->setAcceptMode(QFileDialog::AcceptSave);
        dialog_->setFileMode(QFileDialog::AnyFile);
        dialog_->setDefaultSuffix(QStringLiteral("png"));
        // Qt's own question before replacing a file waits in a loop of its own: the lesson asks.
        dialog_->setOption(QFileDialog::DontConfirmOverwrite);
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
