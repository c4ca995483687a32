/*
 * Builds the panel's form and joins it to whichever list is current. Choices travel from the
 * list's committed signal to programChange() of the subclass, while the scroll bar, folder
 * buttons, search field and favourites switch drive the list directly. A subclass sets the current
 * list first and then calls connectListView(); before changing lists it calls
 * disconnectListView(). Leaving goes through decideClose() or cancelClose() to slideClose(), and
 * the input shield blocks the form until the panel is shown again.
 */
#include "addons/maineditor/library/panels/LibrarySuperClass.h"

#include "addons/common/librarylist/CLibraryList.h"
#include "addons/maineditor/library/panels/LibraryPictures.h"
#include "addons/maineditor/window/MainEditorWindow.h"

#include "framework/utilities/BitmapFonts.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"
#include "widgets/nameeditor/CNameEditor.h"
#include "widgets/pixmapsliders/CScrollBar.h"

#include <QAction>
#include <QCloseEvent>

namespace {

using LibraryPictures::picture;

constexpr QSize PanelSize(515, 540);

// A push button of the form with its film strip of two states.
COnOffButton_vst_kelta_keltb* formButton(QWidget* parent, const char* name, const QRect& geometry,
                                         const char* strip)
{
    // Push buttons are the rule, so checking is turned off here; buttonFavorite turns it on again
    // for itself.
    auto* button = new COnOffButton_vst_kelta_keltb(parent, name);
    button->setGeometry(geometry);
    button->setCheckable(false);
    button->setCombinedImage(picture(QString::fromLatin1(strip)));
    button->setnSubImages(2);
    return button;
}

CRadioButton_vst_kelta_keltb* formRadio(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* button = new CRadioButton_vst_kelta_keltb(parent, name);
    button->setGeometry(geometry);
    button->setCombinedImage(picture(QStringLiteral(":/img/common/srdn_nsw_2_s.png")));
    button->setnSubImages(2);
    return button;
}

CBgFrame_vst_kelta_keltb* formFrame(QWidget* parent, const char* name, const QRect& geometry, const char* background)
{
    auto* frame = new CBgFrame_vst_kelta_keltb(parent, name);
    frame->setGeometry(geometry);
    frame->setBackgroundPixmap(picture(QString::fromLatin1(background)));
    return frame;
}

} // namespace

LibrarySuperClass_vst_kelta_keltb::LibrarySuperClass_vst_kelta_keltb(
    QWidget* parent, MainEditorIEditorExtensions_vst_kelta_keltb* mainWindow, MainEditor_vst_kelta_keltb::LibraryKind kind,
    ContextMenuLibrary::Kind menuKind)
    : WindowSide(parent, kind), MenuSide(menuKind), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("LibrarySuperClass"));
    // The form comes first: the connections below use its widgets, whose pointers are null until
    // then.
    buildForm();
    NS_Utilities_vst_kelta_keltb::adjustFont(this);
    // Queued, so that the panel leaves from the event loop and not in the middle of the button's
    // own mouse handling.
    connect(m_form.closeButton, &QAbstractButton::clicked, this, &LibrarySuperClass_vst_kelta_keltb::cancelClose,
            Qt::QueuedConnection);
    connect(m_form.closeCancel, &QAbstractButton::clicked, this, &LibrarySuperClass_vst_kelta_keltb::cancelClose,
            Qt::QueuedConnection);
    connect(m_form.closeOK, &QAbstractButton::clicked, this, &LibrarySuperClass_vst_kelta_keltb::decideClose,
            Qt::QueuedConnection);
    // Qt treats Return on the main keyboard and Enter on the keypad as different keys, so each
    // needs its own shortcut.
    installShortcut(QStringLiteral("Return"), SLOT(decision()));
    installShortcut(QStringLiteral("Enter"), SLOT(decision()));
    // A plain child widget over the whole panel: once raised and shown it takes the mouse events
    // meant for the form, while the form stays visible beneath.
    m_inputShield = new QWidget(this);
    m_inputShield->setGeometry(0, 0, width(), height());
    m_inputShield->hide();
}

LibrarySuperClass_vst_kelta_keltb::~LibrarySuperClass_vst_kelta_keltb() = default;

