// The voice library's lists: building both views, committing a row,
// favourites and the end of a rename.
#include "addons/maineditor/library/panels/LibraryVoice.h"

#include "widgets/binding/DevicePixels.h"

#include "console/addresses/AddressCatalogue.h"

#include "addons/common/librarylist/CLibraryList.h"
#include "addons/maineditor/library/VoiceCatalog.h"
#include "addons/maineditor/library/panels/LibraryPictures.h"
#include "addons/maineditor/library/panels/VoiceListCallbacks.h"
#include "addons/maineditor/window/MainEditorWindow.h"

#include "console/buffers/VoiceBank.h"
#include "console/memapi/J7RIMemAPI.h"
#include "framework/memapi/MemAPIResults.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CExpress.h"
#include "widgets/nameeditor/CNameEditor.h"

#include <QLabel>
#include <QTimer>

namespace {

// Wait before a voice chosen during a running change is tried, and between further tries.
constexpr int VoiceChangeRetryMs = 100;
constexpr short VoiceCommonBlock = ConsoleAddresses_vst_kelta_keltb::Block::VoiceCommon::element;
constexpr short VoiceName = ConsoleAddresses_vst_kelta_keltb::Block::VoiceCommon::kName;

const QString VoiceLibraryOkPicture = QStringLiteral(":/img/library/srdn_nsw_lib_ok.png");

} // namespace

LibraryVoice_vst_kelta_keltb::LibraryVoice_vst_kelta_keltb(QWidget* parent,
                                                           MainEditorIEditorExtensions_vst_kelta_keltb* mainWindow)
    : LibraryProgram(parent, mainWindow, MainEditor_vst_kelta_keltb::LibraryKind::Voice, ContextMenuLibrary::VoiceLibrary)
{
    setObjectName(QStringLiteral("LibraryVoice"));
    m_form.label->setBackgroundPixmap(LibraryPictures::picture(QStringLiteral(":/img/library/srdn_txt_voice_lib.png")));
    // A picture of the OK button, placed exactly over the real one and hidden for now. The cut
    // starts at the strip's height less the label's, 34 - 17 = 17, which gives the lower of the
    // two states; logicalSize() keeps that sum in the units of the widget's geometry.
    m_busyLabel = new QLabel(this);
    m_busyLabel->setGeometry(m_form.closeOK->geometry());
    auto* busy = new CExpress(m_busyLabel);
    busy->setGeometry(m_busyLabel->rect());
    const QPixmap ok = LibraryPictures::picture(VoiceLibraryOkPicture);
    busy->setBackgroundPixmap(Widgets_vst_kelta_keltb::cutOut(
        ok, QRect(0, Widgets_vst_kelta_keltb::logicalSize(ok).height() - m_busyLabel->height(),
                  m_busyLabel->width(), m_busyLabel->height())));
    m_busyLabel->hide();

    auto* category = new CLibraryList_vst_kelta_keltb(this, QStringLiteral("Category/Name"), 135,
                                                      Qt::AlignLeft | Qt::AlignVCenter, false, -1, true, true);
    category->addColumn(QStringLiteral("Sub"), 90, Qt::AlignCenter);
    category->addColumn(QStringLiteral("Bank"), 79, Qt::AlignCenter);
    category->addColumn(QStringLiteral("No."), 56, Qt::AlignRight | Qt::AlignVCenter);
    auto* bank = new CLibraryList_vst_kelta_keltb(this, QStringLiteral("Bank/Name"), 135,
                                                  Qt::AlignLeft | Qt::AlignVCenter, true, -1, true, true);
    bank->addColumn(QStringLiteral("No."), 56, Qt::AlignRight | Qt::AlignVCenter);
    bank->addColumn(QStringLiteral("Category"), 103, Qt::AlignCenter);
    bank->addColumn(QStringLiteral("Sub"), 90, Qt::AlignCenter);
    setLists(category, bank);
    VoiceListCallbacks::install(*category, *bank);
    for (CLibraryList_vst_kelta_keltb* list : {category, bank}) {
        if (m_mainWindow != nullptr) {
            // The main window is also the context of these connections, so they end with it and
            // the lambda never runs on a destroyed window.
            const auto menus = [window = m_mainWindow] { window->updateMenuEnable(); };
            connect(list, &CLibraryList_vst_kelta_keltb::selectChanged, m_mainWindow, menus);
            connect(list, &CLibraryList_vst_kelta_keltb::moved, m_mainWindow, menus);
        }
        connect(list, &CLibraryList_vst_kelta_keltb::nameSelected, this, [this](int index) { doRename(index); });
    }
    // An index counts the rows of the list that sent it, so each list has its own slot, which
    // looks the index up in that view's rows.
    connect(category, &CLibraryList_vst_kelta_keltb::toggled, this, &LibraryVoice_vst_kelta_keltb::favoriteChangeCategory);
    connect(bank, &CLibraryList_vst_kelta_keltb::toggled, this, &LibraryVoice_vst_kelta_keltb::favoriteChangeBank);
}

