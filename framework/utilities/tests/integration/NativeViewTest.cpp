// Runs on an X server of its own (the test command runs it under scripts/with-xvfb.sh).
#include "framework/utilities/NativeView.h"

#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

using namespace NS_Utilities_vst_kelta_keltb;

namespace {

// A host program on its own X connection: a top-level window holding the
// view an editor goes into.
class HostWindows {
public:
    HostWindows() : m_connection(xcb_connect(nullptr, nullptr))
    {
        // xcb_connect hands back a connection object even on failure, so its error state is
        // tested, not the pointer. Both window ids then stay 0.
        if (!ready())
            return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        // Without this mask the server would send the view no Expose events, and exposed() would
        // wait out its whole time limit.
        const uint32_t exposures = XCB_EVENT_MASK_EXPOSURE;
        m_topLevel = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_topLevel, screen->root, 0, 0, 400, 300, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        m_view = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_view, m_topLevel, 10, 10, 200, 100, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK, &exposures);
        // A child becomes viewable only with its parent, so mapping the view first lets both
        // appear together when the top-level is mapped.
        xcb_map_window(m_connection, m_view);
        xcb_map_window(m_connection, m_topLevel);
        sync();
    }
    ~HostWindows()
    {
        // Destroying the top-level window takes the view inside it along.
        if (ready())
            xcb_destroy_window(m_connection, m_topLevel);
        xcb_disconnect(m_connection);
    }

    bool ready() const { return !xcb_connection_has_error(m_connection); }
    long view() const { return static_cast<long>(m_view); }

    // The top-level window's property name, when it has the given type.
    QByteArray property(const char* name, const char* type) const
    {
        sync();
        QByteArray value;
        // The length counts 32-bit units, so up to 4096 bytes are read. A missing property or one
        // of another type comes back with no bytes, which yields an empty array.
        const xcb_get_property_cookie_t cookie =
            xcb_get_property(m_connection, 0, m_topLevel, atom(name), atom(type), 0, 1024);
        if (xcb_get_property_reply_t* reply = xcb_get_property_reply(m_connection, cookie, nullptr)) {
            // The value lies inside the reply, so it is copied before the reply is freed.
            value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                               xcb_get_property_value_length(reply));
            free(reply);
        }
        return value;
    }

    // Whether the view is told to draw itself again within a generous time.
    bool exposed() const
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 10000) {
            // The round trip brings in what the server has sent so far; the inner loop then
            // empties the queue without blocking.
            sync();
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
                // The top bit marks events sent by another client: 0x8C & 0x7F is 12, XCB_EXPOSE,
                // so such an event counts like the server's own.
                const bool found = (event->response_type & 0x7F) == XCB_EXPOSE &&
                                   reinterpret_cast<xcb_expose_event_t*>(event)->window == m_view;
                free(event);
                if (found)
                    return true;
            }
        }
        return false;
    }

    // Discards the events received so far, of whatever kind, so that a later exposed() answers for
    // new ones only.
    void drainExposures() const
    {
        sync();
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
            free(event);
    }

private:
    // The server handles one connection's requests in order, so once this reply is in, the earlier
    // requests have been handled and the events they caused for this client are queued. The focus
    // itself is of no interest.
    void sync() const
    {
        free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }

    xcb_atom_t atom(const char* name) const
    {
        // The 0 asks the server to create the atom if no client has used the name yet.
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, static_cast<uint16_t>(strlen(name)), name),
            nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return found;
    }

    xcb_connection_t* m_connection;
    xcb_window_t m_topLevel = 0;
    xcb_window_t m_view = 0;
};

// Draws nothing; a test compares the count before and after a call.
class PaintCounter : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

} // namespace

TEST(NativeViewTest, AHostWindowTakesTheTitleAsItsX11Name)
{
    HostWindows host;
    ASSERT_TRUE(host.ready());
    // The last letter tells the encodings apart: two bytes (C3 BC) in UTF-8, one (FC) in Latin-1,
    // so the two properties must differ.
    const QString title = QString::fromUtf8("song.V4E - KELTA/KELTB Editor \xC3\xBC");
    EXPECT_TRUE(setWindowTitle(host.view(), title));
    EXPECT_EQ(host.property("_NET_WM_NAME", "UTF8_STRING"), title.toUtf8());
    EXPECT_EQ(host.property("WM_NAME", "STRING"), title.toLatin1());

    EXPECT_FALSE(setWindowTitle(0, title));
    EXPECT_FALSE(setWindowTitle(0x7FFFFFF0, title)); // no such window
}

