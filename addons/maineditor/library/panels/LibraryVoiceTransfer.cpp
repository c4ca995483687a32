// The voice library's transfers: the voice payload out of a view and into
// the bank view, copy and paste, presets, clearing the favourites, and the
// part whose voice the library auditions with the close that keeps or
// undoes it.
#include "addons/maineditor/library/panels/LibraryVoice.h"

#include "console/addresses/AddressCatalogue.h"
#include "console/addresses/InsideAddresses.h"

#include "addons/common/librarylist/CLibraryList.h"
#include "addons/maineditor/library/MimeTypes.h"
#include "addons/maineditor/library/VoiceBankStore.h"
#include "addons/maineditor/library/VoiceDropCheck.h"
#include "addons/maineditor/library/VoiceTransfer.h"
#include "addons/maineditor/window/MainEditorWindow.h"

#include "console/buffers/VoiceBank.h"
#include "console/memapi/J7RIMemAPI.h"
#include "framework/memapi/MemAPIResults.h"
#include "framework/utilities/NativeView.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/nameeditor/CNameEditor.h"

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QTimer>

namespace {

using MemAPI_vst_kelta_keltb::MemAPI_Success;

constexpr int CloseRetryMs = 100;
constexpr int BusyFlashMs = 200;
// Counts payload records, not names, so a longer selection still travels whole and only the
// picture is cut short. It also fits the fade in dragPicture, where a sixteenth name would have
// alpha 0.
constexpr int DragNameLimit = 15;
constexpr short ConnectionBlock = ConsoleAddresses_vst_kelta_keltb::EditorState::element;
constexpr short ConnectionState = ConsoleAddresses_vst_kelta_keltb::EditorState::kOnline;
constexpr int Online = 2;

// Banks whose voices can be saved as presets: the user banks, normal and drum.
bool presetBank(unsigned bank)
{
    using namespace VoiceBank_vst_kelta_keltb;
    return bank == US1 || bank == US2 || bank == US3 || bank == UD;
}

// With no colon lastIndexOf gives -1, so mid starts at 0 and the whole name stays. With several
// colons only the part after the last one is kept: "A:B:C" becomes "C".
QString nameAfterColon(const QByteArray& name)
{
    const QString text = QString::fromLatin1(name);
    return text.mid(text.lastIndexOf(QLatin1Char(':')) + 1);
}

// The names of a drag, fainter line by line.
QPixmap dragPicture(const QStringList& names)
{
    QFont font(QStringLiteral("SOREL VJ font 7 Reg"));
    font.setPixelSize(7);
    font.setStyleStrategy(QFont::PreferQuality);
    // Measuring text needs a painter on some device, and the real picture can't be created until
    // its size is known. This small pixmap only serves as that device.
    QPixmap scratch(300, 10);
    QPainter measure(&scratch);
    measure.setFont(font);
    QList<QRect> bounds;
    int width = 0;
    int height = 0;
    for (const QString& name : names) {
        bounds.append(measure.boundingRect(scratch.rect(), Qt::AlignLeft, name));
        // The 4 extra pixels of width and 3 of height are the margin that the second loop paints
        // around each text; both loops must use the same figures or the lines no longer fit the
        // picture.
        width = qMax(width, bounds.last().width() + 4);
        height += bounds.last().height() + 3;
    }
    measure.end();
    // Without names both sums are 0. The minimum of 1 keeps the pixmap from being null, since a
    // painter can't begin on a null pixmap.
    QPixmap picture(qMax(width, 1), qMax(height, 1));
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setFont(font);
    int y = 0;
    for (qsizetype k = 0; k < names.size(); ++k) {
        const QRect& box = bounds[k];
        // Integer fade per line: k = 0 gives 2880 / 15 = 192, k = 1 gives 2688 / 15 = 179, k = 14
        // gives 192 / 15 = 12. From k = 16 on the value would be negative, which is not a valid
        // alpha, so callers keep the list short.
        const int alpha = int((2880 - 192 * k) / 15);
        painter.fillRect(QRect(box.left(), y + box.top(), box.width() + 4, box.height() + 3),
                         QColor(34, 113, 169, alpha));
        painter.setPen(QColor(255, 255, 255, alpha));
        painter.drawText(QRect(QPoint(2, y + 2), box.size()), Qt::AlignLeft, names[k]);
        y += box.height() + 3;
    }
    return picture;
}

} // namespace

