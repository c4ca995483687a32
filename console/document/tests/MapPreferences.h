#pragma once

#include "console/document/DocumentPort.h"
#include "framework/memapi/IPrefsQuery.h"

#include <QDataStream>
#include <QVariantMap>

namespace DocumentTest {

// Preferences as a map of items, streamed as a QVariantMap behind a marker
// (a stream without the marker does not read): a stand-in for the editor
// shell's, for tests and fuzzing.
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
        stream >> marker;
        if (marker != Marker || stream.status() != QDataStream::Ok)
            return 1;
        QVariantMap read;
        stream >> read;
        if (stream.status() != QDataStream::Ok)
            return 1;
        items = read;
        return 0;
    }
    QVariant getProperty(int item) const override { return items.value(QString::number(item)); }

    QVariantMap items;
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
