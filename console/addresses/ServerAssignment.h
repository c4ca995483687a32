#pragma once

#include "console/addresses/KeptWalk.h"
#include "console_export.h"

#include <memory>
#include <unordered_map>
#include <vector>

class QObject;

namespace MemAPI_vst_kelta_keltb {
class TMemProxy_vst_kelta_keltb;
}

namespace ModelService_vst_kelta_keltb {
class ModelServiceIMemAPI_vst_kelta_keltb;
}

namespace ConsoleAddresses_vst_kelta_keltb {

// Binds the proxies of an editor page to a part, an effect block or a voice
// element in one call. A proxy's named address may begin with a placeholder
// instead of a fixed channel: "FE" follows the part, "FD" takes the block
// (element offset) on its first channel, "FC" takes the part and the
// element offset, FB the part and both offsets. An offset below 0 keeps
// what the proxy was bound to before.
//
// A proxy of a walked tree already bound by this memory API to what the
// walk gives it keeps its observers and parsed address, unless a proxy
// below it was bound anew. One bound by this memory API that the walk gives
// another address it can bind (another part, another element) is
// re-pointed: its observers move to the new address and its parsed address
// stays. Either way its widget keeps the visibility its page gave it: the
// walk shows the widget of a proxy it binds that was unbound, and hides
// that of one it leaves unbound. Only the proxies bound anew or re-pointed
// are refreshed, once, at the end (a new binding shows its value): one left
// bound shows its address's value already, as its observers' events keep
// it so.
//
// The walk of a tree is kept between assignments (KeptWalk.h): a page bound
// to another part walks its widgets again only after an object was added to
// or removed from the tree.
//
// Runs on the GUI thread under the memory API's lock; the memory API's Qt
// object sends no signals while the proxies are rebound.
class CONSOLE_EXPORT ServerAssignment {
public:
    explicit ServerAssignment(ModelService_vst_kelta_keltb::ModelServiceIMemAPI_vst_kelta_keltb& service);

    // Binds every proxy of the object tree; 0.
    int assignServer(QObject* object, int part, int elementOffset, int paramOffset) const;
    int assignServerBlock(QObject* object, int block) const { return assignServer(object, 0, block, -1); }
    int assignServerPart(QObject* object, int part) const { return assignServer(object, part, -1, -1); }
    int assignServerPartBlock(QObject* object, int part, int block) const
    {
        return assignServer(object, part, block, -1);
    }
    int assignServerPartElement(QObject* object, int part, int element) const
    {
        return assignServer(object, part, element, -1);
    }
    // Binds one proxy: 0, or MemAPI_Failure for a part below 0 (a part of
    // -1 keeps the proxy's channel; below -1 nothing is done).
    int assignServerAddress(MemAPI_vst_kelta_keltb::TMemProxy_vst_kelta_keltb* proxy, short elementOffset,
                            short paramOffset, short part) const;
    // The walk: children first, in their order, then the object itself.
    void assignServerAddress(QObject* object, int elementOffset, int paramOffset, int part) const;

private:
    using Visited = KeptWalk::Visited;
    using Walk = KeptWalk::Walk;

    // The kept walk of the tree at object.
    std::shared_ptr<const Walk> walkOf(QObject& object) const;
    // Binds the proxies of a walk in its order; for each, whether it was
    // bound anew or re-pointed.
    std::vector<bool> bind(const Walk& walk, int elementOffset, int paramOffset, int part) const;
    // Whether the proxy is bound by this memory API from an address it parsed.
    bool boundHere(const MemAPI_vst_kelta_keltb::TMemProxy_vst_kelta_keltb& proxy) const;
    // Moves a proxy bound here to the resolved address; false (nothing
    // done) when no entry serves the part.
    bool repoint(MemAPI_vst_kelta_keltb::TMemProxy_vst_kelta_keltb& proxy, short elementOffset,
                 short paramOffset, short part) const;
    bool boundAlready(const MemAPI_vst_kelta_keltb::TMemProxy_vst_kelta_keltb& proxy, short elementOffset,
                      short paramOffset, short part) const;
    static void blockSignals(const Walk& walk, bool block);

    ModelService_vst_kelta_keltb::ModelServiceIMemAPI_vst_kelta_keltb& m_service;
    // The kept walks by their root; one whose root was deleted is dropped
    // when another is added.
    mutable std::unordered_map<const QObject*, std::unique_ptr<KeptWalk>> m_walks;
};

} // namespace ConsoleAddresses_vst_kelta_keltb