// --- Payloads ---------------------------------------------------------------

std::unique_ptr<QMimeData> LibraryVoice_vst_kelta_keltb::createMimeData(QStringList* names) const
{
    const QList<VoiceListRow>* rows = shownRows();
    CLibraryList_vst_kelta_keltb* list = currentList();
    if (rows == nullptr || m_memApi == nullptr || list == nullptr)
        return nullptr;
    MemApiVoiceBankStore store(*m_memApi);
    VoicePayload payload;
    payload.windowId = ownWindowId();
    // Adds one voice to the payload. A voice the store can't read is left out without ending the
    // whole transfer, and the first one that is read decides whether the payload counts as drum.
    const auto append = [&](const VoiceProgram& voice) {
        VoiceBankStore::StoredVoice stored;
        if (!store.read(int(voice.bank), int(voice.number), stored))
            return;
        if (payload.records.isEmpty())
            payload.drum = VoiceBank_vst_kelta_keltb::bankType(int(voice.bank)) == 1;
        payload.records.append({int(voice.bank), int(voice.number), stored.name, true, stored.data, stored.related});
    };
    const QList<int> selected = list->getSelectItemList();
    if (!selected.isEmpty()) {
        // The cast to unsigned turns a negative index into a huge number, so one comparison
        // rejects both ends of the range. The bank of the first selected row is what the others
        // are compared with for mixedBanks.
        const unsigned reference = unsigned(selected.front()) < unsigned(rows->size()) ? (*rows)[selected.front()].voice.bank : 0;
        for (int index : selected) {
            if (index < 0 || index >= rows->size())
                continue;
            const VoiceProgram voice = (*rows)[index].voice;
            // append returns nothing, so the record count before and after tells whether the voice
            // was read. An unread voice then neither marks the payload as mixed nor puts its name,
            // or the previous record's name, into the drag picture.
            const qsizetype before = payload.records.size();
            append(voice);
            if (payload.records.size() == before)
                continue;
            payload.mixedBanks = payload.mixedBanks || voice.bank != reference;
            if (names != nullptr && before < DragNameLimit)
                names->append(nameAfterColon(payload.records.last().name));
        }
    } else if (const int first = list->getCursorFolder(); m_view == BankView && first >= 0) {
        if (first >= m_bankRows.size())
            return nullptr;
        // The folder is given by its first item, whose bank stands for the whole folder. The
        // voices are gathered from the listed rows of that bank, in list order, and the drag shows
        // the bank's name instead of voice names.
        const unsigned bank = m_bankRows[first].voice.bank;
        payload.wholeBank = true;
        for (const VoiceListRow& row : m_bankRows)
            if (row.voice.bank == bank)
                append(row.voice);
        QString bankName;
        if (names != nullptr && m_memApi->MAPI_getVoiceBankName(bank, &bankName) == MemAPI_Success)
            names->append(bankName);
    }
    // A null result is how dragVoice and doCopy learn that there is nothing to transfer, so
    // neither starts a drag nor replaces the clipboard with an empty payload.
    if (payload.records.isEmpty())
        return nullptr;
    auto data = std::make_unique<QMimeData>();
    data->setData(QString::fromLatin1(VoiceMimeSignature), writeVoicePayload(payload));
    return data;
}

// Foreign data, null data and data without this format all end as an empty optional, so callers
// need just one test before using the payload.
std::optional<VoicePayload> LibraryVoice_vst_kelta_keltb::readPayload(const QMimeData* data) const
{
    if (data == nullptr || !data->hasFormat(QString::fromLatin1(VoiceMimeSignature)))
        return std::nullopt;
    return VoicePayloadReader().read(data->data(QString::fromLatin1(VoiceMimeSignature)));
}

