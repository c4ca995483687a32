/*
 * Puts a document's editor into a window of the host and takes it out again. A document has to be
 * set first; Activate then builds the hidden wrapper, Show makes it visible by way of posted
 * events, and removeUI tears it down and forgets the document. Activate, Move and removeUI post
 * themselves and run again later when they cannot work at once. The document's busy mark is set
 * around building, resizing and teardown, so that calls arriving in the middle are put off.
 */
#include "genericeditor/page/CompIPropertyPage.h"

#include "genericeditor/components/ShellIds.h"
#include "genericeditor/components/ShellResults.h"
#include "genericeditor/document/CompIMPInitialise.h"
#include "genericeditor/marshal/MarshalledCall.h"
#include "genericeditor/ui/CUserInterfaceServer.h"

#include "framework/appserver/CAppServer.h"
#include "framework/appserver/CForeignWindowWrapper.h"
#include "framework/appserver/X11HostWindow.h"
#include "framework/memapi/IMemAPI.h"
#include "framework/utilities/GuiThread.h"
#include "framework/utilities/WideString.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMenuBar>

namespace GenericEditor_vst_kelta_keltb {

using MemAPI_vst_kelta_keltb::MemAPI_BadArgument;
using MemAPI_vst_kelta_keltb::MemAPI_Failure;
using MemAPI_vst_kelta_keltb::MemAPI_NotImplemented;
using MemAPI_vst_kelta_keltb::MemAPI_Success;
using NS_Utilities_vst_kelta_keltb::mainThreadRunning;
using QtOptServer_vst_kelta_keltb::CForeignWindowWrapper;

namespace {

// The event a shown wrapper is sent once (Qt's "polish request").
constexpr QEvent::Type ShownEvent = QEvent::Type(79);

// The page as the target of its posted first show.
class CompIPropertyPageObjectWrapper final : public QObject {
public:
    explicit CompIPropertyPageObjectWrapper(CompIPropertyPage& page) : page(page) {}
    // A plain reference is enough: the page owns this object and drops it in destroy().
    CompIPropertyPage& page;
};

void Show_bridge(QObject* object)
{
    // Any other object, or null, makes the cast fail and the event does nothing.
    if (auto* wrapper = dynamic_cast<CompIPropertyPageObjectWrapper*>(object))
        wrapper->page.Show(5);
}

void showWrapperWhenBuilt_bridge(QObject* object)
{
    if (auto* wrapper = dynamic_cast<CompIPropertyPageObjectWrapper*>(object))
        wrapper->page.showWrapperWhenBuilt();
}

} // namespace

CompIPropertyPage::CompIPropertyPage()
    : Component<IPropertyPage>(ShellId::PropertyPage),
      m_pageWrapperObject(std::make_unique<CompIPropertyPageObjectWrapper>(*this))
{
}

CompIPropertyPage::~CompIPropertyPage() = default;

void CompIPropertyPage::destroy()
{
    // The event target goes first, then the UI. removeUI may post itself with this page as the
    // target, so the page is deleted here only if no reference is counted afterwards.
    m_pageWrapperObject.reset();
    removeUI();
    if (count() == 0)
        delete this;
}

bool CompIPropertyPage::mustPost() const
{
    return !mainThreadRunning() || (m_document != nullptr && m_document->busy());
}

int CompIPropertyPage::SetPageSite(void*)
{
    return MemAPI_Success;
}

int CompIPropertyPage::SetObjects(unsigned int count, MemAPI_vst_kelta_keltb::IUnknown** objects)
{
    // A count other than 1, a null object or one without the document interface leaves the earlier
    // document in place and still answers success.
    if (objects != nullptr && count == 1) {
        void* document = nullptr;
        if (objects[0] != nullptr &&
            objects[0]->QueryInterface(ShellId::Document, &document) == MemAPI_Success) {
            // The cast goes through IMPInitialise because that is the interface the void pointer
            // stands for; a direct cast to the class could give a wrong address.
            m_document = static_cast<CompIMPInitialise*>(static_cast<IMPInitialise*>(document));
            // The reference from QueryInterface is given back at once, so m_document is only
            // borrowed and has to stay alive until removeUI clears it.
            m_document->Release();
        }
    }
    return MemAPI_Success;
}

int CompIPropertyPage::VST_SetObjects(CompIMPInitialise* document)
{
    m_document = document;
    return MemAPI_Success;
}

int CompIPropertyPage::VST_SetEditorPosition(int, int)
{
    return MemAPI_Failure;
}

CUserInterfaceServer* CompIPropertyPage::ui() const
{
    return m_document != nullptr ? m_document->ui() : nullptr;
}

int CompIPropertyPage::Activate(void** parentView, const tagRECT* rect, bool)
{
    if (m_document == nullptr)
        return MemAPI_Failure;
    if (mustPost()) {
        // The rectangle is copied because the caller's may be gone when the posted call runs. The
        // host gets success now and does not see the later result.
        const std::optional<tagRECT> copy = rect != nullptr ? std::optional(*rect) : std::nullopt;
        postCall(this,
                 [this, parentView, copy] { return Activate(parentView, copy ? &*copy : nullptr, false); });
        return MemAPI_Success;
    }
    m_document->setBusy(true);
    // An existing wrapper is kept, so a second Activate builds nothing; without a rectangle
    // nothing is built either, yet the answer is success.
    if (!m_wrapper && rect != nullptr) {
        // The pointer is not followed: its value is the X11 window id.
        const long view = long(reinterpret_cast<intptr_t>(parentView));
        const auto hostWindow =
            view != 0 ? QtOptServer_vst_kelta_keltb::X11HostWindow::find(static_cast<unsigned long>(view))
                      : std::nullopt;
        if (!hostWindow) {
            m_document->setBusy(false);
            return MemAPI_Failure;
        }
        const QPoint position(rect->left, rect->top);
        // For left 10, top 20, right 1024, bottom 699 the wrapper sits at (10, 20) and measures
        // 1014 by 679.
        const QSize size(rect->right - rect->left, rect->bottom - rect->top);
        m_wrapper = new CForeignWindowWrapper(view, &position, &size);
        // Hidden until Show, also inside a host's Qt widget, whose showing
        // would otherwise show it before the editor windows are built.
        m_wrapper->setVisible(false);
        m_wrapper->setWindowTitle(hostWindow->title);
        createUI(*m_wrapper);
    }
    m_document->setBusy(false);
    return MemAPI_Success;
}

void CompIPropertyPage::createUI(CForeignWindowWrapper& wrapper)
{
    CUserInterfaceServer* manager = ui();
    if (manager == nullptr)
        return;
    wrapper.setAutoFillBackground(true);
    QPalette palette = wrapper.palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Light, QPalette::Dark})
        palette.setColor(QPalette::All, role, QColor(51, 51, 51));
    wrapper.setPalette(palette);
    QWidget* main = m_document->mainWidget(&wrapper);
    if (main == nullptr)
        return;
    wrapper.setCentralWidget(main);
    QMenuBar* bar = wrapper.menuBar();
    bar->setEnabled(false);
    // The manager gets the menu bar and main widget before createUIElements runs.
    manager->UI_assignContext(bar, main);
    m_document->createUIElements();
}

