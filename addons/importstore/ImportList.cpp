/*
 * Shows the voices of a loaded file in two library lists, by bank and by category, and offers them
 * for import and dragging. makeListFromFile() puts each voice into both lists and into m_voices in
 * the same order, so one item index serves either view and m_voices alike. Both views share a
 * scroll bar and two folder buttons, which setCurrentView() moves from one list to the other. A
 * drag begins in a library list, returns through importListDragStart() to dragVoice(), and leaves
 * as a payload with a picture of the names.
 */
#include "addons/importstore/ImportList.h"

#include "addons/common/librarylist/CLibraryList.h"
#include "addons/importstore/ImportDragPayload.h"
#include "addons/importstore/ImportStoreEventFilters.h"
#include "addons/importstore/ImportStoreAddresses.h"
#include "addons/importstore/ImportStoreForms.h"
#include "addons/importstore/ImportStorePictures.h"
#include "addons/importstore/VoiceEntryText.h"

#include "console/memapi/J7RIMemAPI.h"

#include "framework/utilities/BitmapFonts.h"

#include "widgets/buttons/COnOffButton.h"
#include "widgets/pixmapsliders/CScrollBar.h"

#include <QDrag>
#include <QMimeData>
#include <QPainter>
#include <QStackedWidget>

namespace ImportStore_vst_kelta_keltb {

namespace {

constexpr QSize ImportListSize(491, 461);
// Leaves 15 pixels at the right: a gap of 2 and a column of 13 for the folder buttons and the
// scroll bar, 476 + 2 + 13 = 491.
constexpr QRect StackGeometry(0, 0, 476, 461);
constexpr Qt::Alignment Centred = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignVCenter;
// Items of a drum bank carry the drum mark in the bank view.
constexpr unsigned FirstDrumBank = 13;
constexpr unsigned LastDrumBank = 15;

struct ImportColumn {
    const char* title;
    int width;
    Qt::Alignment alignment;
};

struct ImportViewLook {
    const char* title;
    bool multiSelect;
    int sortColumn;
    std::array<ImportColumn, 3> columns;
};

// Indexed by ListView, so the order of the rows matters. The columns must stay in the order in
// which makeListFromFile() passes its texts: number, category and sub for banks, and sub, bank and
// number for categories. Only the bank view lets several voices be selected.
const std::array<ImportViewLook, 2> importViewLooks{{
    {"Bank/Name", true, -1, {{{"No.", 56, Right}, {"Category", 103, Centred}, {"Sub", 90, Centred}}}},
    {"Category/Name", false, 1, {{{"Sub", 90, Centred}, {"Bank", 79, Centred}, {"No.", 56, Right}}}},
}};

// The library list calls a plain function with itself as the argument, so the owner is found by
// climbing from the list to the stack and on to the ImportList. With any other parent no drag
// starts.
void importListDragStart(CLibraryList_vst_kelta_keltb* list)
{
    QWidget* stack = list->parentWidget();
    if (auto* importList = qobject_cast<ImportList*>(stack != nullptr ? stack->parentWidget() : nullptr))
        importList->dragVoice();
}

} // namespace

ImportList::ImportList(QWidget* parent, J7RIMemAPI_vst_kelta_keltb* memapi, ListView view)
    : QWidget(parent), m_memapi(memapi), m_view(view), m_filter(new CImportEventFilter(this, parent))
{
    // The form must exist before the lists are added, because they are placed in its stack.
    // Choosing the page here does not connect the scroll bar; that waits for the first
    // setCurrentView().
    setupForm();
    NS_Utilities_vst_kelta_keltb::adjustFont(this);
    addLibraryList(BankView);
    addLibraryList(CategoryView);
    stack->setCurrentIndex(m_view);
}

ImportList::~ImportList()
{
    // Deleted while the lists still exist. Qt drops a destroyed filter from the objects it was
    // installed on.
    delete m_filter;
}

void ImportList::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("importList"));
    resize(ImportListSize);
    setFont(formFont());
    setContextMenuPolicy(Qt::NoContextMenu);

    stack = new QStackedWidget(this);
    stack->setGeometry(StackGeometry);
    buttonFolderUp = makeFolderButton(this, QRect(478, 0, 13, 12), tr("Previous folder"), FolderUpPicture);
    buttonFolderDown = makeFolderButton(this, QRect(478, 449, 13, 12), tr("Next folder"), FolderDownPicture);
    scrollBar = makeListScrollBar(this, QRect(478, 14, 13, 433), tr("Scroll the list"));
}