std::optional<Qt::DropAction> LibraryVoice_vst_kelta_keltb::folderDropAction(int index, const QMimeData* data) const
{
    return dropActionAt(index, VoiceDropOnto::Folder, data);
}

std::optional<Qt::DropAction> LibraryVoice_vst_kelta_keltb::itemDropAction(int index, const QMimeData* data) const
{
    return dropActionAt(index, VoiceDropOnto::Item, data);
}

// Shared by the folder and item queries, which differ only in onto. An empty result means no drop
// here, either because the payload or index is unusable or because voiceDropAction refuses.
// Nothing is changed, so it can be asked repeatedly while a drag hovers.
std::optional<Qt::DropAction> LibraryVoice_vst_kelta_keltb::dropActionAt(int index, VoiceDropOnto onto,
                                                                         const QMimeData* data) const
{
    const std::optional<VoicePayload> payload = readPayload(data);
    if (!payload || index < 0 || index >= m_bankRows.size())
        return std::nullopt;
    const VoiceProgram target = m_bankRows[index].voice;
    // The window id and the offer are separate tests: the id tells that the payload came from this
    // editor, the offer that it is the one this library last handed out. The offer is consulted
    // only if the ids match.
    const bool fromThisWindow = payload->windowId == ownWindowId();
    return voiceDropAction(*payload, onto,
                           {int(target.bank), int(target.number), fromThisWindow,
                            fromThisWindow && m_offer.isOwn(data->data(QString::fromLatin1(VoiceMimeSignature))),
                            !m_form.searchWord->text().isEmpty()});
}

qint64 LibraryVoice_vst_kelta_keltb::ownWindowId() const
{
    return m_mainWindow != nullptr ? qint64(m_mainWindow->winId()) : 0;
}

// Counts rows of the bank view, so the result follows what is listed at the moment and is 0 for a
// bank with no row.
int LibraryVoice_vst_kelta_keltb::bankPlaces(unsigned bank) const
{
    return int(std::count_if(m_bankRows.cbegin(), m_bankRows.cend(),
                             [bank](const VoiceListRow& row) { return row.voice.bank == bank; }));
}

// Drop and paste both end here. The wait cursor is pushed first and popped last with no return in
// between, because override cursors stack and an unmatched one would stay. An unreadable payload
// or bad index changes no voice, yet the list is still refreshed.
void LibraryVoice_vst_kelta_keltb::setMimeData(const QMimeData* data, int index, bool copyOnly)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::optional<VoicePayload> payload = readPayload(data);
    if (payload && m_memApi != nullptr && index >= 0 && index < m_bankRows.size()) {
        const VoiceProgram target = m_bankRows[index].voice;
        const bool ownOffer =
            payload->windowId == ownWindowId() && m_offer.isOwn(data->data(QString::fromLatin1(VoiceMimeSignature)));
        MemApiVoiceBankStore store(*m_memApi);
        // The target is passed as bank, number and the count of listed places in that bank, and
        // the result reports where the voices landed and how many there were.
        const VoiceTransferDone done = VoiceTransfer(store).apply(
            *payload, {int(target.bank), int(target.number), bankPlaces(target.bank)}, ownOffer, copyOnly);
        if (payload->wholeBank) {
            bankList()->selectFolder(index);
        } else if (done.count > 0) {
            QList<int> placed;
            // Places are looked up by bank and number, not by counting on from index. With
            // firstNumber 5 and count 3 the rows of voices 5, 6 and 7 are selected; a voice
            // without a row gives -1, which is removed below.
            for (int k = 0; k < done.count; ++k)
                placed.append(voiceRow(m_bankRows, {target.bank, unsigned(done.firstNumber + k)}));
            placed.removeAll(-1);
            bankList()->selectItems(placed);
            // The first placed voice becomes the part's voice at once, like a committed row. A
            // whole bank only gets its folder selected and changes no part.
            changeVoice(target.bank, unsigned(done.firstNumber));
        }
    }
    updateBankList();
    QApplication::restoreOverrideCursor();
}

// --- Drag, drop, copy and paste ----------------------------------------------

