#pragma once

// Fixtures of the host tests: a host widget over a one-slider page whose
// parameter 0 is bound to model slot 0 and parameter 1 kept by the effect,
// an instrument memory API that counts undo records, and one binding of
// the widget's slots to the reverb block.

#include "addons/effects/wlib/facade/Effect.h"
#include "addons/effects/wlib/gui/GuiEditor.h"
#include "addons/effects/wlib/gui/Slider.h"
#include "addons/effects/wlib/host/HvmEditor.h"
#include "addons/effects/wlib/host/J7RParameterStorage.h"
#include "addons/effects/wlib/storage/ConversionProcs.h"

#include "console/memapi/tests/MemAPIFixture.h"

#include "framework/memapi/CSimpleNotifier.h"

#include <QString>

#include <memory>

namespace HvmEditorTesting {

using namespace WLib_vst_kelta_keltb;

// The slider's track: (10, 10) to (138, 24), its knob 8 pixels wide.
inline constexpr WRect kSliderRect{10, 10, 138, 24};

// Counts the idle passes it is given (timer ticks and paints).
class OneSliderPage : public WGuiEditor {
public:
    using WGuiEditor::WGuiEditor;
    void Open() override
    {
        AddControl(WSlider_vst_kelta_keltb::Create(this, kSliderRect, WRect{0, 0, 8, 14}, 0, kKVP_Horizontal));
    }
    void Idle(WEvent*, const WPoint&, long, long, unsigned long) override { ++idlePasses; }

    int idlePasses = 0;
};

inline const KVP_ParameterDefine kHostParameters[] = {
    {kKVP_KindContinuous, 0, 127, 0, "Level", "", &IntConv, nullptr, 0},
    {kKVP_KindContinuous, 0, 10, 0, "Local", "", &IntConv, nullptr, 0},
};
inline const float kHostProgram[] = {64, 3};
inline const KVP_BankDefine kHostBank = {"Init1", kHostProgram};
inline const KVP_J7RIndexInfo kHostIndexList[] = {{0, 0}, {1, -1}, {-2, -1}};

class OneSliderEditor : public HvmEditor {
public:
    OneSliderEditor() : HvmEditor(nullptr, nullptr, {}, kReverb)
    {
        auto effect = std::make_unique<WEffect>(&wrapper());
        auto store = std::make_unique<WJ7RParameterStorage>();
        auto page = std::make_unique<OneSliderPage>(&wrapper());
        store->SetIndexInfoList(kHostIndexList);
        WJ7RParameterStorage* kept = store.get();
        wrapper().SetEffect(effect.release());
        wrapper().SetGuiEditor(page.release());
        wrapper().SetParameterStorage(kept);
        this->effect()->DoSetParameterStorage(store.release(), kHostParameters, &kHostBank, 1, 2);
        guiEditor()->DoOpen(kKVP_Point00);
        kvpInit(160, 40);
    }
};

// The instrument memory API, counting the undo records asked of it.
class UndoCountingMemAPI : public J7RIMemAPI {
public:
    UndoCountingMemAPI()
        : J7RIMemAPI(nullptr, MemAPI_vst_kelta_keltb::IUnknownUUID, false, ConsoleMemAPITest::quietProbe())
    {
    }
    int MAPI_save4undo(MemAPI_vst_kelta_keltb::TMemProxy* proxy) override
    {
        ++undoRecords;
        return J7RIMemAPI::MAPI_save4undo(proxy);
    }
    int undoRecords = 0;
};

struct ReleaseCounting {
    void operator()(UndoCountingMemAPI* memapi) const { memapi->Release(); }
};
using CountingHolder = std::unique_ptr<UndoCountingMemAPI, ReleaseCounting>;

// The sixteen slots bound to the reverb block, as the add-ons bind them.
inline void bindReverbBlock(HvmEditor& editor, MemAPI_vst_kelta_keltb::IMemAPI& memapi)
{
    editor.setMemAPI(&memapi);
    editor.bindParameterNotifiers(QStringLiteral("00kMultiReverbParam16"));
}

} // namespace HvmEditorTesting
