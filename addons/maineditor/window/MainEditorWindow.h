#pragma once

// The main editor window: the frame in the shell's page that holds the mode
// bar, the six mixer panels, the page frame with the tree-and-information
// panel and the current edit page, and the keyboard panel; it binds them to
// the memory API, keeps the window's shortcuts, timers and saved state, and
// is what panels, pages and filters call for selection, screens and menus.
// GUI thread only, except where a member says otherwise.

#include "addons/maineditor/filters/ContextMenuWindow.h"
#include "addons/maineditor/modebar/ModeSync.h"
#include "addons/maineditor/openers/LibraryPanel.h"
#include "addons/maineditor/pages/PageWindow.h"
#include "addons/maineditor/screens/KeyInputMask.h"
#include "addons/maineditor/window/DocumentNameHold.h"
#include "addons/maineditor/window/InstrumentFacts.h"
#include "addons/maineditor/window/MainWindowPanels.h"
#include "addons/maineditor/window/MixerSlot.h"
#include "addons/maineditor/window/PartSelection.h"
#include "addons/maineditor/window/SelectionHost.h"
#include "addons/maineditor/window/WindowPanels.h"

#include "framework/memapi/IMemAPI.h"
#include "framework/utilities/DocumentClaim.h"
#include "genericeditor/addons/IGenericEditorPluginInterface.h"

#include "main_editor_addon_export.h"

#include <QBasicTimer>
#include <QFrame>
#include <QPointer>
#include <QVariant>

#include <array>
#include <memory>
#include <optional>

class CEditor;
class CTimerThread_vst_kelta_keltb;
class CVPopup_vst_kelta_keltb;
class J7RIMemAPI_vst_kelta_keltb;
class QAction;
class QLabel;
class QMenu;
class QMainWindow;
class CMixerOtherEventFilter;
class MemAPILateSync;

namespace MemAPI_vst_kelta_keltb {
class CSimpleNotifier_vst_kelta_keltb;
class IClientServices;
class IMemAPI;
} // namespace MemAPI_vst_kelta_keltb

namespace MainEditor_vst_kelta_keltb {
enum class MenuRule;
class MainWindowClipboard;
class MainWindowCompare;
class MainWindowParts;
struct MenuEntry;
class MonotonicClock;
struct MenuWindowState;
} // namespace MainEditor_vst_kelta_keltb