void LibraryVoice_vst_kelta_keltb::dragVoice()
{
    // exec runs its own event loop, so this slot could be entered again while a drag is under way;
    // m_voiceDrag blocks that. A visible name editor blocks dragging too.
    if (m_voiceDrag != nullptr || (m_nameEditor != nullptr && m_nameEditor->isVisible()))
        return;
    QStringList names;
    std::unique_ptr<QMimeData> data = createMimeData(&names);
    if (data == nullptr)
        return;
    // The offer must be recorded while data is still owned here, before release hands it to the
    // drag. It is what later lets a drop recognise the payload as its own.
    m_offer.offer(data->data(QString::fromLatin1(VoiceMimeSignature)));
    auto* drag = new QDrag(this);
    m_voiceDrag = drag;
    drag->setMimeData(data.release());
    drag->setPixmap(dragPicture(names));
    // The view is noted before exec, since the shown view may be another one when the drag ends. A
    // drag that no target accepted then commits the cursor row in the list where it began.
    const int view = m_view;
    if (drag->exec(Qt::CopyAction | Qt::MoveAction) == Qt::IgnoreAction)
        if (CLibraryList_vst_kelta_keltb* list = listOf(view))
            list->cursorCommit();
    m_voiceDrag = nullptr;
}

void LibraryVoice_vst_kelta_keltb::doFolderDrop(int index, const QMimeData* pMimeData)
{
    bankList()->flashFolder(index);
    setMimeData(pMimeData, index, false);
}

void LibraryVoice_vst_kelta_keltb::doItemDrop(int index, const QMimeData* pMimeData)
{
    if (const std::optional<VoicePayload> payload = readPayload(pMimeData);
        payload && index >= 0 && index < m_bankRows.size())
        bankList()->flashItems(bankList()->getSinceItemList(index).mid(0, payload->records.size()));
    setMimeData(pMimeData, index, false);
}

bool LibraryVoice_vst_kelta_keltb::canCopy() const
{
    CLibraryList_vst_kelta_keltb* list = currentList();
    return list != nullptr &&
           (list->selectCount() > 0 || (m_view == BankView && list->getCursorFolder() >= 0));
}

void LibraryVoice_vst_kelta_keltb::doCopy()
{
    if (currentList() != nullptr)
        currentList()->flashSelect();
    std::unique_ptr<QMimeData> data = createMimeData(nullptr);
    if (data == nullptr)
        return;
    m_offer.offer(data->data(QString::fromLatin1(VoiceMimeSignature)));
    // The clipboard takes ownership of the data, hence the release after the offer has been
    // recorded.
    QApplication::clipboard()->setMimeData(data.release());
}

namespace {

// The paste's target item in the bank view: the first item of the folder
// under the cursor for a whole bank, else the cursor's item.
int pasteTarget(const CLibraryList_vst_kelta_keltb& list, bool wholeBank)
{
    return wholeBank ? list.getCursorFolder() : list.getCursorItem();
}

} // namespace

bool LibraryVoice_vst_kelta_keltb::canPaste() const
{
    if (m_view != BankView)
        return false;
    const QMimeData* data = QApplication::clipboard()->mimeData();
    const std::optional<VoicePayload> payload = readPayload(data);
    if (!payload)
        return false;
    const int target = pasteTarget(*bankList(), payload->wholeBank);
    if (target < 0 || target >= m_bankRows.size())
        return false;
    // Both flags for the origin are false, so a paste is judged as a copy even if the payload came
    // from this very window. This matches copyOnly in doPaste.
    return voiceDropAction(*payload, VoiceDropOnto::Paste,
                           {int(m_bankRows[target].voice.bank), int(m_bankRows[target].voice.number), false, false,
                            !m_form.searchWord->text().isEmpty()})
        .has_value();
}

