#include "framework/appserver/X11HostWindow.h"

#include <QGuiApplication>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace QtOptServer_vst_kelta_keltb {

namespace {

// Makes a failed request an answer instead of the end of the process.
int ignoreError(Display*, XErrorEvent*)
{
    return 0;
}

Window topLevelOf(Display* display, Window window)
{
    for (;;) {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, window, &root, &parent, &children, &count))
            return window;
        if (children)
            XFree(children);
        if (parent == root || parent == 0)
            return window;
        window = parent;
    }
}

bool isKeptAbove(Display* display, Window window)
{
    const Atom state = XInternAtom(display, "_NET_WM_STATE", True);
    const Atom above = XInternAtom(display, "_NET_WM_STATE_ABOVE", True);
    if (state == None || above == None)
        return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, state, 0, 64, False, XA_ATOM, &type, &format, &count, &after, &data) !=
            Success ||
        !data)
        return false;
    bool found = false;
    const auto* atoms = reinterpret_cast<const Atom*>(data);
    for (unsigned long i = 0; i < count && format == 32; ++i)
        found = found || atoms[i] == above;
    XFree(data);
    return found;
}

} // namespace

std::optional<X11HostWindow> X11HostWindow::find(unsigned long window)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return std::nullopt;
    XSync(display, False);
    const auto previous = XSetErrorHandler(ignoreError);
    XWindowAttributes attributes{};
    std::optional<X11HostWindow> found;
    if (XGetWindowAttributes(display, window, &attributes))
        found = X11HostWindow{QSize(attributes.width, attributes.height),
                              isKeptAbove(display, topLevelOf(display, window))};
    XSync(display, False);
    XSetErrorHandler(previous);
    return found;
}

} // namespace QtOptServer_vst_kelta_keltb
