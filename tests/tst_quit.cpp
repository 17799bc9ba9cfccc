#include <QProcess>
#include <QtTest>

// "終了" and the close box end a real process with status 0 through the event loop's own exit,
// also while runs wait nested in one another: the program unwinds and its destructors run.
class TestQuit : public QObject {
    Q_OBJECT
private slots:
    void endsTheProcess_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("終了 pressed while idle") << QStringList{"end"};
        QTest::newRow("終了 pressed inside nested runs and a manual pause")
            << QStringList{"end", "nested"};
        QTest::newRow("close box while idle") << QStringList{"close"};
        QTest::newRow("close box inside nested runs and a manual pause")
            << QStringList{"close", "nested"};
    }

    void endsTheProcess() {
        QFETCH(QStringList, arguments);
        // The probe inherits the test's environment, its platform plugin included.
        QProcess probe;
        probe.start(QStringLiteral(QUIT_PROBE), arguments);
        QVERIFY(probe.waitForStarted());
        QVERIFY2(probe.waitForFinished(15000), "the program kept running");
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), 0);
        QCOMPARE(probe.readAllStandardOutput().trimmed(), QByteArray("unwound"));
    }
};

QTEST_GUILESS_MAIN(TestQuit)
#include "tst_quit.moc"
