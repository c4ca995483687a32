/*
 * Provides panels that can be created and called like the real ones but only write down what they
 * were told. The factory makes them on request and gives each a reference to its own log, so the
 * lines of different panels interleave in true call order. The tree and the keyboard also keep the
 * state last loaded into them and hand it back when asked to save. Since the panels write into the
 * factory's log, the factory has to outlive them.
 */
#pragma once

// Recording stand-ins of the mixer panels, the tree-and-information panel
// and the keyboard panel: each call goes into one shared log as
// "<panel> <call>", so tests read what the window asked of its panels and
// in which order.

#include "addons/maineditor/window/MainWindowPanels.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace MainEditorTest {

using MainEditor_vst_kelta_keltb::KeyboardPanel;
using MainEditor_vst_kelta_keltb::MixerKind;
using MainEditor_vst_kelta_keltb::MixerPanel;
using MainEditor_vst_kelta_keltb::TreeAndInfoPanel;

// Indexed by the number of the MixerKind, so the order here has to follow the enumeration; a name
// out of place would log one mixer's calls under another's.
inline const char* const mixerNames[] = {"MixerPartS",  "MixerPartL",      "MixerVoiceS",
                                         "MixerVoiceL", "MixerADFenlinkS", "MixerADFenlinkL"};

class RecordingMixer : public MixerPanel {
public:
    // The name serves both as object name and as log prefix, so a mixer found in the widget tree
    // can be matched with its lines in the log.
    RecordingMixer(MixerKind kind, QWidget* parent, QStringList& log)
        : MixerPanel(parent), name(QString::fromLatin1(mixerNames[int(kind)])), log(log)
    {
        setObjectName(name);
        resize(805, 522);
        // The kind decides which child buttons exist: part mixers get a mute-all button, and each
        // mixer gets one button towards the other tab. An audio-input mixer therefore carries
        // "selectPart", the part and voice mixers "selectADFenlink".
        const bool mixing = kind == MixerKind::PartS || kind == MixerKind::PartL;
        const bool audioInput = kind == MixerKind::ADFenlinkS || kind == MixerKind::ADFenlinkL;
        if (mixing)
            (new QPushButton(this))->setObjectName(QStringLiteral("buttonMuteAll"));
        (new QPushButton(this))->setObjectName(audioInput ? QStringLiteral("selectPart")
                                                          : QStringLiteral("selectADFenlink"));
    }
    void initialize(J7RIMemAPI_vst_kelta_keltb*) override { note("initialize"); }
    void refresh() override { note("refresh"); }
    void setMultiCommon() override { note("setMultiCommon"); }
    void setPart(int part) override { note(QStringLiteral("setPart %1").arg(part)); }
    void setVoicePart() override { note("setVoicePart"); }
    // A bool is written as a number, so switching on logs "multiCompareMode 1" and switching off
    // "multiCompareMode 0". The other calls with a bool follow the same form.
    void multiCompareMode(bool on) override { note(QStringLiteral("multiCompareMode %1").arg(on)); }
    void voiceCompareMode(bool on) override { note(QStringLiteral("voiceCompareMode %1").arg(on)); }
    // The part comes first and the switch second: part 3 opened gives "voiceLibraryOpen 3 1".
    void voiceLibraryOpen(int part, bool on) override { note(QStringLiteral("voiceLibraryOpen %1 %2").arg(part).arg(on)); }
    void voiceMode(bool on) override { note(QStringLiteral("voiceMode %1").arg(on)); }
    // Keeps the last value besides logging it, so a test can ask for the present state even after
    // the log has been cleared.
    void stretch(bool on) override
    {
        stretched = on;
        note(QStringLiteral("stretch %1").arg(on));
    }
    void updateNoteOn(int part, bool on) override { note(QStringLiteral("updateNoteOn %1 %2").arg(part).arg(on)); }
    void noteStatusClear(int part) override { note(QStringLiteral("noteStatusClear %1").arg(part)); }
    void setFocusSelect() override { note("setFocusSelect"); }

    // Joins prefix and call with one space, as in "MixerPartS setPart 5"; tests match this exact
    // text.
    void note(const QString& call) { log << name + QLatin1Char(' ') + call; }

    const QString name;
    // Belongs to the factory and is shared with the other panels; this is a reference, not a copy.
    QStringList& log;
    bool stretched = false;
};

