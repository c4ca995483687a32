#pragma once

// The strip of an audio-input mixer: pan and volume of the multi's audio
// input (part 0, bound through the current-part placeholder "FE") and a
// selection highlight. MixerADFenlinkSBar is the small panel's strip;
// MixerADFenlinkLBar the large one's, which adds the insertion switch and
// the chorus and reverb sends and shows the sends only while the audio
// connection leaves them to the editor (updateAudio), with a note over
// their headings, while it does not, that says why. GUI thread only.

#include "main_editor_addon_export.h"

#include <QFrame>
#include <QPointer>

class CExpress;
class J7RIMemAPI_vst_kelta_keltb;

namespace MemAPI_vst_kelta_keltb {
class CSimpleNotifier_vst_kelta_keltb;
}

namespace PartCommon_vst_kelta_keltb {
class ModeNote;
}

namespace MainEditor_vst_kelta_keltb {

struct FormSpec;

class MAIN_EDITOR_ADDON_EXPORT MixerADFenlinkBar : public QFrame {
    Q_OBJECT
public:
    ~MixerADFenlinkBar() override;

    virtual void initialize(J7RIMemAPI_vst_kelta_keltb* memapi);

    int part() const { return m_part; }
    bool isSelected() const { return m_selected; }
    bool isStretched() const { return m_stretched; }
    CExpress* wideHighlight() const { return m_wide; }
    CExpress* narrowHighlight() const { return m_narrow; }

public slots:
    virtual void setPart(int part);
    void select(bool on = true);
    // Runs even when the layout does not change.
    virtual void stretch(bool on);

protected:
    MixerADFenlinkBar(QWidget* parent, const FormSpec& form, const char* wide, const char* narrow, bool stretched,
                      int x, int y);

    J7RIMemAPI_vst_kelta_keltb* m_memapi = nullptr;
    int m_part = 0;
    bool m_selected = false;
    bool m_stretched;

private:
    CExpress* m_wide;
    CExpress* m_narrow;
};

class MAIN_EDITOR_ADDON_EXPORT MixerADFenlinkSBar : public MixerADFenlinkBar {
    Q_OBJECT
public:
    MixerADFenlinkSBar(QWidget* parent, int x, int y);
};

class MAIN_EDITOR_ADDON_EXPORT MixerADFenlinkLBar : public MixerADFenlinkBar {
    Q_OBJECT
public:
    using CSimpleNotifier = MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb;

    MixerADFenlinkLBar(QWidget* parent, int x, int y);

    void initialize(J7RIMemAPI_vst_kelta_keltb* memapi) override;
    bool sendsAllowed() const { return m_sendsAllowed; }

public slots:
    void setPart(int part) override;
    void voiceMode(bool on);
    void stretch(bool on) override;
    // Decides from the online state, the audio connection mode, the voice's
    // insertion connect type and the part's insertion switch whether the
    // sends may show; keeps the last decision while a notifier is missing.
    void updateAudio();

private:
    void showInsertion();
    void showSends();

    bool m_voiceMode = false;
    QPointer<CSimpleNotifier> m_onlineNotifier;
    QPointer<CSimpleNotifier> m_connectionNotifier;
    QPointer<CSimpleNotifier> m_connectTypeNotifier;
    QPointer<CSimpleNotifier> m_insertionNotifier;
    bool m_sendsAllowed = true;
    PartCommon_vst_kelta_keltb::ModeNote* m_sendsNote;
};

} // namespace MainEditor_vst_kelta_keltb