LibraryVoice_vst_kelta_keltb::~LibraryVoice_vst_kelta_keltb() = default;

// A null API leaves no catalogue, and the functions that build or update the lists then return at
// once.
void LibraryVoice_vst_kelta_keltb::initialize(J7RIMemAPI_vst_kelta_keltb* memApi)
{
    m_catalog = memApi != nullptr ? std::make_unique<MemApiVoiceCatalog>(*memApi) : nullptr;
    LibraryProgram::initialize(memApi);
}

// Fills a list anew and places its cursor. Without keepCursorRow the cursor goes to the part's
// current voice; with it, to the voice it stood on before. If that voice has no row, the cursor is
// not moved here.
void LibraryVoice_vst_kelta_keltb::rebuild(CLibraryList_vst_kelta_keltb* list, QList<VoiceListRow>& rows,
                                           const QList<VoiceListRow>& built, bool keepCursorRow)
{
    unsigned bank = 0;
    unsigned number = 0;
    const bool current = m_memApi != nullptr && m_part >= 0 && partVoice(*m_memApi, m_part, bank, number);
    // The cursor's voice must be read from the old rows, before they are replaced below. If it
    // stood on row 5 and two voices above it vanish, the same voice is found again at row 3.
    const int cursorItem = keepCursorRow ? list->getCursorItem() : -1;
    const std::optional<VoiceProgram> cursorVoice =
        cursorItem >= 0 && cursorItem < rows.size() ? std::optional(rows[cursorItem].voice) : std::nullopt;
    // The list reports rows by index, and programChange(), setFavorite() and doRename() look the
    // index up in these rows, so the rows and the list have to change together.
    rows = built;
    fillVoiceList(*list, rows);
    if (keepCursorRow) {
        // Rows move as voices come and go: the cursor follows its voice, not its old index.
        const int row = cursorVoice ? voiceRow(rows, *cursorVoice) : -1;
        if (row >= 0)
            list->moveCursor(row);
        return;
    }
    const int row = current ? voiceRow(rows, {bank, number}) : -1;
    if (row >= 0)
        list->moveCursor(row);
}

void LibraryVoice_vst_kelta_keltb::createCategoryList()
{
    if (m_catalog == nullptr)
        return;
    // The last argument is false: a newly built view starts at the voice the part is playing, not
    // at an earlier cursor.
    rebuild(categoryList(), m_categoryRows, categoryViewRows(*m_catalog, m_catalog->voiceTexts()), false);
}

void LibraryVoice_vst_kelta_keltb::createBankList()
{
    if (m_catalog == nullptr)
        return;
    rebuild(bankList(), m_bankRows, bankViewRows(*m_catalog, m_catalog->voiceTexts()), false);
}

namespace {

// Rewrites the rows of a list whose voices stayed where they were; false
// when the voices moved, so that the list must be built again.
bool rewriteInPlace(CLibraryList_vst_kelta_keltb& list, const QList<VoiceListRow>& shown,
                    const QList<VoiceListRow>& now)
{
    if (shown.size() != now.size())
        return false;
    // The voices are all compared before a row is touched, so a false result leaves the list as it
    // was for the caller to rebuild.
    for (qsizetype i = 0; i < now.size(); ++i)
        if (!(shown[i].voice == now[i].voice))
            return false;
    for (qsizetype i = 0; i < now.size(); ++i) {
        const VoiceListRow& row = now[i];
        // Only rows that differ are written; a rename changes few of them, and one update() then
        // covers the repaint.
        if (row.name != shown[i].name || row.texts != shown[i].texts || row.favorite != shown[i].favorite)
            list.updateItem(int(i), row.name, row.texts, row.favorite);
    }
    list.update();
    return true;
}

} // namespace

void LibraryVoice_vst_kelta_keltb::updateCategoryList() { updateInPlace(categoryList(), m_categoryRows, categoryViewRows); }
void LibraryVoice_vst_kelta_keltb::updateBankList() { updateInPlace(bankList(), m_bankRows, bankViewRows); }

// Builds the view's rows afresh and compares them with those on show. While the voices keep their
// places the list is only rewritten; otherwise it is rebuilt with the cursor following its voice.
// The new rows are stored either way, as the next comparison starts from them.
void LibraryVoice_vst_kelta_keltb::updateInPlace(CLibraryList_vst_kelta_keltb* list, QList<VoiceListRow>& rows,
                                                 ViewRows build)
{
    if (m_catalog == nullptr)
        return;
    const QList<VoiceListRow> now = build(*m_catalog, m_catalog->voiceTexts());
    if (rewriteInPlace(*list, rows, now))
        rows = now;
    else
        rebuild(list, rows, now, true);
}

