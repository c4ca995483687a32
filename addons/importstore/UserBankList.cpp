/*
 * Wraps a library list of bank locations in a widget and keeps a bank and number pair beside each
 * row, so that a row can be turned back into a location. The constructor leaves the list empty;
 * addScrollControls() fixes its size and ties it to the folder buttons and scroll bar, and
 * addBankItem() fills it. The row index is the one link between the list and the pairs, so the two
 * must grow in step.
 */
#include "addons/importstore/UserBankList.h"

#include "addons/common/librarylist/CLibraryList.h"
#include "addons/importstore/ImportStoreEventFilters.h"
#include "addons/importstore/ImportStoreForms.h"
#include "addons/importstore/VoiceEntryText.h"

#include "framework/utilities/BitmapFonts.h"

#include "widgets/buttons/COnOffButton.h"
#include "widgets/pixmapsliders/CScrollBar.h"

namespace ImportStore_vst_kelta_keltb {

namespace {

constexpr int UserBankListHeight = 461;

} // namespace

UserBankList::UserBankList(QWidget* parent, J7RIMemAPI_vst_kelta_keltb* memapi)
    : QWidget(parent), m_memapi(memapi)
{
    m_list = new CLibraryList_vst_kelta_keltb(this, QStringLiteral("Bank/Name"), 135, Qt::AlignLeft | Qt::AlignVCenter,
                                              false, -1, false, true);
    m_list->addColumn(QStringLiteral("No."), 56, Qt::AlignRight | Qt::AlignVCenter);
    m_list->move(0, 0);
    connect(m_list, &CLibraryList_vst_kelta_keltb::selectChanged, this, &UserBankList::selectChanged);
    m_filter = new CUserBankEventFilter(this, parent);
    m_list->installEventFilter(m_filter);
}

UserBankList::~UserBankList()
{
    // Runs before QWidget's destructor destroys the child list; Qt drops a destroyed filter from
    // the objects it watched.
    delete m_filter;
}

void UserBankList::addScrollControls(int listWidth)
{
    resize(listWidth + 15, UserBankListHeight);
    setFont(formFont());
    setContextMenuPolicy(Qt::NoContextMenu);
    // The column starts 2 pixels right of the list and is 13 wide, hence the 15 added above.
    // Downwards, 12 + 2 + 433 + 2 + 12 gives the height of 461.
    const int x = listWidth + 2;
    buttonFolderUp = makeFolderButton(this, QRect(x, 0, 13, 12), tr("Previous folder"), FolderUpPicture);
    buttonFolderDown = makeFolderButton(this, QRect(x, 449, 13, 12), tr("Next folder"), FolderDownPicture);
    scrollBar = makeListScrollBar(this, QRect(x, 14, 13, 433), tr("Scroll the list"));
    m_list->setFixedSize(listWidth, UserBankListHeight);
    using List = CLibraryList_vst_kelta_keltb;
    // List and scroll bar drive each other. The loop ends by itself, since valueChanged comes only
    // when the value differs.
    connect(m_list, &List::scrollChanged, this, &UserBankList::scrollUpdate);
    connect(scrollBar, &QScrollBar::valueChanged, m_list, &List::setScrollOffset);
    connect(buttonFolderUp, &QPushButton::clicked, m_list, &List::folderUp);
    connect(buttonFolderDown, &QPushButton::clicked, m_list, &List::folderDown);
    scrollBar->setFocusProxy(m_list);
    buttonFolderUp->setFocusProxy(m_list);
    buttonFolderDown->setFocusProxy(m_list);
    NS_Utilities_vst_kelta_keltb::adjustFont(this);
}

void UserBankList::addBankItem(const QString& bankName, unsigned bank, int number, const QString& entry,
                               const QStringList& moreTexts)
{
    // The row and its pair must be added together, or each later row would name the wrong
    // location.
    m_list->addItem(bankName, readVoiceEntry(entry).name, QStringList{positionText(number)} + moreTexts, 0, true,
                    false, false);
    m_items.append({bank, number});
}

bool UserBankList::getVoiceBankNumber(int item, unsigned* bank, int* number) const
{
    // Out of range, the outputs stay untouched; a negative number is still written before false is
    // returned.
    if (item < 0 || item >= m_items.size())
        return false;
    *bank = m_items[item].bank;
    *number = m_items[item].number;
    return *number >= 0;
}

bool UserBankList::getCurrentVoiceBankNumber(unsigned* bank, int* number) const
{
    return m_list != nullptr && getVoiceBankNumber(m_list->getCursorItem(), bank, number);
}

void UserBankList::allOpen()
{
    m_list->allOpen();
}

void UserBankList::allClose()
{
    m_list->allClose();
}

void UserBankList::scrollUpdate()
{
    if (scrollBar == nullptr)
        return;
    // The range comes before the value because setValue() clamps to it. With 300 lines and 30
    // visible it is 0 to 270; a list that fits gives 0.
    scrollBar->setRange(0, qMax(0, m_list->lineCount() - m_list->visibleLines()));
    scrollBar->setPageStep(m_list->visibleLines());
    scrollBar->setValue(m_list->scrollOffset());
}

void UserBankList::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_list != nullptr)
        m_list->setFocus(Qt::OtherFocusReason);
}

} // namespace ImportStore_vst_kelta_keltb
