#include "ScriptedLesson.h"

#include "FaceButton.h"
#include "Form1.h"
#include "Runs.h"

#include <QCheckBox>
#include <QComboBox>

ScriptedLesson::ScriptedLesson(std::uint32_t startTick) : seam(startTick), lesson(&seam) {
    lesson.quit = [] {};
}

void ScriptedLesson::press(QAbstractButton *button) {
    button->click();
    finish();
}

void ScriptedLesson::finish() {
    seam.serveUntil([this] { return lesson.runs().running() == 0; });
}

bool ScriptedLesson::blockingPass() const {
    return !seam.sleepLimits().empty() && seam.sleepLimits().back() < 0;
}

void ScriptedLesson::pressNextAtEveryPause(std::function<void()> first) {
    seam.whenever([this] { return blockingPass() && form().Command6->isEnabled(); },
                  [this, first = std::move(first)] {
                      if (first)
                          first();
                      form().Command6->click();
                  });
}

void ScriptedLesson::atStep(int i, std::function<void()> action) {
    seam.when([this, i] { return form().StepCounter == i; }, std::move(action));
}

void ScriptedLesson::tickEverySwitch() {
    for (QCheckBox *box : form().indicatorSwitches())
        box->setChecked(true);
}

void ScriptedLesson::setSpeed(const QString &text) {
    form().Combo1->setCurrentText(text);
}
