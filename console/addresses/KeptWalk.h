#pragma once

#include "console_export.h"

#include <QObject>
#include <QPointer>

#include <cstddef>
#include <memory>
#include <vector>

namespace MemAPI_vst_kelta_keltb {
class TMemProxy_vst_kelta_keltb;
}

namespace ConsoleAddresses_vst_kelta_keltb {

// The proxies of an object tree in the server assignment's walk order,
// found once and kept while the tree keeps its objects: an object added to
// or removed anywhere in the tree (its own filter on every object of the
// tree sees it) makes the next walk look again. A page bound to part after
// part walks its widget tree once.
//
// GUI thread only, like the tree it watches.
class CONSOLE_EXPORT KeptWalk : public QObject {
public:
    // A proxy of the tree, in the walk's order, with the position in the
    // walk where the proxies below it begin; its object is null once
    // deleted (a refresh may delete another proxy).
    struct Visited {
        QPointer<QObject> object;
        MemAPI_vst_kelta_keltb::TMemProxy_vst_kelta_keltb* proxy;
        std::size_t firstBelow;
    };
    using Walk = std::vector<Visited>;

    explicit KeptWalk(QObject& root);

    // The root, null once deleted.
    QObject* root() const { return m_root; }
    // The walk of the tree as it is now: children first, in their order,
    // then the object itself. What it returns stays valid while the tree
    // changes under a refresh; the next call then looks again.
    std::shared_ptr<const Walk> walk();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void collect(QObject* object, Walk& walk, QObject* watcher);

    QPointer<QObject> m_root;
    std::shared_ptr<const Walk> m_walk;
};

} // namespace ConsoleAddresses_vst_kelta_keltb
