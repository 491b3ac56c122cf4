#pragma once
// Real input for a window under an X server: pointer and keys sent through
// the XTEST extension, exactly as a mouse and a keyboard would send them.
// Kept apart from Qt: the X headers' macros clash with Qt's names.

#include <string>

namespace ravi::test {

class x_input {
public:
    x_input() = default;
    ~x_input();
    x_input(const x_input&) = delete;
    x_input& operator=(const x_input&) = delete;

    // Opens its own connection to $DISPLAY; false (with why()) when there is
    // no display or it lacks XTEST.
    bool open();
    const std::string& why() const { return why_; }

    void move(int x, int y);  // screen coordinates
    void button(bool down);   // the left button
    // A key by its X keysym name ("a", "5", "Return", "BackSpace", "Tab", "Control_L").
    bool key(const char* keysym, bool down);
    // A printable ASCII character typed with the keyboard; false when it has no key.
    bool type(char c);
    // Waits until the server has handled everything sent.
    void sync();

private:
    void* dpy_ = nullptr;
    std::string why_;
};

}  // namespace ravi::test
