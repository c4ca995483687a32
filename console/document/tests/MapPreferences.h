#pragma once

#include "console/document/DocumentPort.h"
#include "framework/memapi/IPrefsQuery.h"

#include <QDataStream>
#include <QIODevice>
#include <QVariantMap>

#include <optional>

namespace DocumentTest {

// Preferences as a map of items, streamed as a QVariantMap behind a marker
// (a stream without the marker does not read): a stand-in for the editor
// shell's, for tests and fuzzing. Like a real store it reads only the kinds
// of value preferences hold (numbers and texts), and no text longer than
// the rest of the stream.
class MapPreferences : public Console_vst_kelta_keltb::DocumentPreferences {
public:
    static constexpr qint32 Marker = 0x50524546;

    int writeToStream(QDataStream& stream) override
    {
        stream << Marker << items;
        return 0;
    }
    int readFromStream(QDataStream& stream) override
    {
        qint32 marker = 0;
        quint32 count = 0;
        stream >> marker >> count;
        if (marker != Marker || stream.status() != QDataStream::Ok)
            return 1;
        QVariantMap read;
        for (quint32 i = 0; i < count; ++i) {
            QString key;
            QVariant value;
            if (!textFits(stream, 0))
                return 1;
            stream >> key;
            // A value: its type, a null flag, then the number or the text.
            const std::optional<quint32> type = peekNumber(stream, 0);
            if (!type || !storable(*type) || (*type == QMetaType::QString && !textFits(stream, 5)))
                return 1;
            stream >> value;
            if (stream.status() != QDataStream::Ok)
                return 1;
            read.insert(key, value);
        }
        items = read;
        return 0;
    }
    QVariant getProperty(int item) const override { return items.value(QString::number(item)); }

    QVariantMap items;

private:
    static bool storable(quint32 type)
    {
        for (int kind : {QMetaType::UnknownType, QMetaType::Bool, QMetaType::Int, QMetaType::UInt,
                         QMetaType::LongLong, QMetaType::ULongLong, QMetaType::Double, QMetaType::QString})
            if (type == quint32(kind))
                return true;
        return false;
    }
    // The 32-bit number `offset` bytes ahead in the stream, unread.
    static std::optional<quint32> peekNumber(QDataStream& stream, qint64 offset)
    {
        const QByteArray ahead =
            stream.device() != nullptr ? stream.device()->peek(offset + 4) : QByteArray();
        if (ahead.size() < offset + 4)
            return std::nullopt;
        QDataStream reading(ahead.mid(offset));
        reading.setByteOrder(stream.byteOrder());
        quint32 number = 0;
        reading >> number;
        return number;
    }
    // Whether the text `offset` bytes ahead (its byte length, then its
    // characters) ends within the stream.
    static bool textFits(QDataStream& stream, qint64 offset)
    {
        const std::optional<quint32> bytes = peekNumber(stream, offset);
        return bytes && (*bytes == 0xFFFFFFFF || *bytes <= stream.device()->bytesAvailable() - offset - 4);
    }
};

// The same as the editor shell's preferences, for a memory API; counts the
// writes into the settings store.
class MapPrefsQuery : public MemAPI_vst_kelta_keltb::IPrefsQuery, public MapPreferences {
public:
    QVariant getProperty(int item) const override { return MapPreferences::getProperty(item); }
    void setProperty(int item, const QVariant& value) override { items[QString::number(item)] = value; }
    int writeToStream(QDataStream& stream) override { return MapPreferences::writeToStream(stream); }
    int readFromStream(QDataStream& stream) override { return MapPreferences::readFromStream(stream); }
    void getDefaultPreferences(QSettings&) override {}
    void setDefaultPreferences(QSettings&) override { ++defaultsSaved; }

    int defaultsSaved = 0;
};

} // namespace DocumentTest
