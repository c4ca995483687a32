#pragma once

// What the instrument is now, as the main window and its parts ask it:
// voice or mixing mode, whether the selected part's voice is a drum voice,
// whether it is online, and the editor's colour hue. GUI thread.

#include "framework/memapi/CSimpleNotifier.h"

#include "main_editor_addon_export.h"

#include <QObject>
#include <QPointer>

class J7RIMemAPI_vst_kelta_keltb;

namespace MainEditor_vst_kelta_keltb {

// The notifiers of the instrument's mode, voice type (with the bank-select
// pair that changes it), online state and colour hue, bound one by one in
// the window's binding order, and what they tell. Each fact reads its
// resting value until its notifier is bound: mixing mode, no drum voice,
// offline, hue 0.
class MAIN_EDITOR_ADDON_EXPORT InstrumentFacts : public QObject {
    Q_OBJECT
public:
    enum class Fact { Mode, VoiceType, Online, Hue };
    Q_ENUM(Fact)

    explicit InstrumentFacts(QObject* parent = nullptr);
    ~InstrumentFacts() override;

    bool voiceMode() const { return m_voiceMode; }
    bool drumVoice() const { return m_drumVoice; }
    // The instrument is connected and ready.
    bool online() const;
    // In degrees.
    int colorHue() const;
    bool hueBound() const { return m_hue != nullptr; }

    // Each binds its notifiers to memapi; the mode, the voice type and the
    // hue then tell their value as a notification would.
    void bindHue(J7RIMemAPI_vst_kelta_keltb& memapi);
    void bindMode(J7RIMemAPI_vst_kelta_keltb& memapi);
    void bindOnline(J7RIMemAPI_vst_kelta_keltb& memapi);
    // On the selected part's channel.
    void bindVoiceType(J7RIMemAPI_vst_kelta_keltb& memapi, int part);
    // The voice type follows the part now selected.
    void followPart(int part);

signals:
    // The mode now holds the other value; the voice type, the online state
    // and the hue tell every notification of theirs.
    void changed(MainEditor_vst_kelta_keltb::InstrumentFacts::Fact fact);

private:
    using Notifier = MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb;

    Notifier* notifier(J7RIMemAPI_vst_kelta_keltb& memapi, const char* address, int channel,
                       void (InstrumentFacts::*read)());
    void readMode();
    void readVoiceType();
    void tellOnline() { emit changed(Fact::Online); }
    void tellHue() { emit changed(Fact::Hue); }

    J7RIMemAPI_vst_kelta_keltb* m_memapi = nullptr;
    bool m_voiceMode = false;
    bool m_drumVoice = false;
    // Qt children.
    QPointer<Notifier> m_hue;
    QPointer<Notifier> m_mode;
    QPointer<Notifier> m_voiceType;
    QPointer<Notifier> m_bankMsb;
    QPointer<Notifier> m_bankLsb;
};

} // namespace MainEditor_vst_kelta_keltb
