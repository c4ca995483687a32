#pragma once

// The X server's own pointer, moved and pressed as a user's hand would move
// and press it: the XTEST extension's input, sent on a connection of its
// own to the server the program runs on, so every event reaches the
// program's windows through the server (grabs, drag and drop included).
// The library is opened at run time, as its headers are not installed;
// usable() says whether it and the server's extension were found. One
// thread at a time.

#include <QPoint>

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

private:
    struct Connection;
    std::unique_ptr<Connection> m_connection;
};
