/*
 * Opens, tracks, closes and restores the add-ons' editor windows and keeps the menus that act on
 * them. Requests by class id, saved key or menu item end in editor_helper, which records new
 * windows in m_windows and m_subIds. Closing passes through eventFilter and a posted deletion, and
 * the destroyed signal then clears those records. Saved arrangements wait in m_saved until
 * UI_reopenSavedEditorWindows takes them on the GUI thread. Add-on code and event processing may
 * destroy the server on the way, so several methods watch themselves through a QPointer.
 */
#include "genericeditor/ui/CUserInterfaceServer.h"

#include "genericeditor/addons/TAddOnDescriptor.h"
#include "genericeditor/ui/ShellPictures.h"

#include "framework/appserver/CAppServer.h"
#include "framework/appserver/CForeignWindowWrapper.h"
#include "framework/memapi/IMemAPI.h"
#include "framework/memapi/MemAPIResults.h"
#include "framework/utilities/GuiThread.h"
#include "framework/utilities/HelpDocumentation.h"
#include "framework/utilities/LayerBase.h"
#include "framework/utilities/LayerHandler.h"
#include "framework/utilities/MenuStyle.h"
#include "framework/utilities/NativeView.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>

namespace GenericEditor_vst_kelta_keltb {

using MemAPI_vst_kelta_keltb::MemAPI_Failure;
using MemAPI_vst_kelta_keltb::MemAPI_Success;
using NS_Utilities_vst_kelta_keltb::mainThreadRunning;
using QtOptServer_vst_kelta_keltb::CAppServer;
using QtOptServer_vst_kelta_keltb::TMarshallEvent;

namespace {

// The same bit as Qt::ControlModifier. In editor_helper it selects the raw record instead of the
// one from GP_inforamtion, both for a menu click with Ctrl held and for the reopening of saved
// windows.
constexpr unsigned int ControlModifier = 0x04000000;
// Clearing these bits leaves the type Qt::Widget, so a window given a parent is embedded in it as
// a child instead of staying a top-level window.
constexpr Qt::WindowFlags WindowTypeBits = Qt::WindowType_Mask;

// A record of an add-on, given back to it when the holder goes.
class InformationHolder {
public:
    InformationHolder(IGenericEditorPluginInterface* addOn, TGP_Information* info)
        : m_addOn(addOn), m_info(info)
    {
    }
    ~InformationHolder() { reset(); }
    InformationHolder(const InformationHolder&) = delete;
    InformationHolder& operator=(const InformationHolder&) = delete;
    TGP_Information* operator->() const { return m_info; }
    explicit operator bool() const { return m_info != nullptr; }
    // Clearing the pointer makes a second reset, or the destructor after an early reset, do
    // nothing, so a record goes back to its add-on once.
    void reset()
    {
        if (m_info != nullptr)
            m_addOn->GP_releaseInformation(m_info);
        m_info = nullptr;
    }

private:
    IGenericEditorPluginInterface* m_addOn;
    TGP_Information* m_info;
};

TGP_Information* describe(IGenericEditorPluginInterface* addOn, int subId, bool raw)
{
    return raw ? addOn->GP_rawInformation(subId, nullptr) : addOn->GP_inforamtion(subId, nullptr);
}

// Gives null for a null object as well as for one that does not implement the interface, so
// callers need just one check.
IEditorExtensions* extensionsOf(QObject* object)
{
    return dynamic_cast<IEditorExtensions*>(object);
}

void reopenSavedEditorWindows_bridge(QObject* object)
{
    if (auto* server = qobject_cast<CUserInterfaceServer*>(object))
        server->UI_reopenSavedEditorWindows();
}

void deferredDelete_bridge(QObject* object)
{
    if (auto* server = qobject_cast<CUserInterfaceServer*>(object))
        server->UI_deferredDelete();
}

} // namespace

CUserInterfaceServer::CUserInterfaceServer(UiServerHost& host)
    : m_host(host), m_modalObserver(new NS_Utilities_vst_kelta_keltb::TModalDialogObserver(this))
{
}

CUserInterfaceServer::~CUserInterfaceServer()
{
    // Set first, because UI_assignContext below would otherwise go on to sweep the hidden windows;
    // here it just drops the menus and pointers.
    m_destroying = true;
    UI_deferredDelete();
    UI_assignContext(nullptr, nullptr);
    m_stateBuffer.reset();
    m_stepParent.reset();
    // Windows still open go now, each through its destroyed signal.
    for (QObject* window : m_windows.values())
        disconnect(window, nullptr, this, nullptr);
    // The windows are copied out and the map emptied before the deletes. With their signals
    // already cut, createdEditorsDestroyedHandler does not run for them during the loop.
    const QList<QObject*> windows = m_windows.values();
    m_windows.clear();
    qDeleteAll(windows);
    removeStartupPicture();
}

// Does nothing without a memory API. The calls are counted on to nest: sweepHiddenWindows takes a
// second lock for a window while it holds its own, so each true needs a matching false.
void CUserInterfaceServer::lockMemAPI(bool lock) const
{
    if (auto* api = memapi())
        api->MAPI_lock(lock);
}

// IClientServices ----------------------------------------------------------

int CUserInterfaceServer::CS_mainWidget(QWidget** widget)
{
    if (widget == nullptr)
        return MemAPI_Failure;
    *widget = m_mainWidget;
    return MemAPI_Success;
}

int CUserInterfaceServer::CS_modulePath(MemAPI_vst_kelta_keltb::IUnknown* addOn, QString& path)
{
    if (addOn == nullptr)
        return MemAPI_Failure;
    for (TAddOnDescriptor* descriptor : m_host.addOns())
        if (descriptor->addOn.get() == addOn) {
            path = descriptor->folder.path();
            return MemAPI_Success;
        }
    return MemAPI_Failure;
}

int CUserInterfaceServer::CS_iUnk(const QUuid& addOnId, MemAPI_vst_kelta_keltb::IUnknown** addOn)
{
    if (addOn == nullptr)
        return MemAPI_Failure;
    *addOn = nullptr;
    for (TAddOnDescriptor* descriptor : m_host.addOns())
        if (descriptor->classId == addOnId) {
            *addOn = descriptor->addOn.get();
            return MemAPI_Success;
        }
    return MemAPI_Failure;
}

// Success means that the question was valid, not that the editor is open: a closed editor gives
// Success with a null widget. A sub id of zero or less is refused.
int CUserInterfaceServer::CS_isEditorOpened(const QUuid& addOnId, int editor, QWidget** widget)
{
    if (widget == nullptr)
        return MemAPI_Failure;
    *widget = nullptr;
    if (editor <= 0)
        return MemAPI_Failure;
    *widget = qobject_cast<QWidget*>(m_windows.value(makeUniqueEdKey(addOnId, editor)));
    return MemAPI_Success;
}

int CUserInterfaceServer::CS_reparent(QWidget* window, QWidget* parent, const QPoint& point, bool show)
{
    if (window == nullptr)
        return MemAPI_Failure;
    // Qt hides a widget when its parent changes, so a window that was visible stays hidden unless
    // show is set.
    window->setParent(parent, window->windowFlags() & ~WindowTypeBits);
    window->setGeometry(QRect(point, window->size()));
    if (show)
        window->setVisible(true);
    // The sign records who holds the window: sub id 3 becomes -3 under a parent and 3 again
    // without one. eventFilter takes no lock for negative values, and currentArrangement strips
    // the sign. A window that was not recorded gets 0.
    const int magnitude = std::abs(m_subIds.value(window, 0));
    m_subIds[window] = parent != nullptr ? -magnitude : magnitude;
    return MemAPI_Success;
}

int CUserInterfaceServer::CS_openEditor(const QUuid& addOnId, int editor, QWidget** widget, const QRect* rect,
                                        bool interactive)
{
    if (widget == nullptr)
        return MemAPI_Failure;
    *widget = nullptr;
    // Nothing opens while the main widget is missing or invisible, and the caller then gets
    // Failure with a null widget.
    if (m_mainWidget && m_mainWidget->isVisible())
        createEditorByCLSID(0, interactive, addOnId, editor, widget, rect, false);
    return *widget != nullptr ? MemAPI_Success : MemAPI_Failure;
}

int CUserInterfaceServer::CS_closeEditor(QWidget* window)
{
    if (!mainThreadRunning())
        return MemAPI_Failure;
    if (window != nullptr) {
        doCloseWindow(window);
        return MemAPI_Success;
    }
    // A null window means all editors. Processing events may delete this server, so the sweep runs
    // only if it is still there; user input stays queued meanwhile.
    QPointer<CUserInterfaceServer> self(this);
    doCloseAllWindows();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (self)
        destroyHiddenWindows();
    return MemAPI_Success;
}

int CUserInterfaceServer::CS_reopenDefaultEditors(bool fromBuffer)
{
    if (fromBuffer)
        UI_loadUIState();
    else
        UI_triggerSavedUILoading(true);
    return MemAPI_Success;
}

int CUserInterfaceServer::CS_menuObject(const QString& title, QMenu** menu)
{
    if (menu == nullptr)
        return MemAPI_Failure;
    *menu = UI_menuObject(title);
    return *menu != nullptr ? MemAPI_Success : MemAPI_Failure;
}

int CUserInterfaceServer::CS_menuObjectFromID(int id, QMenu** menu)
{
    if (menu == nullptr)
        return MemAPI_Failure;
    *menu = nullptr;
    for (const auto& [title, record] : m_menus)
        if (record.id == id) {
            *menu = record.menu;
            break;
        }
    return *menu != nullptr ? MemAPI_Success : MemAPI_Failure;
}

int CUserInterfaceServer::CS_activeWindow(QWidget** window)
{
    if (window == nullptr)
        return MemAPI_Failure;
    *window = nullptr;
    if (m_mainWidget)
        m_mainWidget->setFocus(Qt::OtherFocusReason);
    // Walks from the most recently shown window back to the oldest. It skips deleted and invisible
    // windows, editors nested in another editor, and windows that m_windows does not hold, for
    // which key() returns an empty string.
    for (auto shown = m_shownOrder.crbegin(); shown != m_shownOrder.crend(); ++shown)
        if (*shown && (*shown)->isVisible() && !insideAnotherEditor(shown->data()) &&
            m_windows.key(shown->data()).size() > 0) {
            *window = *shown;
            return MemAPI_Success;
        }
    return MemAPI_Failure;
}

int CUserInterfaceServer::CS_updatePortInformation()
{
    return m_host.updatePortInformationForAll() ? MemAPI_Success : MemAPI_Failure;
}

int CUserInterfaceServer::CS_closeParent()
{
    if (!m_mainWidget)
        return MemAPI_Failure;
    m_mainWidget->window()->close();
    return MemAPI_Success;
}

int CUserInterfaceServer::CS_showHelp(const QString& name)
{
    // A window of our own that shows the document when no browser does
    // closes with the editor.
    QString bundleId = QStringLiteral("com.orvane.kelta_keltb");
    NS_Utilities_vst_kelta_keltb::ShowHelpDocumentation(bundleId, m_mainWidget, QStringLiteral("%1.html").arg(name),
                                                        &bundleId);
    return MemAPI_Success;
}

int CUserInterfaceServer::CS_saveViaStream(QDataStream& stream)
{
    return UI_saveLoadUIstate(false, stream);
}

int CUserInterfaceServer::CS_loadViaStream(QDataStream& stream)
{
    return UI_saveLoadUIstate(true, stream);
}

MemAPI_vst_kelta_keltb::IUnknown* CUserInterfaceServer::CS_compInitialize()
{
    return m_host.document();
}

void* CUserInterfaceServer::CS_queryInterface(const QUuid& id)
{
    // Add-ons are asked in list order and the first non-null answer wins, so the order matters
    // when two of them support the same id.
    for (TAddOnDescriptor* descriptor : m_host.addOns())
        if (void* found = descriptor->addOn->GP_queryInterface(id))
            return found;
    return nullptr;
}

// Menus --------------------------------------------------------------------

QMenu* CUserInterfaceServer::UI_menuObjectFromID(const QString& title, int id)
{
    MenuRecord& record = m_menus[title];
    // Null for a new title and also for a menu that was deleted elsewhere. Both get a fresh menu
    // with attached cleared, so that it is put on the bar again.
    if (!record.menu) {
        record.menu = new QMenu(title, m_mainWidget);
        record.attached = false;
        if (title == tr("&View"))
            connect(record.menu, &QMenu::aboutToShow, this, &CUserInterfaceServer::layerMenuAboutToShow);
    }
    record.id = id;
    return record.menu;
}

QMenu* CUserInterfaceServer::UI_menuObject(const QString& title)
{
    return UI_menuObjectFromID(title, -1);
}

bool CUserInterfaceServer::menuAttached(const QString& title) const
{
    auto found = m_menus.find(title);
    return found != m_menus.end() && found->second.attached;
}

void CUserInterfaceServer::setMenuAttached(const QString& title)
{
    m_menus[title].attached = true;
}

void CUserInterfaceServer::UI_setupDefaultMenus(QStyle* menuStyle)
{
    QMenu* windows = UI_menuObjectFromID(tr("&Windows"), WindowsMenuId);
    // Null when the menu is still empty, in which case Qt appends the separator. Inserting
    // backwards from it gives Close, Close All, separator, then whatever was there before.
    QAction* first = windows->actions().value(0);
    QAction* separator = windows->insertSeparator(first);
    m_closeAll = new QAction(tr("Close All"), windows);
    m_closeAll->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_W));
    m_closeAll->setData(CloseAllItemId);
    connect(m_closeAll, &QAction::triggered, this, &CUserInterfaceServer::closeAllFromMenu);
    windows->insertAction(separator, m_closeAll);
    m_close = new QAction(tr("Close"), windows);
    m_close->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    m_close->setData(CloseItemId);
    connect(m_close, &QAction::triggered, this, &CUserInterfaceServer::closeFromMenu);
    windows->insertAction(m_closeAll, m_close);
    // An add-on's path may already have put this menu on the bar, and the attached mark keeps it
    // from being added twice.
    if (m_menuBar && !menuAttached(windows->title())) {
        NS_Utilities_vst_kelta_keltb::setMenuStyle(menuStyle, windows);
        m_menuBar->addMenu(windows);
        setMenuAttached(windows->title());
    }
}

