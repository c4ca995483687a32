#pragma once

// The voice of one part as a mixer row shows it: category, bank, program
// number and name on the row's labels, and the help text of the row's
// voice-library label ("Part6" or "Voice", the category, "bank : program",
// the name and the library's shortcut) handed to the window. Its notifiers
// follow the part's voice parameters under an address prefix ("FE" for a
// strip bound to its part, "00" for the voice mixer's row of part 0).
// The bank and program labels are optional (the small rows have none).
// GUI thread only.

#include "addons/maineditor/mixer/MixerHost.h"
#include "main_editor_addon_export.h"

#include <QObject>
#include <QPointer>
#include <QString>

class CExpress;
class CLabelDisplay_vst_kelta_keltb;
class J7RIMemAPI_vst_kelta_keltb;

namespace MemAPI_vst_kelta_keltb {
class CSimpleNotifier_vst_kelta_keltb;
}

namespace MainEditor_vst_kelta_keltb {

class MAIN_EDITOR_ADDON_EXPORT MixerVoiceInfo : public QObject {
    Q_OBJECT
public:
    using CSimpleNotifier = MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb;

    struct Labels {
        CExpress* category;
        CExpress* bank; // null: none
        CExpress* program; // null: none
        CExpress* voiceName;
        CLabelDisplay_vst_kelta_keltb* library;
    };

    // parent: the row whose part binding the notifiers follow.
    MixerVoiceInfo(QObject* parent, MixerHost* host, const Labels& labels, const QString& heading);

    // Creates the notifiers under the address prefix and shows the voice.
    void bind(J7RIMemAPI_vst_kelta_keltb* memapi, const char* prefix, int part);
    // The part the display strings are asked for, and the help text's first line.
    void setPart(int part, const QString& heading);
    // Re-reads every text.
    void refresh();

public slots:
    void updateCategory();
    void updateBank();
    void updateProgramNumber();
    void updateVoiceName();
    void updateVoiceLibraryInfo();

private:
    // A notifier bound to the part at address whose changes after its
    // binding reach update.
    CSimpleNotifier* createNotifier(const QString& address, void (MixerVoiceInfo::*update)());
    // The display text of the notifier's value; false when the memory API has none.
    bool displayText(const CSimpleNotifier* notifier, QString& text) const;

    MixerHost* const m_host;
    const Labels m_labels;
    J7RIMemAPI_vst_kelta_keltb* m_memapi = nullptr;
    int m_part = 0;
    QString m_heading;
    QString m_categoryName;
    QString m_bankName;
    QString m_programText;
    QPointer<CSimpleNotifier> m_categoryNotifier;
    QPointer<CSimpleNotifier> m_bankMsbNotifier;
    QPointer<CSimpleNotifier> m_bankLsbNotifier;
    QPointer<CSimpleNotifier> m_programNotifier;
    QPointer<CSimpleNotifier> m_nameNotifier;
};

} // namespace MainEditor_vst_kelta_keltb
