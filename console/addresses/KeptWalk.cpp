#include "console/addresses/KeptWalk.h"

#include "framework/memapi/TMemProxy.h"

#include <QEvent>

namespace ConsoleAddresses_vst_kelta_keltb {

using MemAPI_vst_kelta_keltb::TMemProxy;

KeptWalk::KeptWalk(QObject& root) : m_root(&root) {}

std::shared_ptr<const KeptWalk::Walk> KeptWalk::walk()
{
    if (m_walk == nullptr) {
        auto walk = std::make_shared<Walk>();
        collect(m_root, *walk, this);
        m_walk = std::move(walk);
    }
    return m_walk;
}

void KeptWalk::collect(QObject* object, Walk& walk, QObject* watcher)
{
    if (object == nullptr)
        return;
    object->installEventFilter(watcher);
    std::size_t const firstBelow = walk.size();
    for (QObject* child : object->children())
        collect(child, walk, watcher);
    if (auto* proxy = dynamic_cast<TMemProxy*>(object))
        walk.push_back({object, proxy, firstBelow});
}

bool KeptWalk::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved)
        m_walk.reset();
    return false;
}

} // namespace ConsoleAddresses_vst_kelta_keltb
