#pragma once

class QWidget;

// The lesson inside a web page: the page hands over the face it fetched beside the program,
// the window fills the canvas the page gives it, and "終了" leaves the page's closing screen.
namespace BrowserPage {

// Loads the face the page fetched (Module.lessonFace, the bytes of a font file) as an
// application font and puts its family first; without one the installed faces are used.
void loadFace();

// Keeps the browser's console for what matters: Qt's notes on touch points it drops (a second
// finger lifting outside any window of its own) are left out.
void quietConsole();

// Shows the window as the whole of the page's canvas, without a frame of its own.
void show(QWidget &window);

// Ends the program; the page then shows its closing screen.
[[noreturn]] void end();

} // namespace BrowserPage
