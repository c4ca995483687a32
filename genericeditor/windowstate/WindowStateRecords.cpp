#include "genericeditor/windowstate/WindowStateRecords.h"

#include <QUuid>

namespace GenericEditor_vst_kelta_keltb {

void writeWindowState(QDataStream& stream, const std::vector<WindowStateRecord>& records)
{
    for (const WindowStateRecord& record : records)
        stream << QVariant(record.key) << QVariant(record.geometry) << record.privateState
               << QVariant(record.windowState);
    stream << QVariant() << QVariant() << QVariant() << QVariant();
}

std::vector<WindowStateRecord> readWindowState(QDataStream& stream)
{
    std::vector<WindowStateRecord> records;
    for (;;) {
        QVariant key, geometry, privateState, windowState;
        stream >> key >> geometry >> privateState >> windowState;
        if (stream.status() != QDataStream::Ok || !key.isValid() || key.typeId() != QMetaType::QString)
            return records;
        records.push_back({key.toString(), geometry.toRect(), privateState, windowState.toInt()});
    }
}

QString makeUniqueEdKey(const QUuid& classId, int subId)
{
    return QStringLiteral("%1;%2").arg(subId).arg(classId.toString(QUuid::WithBraces));
}

} // namespace GenericEditor_vst_kelta_keltb
