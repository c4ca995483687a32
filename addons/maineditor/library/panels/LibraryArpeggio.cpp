/*
 * Shows the arpeggios in a category list and a bank list and applies the chosen one to a part.
 * setPartSF stores the part and index, takes a snapshot and updates the view; programChange then
 * sends the choice to the memory API and marks it as a change. After a change, cancelClose
 * restores the snapshot and decideClose flushes the undo buffers. Beside each list runs a list of
 * ids that turns a row index into an arpeggio id, with 0 for "Off", so rows and ids must be added
 * in step.
 */
#include "addons/maineditor/library/panels/LibraryArpeggio.h"

#include "addons/common/librarylist/CLibraryList.h"
#include "addons/maineditor/library/VoiceListRows.h"
#include "addons/maineditor/library/panels/LibraryPictures.h"

#include "console/memapi/J7RIMemAPI.h"
#include "framework/memapi/CSimpleNotifier.h"
#include "framework/memapi/MemAPIResults.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"

namespace {

const QString NoArpeggioName = QStringLiteral("---");
const QString ArpeggioNoCategory = QStringLiteral("---");
const QString NoNumber = QStringLiteral("-");
const QString OffName = QStringLiteral("Off");

constexpr Qt::Alignment Centred = Qt::AlignCenter;
constexpr Qt::Alignment RightAligned = Qt::AlignRight | Qt::AlignVCenter;

} // namespace

LibraryArpeggio::LibraryArpeggio(QWidget* parent, MainEditorIEditorExtensions_vst_kelta_keltb* mainWindow)
    : LibraryProgram(parent, mainWindow, MainEditor_vst_kelta_keltb::LibraryKind::Arpeggio,
                     ContextMenuLibrary::ArpeggioLibrary)
{
    setObjectName(QStringLiteral("LibraryArpeggio"));
    m_form.label->setBackgroundPixmap(LibraryPictures::picture(QStringLiteral(":/img/library/srdn_txt_arp_lib.png")));
    m_form.frameFavorite->hide();
    // The columns added to each list fix the order of the texts given to addItem: sub category,
    // bank and number in createCategoryList, but number, category and sub category in
    // createBankList.
    auto* category = new CLibraryList_vst_kelta_keltb(this, QStringLiteral("Category/Name"), 135,
                                                      Qt::AlignLeft | Qt::AlignVCenter, false, 1, true, true);
    category->addColumn(QStringLiteral("Sub"), 73, Centred);
    category->addColumn(QStringLiteral("Bank"), 73, Centred);
    category->addColumn(QStringLiteral("No."), 24, RightAligned);
    auto* bank = new CLibraryList_vst_kelta_keltb(this, QStringLiteral("Bank/Name"), 135,
                                                  Qt::AlignLeft | Qt::AlignVCenter, false, -1, true, true);
    bank->addColumn(QStringLiteral("No."), 24, RightAligned);
    bank->addColumn(QStringLiteral("Category"), 83, Centred);
    bank->addColumn(QStringLiteral("Sub"), 73, Centred);
    setLists(category, bank);
}

void LibraryArpeggio::initialize(J7RIMemAPI_vst_kelta_keltb* memApi)
{
    LibraryProgram::initialize(memApi);
    // The notifier takes the API by reference, so none is created for a null pointer.
    if (memApi != nullptr)
        MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb::Create(
            *memApi, this, QStringLiteral("00kArpeggioCommonParam8/kIndex"), 0, SLOT(updateSF()), nullptr, nullptr);
}

void LibraryArpeggio::setPartSF(int part, int sf)
{
    m_part = part;
    m_sfIndex = sf;
    // A newly set part counts as unchanged, so closing before any choice neither restores nor
    // flushes.
    m_changed = false;
    if (m_memApi != nullptr) {
        // currentId reads the parameter through the two members filled here, so this must come
        // before the view is updated.
        m_memApi->MAPI_getArpeggioAssignTypeParam(unsigned(sf), &m_typeElement, &m_typeParam);
        // Has to be taken before programChange can alter the part, as cancelClose writes it back.
        m_saved = takePartSnapshot(*m_memApi, part, PartSnapshot::Arpeggio::Whole);
    }
    updateListView();
}

int LibraryArpeggio::currentId() const
{
    // Uses m_memApi without a test, as do presetBankName and listRows; callers check it first.
    return m_memApi->MAPI_getIndParam(m_typeElement, m_typeParam, short(m_part), false);
}

QString LibraryArpeggio::presetBankName() const
{
    QString name;
    m_memApi->MAPI_getArpeggioBankName(0, &name);
    return name;
}

