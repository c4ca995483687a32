/*
 * Keeps one of two overlaid lists on show and rebuilds it whenever a radio button toggles or a
 * refresh ends. updateListView() is the centre: it reads the buttons, moves the form's connections
 * from the old list to the new one, and lets the subclass fill the list. The constructor of a
 * subclass must call setLists() before initialize() runs, since that uses both lists unchecked.
 */
#include "addons/maineditor/library/panels/LibraryProgram.h"

#include "addons/common/librarylist/CLibraryList.h"
#include "addons/maineditor/constants/HeaderConstants.h"

#include "console/memapi/J7RIMemAPI.h"
#include "framework/memapi/CSimpleNotifier.h"
#include "framework/memapi/MemAPIResults.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/nameeditor/CNameEditor.h"

namespace {

constexpr int OnlineState = 2;
// The leading 2 and 1 are what Qt's SIGNAL and SLOT macros put before a signature. The slot takes
// no argument, so the signal's bool is dropped.
constexpr char BulkEndSignal[] = "2bulkEnd(bool)";
constexpr char AcquiredListSlot[] = "1acquiredList()";

} // namespace

void LibraryProgram::setLists(CLibraryList_vst_kelta_keltb* category, CLibraryList_vst_kelta_keltb* bank)
{
    m_categoryList = category;
    m_bankList = bank;
    for (CLibraryList_vst_kelta_keltb* list : {category, bank}) {
        // Both lists share one rectangle and start hidden; connectListView() shows the current
        // one.
        list->setGeometry(MainEditor_vst_kelta_keltb::LibraryListRect);
        list->hide();
    }
    connect(m_form.buttonCategory, &QAbstractButton::toggled, this, &LibraryProgram::updateListView);
    connect(m_form.buttonBank, &QAbstractButton::toggled, this, &LibraryProgram::updateListView);
    connect(m_form.buttonRefresh, &QAbstractButton::clicked, this, &LibraryProgram::refreshList);
}

CLibraryList_vst_kelta_keltb* LibraryProgram::listOf(int view) const
{
    return view == BankView ? m_bankList : view == CategoryView ? m_categoryList : nullptr;
}

void LibraryProgram::initialize(J7RIMemAPI_vst_kelta_keltb* memApi)
{
    m_categoryList->clearItem();
    m_bankList->clearItem();
    m_view = CategoryView;
    setCurrentList(m_categoryList);
    connectListView();
    LibrarySuperClass_vst_kelta_keltb::initialize(memApi);
    if (memApi != nullptr)
        MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb::Create(
            *memApi, this, QStringLiteral("00kEditorState/kOnline"), 0, SLOT(updateOnlineState(int)), nullptr,
            nullptr);
}

// Checking a button emits toggled, which runs updateListView(). A button that is already checked
// emits nothing, and NoView leaves the choice as it is.
void LibraryProgram::loadState(std::int32_t view)
{
    if (view == BankView)
        m_form.buttonBank->setChecked(true);
    else if (view == CategoryView)
        m_form.buttonCategory->setChecked(true);
}

void LibraryProgram::updateListView()
{
    setUpdatesEnabled(false);
    // The buttons are read rather than the signal's argument, so the toggle of either one gives
    // the same answer.
    const int wanted = m_form.buttonBank->isChecked()       ? BankView
                       : m_form.buttonCategory->isChecked() ? CategoryView
                                                            : NoView;
    if (wanted != m_view) {
        // The old list must be current here, because disconnectListView() hides the current list;
        // only then does m_view move on.
        setCurrentList(listOf(m_view));
        disconnectListView();
        m_view = wanted;
        setCurrentList(listOf(m_view));
        connectListView();
    }
    // The list is filled even when the view stays the same: acquiredList() relies on that to show
    // new names.
    if (CLibraryList_vst_kelta_keltb* list = listOf(m_view)) {
        if (m_view == BankView)
            createBankList();
        else
            createCategoryList();
        // The search word and the favourites switch signal only their changes, so a newly filled
        // or newly shown list has to be told their present state.
        list->search(m_form.searchWord->text());
        list->narrowChecked(m_form.buttonFavorite->isChecked());
    }
    setUpdatesEnabled(true);
}

void LibraryProgram::doCategory() { m_form.buttonCategory->click(); }
void LibraryProgram::doBank() { m_form.buttonBank->click(); }

void LibraryProgram::updateOnlineState(int state)
{
    m_online = state == OnlineState;
    showRefreshButton();
}

// Offline the refresh button's band goes with it: no empty box is left.
void LibraryProgram::showRefreshButton()
{
    m_form.frameRefresh->setVisible(m_online);
    m_form.buttonRefresh->setVisible(m_online);
}

void LibraryProgram::refreshByBulk(Bulk_vst_kelta_keltb::BulkType type)
{
    if (m_memApi == nullptr)
        return;
    m_form.buttonRefresh->hide();
    m_memApi->MAPI_emitWaitBulk(true);
    // The slot is connected before the request goes out, so that an early end of the bulk is not
    // missed.
    m_memApi->MAPI_signalSlot(BulkEndSignal, this, AcquiredListSlot, true);
    if (m_memApi->MAPI_prepareBulk(type) == MemAPI_vst_kelta_keltb::MemAPI_Success &&
        m_memApi->MAPI_requestNextBulk() == MemAPI_vst_kelta_keltb::MemAPI_Success)
        return;
    // No bulk-end will come for a request that never started.
    m_memApi->MAPI_signalSlot(BulkEndSignal, this, AcquiredListSlot, false);
    m_memApi->MAPI_emitWaitBulk(false);
    showRefreshButton();
}

void LibraryProgram::acquiredList()
{
    // The connection serves one request; refreshByBulk() makes it again for the next.
    if (m_memApi != nullptr)
        m_memApi->MAPI_signalSlot(BulkEndSignal, this, AcquiredListSlot, false);
    updateListView();
    showRefreshButton();
}