TEST(NativeViewTest, OurOwnWindowTakesTheTitleThroughQt)
{
    QWidget window;
    auto* view = new QWidget(&window);
    // Gives the child an X window of its own, so that winId() below names the view and the title
    // has to find its way up to the window around it.
    view->setAttribute(Qt::WA_NativeWindow);
    window.show();
    EXPECT_TRUE(setWindowTitle(static_cast<long>(view->winId()), "Editor"));
    EXPECT_EQ(window.windowTitle(), "Editor");
}

// A window manager puts our window into a frame of its own: the title still
// goes to our window, where the manager reads it, not to the frame.
TEST(NativeViewTest, OurOwnWindowInAWindowManagersFrameTakesTheTitle)
{
    QWidget window;
    auto* view = new QWidget(&window);
    view->setAttribute(Qt::WA_NativeWindow);
    window.show();
    // This second connection plays the window manager.
    xcb_connection_t* manager = xcb_connect(nullptr, nullptr);
    ASSERT_EQ(xcb_connection_has_error(manager), 0);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(manager)).data;
    const xcb_window_t frame = xcb_generate_id(manager);
    xcb_create_window(manager, XCB_COPY_FROM_PARENT, frame, screen->root, 0, 0, 800, 600, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    xcb_reparent_window(manager, static_cast<xcb_window_t>(window.winId()), frame, 0, 20);
    xcb_map_window(manager, frame);
    xcb_flush(manager);
    // Asks the server itself for the window's present parent; a failed query counts as not framed.
    const auto framed = [&] {
        xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(manager, xcb_query_tree(manager, static_cast<xcb_window_t>(window.winId())), nullptr);
        const bool inFrame = tree != nullptr && tree->parent == frame;
        free(tree);
        return inFrame;
    };
    // Qt's events are handled during the wait, so Qt can take note of its new parent.
    QElapsedTimer waited;
    waited.start();
    while (!framed() && waited.elapsed() < 5000)
        QCoreApplication::processEvents();
    ASSERT_TRUE(framed());

    EXPECT_TRUE(setWindowTitle(static_cast<long>(view->winId()), "*song.V4E - KELTA/KELTB Editor "));
    EXPECT_EQ(window.windowTitle(), "*song.V4E - KELTA/KELTB Editor ");
    // The frame was created without a name, so any bytes here would have come from setWindowTitle.
    // A missing property still gives a reply, of length 0; null means the request failed.
    xcb_get_property_reply_t* name = xcb_get_property_reply(
        manager, xcb_get_property(manager, 0, frame, XCB_ATOM_WM_NAME, XCB_ATOM_ANY, 0, 256), nullptr);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(xcb_get_property_value_length(name), 0) << "the frame is the manager's, not ours to name";
    free(name);
    // Back to the root first: destroying the frame would destroy Qt's window inside it too.
    xcb_reparent_window(manager, static_cast<xcb_window_t>(window.winId()), screen->root, 0, 0);
    xcb_destroy_window(manager, frame);
    xcb_disconnect(manager);
}

TEST(NativeViewTest, FlushingRedrawsOurWidgetAtOnceAndExposesAHostWindow)
{
    PaintCounter widget;
    widget.resize(50, 50);
    widget.show();
    // The X server maps the window in its own time; a repaint before that draws nothing.
    QElapsedTimer mapping;
    mapping.start();
    while (!(widget.windowHandle() && widget.windowHandle()->isExposed()) && mapping.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // Paints still pending from the first showing are counted into before, not credited to
    // flushScreen.
    QCoreApplication::processEvents();
    const int before = widget.paints;
    flushScreen(static_cast<long>(widget.winId()));
    // No events are processed since the call, so the paint must have happened within it.
    EXPECT_GT(widget.paints, before);

    HostWindows host;
    ASSERT_TRUE(host.ready());
    // Mapping the view has already exposed it; left in the queue, those events would satisfy
    // exposed() without any flush.
    host.drainExposures();
    flushScreen(host.view());
    EXPECT_TRUE(host.exposed());
    // No window and an unknown id: the calls need only return.
    flushScreen(0);
    flushScreen(0x7FFFFFF0);
}
