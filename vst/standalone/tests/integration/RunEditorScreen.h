#pragma once

// The X server a test or benchmark runs on, seen as a user would: its
// top-level windows by title, their places and pictures, and the window
// manager's close request; and waiting for a condition that another process
// brings about.

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSysInfo>

// Xlib after Qt, whose headers its macros would spoil.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

namespace RunEditorTest {

using namespace std::chrono_literals;

// The title of the standalone host's main window (and of its questions).
inline constexpr const char* kEditorTitle = "KELTA/KELTB Editor";

// Asks `condition` every `every` until it holds (true) or `limit` has
// passed (false). A wait that is itself measured asks often.
inline bool runEditorWaitFor(const std::function<bool()>& condition, std::chrono::seconds limit,
                             std::chrono::milliseconds every = 100ms)
{
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(every);
    }
    return true;
}

// The X server the test runs on, seen as a user would: its top-level
// windows by title, their pictures, and the window manager's close request.
class RunEditorScreen {
public:
    // The server resets when its last client leaves: a new client may have
    // to wait a moment.
    RunEditorScreen()
    {
        // A window that goes while the test looks at it (the program ended
        // or crashed) is something the test sees, not the end of the test
        // program: errors give empty answers instead.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        runEditorWaitFor([this] { return (m_display = XOpenDisplay(nullptr)) != nullptr; }, 10s);
    }
    ~RunEditorScreen()
    {
        if (m_display != nullptr)
            XCloseDisplay(m_display);
    }
    bool open() const { return m_display != nullptr; }

    // A mapped window below the root with the title; none yet.
    std::optional<Window> window(const char* title) const
    {
        const std::vector<Window> found = windows(title);
        return found.empty() ? std::nullopt : std::optional<Window>(found.front());
    }
    // Every mapped window below the root with the title, bottom first.
    std::vector<Window> windows(const char* title) const { return find(DefaultRootWindow(m_display), title); }

    // The window's place and size on the screen.
    QRect geometry(Window window) const
    {
        XWindowAttributes attributes{};
        XGetWindowAttributes(m_display, window, &attributes);
        int x = 0;
        int y = 0;
        Window child = 0;
        XTranslateCoordinates(m_display, window, DefaultRootWindow(m_display), 0, 0, &x, &y, &child);
        return QRect(x, y, attributes.width, attributes.height);
    }