void CUserInterfaceServer::layerMenuAboutToShow()
{
    QMenu* view = nullptr;
    if (CS_menuObject(tr("&View"), &view) != MemAPI_Success || view == nullptr)
        return;
    // The View menu is refilled each time it opens, because its entries belong to the active
    // window. It stays empty when there is no such window or the window has no layers.
    view->clear();
    QWidget* window = nullptr;
    if (CS_activeWindow(&window) != MemAPI_Success)
        return;
    auto* layered = dynamic_cast<layerBase_vst_kelta_keltb*>(window);
    if (layered != nullptr && layered->layerHandler() != nullptr)
        layered->layerHandler()->populateLayerMenu(view, layered);
}

void CUserInterfaceServer::UI_assignContext(QMenuBar* menuBar, QWidget* main)
{
    m_menuBar = menuBar;
    m_mainWidget = main;
    // The menus belong to the old context, so they are deleted with their records. After a new bar
    // is assigned, the default and add-on menus have to be built again.
    for (auto& [title, record] : m_menus)
        delete record.menu.data();
    m_menus.clear();
    if (m_destroying || !mainThreadRunning())
        return;
    auto* api = memapi();
    // Hidden windows are swept when there is no memory API, or when it answers Success here; with
    // another answer they are left alone.
    if (api == nullptr || api->MAPI_closingDown(false) == MemAPI_Success)
        destroyHiddenWindows();
}

