/*
 * Makes instrument memory APIs on request and looks after the factory that the process shares. A
 * memory API starts up inside its constructor, so its result is checked before it is handed out.
 * One lock guards the shared pointer, both when instance() reads or replaces it and when a factory
 * is destroyed.
 */
#include "console/memapi/J7RFactory.h"

#include "console/memapi/J7RIMemAPI.h"
#include "console/memapi/J7RProtocolPort.h"

#include "framework/memapi/MemAPIResults.h"

J7RStartupOptions_vst_kelta_keltb Console_vst_kelta_keltb::editorStartupOptions()
{
    J7RStartupOptions_vst_kelta_keltb options;
    options.protocol = makeEditorProtocolObjects;
    return options;
}

std::mutex J7RFactory_vst_kelta_keltb::s_lock;
J7RFactory_vst_kelta_keltb* J7RFactory_vst_kelta_keltb::s_singleton = nullptr;

J7RFactory_vst_kelta_keltb::J7RFactory_vst_kelta_keltb(J7RStartupOptions_vst_kelta_keltb options)
    : m_options(std::move(options))
{
}

J7RFactory_vst_kelta_keltb::~J7RFactory_vst_kelta_keltb()
{
    std::lock_guard lock(s_lock);
    // instance() may already have put a new factory in place, and a separately made factory was
    // never the shared one; neither case may clear the pointer.
    if (s_singleton == this)
        s_singleton = nullptr;
}

MemAPI_vst_kelta_keltb::IMemAPI* J7RFactory_vst_kelta_keltb::createModelServiceIMemAPI()
{
    auto* memapi = new J7RIMemAPI(nullptr, MemAPI_vst_kelta_keltb::IUnknownUUID, false, m_options);
    if (memapi->startupResult() != MemAPI_vst_kelta_keltb::MemAPI_Success) {
        // Release() ends the threads before it deletes the object, which a plain delete would not
        // do.
        memapi->Release();
        return nullptr;
    }
    return memapi;
}

J7RFactory_vst_kelta_keltb* J7RFactory_vst_kelta_keltb::instance()
{
    std::lock_guard lock(s_lock);
    // A factory whose count already reached 0 is being deleted (its
    // destructor waits for this lock): it is replaced.
    if (s_singleton == nullptr || s_singleton->AddRef() == 1)
        s_singleton = new J7RFactory_vst_kelta_keltb;
    return s_singleton;
}

void* MemAPI_Factory()
{
    // The pointer loses its type here, so the caller has to cast it back to IUnknown and to
    // nothing else.
    return static_cast<MemAPI_vst_kelta_keltb::IUnknown*>(J7RFactory_vst_kelta_keltb::instance());
}