void LibraryVoice_vst_kelta_keltb::doPaste()
{
    if (m_memApi == nullptr || !canPaste())
        return;
    const QMimeData* data = QApplication::clipboard()->mimeData();
    const std::optional<VoicePayload> payload = readPayload(data);
    // The payload is dereferenced without a test of its own because canPaste has just required a
    // readable payload and a target within m_bankRows. Dropping that call above would need both
    // checks here.
    const int target = pasteTarget(*bankList(), payload->wholeBank);
    if (payload->wholeBank)
        bankList()->flashFolder(target);
    else
        bankList()->flashItems(bankList()->getSinceItemList(target).mid(0, payload->records.size()));
    setMimeData(data, target, true);
}

bool LibraryVoice_vst_kelta_keltb::canRename(const QPoint& globalPos) const
{
    const QList<VoiceListRow>* rows = shownRows();
    CLibraryList_vst_kelta_keltb* list = currentList();
    if (rows == nullptr || list == nullptr)
        return false;
    const QPoint at = list->mapFromGlobal(globalPos);
    const int row = list->getItem(at);
    // Remembers the row under the mouse even when the answer is no, so the member can hold -1 or a
    // row that can't be renamed. It is mutable because this query is const.
    m_renameIndex = row;
    return row >= 0 && row < rows->size() && VoiceBank_vst_kelta_keltb::canStore(int((*rows)[row].voice.bank)) &&
           list->getItemNameRect(row).contains(at);
}

bool LibraryVoice_vst_kelta_keltb::canSaveVSTPreset() const
{
    const QList<VoiceListRow>* rows = shownRows();
    if (rows == nullptr || m_memApi == nullptr || currentList() == nullptr)
        return false;
    const QList<int> selected = currentList()->getSelectItemList();
    // all_of is true for an empty range, so the empty selection is excluded first. Every selected
    // voice must be in a preset bank and give non-empty data; one failure disables the command for
    // the whole selection.
    return !selected.isEmpty() && std::all_of(selected.cbegin(), selected.cend(), [&](int index) {
        if (index < 0 || index >= rows->size() || !presetBank((*rows)[index].voice.bank))
            return false;
        QByteArray data;
        QByteArray related;
        return m_memApi->MAPI_getBankVoiceParam(data, related, int((*rows)[index].voice.bank),
                                                int((*rows)[index].voice.number)) == MemAPI_Success &&
               !data.isEmpty();
    });
}

void LibraryVoice_vst_kelta_keltb::doSaveVSTPreset()
{
    const QList<VoiceListRow>* rows = shownRows();
    if (currentList() == nullptr)
        return;
    currentList()->flashSelect();
    if (rows == nullptr || m_memApi == nullptr)
        return;
    // Unlike canSaveVSTPreset, which refuses the whole selection, this loop skips single rows
    // outside the preset banks and writes the rest.
    for (int index : currentList()->getSelectItemList())
        if (index >= 0 && index < rows->size() && presetBank((*rows)[index].voice.bank))
            m_memApi->MAPI_writeUserBankToVST(int((*rows)[index].voice.bank), int((*rows)[index].voice.number));
}

void LibraryVoice_vst_kelta_keltb::doClearAllFavorites()
{
    if (m_memApi == nullptr)
        return;
    m_memApi->MAPI_emitWaitBulk(true);
    // Sending is stopped only around the clearing of the flags and must be on again before the
    // bulk below is sent.
    m_memApi->MAPI_setStopSendMidi(true);
    m_memApi->MAPI_clearAllVoiceFavoritesFlag();
    m_memApi->MAPI_setStopSendMidi(false);
    m_favoritesChanged = true;
    const bool online = m_memApi->MAPI_getIndParam(ConnectionBlock, ConnectionState, 0, false) == Online;
    // A bulk the memory API refuses never ends by itself: the wait ends here.
    if (!online || m_memApi->MAPI_prepareBulk(Bulk_vst_kelta_keltb::kAllVoiceNames) != MemAPI_Success ||
        m_memApi->MAPI_sendNextBulk() != MemAPI_Success)
        m_memApi->MAPI_emitWaitBulk(false);
    updateListView();
}

// --- The part and the close ----------------------------------------------------

