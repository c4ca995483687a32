#pragma once

#include <QPoint>

// What the context-menu filters need of the main window, which implements
// this besides being a QWidget with the menu's slots (doUndo(), doRedo(),
// doCopy(), doPaste(), doMultiInitialize(), doVoiceInitialize(),
// doGlobalStore(), doMultiStore(), doVoiceStore(), mixerMode(), editMode(),
// doDrumInitializekey(), doDrumInitializeKeyWithWav()). A filter whose
// target is no ContextMenuWindow treats it as a foreign widget. GUI thread.
class ContextMenuWindow {
public:
    // The window's current area, which decides the rows a menu offers.
    enum Area { MultiCommonArea = 0, PartArea = 1, AudioInputPartArea = 2, NoSelectionArea = 3 };
    enum Tab { PartTab = 1, AudioInputTab = 2 };

    virtual ~ContextMenuWindow() = default;

    // Whether each command can run now; the position-taking ones also make
    // the area under the global position the one copy and paste act on.
    virtual bool canUndo() const = 0;
    virtual bool canRedo() const = 0;
    virtual bool canCopy(const QPoint& globalPos) = 0;
    virtual bool canPaste(const QPoint& globalPos) = 0;
    virtual bool canMultiInitialize() const = 0;
    virtual bool canVoiceInitialize() const = 0;
    virtual bool canGlobalStore() const = 0;
    virtual bool canMultiStore() const = 0;
    virtual bool canVoiceStore() const = 0;
    virtual bool canSlideMixer() const = 0;
    virtual bool canSlideEdit() const = 0;
    virtual bool canDrumInitialize(const QPoint& globalPos) = 0;

    virtual int currentArea() const = 0;
    virtual bool voiceMode() const = 0;
    virtual int activeTab() const = 0;
    // Set while a right click selects something, so that the selection
    // does not slide the screen; cleared when the menu closes.
    virtual void setContextSelection(bool on) = 0;

    // The selections a right click on a mixer strip makes first. force:
    // the panels follow even when the selection stays; silent: an open voice
    // library takes the part without rebuilding its list.
    virtual void selectMultiPart(int part, bool force, bool silent) = 0;
    virtual void selectADFenlink(int part, bool force) = 0;
    virtual void selectMultiCommon(bool force) = 0;
    virtual void selectVoicePart(bool force) = 0;
};

// A mixer strip of one part: the strips of the mixing mixers and of the
// audio-input mixers implement it so that a right click on anything inside
// them selects their part first.
class PartStrip {
public:
    enum Kind { MixingPartStrip, AudioInputPartStrip };

    virtual ~PartStrip() = default;
    virtual Kind stripKind() const = 0;
    virtual int stripPart() const = 0;
};