int CompIPropertyPage::Deactivate()
{
    // Both flags are cleared before removeUI, which may only be posted; a show still waiting in
    // the queue then finds nothing pending.
    m_showPending = false;
    m_wrapperShowPending = false;
    removeUI();
    return MemAPI_Success;
}

int CompIPropertyPage::GetPageInfo(tagPROPPAGEINFO* info)
{
    if (info == nullptr)
        return MemAPI_BadArgument;
    info->cb = sizeof(tagPROPPAGEINFO);
    // Each call makes new strings and overwrites the pointers in info without freeing them.
    info->pszTitle = NS_Utilities_vst_kelta_keltb::CreateOLEString(QStringLiteral("KELTA/KELTB"));
    info->size = {PageWidth, PageHeight};
    info->pszDocString = NS_Utilities_vst_kelta_keltb::CreateOLEString(QString());
    info->pszHelpFile = NS_Utilities_vst_kelta_keltb::CreateOLEString(QString());
    info->dwHelpContext = 0;
    return MemAPI_Success;
}

int CompIPropertyPage::Show(unsigned int command)
{
    if (m_document == nullptr)
        return MemAPI_Failure;
    // Showing takes two passes. The first only sets the flags and posts; the event calls Show(5),
    // which finds m_firstShowPosted set and goes on below.
    if (!m_firstShowPosted) {
        m_firstShowPosted = true;
        m_showPending = true;
        QtOptServer_vst_kelta_keltb::CAppServer::post(
            new QtOptServer_vst_kelta_keltb::TMarshallEvent(m_pageWrapperObject.get(), &Show_bridge));
        return MemAPI_Success;
    }
    if (m_document->busy()) {
        // m_firstShowPosted is still set here, so the repeated call resumes at this check and does
        // not start a new first pass.
        postCall(this, [this, command] { return Show(command); });
        return MemAPI_Success;
    }
    m_firstShowPosted = false;
    if (!m_showPending)
        return MemAPI_Success;
    m_showPending = false;
    m_document->setBusy(true);
    if (!m_wrapper) {
        m_document->setBusy(false);
        return UnexpectedState;
    }
    switch (command) {
    case 0:
        m_wrapperShowPending = false;
        m_wrapper->hide();
        m_document->setBusy(false);
        break;
    case 1:
    case 5: {
        // The busy mark stays until the saved editor windows are reopened.
        ui()->UI_loadUIState();
        m_wrapperShowPending = true;
        showWrapperWhenBuilt();
        break;
    }
    default:
        m_document->setBusy(false);
        return MemAPI_BadArgument;
    }
    return MemAPI_Success;
}

