#pragma once

#include "vst/standalone/HostKeys.h"

#include <QMainWindow>

namespace VstStandalone_vst_kelta_keltb {

// The plug-in's view as the standalone host's window drives it. Called on
// the GUI thread.
class PluginView {
public:
    virtual void keyDown(const HostKey& key) = 0;
    virtual void keyUp(const HostKey& key) = 0;
    virtual void wheel(float distance) = 0;
    virtual void focus(bool focused) = 0;
    // Takes the view away; false when the editor keeps it (the user
    // cancelled closing), and the window then stays.
    virtual bool close() = 0;

protected:
    ~PluginView() = default;
};

// The standalone host's main window ("KELTA/KELTB Editor"): the plug-in's
// view fills it, at the view's size in the screen's pixels (fixed unless the
// view can be resized).
// Keys, the wheel and activation go to the view rather than to Qt; Ctrl+W
// and the close button close it once the view lets go (the editor's own
// Windows menu takes Ctrl+W first where it has one, and closes this window
// when nothing of the editor would be left).
//
// The plug-in's widgets share this host's Qt application and live inside
// the view's area: Qt gives them their keys itself, and a key they leave
// unused comes up to this window. Such a key, and one that comes back while
// the view hands a key on (to the application's focus widget), does not go
// to the view again: each key reaches the editor once.
class PluginWindow : public QMainWindow {
    Q_OBJECT
public:
    PluginWindow(PluginView& view, QSize viewSize, bool resizable);

    // The native window the plug-in's view is attached to.
    QWidget* viewArea() const { return m_area; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // Whether a key that reached this window is one for the view.
    bool keyForView() const;
    // Once a window manager has framed the window, moves it so that the
    // whole frame, title bar included, lies on the screens; once only.
    void keepFrameOnScreens();

    PluginView& m_view;
    QWidget* m_area;
    bool m_viewGone = false;
    bool m_keyToView = false; // a key is on its way to the view
    bool m_frameKept = false;
};

} // namespace VstStandalone_vst_kelta_keltb
