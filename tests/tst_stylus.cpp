#include "Form1.h"
#include "GraphCanvas.h"
#include "Lesson.h"
#include "LessonScale.h"
#include "ScriptedSeam.h"
#include "TestKit.h"
#include "TextBox.h"

#include <QPointingDevice>
#include <QTabletEvent>
#include <QtTest>

#include <memory>

// A stylus on the graph area writes as the left button does, and a held stylus wipes the board
// as a right click does, timed by the runs' clock.
class TestStylus : public QObject {
    Q_OBJECT

    ScriptedSeam seam;
    std::unique_ptr<Lesson> lesson;
    std::unique_ptr<QPointingDevice> stylus;
    Form1 &form() { return lesson->form(); }
    GraphCanvas &graph() { return *form().graph(); }

    // What the stylus tip sends the graph area, at a designed graph point.
    void pen(QEvent::Type type, QPointF graphPoint) {
        const QPointF local = graphPoint * form().lessonScale().factor;
        const bool down = type != QEvent::TabletRelease;
        QTabletEvent event(type, stylus.get(), local, graph().mapToGlobal(local), down ? 0.5 : 0, 0,
                           0, 0, 0, 0, {},
                           type == QEvent::TabletMove ? Qt::NoButton : Qt::LeftButton,
                           down ? Qt::LeftButton : Qt::NoButton);
        QApplication::sendEvent(&graph(), &event);
    }

private slots:
    void initTestCase() {
        TestKit::useLessonStyle();
        stylus = std::make_unique<QPointingDevice>(
            QStringLiteral("stylus"), 2, QInputDevice::DeviceType::Stylus,
            QPointingDevice::PointerType::Pen,
            QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 2);
    }

    void init() {
        lesson = TestKit::shownLesson(&seam);
        QVERIFY(TestKit::showOnTheBoard(form()));
    }

    void cleanup() { lesson.reset(); }

    void aStylusWritesAndAHeldStylusWipes() {
        const QPointF a(100, 300), b(200, 300);
        pen(QEvent::TabletPress, a);
        pen(QEvent::TabletMove, b);
        pen(QEvent::TabletRelease, b);
        const auto &lines = graph().surfaceLines();
        QCOMPARE(int(lines.size()), 1);
        QVERIFY(QLineF(lines[0].from, a).length() < 0.01);
        QVERIFY(QLineF(lines[0].to, b).length() < 0.01);
        form().Text1->setText(QStringLiteral("12.0"));
        pen(QEvent::TabletPress, b);
        seam.advance(800);
        pen(QEvent::TabletMove, b + QPointF(1, 1));
        QVERIFY(graph().surfaceLines().empty());
        QCOMPARE(form().Text1->text(), QStringLiteral("0.0"));
        // The stylus that wiped draws nothing more until it lifts.
        pen(QEvent::TabletMove, b + QPointF(80, 1));
        pen(QEvent::TabletRelease, b + QPointF(80, 1));
        QVERIFY(graph().surfaceLines().empty());
    }
};

QTEST_MAIN(TestStylus)
#include "tst_stylus.moc"
