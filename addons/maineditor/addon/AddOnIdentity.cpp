/*
 * Converts ids held as big-endian bytes to QUuid and accepts just two interface ids, IUnknown and
 * the shell's add-on interface.
 */
#include "addons/maineditor/addon/AddOnIdentity.h"

#include "genericeditor/components/ShellIds.h"

#include <QByteArray>

namespace MainEditor_vst_kelta_keltb {

QUuid toUuid(const CFUUIDBytes& bytes)
{
    return QUuid::fromRfc4122(QByteArrayView(bytes.byte, sizeof bytes.byte));
}

bool isAnsweredInterface(const CFUUIDBytes& iid)
{
    return iid == MemAPI_vst_kelta_keltb::IUnknownUUID || iid == GenericEditor_vst_kelta_keltb::ShellId::AddOn;
}

} // namespace MainEditor_vst_kelta_keltb