void LibrarySuperClass_vst_kelta_keltb::buildForm()
{
    resize(PanelSize);
    setFocusPolicy(Qt::ClickFocus);
    QFont font(QStringLiteral("SOREL VJ font 8"));
    font.setPointSize(6);
    setFont(font);
    // Siblings made later lie above earlier ones, so the background has to be the first child.
    m_form.background = new CExpress(this);
    m_form.background->setGeometry(rect());
    m_form.background->setBackgroundPixmap(picture(QStringLiteral(":/img/library/srdn_bak_lib.png")));
    m_form.closeButton = formButton(this, "closeButton", {10, 6, 21, 21}, ":/img/common/srdn_nsw_close.png");
    m_form.label = new CExpress(this);
    m_form.label->setGeometry({35, 9, 125, 14});
    // The two frames meet edge to edge: 164 + 126 = 290, where the refresh frame begins. The
    // buttons inside count from their frame's corner, so buttonBank at 66 stands at 164 + 66 = 230
    // on the panel.
    m_form.frameCategoryBankSelect = formFrame(this, "frameCategoryBankSelect", {164, 0, 126, 31},
                                               ":/img/library/srdn_bak_cate_bank_select.png");
    m_form.buttonCategory = formRadio(m_form.frameCategoryBankSelect, "buttonCategory", {0, 9, 57, 15});
    // Checked before anything is connected, so no list is built yet; the first updateListView()
    // then finds the category view chosen.
    m_form.buttonCategory->setChecked(true);
    m_form.buttonBank = formRadio(m_form.frameCategoryBankSelect, "buttonBank", {66, 9, 37, 15});
    m_form.frameRefresh = formFrame(this, "frameRefresh", {290, 0, 43, 31}, ":/img/library/srdn_bak_refresh.png");
    m_form.buttonRefresh =
        formButton(m_form.frameRefresh, "buttonRefresh", {1, 8, 41, 17}, ":/img/library/srdn_nsw_lib_refresh.png");
    m_form.buttonFolderUp = formButton(this, "buttonFolderUp", {490, 31, 13, 12}, ":/img/common/srdn_nsw_scr_up_2.png");
    m_form.buttonFolderUp->setFocusPolicy(Qt::ClickFocus);
    // The bar fills the gap between the folder buttons: the upper one ends at 31 + 12 = 43, the
    // bar runs from 45 to 478, and the lower button starts at 480.
    m_form.scrollBar = new CScrollBar_vst_kelta_keltb(this);
    m_form.scrollBar->setObjectName(QStringLiteral("scrollBar"));
    m_form.scrollBar->setGeometry(490, 45, 13, 433);
    m_form.scrollBar->setFocusPolicy(Qt::ClickFocus);
    m_form.scrollBar->setContextMenuPolicy(Qt::NoContextMenu);
    m_form.scrollBar->setOrientation(Qt::Vertical);
    m_form.scrollBar->setScrollUpImage(picture(QStringLiteral(":/img/common/srdn_nsw_scr_up_1.png")));
    m_form.scrollBar->setScrollDownImage(picture(QStringLiteral(":/img/common/srdn_nsw_scr_dow_1.png")));
    m_form.scrollBar->setHandleUpperImage(picture(QStringLiteral(":/img/common/srdn_skb_up.png")));
    m_form.scrollBar->setHandleLowerImage(picture(QStringLiteral(":/img/common/srdn_skb_dow.png")));
    m_form.scrollBar->setHandleCenterImage(picture(QStringLiteral(":/img/common/srdn_skb_mid.png")));
    m_form.scrollBar->setHandleGapImage(picture(QStringLiteral(":/img/common/srdn_skb_gap.png")));
    m_form.buttonFolderDown =
        formButton(this, "buttonFolderDown", {490, 480, 13, 12}, ":/img/common/srdn_nsw_scr_dow_2.png");
    m_form.buttonFolderDown->setFocusPolicy(Qt::ClickFocus);
    m_form.searchWord = new CNameEditor_vst_kelta_keltb(this, "searchWord");
    // Ends short of the favourites' frame, so that the two read apart.
    m_form.searchWord->setGeometry(40, 505, 92, 11);
    m_form.searchWord->setAccessibleName(tr("Search"));
    m_form.searchWord->setPlaceholderText(tr("Search"));
    m_form.searchWord->setFrame(false);
    m_form.searchWord->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_form.searchWord->setBaseColor(QColor(0, 0, 0));
    m_form.searchWord->setTextColor(QColor(255, 255, 255));
    m_form.searchWord->setHighlightColor(QColor(0, 51, 153));
    m_form.searchWord->setHighlightedTextColor(QColor(0, 255, 255));
    // The empty field says what it is for, in grey on its black.
    QPalette searchColours = m_form.searchWord->palette();
    searchColours.setColor(QPalette::PlaceholderText, QColor(150, 150, 156));
    m_form.searchWord->setPalette(searchColours);
    m_form.closeOK = formButton(this, "closeOK", {347, 502, 41, 17}, ":/img/library/srdn_nsw_lib_ok.png");
    m_form.frameFavorite =
        formFrame(this, "frameFavorite", {142, 503, 66, 15}, ":/img/library/srdn_bak_favorites.png");
    m_form.buttonFavorite =
        formButton(m_form.frameFavorite, "buttonFavorite", {6, 0, 60, 15}, ":/img/common/srdn_nsw_3.png");
    // The favourites button is a switch: its toggled signal and checked state tell the list
    // whether to narrow itself.
    m_form.buttonFavorite->setCheckable(true);
    m_form.buttonFavorite->setOnStateTrigger(COnOffButton_vst_kelta_keltb::buttonPush);
    m_form.buttonFavorite->setOffStateTrigger(COnOffButton_vst_kelta_keltb::buttonPush);
    m_form.closeCancel =
        formButton(this, "closeCancel", {416, 502, 41, 17}, ":/img/library/srdn_nsw_lib_cancel.png");
}

