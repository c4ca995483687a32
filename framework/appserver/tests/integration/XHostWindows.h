#pragma once

// The X server side of tests that run on an X server of their own (under
// scripts/with-xvfb.sh): the application server's Qt application on it,
// and a host program's windows.
#include "framework/appserver/CAppServer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstring>
#include <functional>
#include <vector>

namespace AppServerXTest {

// Lets Qt talk to the X server until `holds` (generous time-out).
inline bool eventually(const std::function<bool()>& holds)
{
    QElapsedTimer timer;
    timer.start();
    while (!holds()) {
        if (timer.elapsed() > 20000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// The application server's Qt application on the X server, without a
// desktop session bus.
class XcbApplication : public testing::Environment {
public:
    void SetUp() override
    {
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        m_server = QtOptServer_vst_kelta_keltb::CAppServer::Instance();
    }
    void TearDown() override { m_server->release(); }

private:
    QtOptServer_vst_kelta_keltb::CAppServer* m_server = nullptr;
};

// A host program of its own X connection: a top-level window holding the
// plug-in view the editor goes into.
class HostWindows {
public:
    HostWindows(bool keptAbove) : m_display(XOpenDisplay(nullptr))
    {
        if (!m_display)
            return;
        const Window root = DefaultRootWindow(m_display);
        m_topLevel = XCreateSimpleWindow(m_display, root, 0, 0, 1100, 760, 0, 0, 0);
        if (keptAbove) {
            Atom above = XInternAtom(m_display, "_NET_WM_STATE_ABOVE", False);
            XChangeProperty(m_display, m_topLevel, XInternAtom(m_display, "_NET_WM_STATE", False), XA_ATOM,
                            32, PropModeReplace, reinterpret_cast<unsigned char*>(&above), 1);
        }
        m_view = XCreateSimpleWindow(m_display, m_topLevel, 20, 30, 1014, 679, 0, 0, 0);
        XMapWindow(m_display, m_view);
        XMapWindow(m_display, m_topLevel);
        XSync(m_display, False);
    }
    ~HostWindows()
    {
        if (m_display) {
            XDestroyWindow(m_display, m_topLevel);
            XCloseDisplay(m_display);
        }
    }

    // Names the top-level window as a window manager reads it: UTF-8 in
    // _NET_WM_NAME, or Latin-1 in WM_NAME.
    void nameTopLevel(const char* utf8)
    {
        XChangeProperty(m_display, m_topLevel, XInternAtom(m_display, "_NET_WM_NAME", False),
                        XInternAtom(m_display, "UTF8_STRING", False), 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(utf8), int(strlen(utf8)));
        XSync(m_display, False);
    }
    void nameTopLevelLatin1(const char* latin1)
    {
        XStoreName(m_display, m_topLevel, latin1);
        XSync(m_display, False);
    }

    bool ready() const { return m_display != nullptr; }
    long view() const { return long(m_view); }
    Window parentOf(WId window) const
    {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        XSync(m_display, False);
        if (!XQueryTree(m_display, Window(window), &root, &parent, &children, &count))
            return 0;
        if (children)
            XFree(children);
        return parent;
    }
    Window root() const { return DefaultRootWindow(m_display); }
    Window topLevel() const { return m_topLevel; }

    // The keyboard as a host's toolkit keeps it: the input focus on the
    // top-level window, whose keys the host reads.
    void focusTopLevel()
    {
        XSelectInput(m_display, m_topLevel, KeyPressMask | KeyReleaseMask);
        XSetInputFocus(m_display, m_topLevel, RevertToParent, CurrentTime);
        XSync(m_display, False);
    }
    Window focus() const
    {
        Window focused = 0;
        int revert = 0;
        XSync(m_display, False);
        XGetInputFocus(m_display, &focused, &revert);
        return focused;
    }
    // The key codes of the key presses the top-level window got since the
    // last call.
    std::vector<unsigned> keysPressed()
    {
        std::vector<unsigned> codes;
        XSync(m_display, False);
        XEvent event;
        while (XCheckWindowEvent(m_display, m_topLevel, KeyPressMask | KeyReleaseMask, &event))
            if (event.type == KeyPress)
                codes.push_back(event.xkey.keycode);
        return codes;
    }

private:
    Display* m_display;
    Window m_topLevel = 0;
    Window m_view = 0;
};

} // namespace AppServerXTest
