#pragma once

#include <QList>
#include <QPointer>

class QObject;
class QWidget;

namespace MainEditor_vst_kelta_keltb {

// The key input of the shell's editor windows while any blocking screen is
// up: each screen blocks once when it comes and unblocks once when it goes,
// and the filter stays on the windows until the last screen went. GUI
// thread.
class EditorWindowBlock {
public:
    // filter: the object that swallows the windows' key events.
    explicit EditorWindowBlock(QObject& filter) : m_filter(&filter) {}

    // Puts the filter on every window now.
    void block(const QList<QWidget*>& windows);
    // Takes it off them when no other screen still blocks.
    void unblock(const QList<QWidget*>& windows);
    int depth() const { return m_depth; }

private:
    QPointer<QObject> m_filter;
    int m_depth = 0;
};

} // namespace MainEditor_vst_kelta_keltb