const QList<VoiceListRow>* LibraryVoice_vst_kelta_keltb::shownRows() const
{
    return m_view == BankView ? &m_bankRows : m_view == CategoryView ? &m_categoryRows : nullptr;
}

// Changes the part to the committed row's voice, or puts it off while a change is running or
// waiting. If rows 4, 5 and 6 are committed during one change, the first starts the timer, the
// later ones overwrite m_pending, and only row 6 is sent.
void LibraryVoice_vst_kelta_keltb::programChange(int index)
{
    const QList<VoiceListRow>* rows = shownRows();
    if (rows == nullptr || index < 0 || index >= rows->size())
        return;
    // The voice is kept rather than the index, because the rows may be rebuilt before the timer
    // fires.
    const VoiceProgram voice = (*rows)[index].voice;
    if (m_voiceChanging || m_voiceChangePending) {
        m_pending = voice;
        if (!m_voiceChangePending) {
            m_voiceChangePending = true;
            QTimer::singleShot(VoiceChangeRetryMs, this, &LibraryVoice_vst_kelta_keltb::voiceChangeRequest);
        }
        return;
    }
    changeVoice(voice.bank, voice.number);
}

void LibraryVoice_vst_kelta_keltb::voiceChangeRequest()
{
    if (!m_voiceChangePending)
        return;
    if (m_voiceChanging) {
        // The earlier change is still running, so the request stays pending and asks again after
        // the same wait.
        QTimer::singleShot(VoiceChangeRetryMs, this, &LibraryVoice_vst_kelta_keltb::voiceChangeRequest);
        return;
    }
    // Cleared before the change: a row committed during changeVoice() then starts a new timer.
    // Were the flag still set, that row would be stored in m_pending with no timer left to send
    // it.
    m_voiceChangePending = false;
    changeVoice(m_pending.bank, m_pending.number);
}

// Returns false, with nothing sent, when there is no API, the part lies outside 0 to 15 or the
// bank has no MSB and LSB. True means the change was requested; the result of MAPI_voiceChange()
// is not looked at.
bool LibraryVoice_vst_kelta_keltb::changeVoice(unsigned bank, unsigned number)
{
    unsigned msb = 0;
    unsigned lsb = 0;
    if (m_memApi == nullptr || m_part < 0 || m_part > 15 ||
        m_memApi->MAPI_getVoiceMSBLSBFromBank(bank, &msb, &lsb) != MemAPI_vst_kelta_keltb::MemAPI_Success)
        return false;
    // The flag is up only during the call itself, so programChange() meets it only when a commit
    // arrives from within that call.
    m_voiceChanging = true;
    m_memApi->MAPI_voiceChange(m_part, msb, lsb, number, true, false);
    m_voiceChanging = false;
    m_changed = true;
    return true;
}

// Rebuilds from the catalogue at once, without a bulk request and its wait.
void LibraryVoice_vst_kelta_keltb::refreshList() { updateListView(); }

void LibraryVoice_vst_kelta_keltb::favoriteChangeCategory(int index, bool on) { setFavorite(m_categoryRows, index, on); }
void LibraryVoice_vst_kelta_keltb::favoriteChangeBank(int index, bool on) { setFavorite(m_bankRows, index, on); }

void LibraryVoice_vst_kelta_keltb::setFavorite(const QList<VoiceListRow>& rows, int index, bool on)
{
    if (m_memApi == nullptr || index < 0 || index >= rows.size())
        return;
    // The flag is set by bank and number, so it belongs to the voice and not to a row of one view.
    m_memApi->MAPI_setVoiceFavoritesFlag(rows[index].voice.bank, rows[index].voice.number, on);
    m_favoritesChanged = true;
}

