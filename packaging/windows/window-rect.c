// Prints, in the screen's pixels, the frame of the first visible top-level window whose title
// holds the text given, the work area of the monitor it is on and that monitor's DPI:
//   window-rect.exe TITLE      ->  "window L T R B work L T R B dpi N"
// Exits with 1 while there is no such window. Aware of each monitor's DPI itself, so that Windows
// reports what is on the screen rather than a figure scaled for an older program.
#include <stdio.h>
#include <wchar.h>
#include <windows.h>

static const wchar_t *wanted;
static HWND found;

static BOOL CALLBACK visit(HWND window, LPARAM unused) {
    (void)unused;
    wchar_t title[256];
    if (IsWindowVisible(window) && GetWindowTextW(window, title, 256) > 0 &&
        wcsstr(title, wanted)) {
        found = window;
        return FALSE;
    }
    return TRUE;
}

int wmain(int argc, wchar_t **argv) {
    if (argc < 2)
        return 2;
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    wanted = argv[1];
    EnumWindows(visit, 0);
    if (!found)
        return 1;
    RECT frame;
    GetWindowRect(found, &frame);
    MONITORINFO monitor;
    ZeroMemory(&monitor, sizeof monitor);
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(found, MONITOR_DEFAULTTONEAREST), &monitor);
    printf("window %ld %ld %ld %ld work %ld %ld %ld %ld dpi %u\n", frame.left, frame.top,
           frame.right, frame.bottom, monitor.rcWork.left, monitor.rcWork.top, monitor.rcWork.right,
           monitor.rcWork.bottom, GetDpiForWindow(found));
    return 0;
}
