#pragma once

// Every benchmark program runs on the offscreen platform unless QT_QPA_PLATFORM asks for
// another (bench/run asks for xcb to measure a real X11 window). Call it before the application
// is made.
void useOffscreenUnlessAsked();