void CompIPropertyPage::showWrapperWhenBuilt()
{
    // Checked anew on each round, so a hide or teardown between two rounds ends the reposting.
    if (!m_wrapperShowPending || !m_wrapper || m_document == nullptr)
        return;
    // Without a manager there is nothing to wait for and the wrapper is shown directly.
    if (CUserInterfaceServer* manager = ui(); manager != nullptr && !manager->UI_windowsBuilt()) {
        QtOptServer_vst_kelta_keltb::CAppServer::post(new QtOptServer_vst_kelta_keltb::TMarshallEvent(
            m_pageWrapperObject.get(), &showWrapperWhenBuilt_bridge));
        return;
    }
    m_wrapperShowPending = false;
    m_wrapper->show();
    QEvent shown(ShownEvent);
    QCoreApplication::sendEvent(m_wrapper, &shown);
}

int CompIPropertyPage::Move(const tagRECT* rect)
{
    if (m_document == nullptr)
        return MemAPI_Failure;
    if (rect == nullptr)
        return MemAPI_BadArgument;
    if (mustPost()) {
        const tagRECT copy = *rect;
        postCall(this, [this, copy] { return Move(&copy); });
        return MemAPI_Success;
    }
    m_document->setBusy(true);
    // Only the differences count, the position is not applied: left 100 and right 1114 give a
    // width of 1014.
    const QSize size(rect->right - rect->left, rect->bottom - rect->top);
    m_document->setSize(size);
    if (m_wrapper)
        m_wrapper->resize(size);
    m_document->setBusy(false);
    return MemAPI_Success;
}

int CompIPropertyPage::IsPageDirty()
{
    return MemAPI_Success;
}

int CompIPropertyPage::Apply()
{
    return MemAPI_Success;
}

int CompIPropertyPage::Help(const unsigned short*)
{
    return MemAPI_Success;
}

int CompIPropertyPage::TranslateAccelerator(void**)
{
    return MemAPI_NotImplemented;
}

void CompIPropertyPage::removeUI()
{
    if (m_document == nullptr)
        return;
    if (mustPost()) {
        postCall(this, [this] {
            removeUI();
            return MemAPI_Success;
        });
        return;
    }
    m_wrapperShowPending = false;
    m_document->setBusy(true);
    do_removeUI();
    m_document->setBusy(false);
    // Deleting the wrapper also nulls the QPointer. With m_document cleared, a second removeUI
    // returns at once, and Activate, Show and Move fail until a document is set again.
    delete m_wrapper.data();
    m_document = nullptr;
}

void CompIPropertyPage::do_removeUI()
{
    // m_removing stops a nested call, should closing the windows lead back here.
    if (m_removing || !m_wrapper)
        return;
    m_removing = true;
    MemAPI_vst_kelta_keltb::IMemAPI* api = m_document->memoryApi();
    if (api != nullptr)
        api->MAPI_setIgnoreIntermediateChanges(true);
    m_wrapper->hide();
    if (CUserInterfaceServer* manager = ui()) {
        // The order matters: the state is saved after the hidden windows are destroyed but before
        // the remaining ones are closed.
        manager->destroyHiddenWindows();
        manager->UI_saveUIState();
        manager->doCloseAllWindows();
        manager->UI_assignContext(nullptr, nullptr);
    }
    m_document->doNotifyAboutUIEvent(1);
    if (api != nullptr)
        api->MAPI_setIgnoreIntermediateChanges(false);
    m_removing = false;
    // The wrapper leaves the host's view while it still exists; removeUI deletes it right
    // afterwards.
    if (m_wrapper->hostView() != 0)
        m_wrapper->mySetParent(0, nullptr, nullptr, false);
}

} // namespace GenericEditor_vst_kelta_keltb
