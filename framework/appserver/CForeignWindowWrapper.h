#pragma once

#include "qtoptserver_export.h"

#include <QMainWindow>
#include <QPointer>
#include <QRecursiveMutex>

#include <memory>

class QWindow;

namespace QtOptServer_vst_kelta_keltb {

class EmbeddedKeyboard;

// The editor's main window inside a view the host owns: an X11 window given
// by its id. Placed there, the wrapper becomes a frameless child of the
// host's window at its origin, fixed to the size it is given (not the host
// window's, which may be fitted to it later), and a tool window when the
// host's top-level window is kept above others. Given the native handle of a
// Qt widget instead, it becomes that widget's child, filling it and
// following its size; given 0, it leaves the host's window and is a hidden
// top-level window again. In a host's X11 window it takes the keyboard
// itself (EmbeddedKeyboard). Used on the GUI
// thread once the application server runs.
class QTOPTSERVER_EXPORT CForeignWindowWrapper : public QMainWindow {
    Q_OBJECT
public:
    CForeignWindowWrapper(long view, const QPoint* position, const QSize* size);
    ~CForeignWindowWrapper() override;

    // Places the wrapper in `view` (nothing changes when it is there already),
    // in a foreign view at `size`. `position` and the flag are not used; a
    // null `size` counts as 0 by 0.
    void mySetParent(long view, const QPoint* position, const QSize* size, bool flag);
    // The view it is placed in, an X11 window or a Qt widget's handle; 0
    // while it is a free window.
    long hostView() const { return m_hostView; }

    // Tells aboutToHide() first, then hides.
    virtual void hide();

signals:
    void aboutToHide();

protected:
    // Follows the resizes of the Qt widget it fills.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Keys no control of the editor used: the host's, while the editor
    // holds the keyboard it took in the host's window (EmbeddedKeyboard).
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void embedIn(long view, QSize size);
    void fill(QWidget* widget);
    void leaveHost();

    long m_hostView = 0;
    QPointer<QWidget> m_hostWidget;
    QRecursiveMutex m_mutex;
    std::unique_ptr<QWindow> m_host;
    // While embedded in a host's X11 window.
    std::unique_ptr<EmbeddedKeyboard> m_keyboard;
};

} // namespace QtOptServer_vst_kelta_keltb