    QImage picture(Window window) const
    {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(m_display, window, &attributes) == 0 || attributes.width <= 0)
            return {};
        XImage* image = XGetImage(m_display, window, 0, 0, unsigned(attributes.width), unsigned(attributes.height),
                                  AllPlanes, ZPixmap);
        if (image == nullptr)
            return {};
        QImage picture(attributes.width, attributes.height, QImage::Format_RGB32);
        const bool sameLayout = image->bits_per_pixel == 32 && image->depth == 24 && image->red_mask == 0xff0000 &&
                                image->green_mask == 0x00ff00 && image->blue_mask == 0x0000ff &&
                                image->byte_order == (QSysInfo::ByteOrder == QSysInfo::LittleEndian ? LSBFirst : MSBFirst);
        for (int y = 0; y < attributes.height; ++y) {
            // The server's usual layout is the picture's own, but for the
            // unused top byte, which the picture has opaque.
            if (sameLayout) {
                const auto* from = reinterpret_cast<const quint32*>(image->data + std::ptrdiff_t(y) * image->bytes_per_line);
                auto* to = reinterpret_cast<QRgb*>(picture.scanLine(y));
                for (int x = 0; x < attributes.width; ++x)
                    to[x] = from[x] | 0xff000000u;
            } else {
                for (int x = 0; x < attributes.width; ++x)
                    picture.setPixel(x, y, QRgb(XGetPixel(image, x, y)));
            }
        }
        XDestroyImage(image);
        return picture;
    }

    // Whether the window shows more than one colour along a few rows spread
    // over its height (runEditorPainted's question, asked of those rows
    // only, so that it can be asked every few ms): cheap once the window is
    // painted, as the first rows looked at tell; a window painted only
    // between those rows counts as painted a little later.
    bool painted(Window window) const
    {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(m_display, window, &attributes) == 0 || attributes.width <= 0 ||
            attributes.height <= 0)
            return false;
        constexpr int kRows = 16;
        std::optional<unsigned long> first;
        for (int i = 0; i < kRows; ++i) {
            // The middle row first, then the others from the top.
            const int y = i == 0 ? attributes.height / 2 : (i - 1) * attributes.height / (kRows - 1);
            XImage* row = XGetImage(m_display, window, 0, y, unsigned(attributes.width), 1, AllPlanes, ZPixmap);
            if (row == nullptr)
                return false;
            bool differs = false;
            for (int x = 0; x < attributes.width && !differs; ++x) {
                const unsigned long pixel = XGetPixel(row, x, 0);
                if (!first)
                    first = pixel;
                differs = pixel != *first;
            }
            XDestroyImage(row);
            if (differs)
                return true;
        }
        return false;
    }

    // The window's name (WM_NAME) as the window manager shows it; empty
    // for none.
    QByteArray name(Window window) const
    {
        char* text = nullptr;
        if (XFetchName(m_display, window, &text) == 0 || text == nullptr)
            return {};
        const QByteArray name(text);
        XFree(text);
        return name;
    }

    // The place and size of what holds the window below the root: a window
    // manager's frame, title bar and borders included, or the window itself
    // where no window manager frames it.
    QRect frameGeometry(Window window) const
    {
        Window top = window;
        for (Window up = 0; tree(top, &up).has_value() && up != 0 && up != DefaultRootWindow(m_display);)
            top = up;
        return geometry(top);
    }

    void askToClose(Window window) const
    {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(m_display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(XInternAtom(m_display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(m_display, window, False, NoEventMask, &event);
        XFlush(m_display);
    }

private:
    // Whether a window's name is the title, or the title after a document's
    // name and its unsaved mark ("*song.V4E - <title>", its blank at the
    // end left out).
    static bool titled(const QByteArray& name, const char* title)
    {
        const QByteArray plain = name.trimmed();
        if (plain == title || plain == QByteArray("*") + title)
            return true;
        return plain.endsWith(QByteArray(" - ") + title);
    }

    // The titled windows below parent: the root's children and, below a
    // window manager's frames (which carry no name), the windows they hold.
    // The window's children, bottom first, and its parent; none when the
    // window went.
    std::optional<std::vector<Window>> tree(Window window, Window* parent) const
    {
        Window root = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(m_display, window, &root, parent, &children, &count) == 0)
            return std::nullopt;
        std::vector<Window> below(children, children + count);
        if (children != nullptr)
            XFree(children);
        return below;
    }

    std::vector<Window> find(Window parent, const char* title, int depth = 0) const
    {
        Window up = 0;
        std::vector<Window> found;
        for (const Window child : tree(parent, &up).value_or(std::vector<Window>())) {
            XWindowAttributes attributes{};
            XGetWindowAttributes(m_display, child, &attributes);
            if (attributes.map_state != IsViewable)
                continue;
            char* name = nullptr;
            if (XFetchName(m_display, child, &name) != 0 && name != nullptr) {
                if (titled(QByteArray(name), title))
                    found.push_back(child);
                XFree(name);
            } else if (depth == 0) {
                const std::vector<Window> framed = find(child, title, depth + 1);
                found.insert(found.end(), framed.begin(), framed.end());
            }
        }
        return found;
    }

    Display* m_display = nullptr;
};

// Painted: more than one colour in the picture (a window mapped but not
// painted yet shows its background alone). Stops at the first pixel that
// differs from the first one.
inline bool runEditorPainted(const QImage& picture)
{
    if (picture.isNull())
        return false;
    const QImage rgb = picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
    const QRgb first = rgb.pixel(0, 0);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            if (line[x] != first)
                return true;
    }
    return false;
}

} // namespace RunEditorTest
