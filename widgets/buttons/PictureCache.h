#pragma once

#include "widgets_export.h"

#include <QMap>
#include <QMutex>
#include <QString>

#include <memory>

// A record that buttons of one name may share through a picture cache: the
// number of buttons using it and the name it was entered under.
class WIDGETS_EXPORT TCachedData_vst_kelta_keltb {
public:
    explicit TCachedData_vst_kelta_keltb(const QString& key = {}) : key(key) {}
    virtual ~TCachedData_vst_kelta_keltb() = default;

    int useCount = 0;
    QString key;
};
using TCachedData = TCachedData_vst_kelta_keltb;

// A mix-in for a container widget whose buttons share their picture
// records by name: the first button of a name provides the record, later
// ones take it (and cut no pictures again). The cache keeps its records, and
// every button keeps the record it uses, alive. Any thread (a mutex guards
// the map).
class WIDGETS_EXPORT TCacheServer_vst_kelta_keltb {
public:
    // The record stored under key: record itself for the first of the key
    // (its key then cleared), else the stored one (record is dropped). The
    // returned record's use count is raised. Null for a null record.
    std::shared_ptr<TCachedData> insert(QString key, std::shared_ptr<TCachedData> record);

    // Virtual and defined in the library, so that a button finds the cache
    // among its ancestors by a cast, whichever library defines the container.
    virtual ~TCacheServer_vst_kelta_keltb();

private:
    QMutex m_mutex;
    QMap<QString, std::shared_ptr<TCachedData>> m_records;
};
using TCacheServer = TCacheServer_vst_kelta_keltb;
