#pragma once

#include "framework/memapi/IMemAPI.h"

#include <QList>

namespace Console_vst_kelta_keltb {

// What the undo history needs of the memory API: its recursive lock, the
// parameter access by parameter-info record, whether an address has a name,
// and the Qt object's undo signals (a port without a Qt object emits nothing).
class UndoPort {
public:
    using Addresses = QList<MemAPI_vst_kelta_keltb::IMemAPI::TSingleBaseAddress>;

    virtual ~UndoPort() = default;

    virtual void lock() = 0;
    virtual void unlock() = 0;
    // Replaces info's value with the model's current value.
    virtual void getParamInfo(MemAPI_vst_kelta_keltb::TParamInfo& info) = 0;
    // Sets the model value as a user change (sent to the instrument).
    virtual void setParamInfo(const MemAPI_vst_kelta_keltb::TParamInfo& info) = 0;
    virtual bool isNamedParam(short element, short param, short channel) = 0;
    virtual bool hasQtObject() const = 0;
    virtual void emitUpdateUndoRedoStatus() = 0;
    virtual void emitPerformedUndoRedo(bool undo, const Addresses& addresses) = 0;
};

} // namespace Console_vst_kelta_keltb