// Opening ------------------------------------------------------------------

void CUserInterfaceServer::showStartupPicture()
{
    // Needs a main widget, which editor_helper checks before calling. The label is reused until
    // removeStartupPicture clears the pointer.
    if (!m_startupPicture) {
        auto* picture = new QLabel(m_mainWidget);
        picture->setPixmap(startupPicture());
        picture->setGeometry(0, 0, 1014, 679);
        m_startupPicture = picture;
    }
    m_startupPicture->show();
    // repaint() draws at once, where update() would wait for the event loop, which does not run
    // while the editor is being created.
    m_startupPicture->repaint();
    if (auto* wrapper =
            qobject_cast<QtOptServer_vst_kelta_keltb::CForeignWindowWrapper*>(m_mainWidget->parentWidget()))
        NS_Utilities_vst_kelta_keltb::flushScreen(wrapper->hostView());
}

void CUserInterfaceServer::removeStartupPicture()
{
    if (m_startupPicture) {
        m_startupPicture->hide();
        m_startupPicture->deleteLater();
    }
    m_startupPicture = nullptr;
}

// Here rect holds the position of the parent frame but the size of the window inside it. A window
// without a parent is only resized.
void CUserInterfaceServer::placeWindow(QWidget* window, const QRect& rect)
{
    QWidget* parent = window->parentWidget();
    if (parent == nullptr) {
        window->resize(rect.size());
        return;
    }
    parent->move(rect.topLeft());
    const QWidget* outer = parent->parentWidget();
    // The size the frame would have once the window takes the new size. With a 310x230 frame
    // around a 300x200 window, a 1004x649 rect gives 1014x679; if that is also the outer widget's
    // size and the position is (0, 0), the window is maximized instead.
    const QSize fill = parent->size() - window->size() + rect.size();
    if (rect.topLeft() == QPoint(0, 0) && outer != nullptr && fill == outer->size())
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
    else
        window->resize(rect.size());
}

