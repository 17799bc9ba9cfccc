#pragma once

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtWidgets/qtwidgetsglobal.h>

class Form1;
class QFileDialog;
class QPlatformFileDialogHelper;

// Saves the graph area with the teacher's writing as a PNG picture, the same picture Ctrl+C
// copies: through the platform's save dialog, opened without waiting in it; in the browser the
// picture downloads. A save that fails says so in Japanese and leaves the writing as it is; a
// cancelled dialog does nothing. Nothing is written unless the teacher asks for it here.
class BoardSaver : public QObject {
    Q_OBJECT
public:
    explicit BoardSaver(Form1 &form, QObject *parent = nullptr);
    ~BoardSaver() override;

    // The graph area as it shows, at the screen's resolution and the lesson's scale.
    static QImage picture(Form1 &form);
    // The name offered for a picture saved at `when`: "グラフ-2026-12-25-1430.png".
    static QString defaultName(const QDateTime &when);

    // Opens the save dialog (the browser: downloads the picture).
    void save();
    // Writes the picture to `path`; on failure shows why and returns false.
    bool saveTo(const QString &path);

signals:
    void saved(const QString &path);
    void failed(const QString &path);

private:
    // Asks before a picture replaces a file of that name.
    void askToReplace(const QString &path);
    // Says why nothing was saved, and that the writing is still there.
    void tellFailure(const QString &why);
#if !QT_CONFIG(filedialog)
    void openSystemDialog(const QString &offered);
#endif

    Form1 &form_;
    QString folder_; // where the last picture went, offered again
#if QT_CONFIG(filedialog)
    // The program's one save dialog, lent to this window: Qt writes a file dialog's settings (the
    // folders visited) to the user's configuration when it is destroyed, so it never is.
    QPointer<QFileDialog> dialog_;
#else
    // The system's own save dialog, where Qt has none of its own.
    QPlatformFileDialogHelper *systemDialog_ = nullptr;
#endif
};