// The slot is a SLOT() string, resolved by name at run time, so a misspelt one still compiles and
// only fails to connect. The action belongs to the panel, and addAction() is what makes its
// shortcut work there.
void LibrarySuperClass_vst_kelta_keltb::installShortcut(const QString& key, const char* slot)
{
    auto* action = new QAction(this);
    action->setShortcut(QKeySequence(key));
    connect(action, SIGNAL(triggered()), this, slot);
    addAction(action);
}

// Only the pointer is kept, without ownership; it may be null, so users of m_memApi have to check
// it.
void LibrarySuperClass_vst_kelta_keltb::initialize(J7RIMemAPI_vst_kelta_keltb* memApi) { m_memApi = memApi; }

// Joins the form and the current list both ways, shows the list and keeps the connection handles.
// A second call without disconnectListView() between would overwrite the handles, and the earlier
// connections could no longer be cut.
void LibrarySuperClass_vst_kelta_keltb::connectListView()
{
    CLibraryList_vst_kelta_keltb* list = m_currentList;
    if (list == nullptr)
        return;
    m_listConnections = {
        connect(list, &CLibraryList_vst_kelta_keltb::scrollChanged, this, &LibrarySuperClass_vst_kelta_keltb::scrollUpdate),
        connect(list, &CLibraryList_vst_kelta_keltb::committed, this, &LibrarySuperClass_vst_kelta_keltb::programChange),
        connect(list, &CLibraryList_vst_kelta_keltb::requestClose, this, &LibrarySuperClass_vst_kelta_keltb::decideClose),
        connect(m_form.scrollBar, &QAbstractSlider::valueChanged, list, &CLibraryList_vst_kelta_keltb::setScrollOffset),
        connect(m_form.buttonFolderUp, &QAbstractButton::clicked, list, &CLibraryList_vst_kelta_keltb::folderUp),
        connect(m_form.buttonFolderDown, &QAbstractButton::clicked, list, &CLibraryList_vst_kelta_keltb::folderDown),
        connect(m_form.searchWord, &QLineEdit::textChanged, list, &CLibraryList_vst_kelta_keltb::search),
        connect(m_form.buttonFavorite, &QAbstractButton::toggled, list, &CLibraryList_vst_kelta_keltb::narrowChecked),
    };
    list->show();
    // A click on one of these controls passes the keyboard focus to the list. The search field is
    // left out because it needs the focus for typing.
    for (QWidget* widget : std::initializer_list<QWidget*>{m_form.buttonCategory, m_form.buttonBank, m_form.scrollBar,
                                                           m_form.buttonFolderUp, m_form.buttonFolderDown})
        widget->setFocusProxy(list);
}