void ImportList::addLibraryList(ListView view)
{
    const ImportViewLook& look = importViewLooks[view];
    auto* list = new CLibraryList_vst_kelta_keltb(stack, QString::fromLatin1(look.title), 135,
                                                  Qt::AlignLeft | Qt::AlignVCenter, look.multiSelect,
                                                  look.sortColumn, false, true);
    list->setFixedSize(StackGeometry.size());
    for (const ImportColumn& column : look.columns)
        list->addColumn(QString::fromLatin1(column.title), column.width, column.alignment);
    list->hide();
    list->dragStartFunc = importListDragStart;
    connect(list, &CLibraryList_vst_kelta_keltb::selectChanged, this, &ImportList::selectChanged);
    // The stack index must equal the view, since setCurrentIndex() is called with the view. This
    // holds because the views are added in rising order; an index beyond the end would merely
    // append.
    stack->insertWidget(view, list);
    list->installEventFilter(m_filter);
    m_lists[view] = list;
}

bool ImportList::makeListFromFile(const QString& path)
{
    // The old contents go before anything can fail, so a failed load leaves no voices and an empty
    // path instead of those of the previous file.
    m_filePath.clear();
    m_voices.clear();
    for (CLibraryList_vst_kelta_keltb* list : m_lists)
        list->clearItem();
    if (m_memapi == nullptr)
        return false;
    CLibraryList_vst_kelta_keltb* categories = m_lists[CategoryView];
    const int first = m_memapi->MAPI_getIndParamMin(Addresses::VoiceCategory, Addresses::VoiceCategoryMain, 0);
    const int last = m_memapi->MAPI_getIndParamMax(Addresses::VoiceCategory, Addresses::VoiceCategoryMain, 0);
    // Adds a folder for each category, both ends included, before any voice. Categories without
    // voices therefore appear too, and the folders follow the category numbers rather than the
    // order of voices in the file.
    for (int category = first; category <= last; ++category) {
        QString name;
        m_memapi->MAPI_getVoiceCategoryName(unsigned(category), &name);
        categories->addFolder(name, false);
    }

    // The file is read completely before the first voice is added, so a read failure cannot leave
    // half a list.
    std::optional<QList<ImportVoice>> voices = readImportVoices(*m_memapi, path);
    if (!voices)
        return false;
    m_voices = std::move(*voices);
    // Both lists must get each voice in the same pass. Skipping one in only one list would shift
    // its later indices against m_voices.
    for (const ImportVoice& voice : std::as_const(m_voices)) {
        const QString place = positionText(voice.number);
        categories->addItem(voice.mainCategory, voice.name, {voice.subCategory, voice.bankName, place}, 0, false,
                            false, false);
        // Both ends count, so banks 13, 14 and 15 get the mark 1.
        const bool drum = voice.bank >= FirstDrumBank && voice.bank <= LastDrumBank;
        m_lists[BankView]->addItem(voice.bankName, voice.name, {place, voice.mainCategory, voice.subCategory},
                                   drum ? 1 : 0, false, false, false);
    }
    // getVoiceData() later uses this path to read the data of a single voice.
    m_filePath = path;
    currentList()->setFocus(Qt::OtherFocusReason);
    return true;
}