void LibraryVoice_vst_kelta_keltb::setPart(int part, bool silent)
{
    // An earlier voice change gets a short busy flash. repaint and flushScreen put the label on
    // screen right away instead of at the next event loop pass, and the timer is tied to the
    // label, so it lapses if the label is destroyed.
    if (m_changed) {
        m_busyLabel->show();
        m_busyLabel->repaint();
        if (m_mainWindow != nullptr)
            NS_Utilities_vst_kelta_keltb::flushScreen(long(m_mainWindow->getForeignWindowWrapperID()));
        QTimer::singleShot(BusyFlashMs, m_busyLabel, &QWidget::hide);
    }
    m_part = part;
    m_changed = false;
    // Taken anew for each part, and it replaces the previous one. Cancel therefore undoes changes
    // to the part bound last; changes made to a part bound earlier stay.
    if (m_memApi != nullptr)
        m_saved = takePartSnapshot(*m_memApi, part, PartSnapshot::Arpeggio::OfPart);
    if (!silent)
        updateListView();
}

void LibraryVoice_vst_kelta_keltb::voiceChange(int bank, int number)
{
    // Tested before the casts, since -1 would turn into a huge unsigned bank or number.
    if (bank >= 0 && number >= 0)
        changeVoice(unsigned(bank), unsigned(number));
}

bool LibraryVoice_vst_kelta_keltb::putOffClose(void (LibraryVoice_vst_kelta_keltb::*close)())
{
    if (!m_voiceChanging && !m_voiceChangePending)
        return false;
    // Calls the same close again after 100 ms, and that call comes back here, so the close repeats
    // until no voice change runs or waits. The timer is bound to this object and lapses with it.
    QTimer::singleShot(CloseRetryMs, this, close);
    return true;
}

void LibraryVoice_vst_kelta_keltb::storeFavorites()
{
    // Several close paths call this, and closeEvent does as well. Clearing the flag after the
    // store means whichever comes first writes to flash and the others do nothing. Favourites are
    // kept on Cancel too.
    if (!m_favoritesChanged || m_memApi == nullptr)
        return;
    m_memApi->MAPI_sendStoreToFlash();
    m_favoritesChanged = false;
}

void LibraryVoice_vst_kelta_keltb::decideClose()
{
    if (putOffClose(&LibraryVoice_vst_kelta_keltb::decideClose))
        return;
    if (m_nameEditor != nullptr && m_nameEditor->isVisible()) {
        // With the name editor open, OK only moves the focus to the library and leaves the window
        // open; closing takes another call.
        setFocus(Qt::OtherFocusReason);
        return;
    }
    // Goes before the test of m_changed, so that a change made by the flushed commit still counts.
    if (currentList() != nullptr)
        currentList()->flushCommit();
    if (m_changed && m_memApi != nullptr)
        m_memApi->MAPI_flushUndoBuffers();
    LibraryProgram::decideClose();
    storeFavorites();
    m_part = -1;
    m_changed = false;
}

void LibraryVoice_vst_kelta_keltb::cancelClose()
{
    if (putOffClose(&LibraryVoice_vst_kelta_keltb::cancelClose))
        return;
    // Outside 0 to 15 there is no part to restore; -1 is the value after a close, so a second
    // cancel restores nothing. The snapshot goes back before the undo buffers are flushed and
    // before the base class closes.
    if (m_changed && m_memApi != nullptr && m_part >= 0 && m_part <= 15) {
        restorePartSnapshot(*m_memApi, m_saved);
        m_memApi->MAPI_flushUndoBuffers();
    }
    LibraryProgram::cancelClose();
    storeFavorites();
    m_part = -1;
    m_changed = false;
}

void LibraryVoice_vst_kelta_keltb::cancel()
{
    // While a name is being edited, cancel leaves the library and the part's voice alone.
    if (m_nameEditor != nullptr && m_nameEditor->isVisible())
        return;
    cancelClose();
}

void LibraryVoice_vst_kelta_keltb::closeEvent(QCloseEvent* event)
{
    LibraryProgram::closeEvent(event);
    // Runs however the window is closed, so the favourites button is off and changed favourites
    // are stored even when neither decideClose nor cancelClose was called.
    m_form.buttonFavorite->setChecked(false);
    storeFavorites();
}
