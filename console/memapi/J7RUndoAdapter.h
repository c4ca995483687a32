#pragma once

#include "console/memapi/J7RMemAPIEngine.h"
#include "console/undo/UndoPort.h"

// The memory API as the undo history's port: its recursive lock, its
// parameter access and names, and its Qt object's undo signals.
class J7RMemAPIEngine_vst_kelta_keltb::UndoAdapter : public Console_vst_kelta_keltb::UndoPort {
public:
    explicit UndoAdapter(J7RMemAPIEngine_vst_kelta_keltb& memapi) : m_memapi(memapi) {}

    void lock() override { m_memapi.lockModel(true); }
    void unlock() override { m_memapi.lockModel(false); }
    void getParamInfo(MemAPI_vst_kelta_keltb::TParamInfo& info) override { m_memapi.m_face.getParamInfo(info); }
    void setParamInfo(const MemAPI_vst_kelta_keltb::TParamInfo& info) override { m_memapi.m_face.setParamInfo(info); }
    bool isNamedParam(short element, short param, short channel) override;
    bool hasQtObject() const override { return m_memapi.qObject() != nullptr; }
    void emitUpdateUndoRedoStatus() override;
    void emitPerformedUndoRedo(bool undo, const Addresses& addresses) override;

private:
    J7RMemAPIEngine_vst_kelta_keltb& m_memapi;
};
