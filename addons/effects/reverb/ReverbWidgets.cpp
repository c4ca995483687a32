/*
 * Builds the two reverb editor widgets from one recipe. Each constructor hands buildReverb its
 * default program, bitmap list and ReverbVariant; the parameter definitions and index list are
 * shared. buildReverb bundles these into EffectTables, builds the stack with a factory for the
 * page, and then shows the page.
 */
#include "addons/effects/reverb/ReverbWidgets.h"

#include "addons/effects/addon/EffectStack.h"
#include "addons/effects/reverb/ReverbEditor.h"
#include "addons/effects/tables/ReverbTables.h"

namespace HvmReverb_vst_kelta_keltb {

using HvmAddOn_vst_kelta_keltb::EffectTables;

namespace {

// Every parameter but Graph Select stands for the model slot of its index.
const KVP_J7RIndexInfo kIndexInfoList[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4},  {5, 5},
                                           {6, 6}, {7, 7}, {8, 8}, {9, -1}, {-2, -1}};

// The two lists differ in entry 150 alone, the hall's or the room's own picture; the null entry
// ends each list.
const KVP_J7RBitmapInfo kHallBitmapInfoList[] = {
    {130, ":/img/hrev_fon.png"}, {150, ":/img/hrev_bak_hal.png"}, {160, ":/img/hrev_led.png"},
    {170, ":/img/hrev_sld.png"}, {180, ":/img/hrev_txt.png"},     {500, ":/img/hrev_bak.png"},
    {0, nullptr}};
const KVP_J7RBitmapInfo kRoomBitmapInfoList[] = {
    {130, ":/img/hrev_fon.png"}, {150, ":/img/hrev_bak_rom.png"}, {160, ":/img/hrev_led.png"},
    {170, ":/img/hrev_sld.png"}, {180, ":/img/hrev_txt.png"},     {500, ":/img/hrev_bak.png"},
    {0, nullptr}};

void buildReverb(HvmEditor& host, const VST_ProgramDefine<kNumParams>& program, const KVP_J7RBitmapInfo* bitmaps,
                 const ReverbVariant& variant)
{
    const EffectTables tables{VST_Param, kNumParams, EffectTables_vst_kelta_keltb::BankDefineOf(program),
                              kIndexInfoList, bitmaps};
    // The lambda holds the variant by reference, and the page keeps a reference too, so a variant
    // must outlive its editor. kHallVariant and kRoomVariant are globals and do.
    HvmAddOn_vst_kelta_keltb::buildEffectStack(
        host, tables, [&variant](WEditorWrapper* wrapper) { return new WHVM_ReverbEditor(wrapper, variant); });
    // The page exists only once the stack is built, so this comes last.
    HvmAddOn_vst_kelta_keltb::showPage(host);
}

} // namespace

HvmReverbHallEditor::HvmReverbHallEditor(QWidget* parent, const char* name, Qt::WindowFlags flags,
                                         EAssignBlock block)
    : HvmEditor(parent, name, flags, block)
{
    buildReverb(*this, HallProgramDefault, kHallBitmapInfoList, kHallVariant);
}

HvmReverbRoomEditor::HvmReverbRoomEditor(QWidget* parent, const char* name, Qt::WindowFlags flags,
                                         EAssignBlock block)
    : HvmEditor(parent, name, flags, block)
{
    buildReverb(*this, RoomProgramDefault, kRoomBitmapInfoList, kRoomVariant);
}

} // namespace HvmReverb_vst_kelta_keltb
