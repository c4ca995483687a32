#pragma once

// The X server's own pointer and keyboard, moved and pressed as a user's
// hand would: the XTEST extension's input, sent on a connection of its own
// to the server the program runs on, so every event reaches the program's
// windows through the server (grabs, drag and drop and the keyboard focus
// included).
// The library is opened at run time, as its headers are not installed;
// usable() says whether it and the server's extension were found. One
// thread at a time.

#include <QPoint>

#include <initializer_list>
#include <memory>

class XTestPointer {
public:
    XTestPointer();
    ~XTestPointer();
    XTestPointer(const XTestPointer&) = delete;
    XTestPointer& operator=(const XTestPointer&) = delete;

    bool usable() const;
    // Each call reaches the server before it returns.
    void moveTo(const QPoint& global);
    void press();
    void release();
    // A key pressed and released, the modifier keys `held` down around it;
    // keys by their X key symbol names ("a", "Escape", "Return", "F1";
    // modifiers "Control_L", "Shift_L"). False when the server's keyboard
    // has no such key.
    bool key(const char* name, std::initializer_list<const char*> held = {});

private:
    struct Connection;
    std::unique_ptr<Connection> m_connection;
};
