#pragma once

#include "console/memapi/J7RStartupOptions.h"
#include "console_export.h"

#include "framework/modelservice/ModelServiceFactory.h"

#include <mutex>

namespace Console_vst_kelta_keltb {
// The start-up options of the plug-in's and the standalone editor's memory
// APIs: the neutral content and the editor's MIDI protocol objects.
CONSOLE_EXPORT J7RStartupOptions_vst_kelta_keltb editorStartupOptions();
} // namespace Console_vst_kelta_keltb

// The factory of the instrument memory API, one per process while anyone
// holds it: each query for the memory API's interface id starts a new
// memory API; one whose start-up failed is torn down and not handed out.
class CONSOLE_EXPORT J7RFactory_vst_kelta_keltb : public ModelService_vst_kelta_keltb::ModelServiceFactory {
public:
    // A factory of its own (the process's is instance()), whose memory APIs start with these options.
    explicit J7RFactory_vst_kelta_keltb(
        J7RStartupOptions_vst_kelta_keltb options = Console_vst_kelta_keltb::editorStartupOptions());
    ~J7RFactory_vst_kelta_keltb() override;
    MemAPI_vst_kelta_keltb::IMemAPI* createModelServiceIMemAPI() override;

    // The process's factory, with one more reference for the caller; made
    // when there is none.
    static J7RFactory_vst_kelta_keltb* instance();

private:
    J7RStartupOptions_vst_kelta_keltb m_options;

    static std::mutex s_lock;
    static J7RFactory_vst_kelta_keltb* s_singleton;
};

// The library's entry: the process's factory, with one reference for the caller.
extern "C" CONSOLE_EXPORT void* MemAPI_Factory();