// Opens one editor, or with subId 0 those of sub ids 1 to GP_editorCount that carry DefaultEditor.
// When several open, out ends up holding the last one. Without an add-on or a memory API nothing
// happens and out stays null.
void CUserInterfaceServer::editor_helper(bool interactive, unsigned int subId, TAddOnDescriptor* addOn,
                                         QWidget** out, const QRect* rect, unsigned int modifiers,
                                         bool deferShow)
{
    if (out != nullptr)
        *out = nullptr;
    auto* api = memapi();
    if (addOn == nullptr || !addOn->addOn || api == nullptr)
        return;
    const bool raw = (modifiers & ControlModifier) != 0;
    const bool defaultPass = subId == 0;
    const int last = defaultPass ? addOn->addOn->GP_editorCount(nullptr) : int(subId);
    QPointer<CUserInterfaceServer> self(this);
    QPointer<QWidget> waitingToShow;
    for (int s = defaultPass ? 1 : int(subId); s <= last && self; ++s) {
        InformationHolder info(addOn->addOn.get(), describe(addOn->addOn.get(), s, raw));
        if (!info)
            continue;
        IGenericEditorPluginInterface* creator =
            info->creator != nullptr ? info->creator : addOn->addOn.get();
        if (defaultPass && (info->flags & EditorFlag::DefaultEditor) == 0)
            continue;
        if (m_windows.isEmpty() && interactive && m_mainWidget)
            showStartupPicture();
        const uint16_t flags = info->flags;
        const bool locking = (flags & EditorFlag::NoLock) == 0;
        const bool command = (flags & EditorFlag::Command) != 0;
        // Held over the closing of exclusive rivals, the creation and the placement. It is
        // released on one of two paths below, the one for commands or the one for ordinary
        // windows, and NoLock skips both ends.
        if (locking)
            api->MAPI_lock(true);
        const int editorSubId = info->editorSubId >= 1 ? info->editorSubId : (s & subIdMask);
        const QString key = makeUniqueEdKey(info->classId, editorSubId);
        const int selection = info->selectionSubId != 0 ? info->selectionSubId : (s & subIdMask);
        // An exclusive editor first closes the creator's other open editors. A directly requested
        // sub id is passed over, so its own window stays.
        if (flags & EditorFlag::Exclusive) {
            const int count = creator->GP_editorCount(nullptr);
            for (int i = 1; i <= count; ++i) {
                if (!defaultPass && i == int(subId))
                    continue;
                InformationHolder other(creator, describe(creator, i, raw));
                QWidget* open = nullptr;
                if (other && CS_isEditorOpened(other->classId, i, &open) == MemAPI_Success && open != nullptr)
                    CS_closeEditor(open);
            }
        }
        // The record goes back before the add-on creates anything. What is needed later, such as
        // the flags, key, creator and sub ids, has been copied out by now.
        info.reset();
        QWidget* existing = qobject_cast<QWidget*>(m_windows.value(key));
        if (!command && locking)
            CAppServer::PrepareForBusyAction();
        QWidget* window = existing;
        bool created = false;
        // SingleWindow reuses the window already registered under the key. Without it another
        // window is made on each call, but m_windows keeps the first one for that key, while
        // m_subIds records them all.
        if (((flags & EditorFlag::SingleWindow) == 0 || existing == nullptr) && m_mainWidget) {
            if (QWidget* made = creator->GP_create(editorSubId, nullptr)) {
                created = true;
                if (!command && (flags & EditorFlag::ToolWindow))
                    made->setWindowFlags(made->windowFlags() | Qt::Tool | Qt::WindowStaysOnTopHint);
                if (existing == nullptr) {
                    if (flags & EditorFlag::KeepOnClose) {
                        made->setAttribute(Qt::WA_DeleteOnClose, false);
                        made->setAttribute(Qt::WA_QuitOnClose, false);
                    }
                    m_windows.insert(key, made);
                }
                m_subIds[made] = editorSubId;
                connect(made, &QObject::destroyed, this,
                        &CUserInterfaceServer::createdEditorsDestroyedHandler);
                made->installEventFilter(this);
                window = made;
            }
        }
        if (window != nullptr)
            if (IEditorExtensions* extensions = creator->GP_extension(window, nullptr))
                extensions->EX_postInitialize(api);
        // A command's widget is just a carrier: it runs through EX_execute after the lock is
        // released and is then deleted. It survives only if the caller asked for the widget and
        // the record has KeepCommandWidget.
        if (command && (out == nullptr || (flags & EditorFlag::KeepCommandWidget) == 0)) {
            if (locking)
                api->MAPI_lock(false);
            if (created && window != nullptr) {
                if (IEditorExtensions* extensions = creator->GP_extension(window, nullptr))
                    extensions->EX_execute();
                m_windows.remove(key);
                window->deleteLater();
            }
            removeStartupPicture();
            break;
        }
        if (!command && window != nullptr && window->parentWidget() == nullptr && m_mainWidget) {
            // Equal minimum and maximum sizes mean a fixed size, so a maximize button would have
            // no use.
            if (window->minimumSize() == window->maximumSize())
                window->setWindowFlags(window->windowFlags() & ~Qt::WindowMaximizeButtonHint);
        }
        if (!command && window != nullptr && rect != nullptr)
            placeWindow(window, *rect);
        if (locking)
            api->MAPI_lock(false);
        if (window != nullptr) {
            if (out != nullptr)
                *out = window;
            creator->GP_selectSubId(window, selection);
        }
        if (interactive && window != nullptr && m_mainWidget) {
            window->setParent(m_mainWidget, window->windowFlags() & ~WindowTypeBits);
            QApplication::setActiveWindow(window);
            // Filled by eventFilter when a window with this key was closed, so a reopened editor
            // gets its former size back. A null rectangle means that none was recorded.
            const QRect last = m_lastGeometry.value(key);
            if (window->isHidden() && !last.isNull()) {
                window->resize(last.size());
                if (QWidget* parent = window->parentWidget(); parent != nullptr && parent != m_mainWidget)
                    parent->move(last.topLeft());
            }
            // In deferred mode a window is shown when the next one arrives, and the last stays
            // hidden. The caller shows that one itself, after loading its private state.
            if (deferShow) {
                if (waitingToShow) {
                    removeStartupPicture();
                    waitingToShow->show();
                }
                waitingToShow = window;
            } else {
                removeStartupPicture();
                window->show();
            }
            // Removing before appending keeps one entry per window and moves it to the end, where
            // CS_activeWindow starts looking.
            m_shownOrder.removeAll(window);
            m_shownOrder.append(window);
        }
        if (!deferShow)
            removeStartupPicture();
    }
}

