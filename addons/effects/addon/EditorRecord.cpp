/*
 * Makes and frees the heap record that describes an editor. The two functions belong together: the
 * title allocated by the first is deleted, with the record, by the second.
 */
#include "addons/effects/addon/EffectAddOn.h"

namespace HvmAddOn_vst_kelta_keltb {

TGP_Information* newEditorRecord(const EffectAddOnSpec& spec)
{
    auto* record = new TGP_Information;
    record->classId = machineOrderUuid(classIdBytes(spec.guid));
    record->title = new QString(QString::fromLatin1(spec.name));
    record->mark = false;
    return record;
}

void releaseEditorRecord(TGP_Information* record)
{
    if (record == nullptr)
        return;
    delete record->title;
    delete record->shortcut;
    delete record->menuPath;
    delete record;
}

} // namespace HvmAddOn_vst_kelta_keltb