// Opens the name editor over a row. A negative index keeps the row remembered from an earlier
// call; a valid one replaces it. Nothing opens during a voice drag, for a bank that cannot store,
// or when the name cannot be read.
void LibraryVoice_vst_kelta_keltb::doRename(int index)
{
    if (index >= 0)
        m_renameIndex = index;
    const QList<VoiceListRow>* rows = shownRows();
    if (rows == nullptr || m_memApi == nullptr || m_voiceDrag != nullptr || m_renameIndex < 0 ||
        m_renameIndex >= rows->size())
        return;
    const VoiceProgram voice = (*rows)[m_renameIndex].voice;
    QString text;
    if (!VoiceBank_vst_kelta_keltb::canStore(int(voice.bank)) ||
        m_memApi->MAPI_getVoiceName(voice.bank, voice.number, &text) != MemAPI_vst_kelta_keltb::MemAPI_Success)
        return;
    // The shield covers the form first and the editor is raised above it further down, so during a
    // rename the mouse reaches only the editor.
    inputShield()->raise();
    inputShield()->show();
    CLibraryList_vst_kelta_keltb* list = currentList();
    list->moveCursor(m_renameIndex);
    // Made at the first rename and then reused, so its signal and event filter are connected once.
    if (m_nameEditor == nullptr) {
        m_nameEditor = new CNameEditor_vst_kelta_keltb(this, "renameEditor");
        connect(m_nameEditor, &CNameEditor_vst_kelta_keltb::acceptEdit, this,
                &LibraryVoice_vst_kelta_keltb::nameEditorAccept);
        m_nameEditor->installEventFilter(this);
        QFont font(QStringLiteral("SOREL VJ font 7 Reg"));
        font.setPixelSize(7);
        m_nameEditor->setFont(font);
        QPalette palette = m_nameEditor->palette();
        palette.setColor(QPalette::Base, QColor(204, 255, 255));
        palette.setColor(QPalette::Text, QColor(10, 14, 21));
        palette.setColor(QPalette::Highlight, QColor(0, 51, 153));
        palette.setColor(QPalette::HighlightedText, QColor(0, 255, 255));
        m_nameEditor->setPalette(palette);
        m_nameEditor->setFrame(false);
        m_nameEditor->setMaxLength(20);
    }
    m_nameEditor->setParent(this);
    // The name's rectangle is in the list's coordinates and the editor is a child of the panel, so
    // the list's position is added. The left edge moves out by 2: x 12 and width 135 become 10 and
    // 137.
    m_nameEditor->setGeometry(list->getItemNameRect(m_renameIndex).translated(list->pos()).adjusted(-2, 0, 0, 0));
    m_nameEditor->setText(splitVoiceText(text).name);
    m_nameEditor->raise();
    m_nameEditor->show();
    m_nameEditor->activateWindow();
    m_nameEditor->setFocus(Qt::OtherFocusReason);
}

bool LibraryVoice_vst_kelta_keltb::eventFilter(QObject* watched, QEvent* event)
{
    // The event type is tested before the cast, which is valid only for key events. Returning true
    // consumes Escape, so it ends the rename and goes no further.
    if (watched == m_nameEditor && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        nameEditorAbort();
        return true;
    }
    return LibraryProgram::eventFilter(watched, event);
}

// Shared end of an accepted and an abandoned rename: the editor is hidden for reuse and the form
// is freed.
void LibraryVoice_vst_kelta_keltb::endRename()
{
    if (m_nameEditor != nullptr)
        m_nameEditor->hide();
    inputShield()->hide();
}

void LibraryVoice_vst_kelta_keltb::nameEditorAbort() { endRename(); }

void LibraryVoice_vst_kelta_keltb::nameEditorAccept()
{
    const QList<VoiceListRow>* rows = shownRows();
    // An accept can come when the editor is already hidden or the remembered row is gone; it then
    // stores nothing but still removes the shield.
    if (m_nameEditor == nullptr || !m_nameEditor->isVisible() || rows == nullptr || m_renameIndex < 0 ||
        m_renameIndex >= rows->size()) {
        endRename();
        return;
    }
    const VoiceProgram voice = (*rows)[m_renameIndex].voice;
    QString old;
    // changeVoice() stands last so that the part keeps its voice when an earlier test fails. The
    // name read here only shows that the voice can be read.
    if (VoiceBank_vst_kelta_keltb::canStore(int(voice.bank)) &&
        m_memApi->MAPI_getVoiceName(voice.bank, voice.number, &old) == MemAPI_vst_kelta_keltb::MemAPI_Success &&
        changeVoice(voice.bank, voice.number)) {
        // The name is written into the voice now on the part, and that voice is then stored back
        // to its own bank and number. This is why the change must come first: otherwise another
        // voice would be renamed and stored over this one.
        m_memApi->MAPI_setStringParam(VoiceCommonBlock, VoiceName, short(m_part), m_nameEditor->text());
        if (m_memApi->MAPI_isVoiceMode())
            m_memApi->MAPI_storeVoice(int(voice.bank), int(voice.number));
        else
            m_memApi->MAPI_storeMixVoice(m_part, int(voice.bank), int(voice.number));
        // Only the view on show is updated; the other is built anew when it is chosen.
        if (m_view == BankView)
            updateBankList();
        else
            updateCategoryList();
    }
    endRename();
}
