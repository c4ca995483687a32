#pragma once

#include "genericeditor/ui/UiServerHost.h"
#include "genericeditor/windowstate/WindowStateRecords.h"

#include "framework/memapi/IClientServices.h"
#include "framework/utilities/ModalDialogObserver.h"

#include "genericeditor_export.h"

#include <QAction>
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <atomic>
#include <deque>
#include <map>
#include <memory>

class QStyle;

namespace GenericEditor_vst_kelta_keltb {

struct TAddOnDescriptor;
struct TGP_Information;

// The window manager of one document: opens editors for the add-ons
// (creating, reusing or executing them as their records ask), keeps the
// open windows by key ("<sub id>;<class id>"), closes them and deletes them
// later, owns the shell's menus (the add-ons' and "&Windows"), and offers
// this to the add-ons as IClientServices. It also writes and reopens the
// arrangement of the open windows.
//
// GUI thread only, except UI_triggerSavedUILoading, which posts the
// reopening there. The memory-API lock (MAPI_lock) is held while an editor
// is created (unless its record says NoLock), while windows close, and one
// level per window from its deletion request until its destroyed signal;
// notifications are suspended while a destroyed window's children go.
class GENERICEDITOR_EXPORT CUserInterfaceServer : public QObject,
                                                  public MemAPI_vst_kelta_keltb::IClientServices {
    Q_OBJECT
public:
    // Ids of the two items of "&Windows" and the menu's own.
    static constexpr int WindowsMenuId = 80;
    static constexpr int CloseAllItemId = 81;
    static constexpr int CloseItemId = 82;

    explicit CUserInterfaceServer(UiServerHost& host);
    ~CUserInterfaceServer() override;

    // IClientServices
    int CS_mainWidget(QWidget** widget) override;
    int CS_modulePath(MemAPI_vst_kelta_keltb::IUnknown* addOn, QString& path) override;
    int CS_iUnk(const QUuid& addOnId, MemAPI_vst_kelta_keltb::IUnknown** addOn) override;
    int CS_isEditorOpened(const QUuid& addOnId, int editor, QWidget** widget) override;
    int CS_reparent(QWidget* window, QWidget* parent, const QPoint& point, bool show) override;
    int CS_openEditor(const QUuid& addOnId, int editor, QWidget** widget, const QRect* rect,
                      bool interactive) override;
    int CS_closeEditor(QWidget* window) override;
    int CS_reopenDefaultEditors(bool fromBuffer) override;
    int CS_menuObject(const QString& title, QMenu** menu) override;
    int CS_menuObjectFromID(int id, QMenu** menu) override;
    // Gives the main widget focus and reports the editor window that was
    // shown last and is still shown (the one the user worked in); an editor
    // shown inside another editor (CS_reparent) is part of that one, never
    // a window of its own.
    int CS_activeWindow(QWidget** window) override;
    int CS_updatePortInformation() override;
    int CS_closeParent() override;
    int CS_showHelp(const QString& name) override;
    int CS_saveViaStream(QDataStream& stream) override;
    int CS_loadViaStream(QDataStream& stream) override;
    MemAPI_vst_kelta_keltb::IUnknown* CS_compInitialize() override;
    void* CS_queryInterface(const QUuid& id) override;

    // Window state: written or read (load) from the stream; the arrangement
    // kept in a buffer while the user interface is removed; reopening.
    int UI_saveLoadUIstate(bool load, QDataStream& stream);
    int UI_saveUIState();
    int UI_loadUIState();
    // Whether every editor window made has built all it shows (EX_built).
    bool UI_windowsBuilt() const;
    bool UI_triggerSavedUILoading(bool force);
    // Forgets the buffered arrangement: the next show opens the default editors.
    void clearGUIStatus();

    // The page's menu bar and main widget (null, null when it goes).
    void UI_assignContext(QMenuBar* menuBar, QWidget* main);
    // "&Windows" with Close (Ctrl+W) and Close All (Ctrl+Alt+W) above a separator.
    // Hung in the bar here (no add-on item put it there), it takes menuStyle
    // and the menus' font as the add-ons' menus do; neither when null.
    void UI_setupDefaultMenus(QStyle* menuStyle);
    // The menu of the title, made when new, its id set to -1 (or to id).
    QMenu* UI_menuObject(const QString& title);
    QMenu* UI_menuObjectFromID(const QString& title, int id);
    QMenuBar* menuBar() const { return m_menuBar; }
    // Whether the menu of the title hangs in the bar or in another menu; marks it so.
    bool menuAttached(const QString& title) const;
    void setMenuAttached(const QString& title);

    // Opens the editors of one add-on: sub id 0 opens its default editors.
    // modifiers: only Control (0x04000000) counts, describing the editor by
    // GP_rawInformation. *out (when given) is the window handed out.
    void editor_helper(bool interactive, unsigned int subId, TAddOnDescriptor* addOn, QWidget** out,
                       const QRect* rect, unsigned int modifiers, bool deferShow);
    // editor_helper for every add-on of that class id (every add-on for the null id).
    void createEditorByCLSID(unsigned int modifiers, bool interactive, const QUuid& classId, int subId,
                             QWidget** out, const QRect* rect, bool deferShow);
    // The editor of one window key; the window that came out or null.
    QObject* open_any_editor(const QString& key, const QRect* rect, unsigned int modifiers, bool deferShow);

    // A window's parent becomes parent, or the step parent made on demand.
    QWidget* stepParent(bool create);
    void doCloseWindow(QWidget* window);
    // Deletes the closed windows that still exist.
    void UI_deferredDelete();
    // The open windows by key.
    QMap<QString, QObject*> openWindows() const { return m_windows; }

public slots:
    void doCloseWindow();
    void doCloseAllWindows();
    // The Windows menu's Close and Close All. What would leave no editor
    // window closes the window of this program that holds the editor (the
    // standalone host's, which asks to save first) rather than leave it
    // empty; inside a window another program owns, the editor windows
    // close alone.
    void closeFromMenu();
    void closeAllFromMenu();
    bool UI_reopenSavedEditorWindows();
    void destroyHiddenWindows();
    // Fills "&View" with the layer menu of the editor window the user works
    // in when that window has layers; empties it otherwise. "&View" runs it
    // whenever it opens.
    void layerMenuAboutToShow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void createdEditorsDestroyedHandler(QObject* window);

private:
    // The window of this program that holds the main widget; null without a
    // main widget or when that window is embedded in another program's.
    QWidget* ownWindowOfEditor() const;
    // Whether no editor window but `closing` (none: every one) is shown;
    // editors inside another editor do not count.
    bool onlyEditorShown(const QWidget* closing) const;
    // Whether the editor shows inside another editor (CS_reparent).
    bool insideAnotherEditor(const QObject* window) const { return m_subIds.value(const_cast<QObject*>(window), 0) < 0; }

    struct MenuRecord {
        QPointer<QMenu> menu;
        int id = -1;
        bool attached = false;
    };

    MemAPI_vst_kelta_keltb::IMemAPI* memapi() const { return m_host.memoryApi(); }
    void lockMemAPI(bool lock) const;
    void showStartupPicture();
    void removeStartupPicture();
    void placeWindow(QWidget* window, const QRect& rect);
    std::vector<WindowStateRecord> currentArrangement();
    void sweepHiddenWindows();

    UiServerHost& m_host;
    QPointer<QWidget> m_mainWidget;
    QPointer<QMenuBar> m_menuBar;
    std::unique_ptr<QWidget> m_stepParent;
    // Records read from a window-state stream, waiting to be reopened.
    std::deque<WindowStateRecord> m_saved;
    // The arrangement kept while the user interface is removed.
    std::unique_ptr<QByteArray> m_stateBuffer;
    QMap<QString, QObject*> m_windows;
    QMap<QString, QRect> m_lastGeometry;
    // Window -> its editor sub id, negative when re-parented elsewhere.
    QMap<QObject*, int> m_subIds;
    std::map<QString, MenuRecord> m_menus;
    bool m_reopening = false;
    NS_Utilities_vst_kelta_keltb::TModalDialogObserver* m_modalObserver;
    std::atomic<int> m_reopenRequests{0};
    QPointer<QAction> m_closeAll;
    QPointer<QAction> m_close;
    QPointer<QWidget> m_startupPicture;
    // Windows being destroyed, each holding one level of the memory-API lock.
    QList<QObject*> m_pendingDestruction;
    QList<QPointer<QObject>> m_deferredDeletion;
    // Shown windows, the latest last.
    QList<QPointer<QWidget>> m_shownOrder;
    bool m_destroying = false;

public:
    NS_Utilities_vst_kelta_keltb::TModalDialogObserver& modalDialogObserver() { return *m_modalObserver; }
};

} // namespace GenericEditor_vst_kelta_keltb