QList<LibraryArpeggio::Row> LibraryArpeggio::listRows()
{
    QMap<unsigned, QString> arpeggios;
    m_memApi->MAPI_getArpeggioList(arpeggios);
    QList<Row> rows;
    for (auto entry = arpeggios.cbegin(); entry != arpeggios.cend(); ++entry) {
        const bool user = entry.key() >= FirstUserId;
        Row row;
        row.id = entry.key();
        // An arpeggio whose bank name can't be had is left out of both lists.
        if (m_memApi->MAPI_getArpeggioBankName(user ? 1 : 0, &row.bankName) != MemAPI_vst_kelta_keltb::MemAPI_Success)
            continue;
        // User arpeggios are numbered from 1 again: the id FirstUserId shows as 1, while a preset
        // shows its id.
        row.number = QString::number(user ? entry.key() - (FirstUserId - 1) : entry.key());
        const VoiceText text = splitVoiceText(entry.value());
        row.name = text.name.isEmpty() ? NoArpeggioName : text.name;
        // Set first so that an arpeggio without a code shows "---" in both columns.
        row.category = row.subCategory = ArpeggioNoCategory;
        if (text.category) {
            m_memApi->MAPI_getArpeggioCategoryName(*text.category / 16, &row.category);
            m_memApi->MAPI_getArpeggioSubCategoryName(*text.category / 16, *text.category % 16, &row.subCategory);
        }
        rows.append(row);
    }
    return rows;
}

void LibraryArpeggio::createCategoryList()
{
    CLibraryList_vst_kelta_keltb* list = categoryList();
    list->clearItem();
    m_categoryIds.clear();
    if (m_memApi == nullptr)
        return;
    const unsigned current = unsigned(currentId());
    int cursor = -1;
    for (const Row& row : listRows()) {
        // The id is appended after this, so the size is still the index of the row being added.
        if (row.id == current)
            cursor = int(m_categoryIds.size());
        list->addItem(row.category, row.name, {row.subCategory, row.bankName, row.number}, 0, false, false, false);
        m_categoryIds.append(row.id);
    }
    // "Off" comes last in this list, so its index is the number of rows before it; in the bank
    // list it is row 0.
    if (current == 0)
        cursor = int(m_categoryIds.size());
    list->addItem(ArpeggioNoCategory, OffName, {ArpeggioNoCategory, presetBankName(), NoNumber}, 0, false, false,
                  false);
    m_categoryIds.append(0);
    list->restoreCondition();
    // Without a row for the current id the cursor is left alone.
    if (cursor >= 0)
        list->moveCursor(cursor);
}

void LibraryArpeggio::createBankList()
{
    CLibraryList_vst_kelta_keltb* list = bankList();
    list->clearItem();
    m_bankIds.clear();
    if (m_memApi == nullptr)
        return;
    const unsigned current = unsigned(currentId());
    // "Off" is added first here, so its row is known at once; -1 holds until the loop meets the
    // current id.
    int cursor = current == 0 ? 0 : -1;
    list->addItem(presetBankName(), OffName, {NoNumber, ArpeggioNoCategory, ArpeggioNoCategory}, 0, false, false,
                  false);
    m_bankIds.append(0);
    for (const Row& row : listRows()) {
        if (row.id == current)
            cursor = int(m_bankIds.size());
        list->addItem(row.bankName, row.name, {row.number, row.category, row.subCategory}, 0, false, false, false);
        m_bankIds.append(row.id);
    }
    list->restoreCondition();
    if (cursor >= 0)
        list->moveCursor(cursor);
}

void LibraryArpeggio::programChange(int index)
{
    if (m_view != CategoryView && m_view != BankView)
        return;
    const QList<unsigned>& ids = rowIds(m_view);
    // An index without an id is ignored. The id 0 is a valid choice and selects "Off".
    if (m_memApi == nullptr || index < 0 || index >= ids.size())
        return;
    m_memApi->MAPI_arpeggioChange(m_part, m_sfIndex, ids[index]);
    // Tells decideClose and cancelClose that there is something to flush or restore.
    m_changed = true;
}

void LibraryArpeggio::refreshList() { refreshByBulk(Bulk_vst_kelta_keltb::kUserArpeggioNames); }

void LibraryArpeggio::updateSF()
{
    // A visible panel closes the way a decision does, so the choice made so far is kept; a hidden
    // one ignores the call.
    if (isVisible())
        decideClose();
}

void LibraryArpeggio::decideClose()
{
    if (m_memApi != nullptr && m_changed)
        m_memApi->MAPI_flushUndoBuffers();
    LibraryProgram::decideClose();
}

void LibraryArpeggio::cancelClose()
{
    if (m_memApi != nullptr && m_changed) {
        restorePartSnapshot(*m_memApi, m_saved);
        // Cleared so that a second cancel does not write the old snapshot over later edits.
        m_changed = false;
    }
    LibraryProgram::cancelClose();
}
