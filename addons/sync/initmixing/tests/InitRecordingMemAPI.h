#pragma once

// The instrument's memory API with its initialisations recorded instead
// of run, answering a chosen result, and a chosen list of initialise
// templates; the shell that opens the add-on's dialogs over it; and a
// message-box runner that keeps the texts it was shown.

#include "addons/sync/panel/tests/SyncAddOnShell.h"

#include "framework/utilities/DialogHooks.h"

#include <QMap>
#include <QMessageBox>
#include <QStringList>

#include <vector>

namespace SyncAddOnTest {

struct RecordedInit {
    bool all = false;
    bool gm = false;
    bool common = false;
    std::vector<bool> flags;  // parts, elements or drum keys
    std::vector<bool> inputs; // the mixing's audio-input flags
    bool useTemplate = false;
    int templateKey = 0;
    int part = -1;
    bool withWaves = false;
    bool drum = false;
};

class InitRecordingMemAPI : public J7RIMemAPI_vst_kelta_keltb {
public:
    explicit InitRecordingMemAPI(J7RStartupOptions_vst_kelta_keltb options)
        : J7RIMemAPI_vst_kelta_keltb(nullptr, MemAPI_vst_kelta_keltb::IUnknownUUID, false, std::move(options))
    {
    }

    int MAPI_mixInit(bool all, bool gm, bool common, bool* parts, bool* options, bool useTemplate,
                     int templateNumber) override
    {
        RecordedInit call;
        call.all = all;
        call.gm = gm;
        call.common = common;
        call.flags.assign(parts, parts + 16);
        call.inputs.assign(options, options + 2);
        call.useTemplate = useTemplate;
        call.templateKey = templateNumber;
        calls.push_back(call);
        return result;
    }
    int MAPI_voiceInitNormal(int part, bool all, bool withWaves, bool common, bool* elements) override
    {
        return recordVoice(part, all, withWaves, common, std::vector<bool>(elements, elements + 8), false);
    }
    int MAPI_voiceInitDrum(int part, bool all, bool withWaves, bool common, bool* keys) override
    {
        return recordVoice(part, all, withWaves, common, std::vector<bool>(keys, keys + 73), true);
    }
    int MAPI_getInitializeList(QMap<unsigned, QString>& list) const override
    {
        list = templates;
        return 0;
    }

    std::vector<RecordedInit> calls;
    int result = 0;
    QMap<unsigned, QString> templates;

private:
    int recordVoice(int part, bool all, bool withWaves, bool common, std::vector<bool> flags, bool drum)
    {
        RecordedInit call;
        call.part = part;
        call.all = all;
        call.withWaves = withWaves;
        call.common = common;
        call.flags = std::move(flags);
        call.drum = drum;
        calls.push_back(call);
        return result;
    }
};

inline J7RIMemAPI_vst_kelta_keltb* makeInitRecordingMemAPI(J7RStartupOptions_vst_kelta_keltb options)
{
    return new InitRecordingMemAPI(std::move(options));
}

// The add-on over the recording memory API, with the main window's
// editor state set as a test wants it and message boxes answered at once.
class InitDialogShell : public SyncAddOnShell {
public:
    InitDialogShell()
        : SyncAddOnShell(VstIVstConnect_vst_kelta_keltb::kStandaloneHost, makeInitRecordingMemAPI)
    {
        NS_Utilities_vst_kelta_keltb::DialogHooks::setMessageBoxRunner([this](QMessageBox& box) {
            shownTexts.append(box.text());
            return int(QMessageBox::Ok);
        });
    }
    ~InitDialogShell() { NS_Utilities_vst_kelta_keltb::DialogHooks::setMessageBoxRunner({}); }

    InitRecordingMemAPI& recorder() const { return static_cast<InitRecordingMemAPI&>(*stack.memapi()); }
    void setEditorState(short param, int value, short channel = 0) const
    {
        stack.memapi()->MAPI_setIndParam(ConsoleAddresses_vst_kelta_keltb::EditorState::element, param,
                                         channel, value, stack.memapi()->MAPI_dirtyAllFlags(nullptr),
                                         MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
    }

    QStringList shownTexts;
};

} // namespace SyncAddOnTest
