/*
 * Sends pointer and key input to the X server through the XTEST functions, looked up by name at
 * run time. The constructor opens a separate display connection and the library, and every other
 * method goes through that one Connection. Each of them does nothing unless all the lookups and
 * the extension query succeeded, and ends with XSync, so the server has handled the request when
 * the method returns.
 */
#include "XTestPointer.h"

#include <X11/Xlib.h>

#include <iterator>

#include <dlfcn.h>

struct XTestPointer::Connection {
    using QueryExtension = Bool (*)(Display*, int*, int*, int*, int*);
    using FakeMotion = int (*)(Display*, int, int, int, unsigned long);
    using FakeButton = int (*)(Display*, unsigned int, Bool, unsigned long);
    using FakeKey = int (*)(Display*, unsigned int, Bool, unsigned long);

    // Members are initialised in declaration order, display before library. An early return leaves
    // the function pointers null and usable false, and the destructor still closes whichever half
    // was opened.
    Connection() : display(XOpenDisplay(nullptr)), library(dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL))
    {
        if (library == nullptr || display == nullptr)
            return;
        auto query = reinterpret_cast<QueryExtension>(dlsym(library, "XTestQueryExtension"));
        motion = reinterpret_cast<FakeMotion>(dlsym(library, "XTestFakeMotionEvent"));
        button = reinterpret_cast<FakeButton>(dlsym(library, "XTestFakeButtonEvent"));
        keyEvent = reinterpret_cast<FakeKey>(dlsym(library, "XTestFakeKeyEvent"));
        int eventBase = 0;
        int errorBase = 0;
        int major = 0;
        int minor = 0;
        // The query runs last, and only once every pointer is known to be set, as && stops at the
        // first null.
        usable = query != nullptr && motion != nullptr && button != nullptr && keyEvent != nullptr &&
                 query(display, &eventBase, &errorBase, &major, &minor);
    }
    ~Connection()
    {
        // The display goes first: an extension library may have put close hooks into it, whose
        // code must still be loaded when XCloseDisplay runs.
        if (display != nullptr)
            XCloseDisplay(display);
        if (library != nullptr)
            dlclose(library);
    }

    Display* display;
    void* library;
    FakeMotion motion = nullptr;
    FakeButton button = nullptr;
    FakeKey keyEvent = nullptr;
    bool usable = false;
};

XTestPointer::XTestPointer() : m_connection(std::make_unique<Connection>()) {}

// Defined here, where Connection is complete, as unique_ptr needs the full type to delete it.
XTestPointer::~XTestPointer() = default;

bool XTestPointer::usable() const
{
    return m_connection->usable;
}

void XTestPointer::moveTo(const QPoint& global)
{
    if (!usable())
        return;
    // Screen -1 stands for the screen the pointer is on; the last argument is a delay of 0.
    m_connection->motion(m_connection->display, -1, global.x(), global.y(), 0);
    XSync(m_connection->display, False);
}

void XTestPointer::press()
{
    if (!usable())
        return;
    m_connection->button(m_connection->display, Button1, True, 0);
    XSync(m_connection->display, False);
}

void XTestPointer::release()
{
    if (!usable())
        return;
    m_connection->button(m_connection->display, Button1, False, 0);
    XSync(m_connection->display, False);
}

bool XTestPointer::key(const char* name, std::initializer_list<const char*> held)
{
    if (!usable())
        return false;
    Display* display = m_connection->display;
    // Gives 0 both for an unknown name and for a symbol the keyboard has no key for.
    const auto code = [display](const char* keyName) -> unsigned int {
        const KeySym symbol = XStringToKeysym(keyName);
        return symbol == NoSymbol ? 0 : XKeysymToKeycode(display, symbol);
    };
    const unsigned int pressed = code(name);
    if (pressed == 0)
        return false;
    // All modifiers are looked up before any is pressed, so a false return leaves no key held
    // down.
    for (const char* modifier : held)
        if (code(modifier) == 0)
            return false;
    for (const char* modifier : held)
        m_connection->keyEvent(display, code(modifier), True, 0);
    m_connection->keyEvent(display, pressed, True, 0);
    m_connection->keyEvent(display, pressed, False, 0);
    // Modifiers come up in reverse: "a" with Control_L and Shift_L gives Control, Shift and a
    // down, then a, Shift and Control up.
    for (auto modifier = std::rbegin(held); modifier != std::rend(held); ++modifier)
        m_connection->keyEvent(display, code(*modifier), False, 0);
    XSync(display, False);
    return true;
}
