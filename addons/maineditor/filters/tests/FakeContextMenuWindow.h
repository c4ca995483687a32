#pragma once

#include "addons/maineditor/filters/ContextMenuLibrary.h"
#include "addons/maineditor/filters/ContextMenuWindow.h"

#include <QFrame>
#include <QWidget>

#include <set>
#include <string>
#include <vector>

namespace FiltersTest {

// The main window as the filters see it: answers set by the test, and
// every slot and selection call recorded in order.
class FakeContextMenuWindow : public QWidget, public ContextMenuWindow {
    Q_OBJECT
public:
    FakeContextMenuWindow();

    // Commands named here answer false ("undo", "copy", "slideMixer", …).
    std::set<std::string> refused;
    // The defaults describe a part selected in multi mode on the part tab, so a test sets only
    // what differs.
    int area = PartArea;
    bool voice = false;
    int tab = PartTab;
    // Keeps the last value given to setContextSelection(), so a click handler can check it while
    // the click is still running.
    bool contextSelection = false;
    std::vector<std::string> calls;

    bool canUndo() const override { return allows("undo"); }
    bool canRedo() const override { return allows("redo"); }
    // The position is ignored, so the answer is the same wherever the menu opens.
    bool canCopy(const QPoint&) override { return allows("copy"); }
    bool canPaste(const QPoint&) override { return allows("paste"); }
    bool canMultiInitialize() const override { return allows("multiInitialize"); }
    bool canVoiceInitialize() const override { return allows("voiceInitialize"); }
    bool canGlobalStore() const override { return allows("globalStore"); }
    bool canMultiStore() const override { return allows("multiStore"); }
    bool canVoiceStore() const override { return allows("voiceStore"); }
    bool canSlideMixer() const override { return allows("slideMixer"); }
    bool canSlideEdit() const override { return allows("slideEdit"); }
    bool canDrumInitialize(const QPoint&) override { return allows("drumInitialize"); }
    int currentArea() const override { return area; }
    bool voiceMode() const override { return voice; }
    int activeTab() const override { return tab; }
    void setContextSelection(bool on) override;
    void selectMultiPart(int part, bool, bool) override;
    void selectADFenlink(int part, bool) override;
    void selectMultiCommon(bool) override;
    void selectVoicePart(bool) override;

public slots:
    // The slots log their own names in the same list as the selections, which lets a test check
    // the order between the two.
    void doUndo() { calls.push_back("doUndo"); }
    void doCopy() { calls.push_back("doCopy"); }
    void doVoiceInitialize() { calls.push_back("doVoiceInitialize"); }
    void mixerMode() { calls.push_back("mixerMode"); }
    void doDrumInitializeKeyWithWav() { calls.push_back("doDrumInitializeKeyWithWav"); }

private:
    // Commands are allowed by default. The names must match the strings passed above exactly; a
    // misspelt entry in refused simply has no effect.
    bool allows(const std::string& command) const { return !refused.contains(command); }
};

// A mixer strip of a part.
class FakePartStrip : public QFrame, public PartStrip {
public:
    // Parts count from zero, so part 8 is the ninth strip.
    FakePartStrip(QWidget* parent, Kind kind, int part) : QFrame(parent), m_kind(kind), m_part(part) {}
    Kind stripKind() const override { return m_kind; }
    int stripPart() const override { return m_part; }

private:
    Kind m_kind;
    int m_part;
};

// A library panel with a view mode and answers set by the test.
class FakeContextMenuLibrary : public QWidget, public ContextMenuLibrary {
    Q_OBJECT
public:
    // There is no parent, so the panel is a top-level window that the test shows itself.
    explicit FakeContextMenuLibrary(Kind kind) : m_kind(kind) {}

    int view = CategoryView;
    // All true at first, so a greyed row in a test comes from a flag it cleared or from the view
    // shown.
    bool copyable = true, pasteable = true, renameable = true, presetSaveable = true;
    // One global position for each selectGlobalPos() call, repeats included.
    std::vector<QPoint> selectedAt;
    int renames = 0;

    Kind libraryKind() const override { return m_kind; }
    int viewMode() const override { return view; }
    void selectGlobalPos(const QPoint& globalPos) override { selectedAt.push_back(globalPos); }
    bool canCopy() const override { return copyable; }
    bool canPaste() const override { return pasteable; }
    bool canRename(const QPoint&) const override { return renameable; }
    bool canSaveVSTPreset() const override { return presetSaveable; }

public slots:
    // Counts runs, so a test can tell one trigger from two.
    void doRename() { ++renames; }

private:
    Kind m_kind;
};

} // namespace FiltersTest