// A null class id stands for all add-ons and forces sub id 0, so their default editors open.
// Otherwise just the add-ons with that class id are used.
void CUserInterfaceServer::createEditorByCLSID(unsigned int modifiers, bool interactive, const QUuid& classId,
                                               int subId, QWidget** out, const QRect* rect, bool deferShow)
{
    QPointer<CUserInterfaceServer> self(this);
    for (TAddOnDescriptor* descriptor : m_host.addOns()) {
        if (!classId.isNull() && descriptor->classId != classId)
            continue;
        editor_helper(interactive, classId.isNull() ? 0 : unsigned(subId), descriptor, out, rect, modifiers,
                      deferShow);
        if (!self)
            return;
    }
}

QObject* CUserInterfaceServer::open_any_editor(const QString& key, const QRect* rect, unsigned int modifiers,
                                               bool deferShow)
{
    // A key holds the sub id first and the class id second, as in "3;{class id}". A key with fewer
    // than two non-empty parts opens nothing.
    const QStringList parts = key.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (parts.size() < 2)
        return nullptr;
    QWidget* window = nullptr;
    createEditorByCLSID(modifiers, true, QUuid(parts[1]), parts[0].toInt(), &window, rect, deferShow);
    QPointer<QWidget> guarded(window);
    // The caller must hold the lock. Letting go for a moment gives waiting threads a turn; the
    // window may vanish meanwhile, so the result is read back through the QPointer.
    lockMemAPI(false);
    lockMemAPI(true);
    return guarded.data();
}

