#pragma once

// The voice mixer: the common row of the multi at the top and one row for
// the edited voice (the voice of part 0) below it, each headed by a select
// button ("G" and "V", the panel's only radio buttons). The voice row shows
// the voice's category, bank, program number and name; a click on them
// opens the voice library. A multi compare masks the whole panel and keeps
// the two buttons usable above it; a voice compare masks them too.
// MixerVoiceS is the small window's panel (starts narrow), MixerVoiceL the
// large one's (starts wide; its narrow layout hides the controls beyond the
// narrow background).
//
// GUI thread only, except updateNoteOn and noteStatusClear, which the
// window's note callbacks may call from a MIDI receive thread: they read
// the memory-API pointer (set once by initialize, before notes flow) and
// forward to the voice button, which locks and posts on its own.

#include "addons/maineditor/mixer/MixerHost.h"
#include "addons/maineditor/window/MainWindowPanels.h"
#include "main_editor_addon_export.h"

#include <QPointer>

#include <span>

class CExpress;
class CMixerPartSelect;
class QLabel;

namespace MemAPI_vst_kelta_keltb {
class CSimpleNotifier_vst_kelta_keltb;
}

namespace MainEditor_vst_kelta_keltb {

class MixerVoiceInfo;
struct FormSpec;

class MAIN_EDITOR_ADDON_EXPORT MixerVoicePanel : public MixerPanel {
    Q_OBJECT
public:
    using CSimpleNotifier = MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb;

    ~MixerVoicePanel() override;

    void initialize(J7RIMemAPI_vst_kelta_keltb* memapi) override;
    void refresh() override;
    void setMultiCommon() override;
    void setPart(int) override {}
    void setVoicePart() override;
    void multiCompareMode(bool on) override;
    void voiceCompareMode(bool on) override;
    // The voice row is part 0's whatever the part; parts outside 0 to 15 are ignored.
    void voiceLibraryOpen(int part, bool on) override;
    void voiceMode(bool) override {}
    void stretch(bool stretched) override;
    // Notes of part 0 to 15 light the voice button. Any thread.
    void updateNoteOn(int part, bool on) override;
    void noteStatusClear(int part) override;
    void setFocusSelect() override;
    void updateSelect();

    bool isStretched() const { return m_stretched; }
    CMixerPartSelect* commonButton() const { return m_commonButton; }
    CMixerPartSelect* voiceButton() const { return m_voiceButton; }
    QLabel* compareMask() const { return m_mask; }
    MixerVoiceInfo* voiceInfo() const { return m_voiceInfo; }

public slots:
    void partSelect();
    void updateEditFlag();
    void updateVoiceEditFlag();

protected:
    // The form's names of the pictures a layout switch swaps, and the
    // widgets the narrow layout hides.
    struct Layout {
        const FormSpec& form;
        const char* wideBackground;
        const char* narrowBackground;
        const char* wideCommonHighlight;
        const char* narrowCommonHighlight;
        const char* wideVoiceHighlight;
        const char* narrowVoiceHighlight;
        bool stretched;
        bool fillsEffectTypes;
        std::span<const char* const> wideOnly;
    };

    MixerVoicePanel(QWidget* parent, MixerHost* host, const Layout& layout);

private:
    CSimpleNotifier* createNotifier(const char* address, const char* slot);

    MixerHost* const m_host;
    const Layout m_layout;
    J7RIMemAPI_vst_kelta_keltb* m_memapi = nullptr;
    bool m_stretched;
    QLabel* m_mask = nullptr;
    CExpress* m_wideBackground = nullptr;
    CExpress* m_narrowBackground = nullptr;
    CExpress* m_wideCommon = nullptr;
    CExpress* m_narrowCommon = nullptr;
    CExpress* m_wideVoice = nullptr;
    CExpress* m_narrowVoice = nullptr;
    QWidget* m_commonFrame = nullptr;
    QWidget* m_voiceFrame = nullptr;
    CExpress* m_marker = nullptr;
    CMixerPartSelect* m_commonButton = nullptr;
    CMixerPartSelect* m_voiceButton = nullptr;
    MixerVoiceInfo* m_voiceInfo = nullptr;
    QPointer<CSimpleNotifier> m_editFlagNotifier;
    QPointer<CSimpleNotifier> m_voiceEditFlagNotifier;
};

class MAIN_EDITOR_ADDON_EXPORT MixerVoiceS : public MixerVoicePanel {
    Q_OBJECT
public:
    MixerVoiceS(QWidget* parent, MixerHost* host);
};

class MAIN_EDITOR_ADDON_EXPORT MixerVoiceL : public MixerVoicePanel {
    Q_OBJECT
public:
    MixerVoiceL(QWidget* parent, MixerHost* host);
};

} // namespace MainEditor_vst_kelta_keltb
