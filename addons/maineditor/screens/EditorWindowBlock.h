#pragma once

#include <QPointer>

class QObject;
class QWidget;

namespace MainEditor_vst_kelta_keltb {

// The key input of the shell's editor windows (the main widget's direct
// children that are editor windows) while any blocking screen is up: each
// screen blocks once when it comes and unblocks once when it goes, and the
// filter stays on the windows until the last screen went. GUI thread.
class EditorWindowBlock {
public:
    // filter: the object that swallows the windows' key events.
    explicit EditorWindowBlock(QObject& filter) : m_filter(&filter) {}

    // Puts the filter on every editor window of mainWidget now.
    void block(QWidget& mainWidget);
    // Takes it off them when no other screen still blocks.
    void unblock(QWidget& mainWidget);
    int depth() const { return m_depth; }

    // The main widget's direct children that are editor windows.
    static QList<QWidget*> editorWindows(QWidget& mainWidget);

private:
    QPointer<QObject> m_filter;
    int m_depth = 0;
};

} // namespace MainEditor_vst_kelta_keltb