class RecordingTree : public TreeAndInfoPanel {
public:
    RecordingTree(QWidget* parent, QStringList& log) : TreeAndInfoPanel(parent), log(log)
    {
        resize(718, 540);
        // A real check box, so that a test can click it and the window can connect to its signals;
        // as a child it is deleted with the panel.
        button = new QCheckBox(this);
        button->setObjectName(QStringLiteral("slideButton"));
        std::fill(state.begin(), state.end(), char(0));
    }
    void initialize(J7RIMemAPI_vst_kelta_keltb*) override { note("initialize"); }
    void setMultiCommon() override { note("setMultiCommon"); }
    void setPart(int part) override { note(QStringLiteral("setPart %1").arg(part)); }
    void setADFenlink(int part) override { note(QStringLiteral("setADFenlink %1").arg(part)); }
    void voiceMode(bool on) override { note(QStringLiteral("voiceMode %1").arg(on)); }
    void forceUpdatesEnabled() override { note("forceUpdatesEnabled"); }
    void refresh() override { note("refresh"); }
    // Leaves no line in the log, unlike loadState. The log thus shows when a state was restored
    // but not when it was fetched.
    void saveState(KeepState& out) const override { out = state; }
    void loadState(const KeepState& in) override
    {
        state = in;
        note("loadState");
    }
    QAbstractButton* slideButton() const override { return button; }
    void compareMode(bool on) override { note(QStringLiteral("compareMode %1").arg(on)); }
    void arpeggioLibraryOpen(bool on) override { note(QStringLiteral("arpeggioLibraryOpen %1").arg(on)); }
    // Here the switch comes first and the element second, the reverse of the mixers'
    // voiceLibraryOpen: element 3 opened gives "TreeAndInfo waveLibraryOpen 1 3".
    void waveLibraryOpen(bool on, int element) override
    {
        note(QStringLiteral("waveLibraryOpen %1 %2").arg(on).arg(element));
    }

    // The prefix is fixed, so the lines of two trees sharing a log could not be told apart.
    void note(const QString& call) { log << QStringLiteral("TreeAndInfo ") + call; }

    QStringList& log;
    QCheckBox* button = nullptr;
    KeepState state{};
};

class RecordingKeyboard : public KeyboardPanel {
public:
    RecordingKeyboard(QWidget* parent, QStringList& log) : KeyboardPanel(parent), log(log) { resize(1014, 109); }
    void initialize(J7RIMemAPI_vst_kelta_keltb*) override { note("initialize"); }
    void voiceMode(bool on) override { note(QStringLiteral("voiceMode %1").arg(on)); }
    void setPart(int part) override { note(QStringLiteral("setPart %1").arg(part)); }
    void saveState(KeepState& out) const override { out = state; }
    // The state is kept as given, so a saveState afterwards returns exactly what was loaded;
    // before any load it is all zero.
    void loadState(const KeepState& in) override
    {
        state = in;
        note("loadState");
    }
    void compareMode(bool on) override { note(QStringLiteral("compareMode %1").arg(on)); }

    void note(const QString& call) { log << QStringLiteral("Keyboard ") + call; }

    QStringList& log;
    KeepState state{};
};

class RecordingPanelFactory : public MainEditor_vst_kelta_keltb::PanelFactory {
public:
    MixerPanel* createMixer(MixerKind kind, QWidget* parent, MainEditorIEditorExtensions_vst_kelta_keltb*) override
    {
        // Making a panel is not logged by itself; its first line comes from the first call the
        // window makes on it. The panel is handed to the parent widget for its lifetime.
        return new RecordingMixer(kind, parent, log);
    }
    TreeAndInfoPanel* createTreeAndInfo(QWidget* parent, MainEditorIEditorExtensions_vst_kelta_keltb*) override
    {
        return new RecordingTree(parent, log);
    }
    KeyboardPanel* createKeyboard(QWidget* parent, MainEditorIEditorExtensions_vst_kelta_keltb*) override
    {
        return new RecordingKeyboard(parent, log);
    }

    // The calls that start with prefix, in order.
    QStringList calls(const QString& prefix) const { return log.filter(QRegularExpression("^" + prefix)); }

    // Public so that a fixture can clear it once the window is set up and then read only what a
    // test itself caused.
    QStringList log;
};

} // namespace MainEditorTest
