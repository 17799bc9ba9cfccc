#pragma once

class QWidget;

// The page's elements for screen readers: the browser's Qt has no accessibility of its own, so
// the page builds buttons, switches, fields and labels over the canvas from the window's
// accessible tree (AccessibleMirror), keeps them as the tree changes, presses the lesson's
// controls when they are pressed, and speaks in its live region what a screen reader hears on
// the desktop.
namespace BrowserMirror {

// Starts the mirror of `window` (shown) in the page's Module.lessonMirror.
void start(QWidget &window);

} // namespace BrowserMirror
