/*
 * Turns a preference map into a count with item and value pairs, and parses such bytes back.
 * Reading goes top down: the map reader takes an item number, asks `known` about it, then hands
 * the stream to the value reader, which picks a number or text reader by the stored type. A
 * failure at any depth travels up as an empty optional, so a partly read map never reaches the
 * caller.
 */
#include "genericeditor/prefs/PreferenceStream.h"

#include <QDataStream>
#include <QIODevice>

namespace GenericEditor_vst_kelta_keltb {

namespace {

// A text as QDataStream writes it: its length in bytes (0xFFFFFFFF for a
// null text), then UTF-16 code units in the stream's byte order.
std::optional<QString> readText(QDataStream& stream)
{
    quint32 bytes = 0;
    stream >> bytes;
    if (stream.status() != QDataStream::Ok)
        return std::nullopt;
    // Tested before the length rules, because 0xFFFFFFFF is odd and would be refused there.
    if (bytes == 0xFFFFFFFF)
        return QString();
    // The length is checked before the text is allocated: 0x7FFFFFF0 over a few remaining bytes
    // ends here.
    if (bytes % 2 != 0 || stream.device() == nullptr || bytes > quint64(stream.device()->bytesAvailable()))
        return std::nullopt;
    QString text(qsizetype(bytes / 2), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        quint16 unit = 0;
        stream >> unit;
        text[i] = QChar(unit);
    }
    if (stream.status() != QDataStream::Ok)
        return std::nullopt;
    return text;
}

template <typename Number>
std::optional<QVariant> readNumber(QDataStream& stream)
{
    Number number{};
    stream >> number;
    return stream.status() == QDataStream::Ok ? std::optional<QVariant>(QVariant::fromValue(number))
                                              : std::nullopt;
}

// A value as QVariant writes it: its type, from version 4.2 on a null flag,
// then the value.
std::optional<QVariant> readValue(QDataStream& stream)
{
    quint32 type = 0;
    stream >> type;
    if (stream.version() >= QDataStream::Qt_4_2) {
        qint8 null = 0;
        // Read only to step past it; the value follows even when the flag is set.
        stream >> null;
    }
    if (stream.status() != QDataStream::Ok)
        return std::nullopt;
    switch (type) {
    case QMetaType::Bool:
        return readNumber<bool>(stream);
    case QMetaType::Int:
        return readNumber<qint32>(stream);
    case QMetaType::UInt:
        return readNumber<quint32>(stream);
    case QMetaType::LongLong:
        return readNumber<qint64>(stream);
    case QMetaType::ULongLong:
        return readNumber<quint64>(stream);
    case QMetaType::QString:
        if (std::optional<QString> text = readText(stream))
            return QVariant(*text);
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace

void writePreferenceMap(QDataStream& stream, const PreferenceMap& items)
{
    stream << quint32(items.size());
    // The end is no item, so the iterator steps back before it is read; an empty map writes just
    // its count.
    for (auto it = items.constEnd(); it != items.constBegin();) {
        --it;
        stream << qint32(it.key()) << it.value();
    }
}

std::optional<PreferenceMap> readPreferenceMap(QDataStream& stream, const std::function<bool(int item)>& known)
{
    quint32 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok)
        return std::nullopt;
    PreferenceMap items;
    // The count reserves nothing: 0x7FFFFFFF over one item fails when the second is read.
    for (quint32 i = 0; i < count; ++i) {
        qint32 item = 0;
        stream >> item;
        if (stream.status() != QDataStream::Ok || !known(item))
            return std::nullopt;
        std::optional<QVariant> value = readValue(stream);
        if (!value)
            return std::nullopt;
        // An item that occurs twice keeps its later value.
        items.insert(item, *value);
    }
    return items;
}

} // namespace GenericEditor_vst_kelta_keltb