// Ties the shared scroll bar and folder buttons to the current list, or unties them. The two
// branches must name the same four connections; one left behind would let the controls keep moving
// the hidden list.
void ImportList::connectCurrentList(bool connecting)
{
    CLibraryList_vst_kelta_keltb* list = currentList();
    using List = CLibraryList_vst_kelta_keltb;
    if (connecting) {
        connect(list, &List::scrollChanged, this, &ImportList::scrollUpdate);
        connect(scrollBar, &QScrollBar::valueChanged, list, &List::setScrollOffset);
        connect(buttonFolderUp, &QPushButton::clicked, list, &List::folderUp);
        connect(buttonFolderDown, &QPushButton::clicked, list, &List::folderDown);
    } else {
        disconnect(list, &List::scrollChanged, this, &ImportList::scrollUpdate);
        disconnect(scrollBar, &QScrollBar::valueChanged, list, &List::setScrollOffset);
        disconnect(buttonFolderUp, &QPushButton::clicked, list, &List::folderUp);
        disconnect(buttonFolderDown, &QPushButton::clicked, list, &List::folderDown);
    }
}

void ImportList::setCurrentView(ListView view)
{
    // Must run before the view changes, because it acts on the list that is current at that
    // moment. On the first call nothing is connected yet.
    if (m_listConnected)
        connectCurrentList(false);
    m_view = view;
    stack->setCurrentIndex(view);
    // The scroll bar takes over the new list's range and position while it is tied to neither
    // list, so these changes do not scroll anything.
    scrollUpdate();
    connectCurrentList(true);
    m_listConnected = true;
    CLibraryList_vst_kelta_keltb* list = currentList();
    list->release();
    scrollBar->setFocusProxy(list);
    buttonFolderUp->setFocusProxy(list);
    buttonFolderDown->setFocusProxy(list);
    // Each list has its own selection, so the dialog has to decide again whether an import is
    // possible.
    emit selectChanged();
}

void ImportList::scrollUpdate()
{
    const CLibraryList_vst_kelta_keltb* list = currentList();
    // With 100 lines of which 40 are visible the range is 0 to 60. A list shorter than the view
    // gives 0 instead of a negative end. The range comes before the value because Qt limits the
    // value to it.
    scrollBar->setRange(0, qMax(0, list->lineCount() - list->visibleLines()));
    scrollBar->setPageStep(list->visibleLines());
    scrollBar->setValue(list->scrollOffset());
}

void ImportList::search(QString text)
{
    currentList()->search(text);
}

void ImportList::allOpen()
{
    currentList()->allOpen();
}

void ImportList::allClose()
{
    currentList()->allClose();
}

// Only passes the request on. The view changes when the dialog answers by clicking its own radio
// button.
void ImportList::doCategory()
{
    emit clickCategory();
}

void ImportList::doBank()
{
    emit clickBank();
}

// The outputs are written only on success, so callers must not use them after false.
bool ImportList::getVoiceBankNumber(int item, unsigned* bank, int* number) const
{
    if (!validItem(item))
        return false;
    *bank = m_voices[item].bank;
    *number = m_voices[item].number;
    return true;
}

bool ImportList::getCurrentVoiceBankNumber(unsigned* bank, int* number) const
{
    return getVoiceBankNumber(getCursorItem(), bank, number);
}

bool ImportList::getVoiceContentNumber(int item, unsigned* content) const
{
    if (!validItem(item))
        return false;
    *content = m_voices[item].contentNumber;
    // For a valid item the number is set even when the answer is false, so the result has to be
    // tested, not the number.
    return isImportableContent(*content);
}

bool ImportList::getVoiceName(int item, QString* entry, QString* name) const
{
    if (!validItem(item))
        return false;
    *entry = m_voices[item].entry;
    *name = m_voices[item].name;
    return true;
}

std::optional<QByteArray> ImportList::getVoiceData(unsigned content) const
{
    if (m_memapi == nullptr)
        return std::nullopt;
    return readImportVoiceData(*m_memapi, m_filePath, content);
}

int ImportList::getCursorFolder() const
{
    return currentList()->getCursorFolder();
}

int ImportList::getCursorItem() const
{
    return currentList()->getCursorItem();
}

QList<int> ImportList::getSelectItemList() const
{
    return currentList()->getSelectItemList();
}

