#pragma once

#include "console/host/BridgeEntryPoints.h"
#include "console/host/VstIObserver.h"

#include "vstserver_export.h"

#include <QObject>
#include <QRecursiveMutex>

#include <chrono>
#include <functional>

namespace VstServer_vst_kelta_keltb {

// One host parameter bound to one memory-API address (element, index,
// channel). It carries the parameter's value to the plug-in's controller
// through the controller's callbacks, and opens and closes the host's edit
// gesture around the user's changes: a mouse press on the parameter's
// control opens it until the release; a change without the mouse opens it
// until no change has come for more than 1999 ms (checkTimeOut, from the
// controller's timer). Begin-edit and end-edit always alternate, starting
// with begin-edit.
//
// Threads and locks: callbacks run on the thread that triggered them. Four
// recursive locks: the mouse lock (mouse state), the time-out lock (the
// value gesture and its clock), the edit lock (begin and end strictly
// alternating) and the value lock (the host value). Nested locks are taken
// in the order mouse, time-out, edit; the value lock is never held with
// another. Made by getVSTObserverObject, owned by the controller, freed by
// release() once it has been removed from the bridge.
class VSTSERVER_EXPORT CVSTObserver final : public QObject, public VstIObserver_vst_kelta_keltb {
    Q_OBJECT
public:
    using Clock = std::function<std::chrono::milliseconds()>;
    using ValueChanged = BridgeEntryPoints_vst_kelta_keltb::ValueChanged;
    using EditBoundary = BridgeEntryPoints_vst_kelta_keltb::EditBoundary;

    static constexpr std::chrono::milliseconds kEditIdleLimit{1999};

    CVSTObserver(void* userData, unsigned int paramId, int element, int index, int channel,
                 ValueChanged valueChanged, ParamModeType mode, EditBoundary beginEdit, EditBoundary endEdit,
                 Clock clock = steadyClock());

    // VstIObserver
    void release() override;
    unsigned int getParamID() override { return m_paramId; }
    int getElement() override { return m_element; }
    int getIndex() override { return m_index; }
    int getCh() override { return m_channel; }
    ParamModeType modeAttribute() override { return m_mode; }
    void checkTimeOut() override;

    // The value callback.
    void update(int value);
    // The value callback inside a gesture opened by the change (unless the
    // mouse holds one open).
    void editUpdate(int value);
    // Each answers whether it called back.
    bool beginEdit();
    bool endEdit();
    void setMouseState(bool down);
    // The last value that went to or came from the host.
    void setFromVSTParam(int value);
    int getFromVSTParam() const;

    static Clock steadyClock();

private:
    ~CVSTObserver() override = default;

    void* const m_userData;
    const unsigned int m_paramId;
    const int m_element;
    const int m_index;
    const int m_channel;
    const ParamModeType m_mode;
    const ValueChanged m_valueChanged;
    const EditBoundary m_beginEdit;
    const EditBoundary m_endEdit;
    const Clock m_clock;

    bool m_mouseDown = false;
    bool m_editOpen = false;
    int m_hostValue = 0;
    mutable QRecursiveMutex m_valueLock;
    QRecursiveMutex m_editLock;
    QRecursiveMutex m_mouseLock;
    QRecursiveMutex m_timeOutLock;
    bool m_valueEditOpen = false;
    std::chrono::milliseconds m_lastValueChange{0};
};

} // namespace VstServer_vst_kelta_keltb