class MAIN_EDITOR_ADDON_EXPORT MainEditorIEditorExtensions_vst_kelta_keltb : public QFrame,
                                                    public GenericEditor_vst_kelta_keltb::IEditorExtensions,
                                                    public ContextMenuWindow,
                                                    public PageWindow,
                                                    private MainEditor_vst_kelta_keltb::SelectionHost {
    Q_OBJECT

public:
    using IClientServices = MemAPI_vst_kelta_keltb::IClientServices;
    using CSimpleNotifier = MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb;

    enum Area { LibraryArea, MixerArea, TreeArea, EditorArea, KeyboardArea, NoArea };
    // How the window makes its panels: all in its constructor, or one part
    // per event-loop turn from the next turn on (the large mixing mixer,
    // the page frame with the tree-and-information panel, the keyboard
    // panel, then the binding), so that making it never holds the GUI
    // thread's loop for long. Until the last turn EX_built() is false, and
    // what the shell gives it meanwhile (the memory API, a saved state) is
    // held and applied once the panels are there.
    enum class Build { Now, InTurns };

    // locked: a locked copy ("%1 [Locked]" title). panels: makes the mixers,
    // the tree-and-information panel and the keyboard panel; none: the
    // window holds none of them.
    MainEditorIEditorExtensions_vst_kelta_keltb(
        bool locked, GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface* addOn,
        IClientServices* services, QWidget* parent = nullptr,
        MainEditor_vst_kelta_keltb::PanelFactory* panels = nullptr, Build build = Build::Now);
    ~MainEditorIEditorExtensions_vst_kelta_keltb() override;

    // --- The shell's side ------------------------------------------------
    int ppd_save(QVariant* state) override;
    // Restores a 92-byte record; any other value is ignored. Always 0.
    int ppd_load(const QVariant* state) override;
    // Binds the window and its panels once per memory API (once they are
    // built); 0.
    int EX_postInitialize(MemAPI_vst_kelta_keltb::IMemAPI* memapi) override;
    bool EX_built() const override { return m_built; }
    int EX_execute() override;
    int EX_module(GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface** addOn) override;
    J7RIMemAPI_vst_kelta_keltb* memapi() const { return m_memapi; }

    // --- Window services ---------------------------------------------------
    void installShortcut(const QString& key, const char* slot);
    // The native host window's identifier; 0 when there is none.
    quintptr getForeignWindowWrapperID() const;
    bool checkCreateEditor() const { return true; }
    void incUpdatesEnabled();
    void decUpdatesEnabled();
    int updateDepth() const { return m_updateDepth; }
    // The editor's colour hue (degrees); 0 before the window was bound.
    int colorHue() const { return m_facts.colorHue(); }
    // The compare kind: 2 before the first compare, 0 mixing, 1 voice.
    int compareKind() const override;
    bool isMultiCompareOn() const;
    bool isVoiceCompareOn() const;
    // Either compare.
    bool isCompareOn() const;
    // The information area's standing text (a compare's name while it runs).
    // The information area's standing text while nothing is explained.
    QString infoHideMessage() const;
    void setInfoHideMessage(const QString& message);
    void explain(const QString& text) override;
    bool isVoiceMode() const { return m_facts.voiceMode(); }
    bool voiceMode() const override { return m_facts.voiceMode(); }
    bool isDrumVoice() const { return m_facts.drumVoice(); }
    bool isEditScreenShown() const { return m_editScreenShown; }
    bool isLibraryShown() const { return m_libraryShown; }
    bool isSlideRunning() const { return m_slideTimer.isActive(); }
    int activeTab() const override { return m_selection.activeTab(); }
    int currentArea() const override { return m_selection.area(); }
    int partTabArea() const { return m_selection.partTabArea(); }
    int audioInputTabArea() const { return m_selection.audioInputTabArea(); }
    int currentPart() const { return m_selection.part(); }
    int currentAudioInputPart() const { return m_selection.audioInputPart(); }
    Area copyArea() const { return Area(m_selection.copyArea()); }
    void setCopyArea(Area area) { m_selection.setCopyArea(area); }
    bool contextSelection() const { return m_selection.contextSelection(); }
    void setContextSelection(bool on) override { m_selection.setContextSelection(on); }
    // The area (Area) under a global screen position.
    int getArea(const QPoint& globalPos) const;
    // Takes key input from widget and the widgets below it that lie in rect
    // (a null or invalid rect: all of them), or gives it back.
    void disableKeyEvent(QWidget* widget, bool disable, const QRect& rect) override
    {
        m_keyMask.disableKeyEvent(widget, disable, rect);
    }
    // The filter that takes key input from covered widgets and windows.
    MainEditor_vst_kelta_keltb::KeyInputMask& keyMask() { return m_keyMask; }
    // The mixer of the kind, made when it was not yet (then brought to what
    // the window has told its kind so far); null without a panel factory.
    MainEditor_vst_kelta_keltb::MixerPanel* mixer(MainEditor_vst_kelta_keltb::MixerKind kind) override;
    // The mixer of the kind once made, else null.
    MainEditor_vst_kelta_keltb::MixerPanel* madeMixer(MainEditor_vst_kelta_keltb::MixerKind kind) const;
    MainEditor_vst_kelta_keltb::TreeAndInfoPanel* treeAndInfo() const { return m_panels.treeAndInfo; }
    MainEditor_vst_kelta_keltb::KeyboardPanel* keyboard() const { return m_panels.keyboard; }
    MainEditor_vst_kelta_keltb::ModeSync* modeSync() const { return m_panels.modeSync; }
    QFrame* pageFrame() const { return m_pageFrame; }
    // The page that edit() placed in the page frame, null while none.
    CEditor* currentEditPage() const;
    // Set by the part tree while it re-selects after a voice or mode
    // change: an open library then stays open across edit().
    bool keepLibrary() const { return m_keepLibrary; }
    void setKeepLibrary(bool keep) { m_keepLibrary = keep; }
    QWidget* currentMixer() const { return m_currentMixer; }
    CTimerThread_vst_kelta_keltb* openSyncTimer() const { return m_openSyncTimer.get(); }
    // The document's name as last told, which a window bound in the
    // standalone host titles itself after; null: only the names told once
    // it is bound. Not owned.
    void setDocumentNames(const MainEditor_vst_kelta_keltb::DocumentNameHold* names)
    {
        m_documentNames = names;
    }
    // Makes the libraries on first use; null: no library opens. Not owned.
    void setLibraryFactory(MainEditor_vst_kelta_keltb::LibraryFactory* factory) { m_libraryFactory = factory; }
    // The library of the kind once made, else null.
    MainEditor_vst_kelta_keltb::LibraryPanel* library(MainEditor_vst_kelta_keltb::LibraryKind kind) const;
    MainEditor_vst_kelta_keltb::LibraryPanel* openLibrary() const { return m_panels.openLibrary; }
    // Fills an effect-type popup, bound to its effect block, with the
    // block's "category:type" labels; nothing for a null popup or memory API.
    static void setEffectCategoryTypeList(CVPopup_vst_kelta_keltb* popup, J7RIMemAPI_vst_kelta_keltb* memapi,
                                          int channel);
    // The slides' clock; null: the steady clock. Not owned.
    void setSlideClock(const MainEditor_vst_kelta_keltb::MonotonicClock* clock);

    // The blocking screens, the information area and the note monitor.
    MainEditor_vst_kelta_keltb::MainWindowParts& parts() { return *m_parts; }

    // --- Menus ---------------------------------------------------------------
    void menuEnableChange(QMenu* menu, bool enable);
    void menuEnableChange(const QString& title, bool enable);
    void menuEnableChange(const QString& title, int position, bool enable);
    // The shell's entry at that position, null without services or menu.
    QAction* getMenuAction(const QString& title, int position) const;
    bool canFile() const;
    bool canEdit() const;
    bool canBulk() const;
    bool canUndo() const override;
    bool canRedo() const override;
    bool canMultiInitialize() const override;
    bool canVoiceInitialize() const override;
    bool canGlobalStore() const override;
    bool canMultiStore() const override;
    bool canVoiceStore() const override;
    bool canMultiCompare() const;
    bool canVoiceCompare() const;
    // Copy and paste of the copy area; those with a position first make the
    // area under it the copy area.
    bool canCopy() const;
    bool canPaste() const;
    bool canCopy(const QPoint& globalPos) override;
    bool canPaste(const QPoint& globalPos) override;
    bool canDrumInitialize(const QPoint& globalPos) override;
    // The shell's entry of a governed menu row, null unless it carries the
    // text the row expects there.
    QAction* governedMenuAction(const MainEditor_vst_kelta_keltb::MenuEntry& entry) const;
    // How often the rules were applied; for tests of the coalescing.
    int menuUpdates() const { return m_menuUpdates; }

    // --- Areas ---------------------------------------------------------------
    bool canSlideMixer() const override;
    bool canSlideEdit() const override;
    bool checkSystemResources() const { return true; }

public slots:
    void updateMenuEnable(bool now = false);
    void modeChanging(bool changing);
    // Standalone host: the document now lives in filePath ("" for a new
    // one); the title names it, marked while the host's edit flag is up.
    void updateWindowTitle(const QString& filePath);
    void updateWindowTitleMark();

    // Places page in the page frame in place of the current one, which is
    // hidden and detached (kept for its tree) or deleted as its flag says;
    // null leaves the frame empty. An open library slides out first unless
    // keepLibrary() is set. The page takes the hue and a running compare,
    // and shows only while the edit screen does.
    void edit(CEditor* page);
    void screenShift(bool open = true, MainEditorIEditorExtensions_vst_kelta_keltb::Area target = EditorArea);
    void screenSlide(bool open = true, MainEditorIEditorExtensions_vst_kelta_keltb::Area target = EditorArea);
    void editMode();
    void mixerMode();
    // The selection's moves (PartSelection).
    void selectPartTab(bool force = false) { m_selection.selectPartTab(force); }
    void selectADFenlinkTab(bool force = false) { m_selection.selectADFenlinkTab(force); }
    void selectMultiCommon(bool force = false) override { m_selection.selectMultiCommon(force); }
    void selectMultiPart(int part, bool force = false, bool silent = false) override
    {
        m_selection.selectMultiPart(part, force, silent);
    }
    void selectVoicePart(bool force = false) override { m_selection.selectVoicePart(force); }
    void selectADFenlink(int part, bool force = false) override { m_selection.selectADFenlink(part, force); }
    void updateSelectPart(bool checkSubWindow = true) { m_selection.updateSelectPart(checkSubWindow); }
    void partUp() { m_selection.partUp(); }
    void partDown() { m_selection.partDown(); }
    void element1OnOff() { elementOnOff(1); }
    void element2OnOff() { elementOnOff(2); }
    void element3OnOff() { elementOnOff(3); }
    void element4OnOff() { elementOnOff(4); }
    void element5OnOff() { elementOnOff(5); }
    void element6OnOff() { elementOnOff(6); }
    void element7OnOff() { elementOnOff(7); }
    void element8OnOff() { elementOnOff(8); }
    void elementOnOff(int n);
    void refresh();

    // The window's commands (MainWindowCommands.cpp, MainWindowClipboard.cpp)
    // and those that other parts of the add-on bring (MainWindowParts.cpp).
    void doUndo();
    void doRedo();
    void performUndoRedo(bool undo, const QList<MemAPI_vst_kelta_keltb::IMemAPI::TSingleBaseAddress>& addresses);
    void doCopy();
    void doPaste();
    void doMultiCompare();
    void doVoiceCompare();
    void cancelCompare();
    void abortVoiceCompare();
    void doMIDIReset();
    void muteAll();
    void soloChange(int part, bool on);
    void doMultiInitialize();
    void doVoiceInitialize();
    void doGlobalStore();
    void doMultiStore();
    void doVoiceStore();
    void doDrumInitializekey();
    void doDrumInitializeKeyWithWav();
    // Open a library for the current part over the mixer area, unless one
    // is open, a compare runs or no part is selected.
    void voiceLibrary();
    void arpeggioLibrary(int sf);
    void waveLibrary(int element);
    void cancelLibrary();
    // A voice dropped on a part's strip while the voice library is open.
    void selectVoice(int part, int bank, int number);
    void cancel();
    void updateInfo(bool now) override;

protected:
    void timerEvent(QTimerEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The parts of the build, in their order (Build).
    void createShownMixer();
    void createPageFrame();
    void createKeyboard();
    void finishBuild();
    void buildNextPart();
    // What EX_postInitialize does once the panels are built.
    int bind(MemAPI_vst_kelta_keltb::IMemAPI* memapi);
    // Makes the mixer of the kind with the factory, connects its buttons and
    // brings it to the window's fonts, hue, memory API and what its slot
    // holds; hidden, stacked where a mixer made with the window would be.
    MainEditor_vst_kelta_keltb::MixerPanel* makeMixer(MainEditor_vst_kelta_keltb::MixerKind kind);
    void connectPanelButtons(MainEditor_vst_kelta_keltb::MixerKind kind);
    MainEditor_vst_kelta_keltb::MixerSlot& mixerSlot(MainEditor_vst_kelta_keltb::MixerKind kind)
    {
        return m_panels.mixer(kind);
    }
    void connectMemAPISignals();
    void createNotifiers();
    // What follows a change of the instrument's facts: the panels follow its
    // mode, the screens its online state, the look its hue; the menus all.
    void instrumentChanged(MainEditor_vst_kelta_keltb::InstrumentFacts::Fact fact);
    void followMode();
    void followOnline();
    void followHue();
    // --- SelectionHost ---
    void holdUpdates(bool hold) override;
    std::pair<MainEditor_vst_kelta_keltb::MixerKind, MainEditor_vst_kelta_keltb::MixerKind> tabMixers() const override;
    void layoutTabPanels() override;
    void hideOtherMixers() override;
    bool editScreenShown() const override { return m_editScreenShown; }
    bool voiceCompareOn() const override { return isVoiceCompareOn(); }
    bool otherEditorInFront() const override;
    void closeLibraryForOtherContent(bool arpeggioOrWaveOnly) override;
    void restartMenuTimer() override;

    void setEditorState(short param, int value) { m_selection.setEditorState(param, value); }
    int editorValue(short element, short param, short channel) const;
    MainEditor_vst_kelta_keltb::MenuWindowState menuState() const;
    void applyMenuRules();
    // Activates the rule's Edit-menu entry when the rule allows it.
    void runEditMenuCommand(MainEditor_vst_kelta_keltb::MenuRule rule);
    // The strips and the tree (while a part is the selection), the keyboard,
    // the voice type and the editor state follow the part.
    void followPart(int part);
    void slideStep();
    void finishSlide();
    void settleScreens();
    qint64 slideClockMs() const;
    // image: the switch's picture index, or KeepSlideImage.
    static constexpr int KeepSlideImage = -1;
    void setSlideButton(bool checked, int image);
    // An open wave or arpeggio library, which holds the edit screen.
    bool pageLibraryOpen() const;
    void openLibraryOf(MainEditor_vst_kelta_keltb::LibraryKind kind, int detail);
    MainEditor_vst_kelta_keltb::LibraryPanel* makeLibrary(MainEditor_vst_kelta_keltb::LibraryKind kind);
    // The opener's mark on the mixer strips or the tree while its library
    // slides in.
    void markLibraryCaller(MainEditor_vst_kelta_keltb::LibraryKind kind, int detail, bool on);
    // Where a library stands and whether it shows as a slide starts or a
    // shift ends; the end of a slide in takes the opener's mark back, the
    // end of a slide out closes the library, keeping its view.
    void placeLibrary(int x, int y);
    void libraryArrived();
    void closeOpenLibrary();

    // Shell side, given at construction.
    GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface* const m_addOn;
    IClientServices* const m_services;
    const bool m_locked;
    // On the widgets and windows whose key input is taken; outlives the
    // screens and panels that put it there.
    MainEditor_vst_kelta_keltb::KeyInputMask m_keyMask;
    J7RIMemAPI_vst_kelta_keltb* m_memapi = nullptr;
    bool m_initialising = true;
    // Standalone host: the file the title names ("" for a new document),
    // and this editor's claim on it, whose number tells it apart from
    // other editors on the same document.
    QString m_documentPath;
    std::unique_ptr<NS_Utilities_vst_kelta_keltb::DocumentClaim> m_documentClaim;
    QPointer<const MainEditor_vst_kelta_keltb::DocumentNameHold> m_documentNames;

    // Modes and screens.
    int m_updateDepth = 0;
    bool m_editScreenShown = false;
    bool m_libraryShown = false;
    bool m_closeAfterSlide = false;
    bool m_keepLibrary = false;
    std::array<int32_t, 3> m_libraryStates{};
    int m_menuUpdates = 0;

    // Slides.
    QBasicTimer m_slideTimer;
    bool m_slideLeft = false;
    Area m_slideKind = LibraryArea;
    int m_slideStart = 0;
    int m_slideEnd = 0;
    qint64 m_slideStartedMs = 0;
    const MainEditor_vst_kelta_keltb::MonotonicClock* m_slideClock = nullptr;

    QBasicTimer m_menuTimer;

    // Owned: the open-sync timer thread, then the panels as Qt children.
    std::unique_ptr<CTimerThread_vst_kelta_keltb> m_openSyncTimer;
    // The panels and labels made, with the mixers' slots; those not shown are
    // made by the factory (not owned) when first needed.
    MainEditor_vst_kelta_keltb::WindowPanels m_panels;
    MainEditor_vst_kelta_keltb::PanelFactory* const m_panelFactory;
    std::array<bool, MainEditor_vst_kelta_keltb::MixerKindCount> m_mixerAsked{};
    // The parts of the build made so far; built once all are.
    int m_partsBuilt = 0;
    bool m_built = false;
    // Given by the shell before the window was built.
    MemAPI_vst_kelta_keltb::IMemAPI* m_heldMemapi = nullptr;
    std::optional<QVariant> m_heldState;
    QPointer<QFrame> m_pageFrame;
    QPointer<QWidget> m_currentMixer;
    std::array<QPointer<MainEditor_vst_kelta_keltb::LibraryPanel>, MainEditor_vst_kelta_keltb::LibraryKindCount>
        m_libraries;
    MainEditor_vst_kelta_keltb::LibraryFactory* m_libraryFactory = nullptr;
    int m_voiceLibraryPart = 0;
    int m_libraryDetail = 0;

    MainEditor_vst_kelta_keltb::InstrumentFacts m_facts;
    MainEditor_vst_kelta_keltb::PartSelection m_selection;

    // Owned: undo, redo, copy and paste and the compares over the window; the window's own
    // context-menu filter (a Qt child, so that it takes the colour hue).
    std::unique_ptr<MemAPILateSync> m_lateSync;
    std::unique_ptr<MainEditor_vst_kelta_keltb::MainWindowClipboard> m_clipboard;
    std::unique_ptr<MainEditor_vst_kelta_keltb::MainWindowCompare> m_compare;
    QPointer<CMixerOtherEventFilter> m_contextMenuFilter;

    // Last: goes first, clearing the note callbacks.
    std::unique_ptr<MainEditor_vst_kelta_keltb::MainWindowParts> m_parts;
};