// Cuts only the stored connections, so those a subclass made to the same list, such as the voice
// library's favourites, survive a change of view. Call it while the old list is still current, or
// the wrong list is hidden.
void LibrarySuperClass_vst_kelta_keltb::disconnectListView()
{
    for (const QMetaObject::Connection& connection : std::as_const(m_listConnections))
        disconnect(connection);
    m_listConnections.clear();
    if (m_currentList != nullptr)
        m_currentList->hide();
}

void LibrarySuperClass_vst_kelta_keltb::selectGlobalPos(const QPoint& globalPos)
{
    if (m_currentList == nullptr)
        return;
    // The list counts in its own coordinates. A negative item means no row lies under the point,
    // and the cursor stays where it is.
    const int item = m_currentList->getItem(m_currentList->mapFromGlobal(globalPos));
    if (item >= 0)
        m_currentList->moveCursor(item);
}

void LibrarySuperClass_vst_kelta_keltb::decideClose()
{
    // The flush comes before the slide, so that a row still waiting for its delayed commit is
    // taken while the panel is open.
    if (m_currentList != nullptr)
        m_currentList->flushCommit();
    slideClose();
}

void LibrarySuperClass_vst_kelta_keltb::cancelClose() { slideClose(); }

void LibrarySuperClass_vst_kelta_keltb::slideClose()
{
    // With no main window to slide the panel out, close() leads straight to closeEvent().
    if (m_mainWindow == nullptr) {
        close();
        return;
    }
    // The shield is raised above the form so that no click reaches it during the slide;
    // showEvent() takes it away again.
    m_inputShield->raise();
    m_inputShield->show();
    m_mainWindow->screenSlide(false, MainEditorIEditorExtensions_vst_kelta_keltb::LibraryArea);
}

// Leaving from outside counts as OK, and cancel() as the Cancel button. Both call virtual slots,
// so a subclass's own closing steps run too.
void LibrarySuperClass_vst_kelta_keltb::externalClose() { decideClose(); }
void LibrarySuperClass_vst_kelta_keltb::cancel() { cancelClose(); }

void LibrarySuperClass_vst_kelta_keltb::allOpen()
{
    if (m_currentList != nullptr)
        m_currentList->allOpen();
}

void LibrarySuperClass_vst_kelta_keltb::allClose()
{
    if (m_currentList != nullptr)
        m_currentList->allClose();
}

void LibrarySuperClass_vst_kelta_keltb::decision()
{
    if (m_currentList != nullptr)
        m_currentList->decision();
}

// Copies the list's position into the scroll bar. With 100 lines of which 40 are visible the range
// is 0 to 60; with 20 lines the difference is negative and qMax makes it 0, so nothing scrolls.
void LibrarySuperClass_vst_kelta_keltb::scrollUpdate()
{
    if (m_currentList == nullptr)
        return;
    // The bar's valueChanged drives the list's scroll offset. Without the blocker, a new range
    // that clamps the old value would send that value back to the list before setValue() has the
    // right one.
    const QSignalBlocker quiet(m_form.scrollBar);
    m_form.scrollBar->setRange(0, qMax(0, m_currentList->lineCount() - m_currentList->visibleLines()));
    m_form.scrollBar->setPageStep(m_currentList->visibleLines());
    m_form.scrollBar->setValue(m_currentList->scrollOffset());
}

void LibrarySuperClass_vst_kelta_keltb::showEvent(QShowEvent* event)
{
    LibraryPanel::showEvent(event);
    // A panel that slid out was left shielded, so it must be freed before it can be used again.
    m_inputShield->hide();
    if (m_currentList != nullptr)
        m_currentList->setFocus(Qt::OtherFocusReason);
}

void LibrarySuperClass_vst_kelta_keltb::closeEvent(QCloseEvent* event)
{
    // The field is still connected, so emptying it also resets the current list's search, and the
    // panel does not reopen narrowed by an old word.
    m_form.searchWord->setText(QString());
    if (m_currentList != nullptr) {
        m_currentList->release();
        m_currentList->allClose();
    }
    event->accept();
}
