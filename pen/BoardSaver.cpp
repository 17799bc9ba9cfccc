#include "BoardSaver.h"

#include "Form1.h"
#include "GraphCanvas.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>
#if QT_CONFIG(filedialog)
#include <QFileDialog>
#else
// A Qt without its own file dialog (the Windows build's, cut down) still has the system's.
#include <QUrl>
#include <QWindow>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformdialoghelper.h>
#include <qpa/qplatformtheme.h>
#endif

namespace {

#if QT_CONFIG(filedialog) && !defined(Q_OS_WASM)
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
#if QT_CONFIG(filedialog)
    // Taken back from the window before the window and its children go.
    if (dialog_) {
        dialog_->hide();
        dialog_->setParent(nullptr, dialog_->windowFlags());
    }
#else
    if (systemDialog_)
        systemDialog_->hide();
#endif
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
#if QT_CONFIG(filedialog)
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
#else
    openSystemDialog(QDir(folder_).filePath(name));
#endif
#endif
}

#if !QT_CONFIG(filedialog)
void BoardSaver::openSystemDialog(const QString &offered) {
    if (!systemDialog_) {
        QPlatformTheme *theme = QGuiApplicationPrivate::platformTheme();
        systemDialog_ = theme ? static_cast<QPlatformFileDialogHelper *>(
                                    theme->createPlatformDialogHelper(QPlatformTheme::FileDialog))
                              : nullptr;
        if (!systemDialog_) {
            tellFailure(QStringLiteral("保存する場所を選ぶ画面を開けませんでした。"));
            return;
        }
        systemDialog_->setParent(this);
        QSharedPointer<QFileDialogOptions> options = QFileDialogOptions::create();
        options->setWindowTitle(QStringLiteral("グラフを画像として保存"));
        options->setAcceptMode(QFileDialogOptions::AcceptSave);
        options->setFileMode(QFileDialogOptions::AnyFile);
        options->setNameFilters({QStringLiteral("PNG 画像 (*.png)")});
        options->setDefaultSuffix(QStringLiteral("png"));
        systemDialog_->setOptions(options);
        // The system's dialog asks before replacing a file, in a thread of its own.
        connect(systemDialog_, &QPlatformDialogHelper::accept, this, [this] {
            const QList<QUrl> chosen = systemDialog_->selectedFiles();
            if (!chosen.isEmpty() && chosen.first().isLocalFile())
                saveTo(chosen.first().toLocalFile());
        });
    }
    const QSharedPointer<QFileDialogOptions> options = systemDialog_->options();
    options->setInitialDirectory(QUrl::fromLocalFile(folder_));
    options->setInitiallySelectedFiles({QUrl::fromLocalFile(offered)});
    systemDialog_->setDirectory(QUrl::fromLocalFile(folder_));
    systemDialog_->selectFile(QUrl::fromLocalFile(offered));
    if (!systemDialog_->show(Qt::Dialog, Qt::WindowModal, form_.windowHandle()))
        tellFailure(QStringLiteral("保存する場所を選ぶ画面を開けませんでした。"));
}
#endif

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
    tellFailure(QStringLiteral("グラフを「%1」に保存できませんでした。\n"
                               "そのフォルダーには書き込めないか、ディスクがいっぱいです。"
                               "別の場所を選んで、もう一度保存してください。")
                    .arg(QDir::toNativeSeparators(path)));
    emit failed(path);
    return false;
}

void BoardSaver::tellFailure(const QString &why) {
    auto *box = new QMessageBox(QMessageBox::Warning, QStringLiteral("保存できませんでした"),
                                why + QStringLiteral("\n書き込みはそのまま残っています。"),
                                QMessageBox::Ok, &form_);
    box->setObjectName(QStringLiteral("saveFailed"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
