#pragma once

#include "framework/utilities/SettingsFiles.h"

#include <QFileInfo>
#include <QStringList>

namespace NS_Utilities_vst_kelta_keltb {

// The editor's settings store in the user's scope: its preferences, the
// MIDI port lists and the standalone host's window place, for one
// organisation and application. Every part of the editor opens it here,
// as a UserSettings: where something other than a regular file stands in
// its place it starts empty and keeps nothing.
//
// Earlier runs kept some of these under another organisation name. Opened,
// the store takes those in (on a key both hold, the copy written last wins)
// and the earlier store is emptied, so that what an earlier run chose is
// found once and never hides a later choice. Header only, as the standalone
// host, which links none of the editor's libraries, opens it too. Any
// thread; each thread opens its own.
class EditorSettings : public UserSettings {
public:
    static constexpr const char* kOrganisation = "orvane.com";
    static constexpr const char* kApplication = "KeltaKeltbEditor";
    static constexpr const char* kEarlierOrganisation = "Orvane";

    EditorSettings() : UserSettings(QString::fromLatin1(kOrganisation), QString::fromLatin1(kApplication))
    {
        takeInEarlierSettings();
    }

private:
    void takeInEarlierSettings()
    {
        UserSettings earlier(QString::fromLatin1(kEarlierOrganisation), QString::fromLatin1(kApplication));
        const QStringList keys = earlier.allKeys();
        if (keys.isEmpty())
            return;
        const bool earlierWrittenLast =
            QFileInfo(earlier.fileName()).lastModified() > QFileInfo(fileName()).lastModified();
        for (const QString& key : keys)
            if (earlierWrittenLast || !contains(key))
                setValue(key, earlier.value(key));
        sync();
        earlier.clear();
    }
};

} // namespace NS_Utilities_vst_kelta_keltb
