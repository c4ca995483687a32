#pragma once

// The served model's title (11 characters, "00kCommon/kTitle") as the stored
// name of the name editor's tests, over a memory API that counts the undo
// steps and the name writes.
#include "framework/modelservice/tests/support/ServedModel.h"

namespace NameEditorTest {

using namespace ModelServiceTest;

inline const char* const kTitleAddress = "00kCommon/kTitle";

class CountingMemAPI : public ServedMemAPI {
public:
    using ServedMemAPI::ServedMemAPI;
    int MAPI_save4undo(TMemProxy*) override
    {
        ++undoSteps;
        return MemAPI_Success;
    }
    int MAPI_setStringParam(short element, short param, short channel, const QString& text) override
    {
        ++nameWrites;
        return ServedMemAPI::MAPI_setStringParam(element, param, channel, text);
    }
    int undoSteps = 0;
    int nameWrites = 0;
};

// The model, then the memory API over it.
struct ServedNames {
    // The polling task ends before the memory API's destruction begins, as
    // the served fixture's does.
    ~ServedNames() { api.terminate(); }

    QString storedName() const
    {
        QString name;
        api.MAPI_getStringParam(kCommon, kTitle, 0, name);
        return name;
    }

    std::unique_ptr<EventPortManager> manager =
        std::make_unique<EventPortManager>(EvtSrv_vst_kelta_keltb::ConBehave_UseDirectOnly);
    PartSpec spec;
    ServedRoot root{manager.get(), spec};
    CountingMemAPI api{root};
};

} // namespace NameEditorTest
