/*
 * Sends pointer and key events to the X server through one connection, which open() makes and the
 * destructor closes. The senders use that connection without checking it, so open() must have
 * returned true first. Typing a character is a press and a release of one key, with no modifier
 * held.
 */
#include "x_input.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace ravi::test {

namespace {
Display* d(void* p) { return static_cast<Display*>(p); }

// Names for the characters that are not their own keysym name; type() passes 'a' or '7' through as
// it stands.
const char* keysym_of(char c) {
    switch (c) {
        case ' ': return "space";
        case '-': return "minus";
        case '.': return "period";
        default: return nullptr;
    }
}
}  // namespace

x_input::~x_input() {
    if (dpy_) XCloseDisplay(d(dpy_));
}

bool x_input::open() {
    dpy_ = XOpenDisplay(nullptr);
    if (!dpy_) {
        why_ = "no X display (is DISPLAY set?)";
        return false;
    }
    int event_base = 0, error_base = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(d(dpy_), &event_base, &error_base, &major, &minor)) {
        why_ = "the X server has no XTEST extension";
        return false;
    }
    return true;
}

void x_input::move(int x, int y) { XTestFakeMotionEvent(d(dpy_), -1, x, y, CurrentTime); }

void x_input::button(bool down) { XTestFakeButtonEvent(d(dpy_), 1, down ? True : False, CurrentTime); }

bool x_input::key(const char* keysym, bool down) {
    const KeySym sym = XStringToKeysym(keysym);
    if (sym == NoSymbol) return false;
    const KeyCode code = XKeysymToKeycode(d(dpy_), sym);
    if (code == 0) return false;
    XTestFakeKeyEvent(d(dpy_), code, down ? True : False, CurrentTime);
    return true;
}

// 'A' gives false: it is neither in the accepted ranges nor in keysym_of().
bool x_input::type(char c) {
    char plain[2] = {c, 0};
    const bool lower_or_digit = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    const char* sym = lower_or_digit ? plain : keysym_of(c);
    if (!sym) return false;
    return key(sym, true) && key(sym, false);
}

void x_input::sync() { XSync(d(dpy_), False); }

}  // namespace ravi::test
