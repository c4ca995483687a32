#pragma once

#include <QVariant>

class QDataStream;
class QSettings;

namespace MemAPI_vst_kelta_keltb {

// The editor shell's preferences, as the memory API reads and writes them:
// items by number, all of them into and out of a host project's state
// (0 on success), and from and into the settings store.
class IPrefsQuery {
public:
    virtual QVariant getProperty(int item) const = 0;
    virtual void setProperty(int item, const QVariant& value) = 0;
    virtual int writeToStream(QDataStream& stream) = 0;
    virtual int readFromStream(QDataStream& stream) = 0;
    virtual void getDefaultPreferences(QSettings& settings) = 0;
    virtual void setDefaultPreferences(QSettings& settings) = 0;

protected:
    ~IPrefsQuery() = default;
};

} // namespace MemAPI_vst_kelta_keltb
