/*
 * Assembles the objects behind an effect editor widget and sizes the widget to its page.
 * buildEffectStack holds each part in a unique_ptr until the wrapper or the effect takes it over,
 * then goes on through plain pointers. showPage asks the installed page for its size, so it has to
 * run after that.
 */
#include "addons/effects/addon/EffectStack.h"

namespace HvmAddOn_vst_kelta_keltb {

using namespace WLib_vst_kelta_keltb;

void HvmPassThroughCore::DoProcess(float** inputs, float** outputs, long frames)
{
    for (int channel = 0; channel < 2; ++channel)
        for (long i = 0; i < frames; ++i)
            outputs[channel][i] = inputs[channel][i];
}

WGuiEditor* buildEffectStack(HvmEditor& host, const EffectTables& tables,
                             const std::function<WGuiEditor*(WEditorWrapper*)>& makePage)
{
    auto effect = std::make_unique<WOldEffect_vst_kelta_keltb>(&host.wrapper());
    auto storage = std::make_unique<WJ7RParameterStorage>();
    // If makePage throws, effect and storage are still held by their unique pointers and go with
    // them.
    std::unique_ptr<WGuiEditor> page(makePage(&host.wrapper()));
    storage->SetIndexInfoList(tables.indexList);
    storage->SetBitmapInfoList(tables.bitmapList);

    std::vector<KVP_ParameterDefine> defines;
    defines.reserve(std::size_t(tables.numParameters));
    for (long i = 0; i < tables.numParameters; ++i)
        defines.push_back(EffectTables_vst_kelta_keltb::ParameterDefineOf(tables.parameters[i]));

    WJ7RParameterStorage* keptStorage = storage.get();
    WEffect* keptEffect = effect.get();
    WGuiEditor* keptPage = page.get();
    host.wrapper().SetEffect(effect.release());
    host.wrapper().SetGuiEditor(page.release());
    host.wrapper().SetParameterStorage(keptStorage);
    keptEffect->DoSetParameterStorage(storage.release(), defines.data(), &tables.program, 1, tables.numParameters);
    keptEffect->DoCreateVuBuffer(0);
    keptEffect->DoCreateMidiEvent();
    auto core = std::make_unique<HvmPassThroughCore>(keptEffect);
    // Ownership of the core moves only on a true result; on false the unique_ptr deletes it at
    // return.
    if (keptEffect->DoSetPluginCore(core.get()))
        core.release();
    // Opened last, when effect, parameters and wrapper are already joined.
    keptPage->DoOpen(kKVP_Point00);
    return keptPage;
}

void showPage(HvmEditor& host)
{
    long width = 0;
    long height = 0;
    host.guiEditor()->GetSize(width, height);
    host.kvpInit(int(width), int(height));
}

} // namespace HvmAddOn_vst_kelta_keltb
