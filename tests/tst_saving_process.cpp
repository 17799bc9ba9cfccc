#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// A real process saves the board and ends: the picture is all it writes. Qt's file dialog keeps
// its settings (the folders visited) in the user's configuration when it is destroyed, which the
// program's unwinding at its end must not bring about.
class TestSavingProcess : public QObject {
    Q_OBJECT
private slots:
    void savingWritesThePictureAndNoSettings_data() {
        // How the program ends, and what the teacher did in the save dialog.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("pictures");
        QTest::newRow("saved, then 終了") << QStringList{"end", "save"} << 1;
        QTest::newRow("saved, then the close box") << QStringList{"close", "save"} << 1;
        QTest::newRow("the close box with the dialog open") << QStringList{"close", "dialog"} << 0;
    }

    void savingWritesThePictureAndNoSettings() {
        QFETCH(QStringList, arguments);
        QFETCH(int, pictures);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString config = home.filePath(QStringLiteral("config"));
        // The pictures folder, which the save dialog offers.
        const QString folder = home.filePath(QStringLiteral("Pictures"));
        QVERIFY(QDir().mkpath(folder));
        // The probe inherits the test's environment, its platform plugin included, with a home
        // and a configuration folder of its own.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        QProcess probe;
        probe.setProcessEnvironment(environment);
        probe.start(QStringLiteral(QUIT_PROBE), arguments);
        QVERIFY(probe.waitForStarted());
        QVERIFY2(probe.waitForFinished(15000), "the program kept running");
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), 0);
        QCOMPARE(probe.readAllStandardOutput().trimmed(), QByteArray("unwound"));

        const QStringList saved = QDir(folder).entryList(QDir::Files);
        QCOMPARE(saved.size(), pictures);
        for (const QString &name : saved) {
            QVERIFY2(name.startsWith(QStringLiteral("グラフ-")), qPrintable(name));
            QVERIFY(!QImage(QDir(folder).filePath(name)).isNull());
        }
        QVERIFY2(!QFileInfo::exists(config), "a configuration folder was made");
        QVERIFY2(!QFileInfo::exists(home.filePath(QStringLiteral(".config"))),
                 "a configuration folder was made in the home folder");
    }
};

QTEST_GUILESS_MAIN(TestSavingProcess)
#include "tst_saving_process.moc"
