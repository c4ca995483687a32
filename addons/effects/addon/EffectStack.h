#pragma once

#include "addons/effects/tables/EffectTableRecords.h"
#include "addons/effects/wlib/facade/Effect.h"
#include "addons/effects/wlib/facade/PluginCore.h"
#include "addons/effects/wlib/gui/GuiEditor.h"
#include "addons/effects/wlib/host/HvmEditor.h"
#include "addons/effects/wlib/host/J7RParameterStorage.h"

#include <functional>
#include <memory>
#include <vector>

namespace HvmAddOn_vst_kelta_keltb {

using WLib_vst_kelta_keltb::KVP_J7RBitmapInfo;
using WLib_vst_kelta_keltb::KVP_J7RIndexInfo;

// The DSP core of every effect editor: it processes nothing, copying the
// two input channels to the outputs.
class HvmPassThroughCore : public WLib_vst_kelta_keltb::WOldPluginCore {
public:
    using WOldPluginCore::WOldPluginCore;
    void DoProcess(float** inputs, float** outputs, long frames) override;
    void setSampleRate(double rate) override { m_sampleRate = rate; }
    double sampleRate() const { return m_sampleRate; }

private:
    double m_sampleRate = 44100.0;
};

// An effect's static tables: its parameters, default program, model slots
// and pictures.
struct EffectTables {
    const EffectTables_vst_kelta_keltb::VST_ParamDefine* parameters;
    long numParameters;
    WLib_vst_kelta_keltb::KVP_BankDefine program;
    const KVP_J7RIndexInfo* indexList;
    const KVP_J7RBitmapInfo* bitmapList;
};

// Builds an effect editor's stack into its host widget: effect, storage
// and the page that makePage makes (over the host's wrapper), filled from
// the tables, with the default program selected, a VU buffer, a MIDI store
// and a pass-through core; then opens the page. What a failing step leaves
// is freed before the exception leaves. Returns the page, open.
WLib_vst_kelta_keltb::WGuiEditor* buildEffectStack(
    HvmEditor& host, const EffectTables& tables,
    const std::function<WLib_vst_kelta_keltb::WGuiEditor*(WLib_vst_kelta_keltb::WEditorWrapper*)>& makePage);

// The page's size as the host's canvas: kvpInit with it.
void showPage(HvmEditor& host);

} // namespace HvmAddOn_vst_kelta_keltb