QList<int> ImportList::getFolderItemList(int item) const
{
    return currentList()->getFolderItemList(item);
}

// Returns the number of entries packed. On 0 no object is made and data stays untouched; otherwise
// the caller receives the new object and must pass it on or delete it.
int ImportList::createMimeData(QMimeData** data, QStringList* names) const
{
    const CLibraryList_vst_kelta_keltb* list = currentList();
    ImportDrag drag;
    const QList<int> selection = list->getSelectItemList();
    if (selection.isEmpty()) {
        const int folder = list->getCursorFolder();
        // Without selected voices a whole bank can be dragged, but only in the bank view, where a
        // folder is a bank. The entry is the folder's index, which also finds the bank name in
        // m_voices.
        if (m_view != BankView || !validItem(folder))
            return 0;
        drag.kind = ImportDragKind::Folder;
        drag.items.append(folder);
        if (names != nullptr)
            names->append(m_voices[folder].bankName);
    } else {
        for (const int item : selection) {
            if (!validItem(item))
                continue;
            // Limits only the names for the picture. Items beyond that number are still dragged.
            if (names != nullptr && drag.items.size() < DragPictureRows)
                names->append(m_voices[item].name);
            drag.items.append(item);
        }
    }
    if (drag.items.isEmpty())
        return 0;
    // Identifies the dialog rather than this widget, so that a drop can be matched to the window
    // it came from. Without a parent the id is 0.
    const uint64_t window = parentWidget() != nullptr ? uint64_t(parentWidget()->winId()) : 0;
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(ImportMimeSignature), writeImportDrag(window, drag));
    *data = mime;
    return int(drag.items.size());
}

// Works in two passes, because the size of the pixmap depends on the bounds of all names. Names of
// 60 by 12 and 80 by 12 pixels give a picture of 84 by 30: the widest plus 4, and 12 + 3 for each
// row.
QPixmap importDragPicture(const QStringList& names)
{
    const QFont font = importStoreDragFont();
    QPixmap scratch(300, 10);
    QList<QRect> bounds;
    int width = 0;
    int height = 0;
    {
        QPainter measure(&scratch);
        measure.setFont(font);
        for (const QString& name : names) {
            const QRect bound = measure.boundingRect(scratch.rect(), Qt::AlignLeft, name);
            bounds.append(bound);
            width = qMax(width, bound.width());
            height += bound.height() + 3;
        }
    }
    // A height of at least 1 keeps the pixmap valid when there are no names.
    QPixmap picture(width + 4, qMax(height, 1));
    // A new pixmap has undefined contents, and shorter rows do not cover the full width, so it is
    // first made transparent.
    picture.fill(QColor(0, 0, 0, 0));
    QPainter painter(&picture);
    painter.setFont(font);
    int y = 0;
    for (int row = 0; row < bounds.size(); ++row) {
        const QRect& bound = bounds[row];
        const int alpha = importDragRowAlpha(row);
        // The corner points are inclusive, so the bar is 4 pixels wider and 3 higher than the text
        // and the rows touch each other.
        painter.fillRect(QRect(QPoint(bound.left(), bound.top() + y), QPoint(bound.right() + 4, bound.bottom() + y + 3)),
                         QColor(34, 113, 169, alpha));
        painter.setPen(QColor(255, 255, 255, alpha));
        painter.drawText(QRect(2, y + 2, bound.width(), bound.height()), Qt::AlignLeft, names[row]);
        y += bound.height() + 3;
    }
    return picture;
}

void ImportList::dragVoice()
{
    QMimeData* data = nullptr;
    QStringList names;
    // No object was made in this case, so there is nothing to free.
    if (createMimeData(&data, &names) <= 0)
        return;
    auto* drag = new QDrag(this);
    // The drag takes ownership of the data, and Qt deletes the drag object itself after exec().
    drag->setMimeData(data);
    drag->setPixmap(importDragPicture(names));
    drag->exec(Qt::CopyAction);
}

} // namespace ImportStore_vst_kelta_keltb
