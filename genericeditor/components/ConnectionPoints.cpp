/*
 * Both functions reach a source's connection point in two steps, the container by QueryInterface()
 * and then the point by its id, and advise or unadvise the sink there. The two handles give their
 * references back on every way out, so only the sink's count can differ afterwards.
 */
#include "genericeditor/components/ConnectionPoints.h"

#include "genericeditor/components/ShellIds.h"

#include <memory>

namespace GenericEditor_vst_kelta_keltb {

namespace {

struct Releaser {
    void operator()(IUnknown* object) const { object->Release(); }
};
using ContainerHandle = std::unique_ptr<IConnectionPointContainer, Releaser>;
using PointHandle = std::unique_ptr<IConnectionPoint, Releaser>;

ContainerHandle containerOf(IUnknown* source)
{
    void* container = nullptr;
    if (source == nullptr || source->QueryInterface(ShellId::ConnectionPointContainer, &container) < 0)
        return nullptr;
    return ContainerHandle(static_cast<IConnectionPointContainer*>(container));
}

PointHandle pointOf(IConnectionPointContainer& container, CFUUIDBytes iid)
{
    IConnectionPoint* point = nullptr;
    // A success with a null point gives an empty handle, which both callers test for.
    if (container.FindConnectionPoint(iid, &point) < 0)
        return nullptr;
    return PointHandle(point);
}

} // namespace

bool ConnectionAdvise(IUnknown* source, CFUUIDBytes iid, IUnknown* sink, bool keep, unsigned int* cookie)
{
    ContainerHandle container = containerOf(source);
    if (!container)
        return false;
    PointHandle point = pointOf(*container, iid);
    const bool advised = point && point->Advise(sink, cookie) >= 0;
    if (advised && !keep)
        sink->Release();
    return advised;
}

bool ConnectionUnadvise(IUnknown* source, CFUUIDBytes iid, IUnknown* sink, bool keep, unsigned int cookie)
{
    ContainerHandle container = containerOf(source);
    if (!container)
        return false;
    PointHandle point = pointOf(*container, iid);
    if (!point)
        return false;
    // Unadvise() makes the point release the sink once more, though ConnectionAdvise() already
    // gave that reference back. This one replaces it beforehand, and a failed call takes it back
    // below.
    if (!keep)
        sink->AddRef();
    const bool unadvised = point->Unadvise(cookie) >= 0;
    if (!unadvised && !keep)
        sink->Release();
    return unadvised;
}

} // namespace GenericEditor_vst_kelta_keltb