QWidget* CUserInterfaceServer::stepParent(bool create)
{
    if (!m_stepParent && create)
        m_stepParent = std::make_unique<QWidget>();
    return m_stepParent.get();
}

// Closing ------------------------------------------------------------------

void CUserInterfaceServer::doCloseWindow(QWidget* window)
{
    if (!mainThreadRunning())
        return;
    lockMemAPI(true);
    // If the open popups cannot be cancelled, the window stays open. Events are processed after
    // the unlock, so that handlers do not run under this lock.
    if (window != nullptr && NS_Utilities_vst_kelta_keltb::cancelPopupWidgets()) {
        CAppServer::PrepareForBusyAction();
        window->close();
    }
    lockMemAPI(false);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void CUserInterfaceServer::doCloseWindow()
{
    QWidget* window = nullptr;
    if (CS_activeWindow(&window) == MemAPI_Success)
        doCloseWindow(window);
}

QWidget* CUserInterfaceServer::ownWindowOfEditor() const
{
    if (!m_mainWidget)
        return nullptr;
    QWidget* window = m_mainWidget->window();
    // A native parent means that the window sits inside a host's window, which is not ours to
    // close, so the answer is null. Without a native window yet, the editor counts as having its
    // own.
    const QWindow* native = window->windowHandle();
    return native != nullptr && native->parent() != nullptr ? nullptr : window;
}

// True when no registered window other than closing is visible, leaving aside editors nested in
// others. With a null argument it is true only if none is visible at all.
bool CUserInterfaceServer::onlyEditorShown(const QWidget* closing) const
{
    for (QObject* open : m_windows) {
        const auto* window = qobject_cast<const QWidget*>(open);
        if (window != nullptr && window != closing && window->isVisible() && !insideAnotherEditor(window))
            return false;
    }
    return true;
}

void CUserInterfaceServer::closeFromMenu()
{
    QWidget* window = nullptr;
    if (CS_activeWindow(&window) != MemAPI_Success)
        return;
    // In a window of its own the editor closes completely with its last shown window. Inside a
    // host just the add-on's window closes.
    if (QWidget* own = ownWindowOfEditor(); own != nullptr && onlyEditorShown(window))
        own->close();
    else
        doCloseWindow(window);
}

void CUserInterfaceServer::closeAllFromMenu()
{
    // With a window of its own and at least one editor visible, the whole window closes. Otherwise
    // the editor windows are closed one by one.
    if (QWidget* own = ownWindowOfEditor(); own != nullptr && !onlyEditorShown(nullptr))
        own->close();
    else
        doCloseAllWindows();
}

void CUserInterfaceServer::doCloseAllWindows()
{
    if (!mainThreadRunning())
        return;
    lockMemAPI(true);
    if (m_mainWidget && NS_Utilities_vst_kelta_keltb::cancelPopupWidgets()) {
        for (QObject* child : m_mainWidget->children())
            if (auto* widget = qobject_cast<QWidget*>(child);
                widget != nullptr && extensionsOf(widget) != nullptr)
                widget->close();
    }
    lockMemAPI(false);
}

// Sees events before the window does, and returning false lets the window handle them as usual. A
// close stores the size for the next opening and queues the deletion, which is posted so that the
// window is not deleted inside its own close event.
bool CUserInterfaceServer::eventFilter(QObject* watched, QEvent* event)
{
    const QString key = m_windows.key(watched);
    if (event->type() == QEvent::Close && !key.isEmpty()) {
        auto* window = static_cast<QWidget*>(watched);
        const QWidget* parent = window->parentWidget();
        m_lastGeometry[key] =
            QRect(parent != nullptr && parent != m_mainWidget ? parent->pos() : QPoint(0, 0), window->size());
        m_deferredDeletion.append(watched);
        // The lock taken here lasts until createdEditorsDestroyedHandler runs. The pending list
        // prevents a second lock for the same window, and windows with a negative sub id, held by
        // another parent, take none.
        CAppServer::post(new TMarshallEvent(this, &deferredDelete_bridge));
    } else if (event->type() == QEvent::DeferredDelete && m_subIds.value(watched, 0) >= 0 &&
               memapi() != nullptr && !m_pendingDestruction.contains(watched)) {
        lockMemAPI(true);
        m_pendingDestruction.append(watched);
    }
    return false;
}

void CUserInterfaceServer::UI_deferredDelete()
{
    // The list is emptied before the deletes, so windows queued by a destructor go into a fresh
    // list. One that is already gone reads as null, and deleting null does nothing.
    const QList<QPointer<QObject>> windows = std::exchange(m_deferredDeletion, {});
    for (const QPointer<QObject>& window : windows)
        delete window.data();
}

void CUserInterfaceServer::createdEditorsDestroyedHandler(QObject* window)
{
    auto* api = memapi();
    if (api != nullptr)
        api->MAPI_suspendNotifications(true);
    // The signal comes from the QObject destructor, when the widget part is already gone, so the
    // pointer is compared and never used as a widget.
    for (auto found = m_windows.begin(); found != m_windows.end();)
        found = found.value() == window ? m_windows.erase(found) : std::next(found);
    m_subIds.remove(window);
    // Unlocks only for windows entered in the pending list, which pairs it with the lock taken in
    // eventFilter or sweepHiddenWindows. A window deleted by UI_deferredDelete without such an
    // entry leaves the lock alone.
    if (m_pendingDestruction.removeAll(window) > 0)
        lockMemAPI(false);
    if (api != nullptr)
        api->MAPI_suspendNotifications(false);
}

void CUserInterfaceServer::destroyHiddenWindows()
{
    sweepHiddenWindows();
}

void CUserInterfaceServer::sweepHiddenWindows()
{
    if (!mainThreadRunning())
        return;
    QPointer<CUserInterfaceServer> self(this);
    lockMemAPI(true);
    // One delete per scan: it changes m_windows through the destroyed signal and may take other
    // windows along, so the copied list could hold dead pointers. The scan starts afresh until no
    // hidden window is left.
    for (bool again = true; again && self;) {
        again = false;
        for (QObject* object : m_windows.values()) {
            auto* widget = qobject_cast<QWidget*>(object);
            // isHidden() is false for a window that is invisible merely because an ancestor is
            // hidden, so such windows survive the sweep.
            if (widget == nullptr || !widget->isHidden())
                continue;
            if (!m_pendingDestruction.contains(widget)) {
                lockMemAPI(true);
                m_pendingDestruction.append(widget);
            }
            delete widget;
            again = true;
            break;
        }
    }
    if (self)
        lockMemAPI(false);
}

// Window state -------------------------------------------------------------

std::vector<WindowStateRecord> CUserInterfaceServer::currentArrangement()
{
    std::vector<WindowStateRecord> records;
    if (!m_mainWidget)
        return records;
    for (QObject* child : m_mainWidget->children()) {
        auto* window = qobject_cast<QWidget*>(child);
        IEditorExtensions* extensions = extensionsOf(window);
        if (window == nullptr || extensions == nullptr || window->isHidden())
            continue;
        IGenericEditorPluginInterface* addOn = nullptr;
        if (extensions->EX_module(&addOn) != MemAPI_Success || addOn == nullptr)
            continue;
        const int recorded = m_subIds.value(window, 0);
        const int editor = std::abs(recorded);
        InformationHolder info(addOn, addOn->GP_inforamtion(editor, nullptr));
        if (!info || (info->flags & EditorFlag::Command) || recorded == 0)
            continue;
        InformationHolder raw(addOn, addOn->GP_rawInformation(editor, nullptr));
        if (!raw)
            continue;
        WindowStateRecord record;
        record.key = makeUniqueEdKey(raw->classId, editor);
        const QWidget* parent = window->parentWidget();
        record.geometry =
            QRect(parent != nullptr && parent != m_mainWidget ? parent->pos() : QPoint(0, 0), window->size());
        extensions->ppd_save(&record.privateState);
        record.windowState = int(parent != nullptr ? parent->windowState() : window->windowState());
        records.push_back(std::move(record));
    }
    return records;
}

// While windows are being reopened the set on screen is incomplete, so a save writes an
// arrangement without records, and a load returns Success without reading the stream.
int CUserInterfaceServer::UI_saveLoadUIstate(bool load, QDataStream& stream)
{
    if (!load) {
        std::vector<WindowStateRecord> records;
        if (!m_reopening) {
            lockMemAPI(true);
            records = currentArrangement();
            lockMemAPI(false);
        }
        writeWindowState(stream, records);
        return MemAPI_Success;
    }
    if (m_reopening)
        return MemAPI_Success;
    std::vector<WindowStateRecord> records = readWindowState(stream);
    m_host.selectStoredPorts();
    lockMemAPI(true);
    // Replaces whatever was still queued. Loading then forces a reopening, even if the stream held
    // no records.
    m_saved.assign(records.begin(), records.end());
    lockMemAPI(false);
    UI_triggerSavedUILoading(true);
    return MemAPI_Success;
}

int CUserInterfaceServer::UI_saveUIState()
{
    // The old buffer goes first, so an early return leaves none behind that could later be taken
    // for the current state.
    m_stateBuffer.reset();
    if (m_reopening || QCoreApplication::instance() == nullptr || memapi() == nullptr)
        return MemAPI_Success;
    lockMemAPI(true);
    if (m_mainWidget) {
        m_stateBuffer = std::make_unique<QByteArray>();
        QDataStream stream(m_stateBuffer.get(), QIODevice::WriteOnly);
        UI_saveLoadUIstate(false, stream);
    }
    lockMemAPI(false);
    return MemAPI_Success;
}

int CUserInterfaceServer::UI_loadUIState()
{
    if (mainThreadRunning()) {
        if (m_stateBuffer && !m_stateBuffer->isEmpty()) {
            // A separate copy, because the load reopens windows at once on this thread, and add-on
            // code run by that may replace m_stateBuffer while the stream is still reading.
            const QByteArray state = *m_stateBuffer;
            QDataStream stream(state);
            UI_saveLoadUIstate(true, stream);
        }
        // After a load the queue is normally empty and this just clears the busy state. Without a
        // buffer it opens the default editors on the first show.
        UI_triggerSavedUILoading(false);
    }
    m_stateBuffer.reset();
    return MemAPI_Success;
}

// Windows without the extension interface count as built, and so does having no windows at all.
bool CUserInterfaceServer::UI_windowsBuilt() const
{
    for (QObject* window : m_windows)
        if (IEditorExtensions* extensions = extensionsOf(window);
            extensions != nullptr && !extensions->EX_built())
            return false;
    return true;
}

void CUserInterfaceServer::clearGUIStatus()
{
    if (!m_stateBuffer || m_stateBuffer->isEmpty())
        return;
    m_stateBuffer->clear();
    QDataStream stream(m_stateBuffer.get(), QIODevice::WriteOnly);
    // Stores an arrangement without records in place of the old one. Loading no records leaves
    // m_saved empty, and the forced reopening then opens the default editors.
    writeWindowState(stream, {});
}

bool CUserInterfaceServer::UI_triggerSavedUILoading(bool force)
{
    const std::size_t waiting = m_saved.size();
    if (waiting == 0 && !m_host.firstShow() && !force) {
        m_host.setBusy(false);
        return false;
    }
    // Merges requests from other threads: of three in a row, fetch_add returns 0, 1 and 2, and
    // just the first posts an event. The count goes back to 0 when the reopening ends. On the GUI
    // thread the work runs directly whatever the count.
    if (m_reopenRequests.fetch_add(1) != 0 && !mainThreadRunning())
        return waiting > 0;
    if (mainThreadRunning())
        UI_reopenSavedEditorWindows();
    else
        CAppServer::post(new TMarshallEvent(this, &reopenSavedEditorWindows_bridge));
    return waiting > 0;
}

bool CUserInterfaceServer::UI_reopenSavedEditorWindows()
{
    m_host.setBusy(true);
    if (!mainThreadRunning()) {
        m_host.setBusy(false);
        return false;
    }
    m_reopening = true;
    QPointer<CUserInterfaceServer> self(this);
    bool tookRecord = false;
    if (m_mainWidget) {
        CAppServer::PrepareForBusyAction();
        m_host.clearFirstShow();
        // Taken before the loop empties the queue, since it decides afterwards whether the default
        // editors open instead.
        const bool recordsWaited = !m_saved.empty();
        lockMemAPI(true);
        while (self && !m_saved.empty()) {
            WindowStateRecord record = std::move(m_saved.front());
            m_saved.pop_front();
            tookRecord = true;
            // QRect's bottom is top + height - 1, so equal values mean a height of 1. With top 40
            // the bottom moves from 40 to 139, a height of 100.
            if (record.geometry.top() == record.geometry.bottom())
                record.geometry.setBottom(record.geometry.top() + 99);
            // Released and retaken between windows, so that waiting threads get a turn during a
            // long reopening.
            lockMemAPI(false);
            lockMemAPI(true);
            QObject* opened = open_any_editor(record.key, &record.geometry, ControlModifier, true);
            // The server is gone, so no member may be touched from here on, not even to unlock.
            if (!self)
                return tookRecord;
            if (auto* window = qobject_cast<QWidget*>(opened)) {
                // The window is still hidden because its showing was deferred, so its private
                // state is in place before it first appears.
                if (IEditorExtensions* extensions = extensionsOf(window))
                    extensions->ppd_load(&record.privateState);
                lockMemAPI(false);
                lockMemAPI(true);
                removeStartupPicture();
                window->show();
            }
        }
        // Sub id 0 with a null class id opens the default editors of all add-ons, which happens
        // when no saved record was waiting.
        if (self && !recordsWaited)
            open_any_editor(QStringLiteral("0;%1").arg(QUuid().toString(QUuid::WithBraces)), nullptr, 0,
                            false);
        if (self)
            destroyHiddenWindows();
        if (self)
            lockMemAPI(false);
    }
    if (!self)
        return tookRecord;
    // Cleared before the add-ons are notified, so saves and loads work again from that point, and
    // a request from another thread can post a new event.
    m_reopening = false;
    m_reopenRequests = 0;
    m_host.notifyAddOns(2);
    m_host.setBusy(false);
    return tookRecord;
}

} // namespace GenericEditor_vst_kelta_keltb
