#pragma once

#include "console_export.h"

#include <QPointer>

#include <cstddef>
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
// walk gives it keeps its observers and parsed address (its widget is shown
// as a new binding shows it), unless a proxy below it was bound anew. Only
// the proxies bound anew are refreshed, once, at the end: one left bound
// shows its address's value already, as its observers' events keep it so.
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
    // A proxy of a walked tree, in the walk's order, with the position in
    // the walk where the proxies below it begin; its object is null once
    // deleted (a refresh may delete another proxy).
    struct Visited {
        QPointer<QObject> object;
        MemAPI_vst_kelta_keltb::TMemProxy_vst_kelta_keltb* proxy;
        std::size_t firstBelow;
    };
    using Walk = std::vector<Visited>;

    // The proxies at and below object: children first, in their order, then
    // the object itself.
    static void collect(QObject* object, Walk& walk);
    // Binds the proxies of a walk in its order; for each, whether it was
    // bound anew.
    std::vector<bool> bind(const Walk& walk, int elementOffset, int paramOffset, int part) const;
    bool boundAlready(const MemAPI_vst_kelta_keltb::TMemProxy_vst_kelta_keltb& proxy, short elementOffset,
                      short paramOffset, short part) const;
    static void keepShown(MemAPI_vst_kelta_keltb::TMemProxy_vst_kelta_keltb& proxy);
    static void blockSignals(const Walk& walk, bool block);

    ModelService_vst_kelta_keltb::ModelServiceIMemAPI_vst_kelta_keltb& m_service;
};

} // namespace ConsoleAddresses_vst_kelta_keltb
