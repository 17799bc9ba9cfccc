#pragma once

#include <QString>

class Form1;

// Whether the installed faces can show the lesson's own characters. Qt draws a character the
// lesson's face lacks in the face it prefers for Japanese text; only a character neither has
// shows as a box. Without a Japanese face every caption is boxes, so the lesson says what to
// install, on stderr and in a message box in English and Japanese.
namespace FaceCheck {

// Every character of the window's title, captions, lists and texts, each once.
QString lessonCharacters(const Form1 &form);

// The characters of `text` that no installed face has.
QString uncovered(const QString &text);

// Where some of the lesson's characters have no face: the notice on stderr, and a message box
// over `form`, opened without waiting for it. True if there was something to say.
bool reportMissingFace(Form1 &form);

// The notice itself, English first (a Japanese notice would be boxes itself).
QString notice();

} // namespace FaceCheck
