#pragma once

// What the fuzz targets of editor documents share: one content server on a
// scratch directory and the parameter model's hub beside it, sending through
// the editor's own bridge (over an output that drops what goes out and that
// a target takes offline as the memory API does), the storage assistant over
// both, and a memory-API bridge that keeps its saved sets and favourites in
// memory. Everything lives until the process ends.

#include "console/files/CJ7RStorageAssistant.h"
#include "console/project/CBridgeToIMemAPI.h"
#include "console/project/ProjectModel.h"
#include "console/project/tests/MemoryBridge.h"
#include "console/startup/CEditorSendMessage.h"
#include "console/startup/EditorOutput.h"
#include "model/cma/core/CoreModelSpec.h"
#include "model/cma/hub/Assistant.h"
#include "servers/contsrv/files/File.h"
#include "servers/contsrv/server/Server.h"
#include "servers/evtsrv/ConBehave.h"
#include "servers/evtsrv/EventPortManager.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace EditorFuzz {

using namespace Console_vst_kelta_keltb;
using Bytes = std::vector<char>;

using ProjectTest::MemoryBridge;

// The memory API's output as the send bridge sees it.
struct DroppingOutput : ConsoleStartup_vst_kelta_keltb::EditorOutput {
    bool isOnline() const override { return online; }
    bool isBulkTransmitting() const override { return false; }
    bool writeMIDI(const void*, int) const override { return true; }
    void emitBulkError(int) const override {}

    bool online = true;
};

struct EditorStack {
    EditorStack()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kelta-editor-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        directory = pattern;
        std::filesystem::create_directories(directory + "/contents/storage");
        manager = new EvtSrv_vst_kelta_keltb::EventPortManager(EvtSrv_vst_kelta_keltb::ConBehave_UseDirectOnly);
        server = new ContSrv_vst_kelta_keltb::Server(manager, 4, 2, 3, 4, 2, 3, 4, 8, 2, 3, 4, 2, directory.c_str(),
                                                     directory.c_str(), true);
        hub = new CMA_vst_kelta_keltb::Assistant(manager, CMA_vst_kelta_keltb::CoreModelSpec::instrument(), &sent,
                                                 nullptr, nullptr, nullptr);
        model = new HubProjectModel(*hub);
        storage = new CJ7RStorageAssistant(*server, *hub->getWork(), *model, bridge);
        bridge.savedValid = true;
        bridge.missingVoicesEmpty = true;
        bridge.favoriteLimit = 4096;
    }

    std::string directory;
    EvtSrv_vst_kelta_keltb::EventPortManager* manager;
    ContSrv_vst_kelta_keltb::Server* server;
    DroppingOutput output;
    CEditorSendMessage sent{output};
    CMA_vst_kelta_keltb::Assistant* hub;
    MemoryBridge bridge;
    HubProjectModel* model;
    CJ7RStorageAssistant* storage;
};

inline EditorStack& stack()
{
    static EditorStack* made = [] {
        auto* s = new EditorStack;
        std::atexit([] { std::filesystem::remove_all(stack().directory); });
        return s;
    }();
    return *made;
}

} // namespace EditorFuzz
