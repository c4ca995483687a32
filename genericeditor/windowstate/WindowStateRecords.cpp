#include "genericeditor/windowstate/WindowStateRecords.h"

#include <QIODevice>
#include <QUuid>
#include <QtEndian>

#include <algorithm>
#include <array>

namespace GenericEditor_vst_kelta_keltb {

namespace {

// The kinds of value a window state holds: those whose reading takes no
// more memory than the bytes it finds. A list or a picture says how large
// it is before its data, and Qt reserves that much first.
constexpr std::array<quint32, 12> flatTypes = {
    QMetaType::UnknownType, QMetaType::Bool,      QMetaType::Int,    QMetaType::UInt,
    QMetaType::LongLong,    QMetaType::ULongLong, QMetaType::Double, QMetaType::QString,
    QMetaType::QByteArray,  QMetaType::QRect,     QMetaType::QSize,  QMetaType::QPoint,
};

// Reads one value when it is of a flat kind; otherwise marks the stream
// corrupt and reads nothing.
bool readFlatVariant(QDataStream& stream, QVariant& value)
{
    QIODevice* device = stream.device();
    if (device == nullptr)
        return false;
    const QByteArray head = device->peek(sizeof(quint32));
    if (head.size() < qsizetype(sizeof(quint32))) {
        stream.setStatus(QDataStream::ReadPastEnd);
        return false;
    }
    const quint32 type = stream.byteOrder() == QDataStream::BigEndian
                             ? qFromBigEndian<quint32>(head.constData())
                             : qFromLittleEndian<quint32>(head.constData());
    if (std::find(flatTypes.begin(), flatTypes.end(), type) == flatTypes.end()) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    stream >> value;
    return stream.status() == QDataStream::Ok;
}

} // namespace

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
        if (!readFlatVariant(stream, key) || !readFlatVariant(stream, geometry) ||
            !readFlatVariant(stream, privateState) || !readFlatVariant(stream, windowState))
            return records;
        if (!key.isValid() || key.typeId() != QMetaType::QString)
            return records;
        records.push_back({key.toString(), geometry.toRect(), privateState, windowState.toInt()});
    }
}

QString makeUniqueEdKey(const QUuid& classId, int subId)
{
    return QStringLiteral("%1;%2").arg(subId).arg(classId.toString(QUuid::WithBraces));
}

} // namespace GenericEditor_vst_kelta_keltb
