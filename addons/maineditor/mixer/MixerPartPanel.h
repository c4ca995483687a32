#pragma once

// The mixing mixer: the common strip of the multi at the top and one strip
// per part below it, each headed by a part-select button (seventeen radio
// buttons, so one strip is the selection), a mute column beside the
// buttons, and a compare mask that carries a second set of select buttons
// while a mixing compare runs. MixerPartS is the small window's panel
// (starts narrow), MixerPartL the large one's (starts wide; its narrow
// layout hides the master-effect type and the level).
//
// GUI thread only, except updateNoteOn and noteStatusClear, which the
// window's note callbacks may call from a MIDI receive thread: they read the
// memory-API pointer (set once by initialize, before notes flow) and the
// atomic compare flag, and forward to the select buttons, which lock and
// post on their own.

#include "addons/maineditor/mixer/MixerHost.h"
#include "addons/maineditor/window/MainWindowPanels.h"
#include "main_editor_addon_export.h"

#include <QPointer>

#include <array>
#include <atomic>

class CExpress;
class CMixerPartSelect;
class QAbstractButton;
class QLabel;

namespace MemAPI_vst_kelta_keltb {
class CSimpleNotifier_vst_kelta_keltb;
}

namespace PartCommon_vst_kelta_keltb {
class ModeNote;
}

namespace MainEditor_vst_kelta_keltb {

class MixerPartBar;
struct FormSpec;

class MAIN_EDITOR_ADDON_EXPORT MixerPartPanel : public MixerPanel {
    Q_OBJECT
public:
    using CSimpleNotifier = MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb;
    static constexpr int PartCount = 16;

    ~MixerPartPanel() override;

    void initialize(J7RIMemAPI_vst_kelta_keltb* memapi) override;
    void refresh() override;
    void setMultiCommon() override;
    // Parts above 15 (and below 0) are ignored.
    void setPart(int part) override;
    void setVoicePart() override {}
    void multiCompareMode(bool on) override;
    void voiceCompareMode(bool on) override;
    // Parts outside 0 to 15 are ignored.
    void voiceLibraryOpen(int part, bool on) override;
    void voiceMode(bool) override {}
    void stretch(bool stretched) override;
    // Parts outside 0 to 15 are ignored. Any thread.
    void updateNoteOn(int part, bool on) override;
    void noteStatusClear(int part) override;
    void setFocusSelect() override;
    void updateSelect();

    bool isStretched() const { return m_stretched; }
    MixerPartBar* strip(int part) const { return m_strips[std::size_t(part)]; }
    CMixerPartSelect* partButton(int part) const { return m_partButtons[std::size_t(part)]; }
    CMixerPartSelect* compareButton(int part) const { return m_compareButtons[std::size_t(part)]; }
    CMixerPartSelect* commonButton() const { return m_commonButton; }
    QLabel* compareMask() const { return m_mask; }
    // The catchers over the mute column: upper (0) and lower (1) of a part.
    QAbstractButton* clickCatcher(int part, int which) const
    {
        return m_catchers[std::size_t(part)][std::size_t(which)];
    }

public slots:
    void partSelect();
    void updateEditFlag();
    // Parts outside 0 to 15 are ignored.
    void updateVoiceEditFlag(int part, bool flag);

protected slots:
    void soloChanged();
    void multiComparePartChange();

protected:
    struct Layout {
        const FormSpec& form;
        const char* wideBackground;
        const char* narrowBackground;
        const char* wideHighlight;
        const char* narrowHighlight;
        bool stretched;
        // The lower catcher reaches down to the button's bottom edge.
        bool lowerCatcherToButtonBottom;
    };

    MixerPartPanel(QWidget* parent, MixerHost* host, const Layout& layout);

    // Makes strip i of the panel's kind.
    virtual MixerPartBar* createStrip(QWidget* parent, int x, int y) = 0;
    // The large panel's own binding and layout.
    virtual void initializeLayout() {}
    virtual void createLayoutNotifiers() {}
    virtual void stretchLayout(bool) {}

    void build();
    MixerHost* host() const { return m_host; }
    J7RIMemAPI_vst_kelta_keltb* memapi() const { return m_memapi; }
    QWidget* commonStrip() const { return m_common; }
    CSimpleNotifier* createNotifier(const char* address, const char* slot);

private:
    void createClickCatchers();
    // Binds every widget but the strips to the multi.
    void bindOutsideTheStrips();
    void showCompareMask(const QRect& rect, const QColor& colour);

    MixerHost* const m_host;
    const Layout m_layout;
    J7RIMemAPI_vst_kelta_keltb* m_memapi = nullptr;
    bool m_stretched;
    std::atomic<bool> m_compareVisible{false};
    CExpress* m_wideBackground = nullptr;
    CExpress* m_narrowBackground = nullptr;
    CExpress* m_wideHighlight = nullptr;
    CExpress* m_narrowHighlight = nullptr;
    QWidget* m_group = nullptr;
    QWidget* m_common = nullptr;
    QLabel* m_mask = nullptr;
    std::array<MixerPartBar*, PartCount> m_strips{};
    CMixerPartSelect* m_commonButton = nullptr;
    CMixerPartSelect* m_commonCompareButton = nullptr;
    std::array<CMixerPartSelect*, PartCount> m_partButtons{};
    std::array<CMixerPartSelect*, PartCount> m_compareButtons{};
    std::array<std::array<QAbstractButton*, 2>, PartCount> m_catchers{};
    QPointer<CSimpleNotifier> m_editFlagNotifier;
};

class MAIN_EDITOR_ADDON_EXPORT MixerPartS : public MixerPartPanel {
    Q_OBJECT
public:
    MixerPartS(QWidget* parent, MixerHost* host);

protected:
    MixerPartBar* createStrip(QWidget* parent, int x, int y) override;
};

class MAIN_EDITOR_ADDON_EXPORT MixerPartL : public MixerPartPanel {
    Q_OBJECT
public:
    MixerPartL(QWidget* parent, MixerHost* host);

public slots:
    void updateAudioConnection();

protected:
    MixerPartBar* createStrip(QWidget* parent, int x, int y) override;
    void initializeLayout() override;
    void createLayoutNotifiers() override;
    void stretchLayout(bool stretched) override;

private:
    QPointer<CSimpleNotifier> m_onlineNotifier;
    QPointer<CSimpleNotifier> m_audioConnectionNotifier;
    // Over the Output column while the audio connection hides its popups.
    PartCommon_vst_kelta_keltb::ModeNote* m_outputNote = nullptr;
};

} // namespace MainEditor_vst_kelta_keltb
