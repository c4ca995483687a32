/*
 * Lists the waves in a category view and a bank view and writes the chosen row to one element of
 * one part through the memory API. Binding to a part and element first saves the edit flag, the
 * wave bank and number and the voice data, because a committed row changes the memory API straight
 * away. Closing then works from these saved values: accepting turns the old wave into an undo
 * record, and cancelling writes the old voice and flag back. Both do so only if a row was
 * committed since binding. Each view has a program list parallel to its rows, which turns a row
 * index back into a wave.
 */
#include "addons/maineditor/library/panels/LibraryWave.h"

#include "console/addresses/AddressCatalogue.h"

#include "addons/common/librarylist/CLibraryList.h"
#include "addons/maineditor/clipboard/MemAPILateSync.h"
#include "addons/maineditor/library/VoiceListRows.h"
#include "addons/maineditor/library/panels/LibraryPictures.h"
#include "addons/maineditor/library/panels/PartSnapshot.h"

#include "console/memapi/J7RIMemAPI.h"
#include "framework/memapi/MemAPIResults.h"
#include "framework/memapi/ParamInfoRecords.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"

#include <QBuffer>
#include <QDataStream>

namespace {

const QString NoWaveName = QStringLiteral("---");
const QString WaveNoCategory = QStringLiteral("--");

// Memory-API addresses of element e of a part: element block, parameter.
constexpr short WaveSelectBlock = ConsoleAddresses_vst_kelta_keltb::Block::VoiceElementParam8::element;
// The parameter is found by its name while compiling, as the constant is constexpr.
constexpr short WaveSelect = ConsoleAddresses_vst_kelta_keltb::parameterNamed(ConsoleAddresses_vst_kelta_keltb::voiceElementParam8Rows, "kWaveSelect");
constexpr short WaveNumberBlock = ConsoleAddresses_vst_kelta_keltb::Block::VoiceElementParam16::element;
constexpr short WaveNumber = ConsoleAddresses_vst_kelta_keltb::parameterNamed(ConsoleAddresses_vst_kelta_keltb::voiceElementParam16Rows, "kWaveNumber");

} // namespace

LibraryWave::LibraryWave(QWidget* parent, MainEditorIEditorExtensions_vst_kelta_keltb* mainWindow)
    : LibraryProgram(parent, mainWindow, MainEditor_vst_kelta_keltb::LibraryKind::Wave, ContextMenuLibrary::WaveLibrary)
{
    setObjectName(QStringLiteral("LibraryWave"));
    m_form.label->setBackgroundPixmap(LibraryPictures::picture(QStringLiteral(":/img/library/srdn_txt_wave_lib.png")));
    m_form.frameFavorite->hide();
    auto* category = new CLibraryList_vst_kelta_keltb(this, QStringLiteral("Category/Name"), 135,
                                                      Qt::AlignLeft | Qt::AlignVCenter, false, 1, true, true);
    // The extra columns must stay in the order in which fill passes its extra texts: bank then
    // number here, number then category in the bank view.
    category->addColumn(QStringLiteral("Bank"), 73, Qt::AlignCenter);
    category->addColumn(QStringLiteral("No."), 24, Qt::AlignRight | Qt::AlignVCenter);
    auto* bank = new CLibraryList_vst_kelta_keltb(this, QStringLiteral("Bank/Name"), 135,
                                                  Qt::AlignLeft | Qt::AlignVCenter, false, -1, true, true);
    bank->addColumn(QStringLiteral("No."), 24, Qt::AlignRight | Qt::AlignVCenter);
    bank->addColumn(QStringLiteral("Category"), 83, Qt::AlignCenter);
    setLists(category, bank);
}

void LibraryWave::setPartElement(int part, int element)
{
    m_part = part;
    m_element = element;
    // A new binding starts with nothing to undo or restore; the values saved below must be read
    // before programChange writes its first wave.
    m_changed = false;
    if (m_memApi != nullptr) {
        m_savedEditFlag = partEditFlag(*m_memApi, part);
        const WaveProgram wave = currentWave();
        m_savedWaveSelect = int(wave.bank);
        m_savedWaveNumber = int(wave.number);
        m_memApi->MAPI_getVoiceParam(m_savedVoice, part);
    }
    updateListView();
}

// Does not check m_memApi, so callers must do that first, as setPartElement and fill do. The
// element is added to the block and the part is passed separately: element 2 is read at
// WaveSelectBlock + 2.
LibraryWave::WaveProgram LibraryWave::currentWave() const
{
    return {unsigned(m_memApi->MAPI_getIndParam(short(WaveSelectBlock + m_element), WaveSelect, short(m_part), false)),
            unsigned(m_memApi->MAPI_getIndParam(short(WaveNumberBlock + m_element), WaveNumber, short(m_part), false))};
}

QList<LibraryWave::Row> LibraryWave::listRows() const
{
    // QMap iterates by ascending key, so rows come out ordered by bank and then by wave number,
    // for both views.
    QMap<unsigned, QMap<unsigned, QString>> waves;
    m_memApi->MAPI_getWaveList(waves);
    QList<Row> rows;
    for (auto bank = waves.cbegin(); bank != waves.cend(); ++bank) {
        QString bankName;
        // A bank whose name cannot be read is left out with all its waves.
        if (m_memApi->MAPI_getWaveBankName(bank.key(), &bankName) != MemAPI_vst_kelta_keltb::MemAPI_Success)
            continue;
        for (auto wave = bank->cbegin(); wave != bank->cend(); ++wave) {
            const VoiceText text = splitVoiceText(wave.value());
            Row row{{bank.key(), wave.key()}, bankName, text.name.isEmpty() ? NoWaveName : text.name, WaveNoCategory,
                    QString::number(wave.key())};
            // Integer division by 16 gives the number used for the category name, so 32 and 47
            // both look up 2. Without a category the row keeps the placeholder.
            if (text.category)
                m_memApi->MAPI_getWaveCategoryName(*text.category / 16, &row.category);
            rows.append(row);
        }
    }
    return rows;
}

// Rebuilds one view. The list and programs are cleared together and grow by one entry per row, so
// index i means the same wave in both; skipping a row in only one of them would make programChange
// set the wrong wave.
void LibraryWave::fill(CLibraryList_vst_kelta_keltb* list, QList<WaveProgram>& programs, bool byCategory)
{
    list->clearItem();
    programs.clear();
    if (m_memApi == nullptr)
        return;
    const WaveProgram current = currentWave();
    // Stays -1 when the element's wave is not among the rows, and then the cursor is not moved.
    int cursor = -1;
    for (const Row& row : listRows()) {
        // The row is not appended yet, so the current size is its index: with two programs stored,
        // this row is number 2.
        if (row.wave == current)
            cursor = int(programs.size());
        if (byCategory)
            list->addItem(row.category, row.name, {row.bankName, row.number}, 0, false, false, false);
        else
            list->addItem(row.bankName, row.name, {row.number, row.category}, 0, false, false, false);
        programs.append(row.wave);
    }
    // The cursor is moved after restoreCondition so that the element's current wave has the last
    // say.
    list->restoreCondition();
    if (cursor >= 0)
        list->moveCursor(cursor);
}

void LibraryWave::createCategoryList() { fill(categoryList(), m_categoryPrograms, true); }
void LibraryWave::createBankList() { fill(bankList(), m_bankPrograms, false); }

void LibraryWave::programChange(int index)
{
    // rowWaves returns the category programs for every view other than BankView, so other views
    // have to be turned away before it is called.
    if (m_view != CategoryView && m_view != BankView)
        return;
    const QList<WaveProgram>& programs = rowWaves(m_view);
    if (m_memApi == nullptr || index < 0 || index >= programs.size())
        return;
    // The same flags go with both writes, since bank and number together name one wave.
    const unsigned flags = m_memApi->MAPI_dirtyAllFlags();
    m_memApi->MAPI_setIndParam(short(WaveSelectBlock + m_element), WaveSelect, short(m_part), int(programs[index].bank),
                               flags, MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
    m_memApi->MAPI_setIndParam(short(WaveNumberBlock + m_element), WaveNumber, short(m_part),
                               int(programs[index].number), flags, MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
    // From here on decideClose has something to undo and cancelClose something to restore.
    m_changed = true;
}

void LibraryWave::refreshList() { refreshByBulk(Bulk_vst_kelta_keltb::kUserWaveNames); }

void LibraryWave::decideClose()
{
    if (m_memApi != nullptr && m_changed) {
        // The undo record holds the wave saved at binding, not the one now set. After trying three
        // waves on an element that had bank 1, number 5, one record is pushed that holds 1 and 5.
        auto* record = new QBuffer;
        record->open(QIODevice::WriteOnly);
        QDataStream stream(record);
        using MemAPI_vst_kelta_keltb::TParamInfo;
        using MemAPI_vst_kelta_keltb::TParamInfoWriter;
        TParamInfoWriter(TParamInfo{short(WaveSelectBlock + m_element), short(m_part), WaveSelect, m_savedWaveSelect, {}},
                         &stream);
        TParamInfoWriter(TParamInfo{short(WaveNumberBlock + m_element), short(m_part), WaveNumber, m_savedWaveNumber, {}},
                         &stream);
        record->close();
        m_memApi->MAPI_pushUndoObject(record);
        // Cleared so that closing again does not push the same record twice.
        m_changed = false;
    }
    LibraryProgram::decideClose();
}

void LibraryWave::cancelClose()
{
    if (m_memApi != nullptr && m_changed) {
        // The synchroniser is built on host, so host must be declared first; it is then also
        // destroyed last, after the writes in this block.
        MemAPILateSync host(*m_memApi);
        ConsoleJobs_vst_kelta_keltb::LateSynchronizer late(host);
        m_memApi->MAPI_setVoiceParam(m_savedVoice, m_part);
        // Written after the voice, so the saved flag is what remains whatever the voice write did
        // to it.
        setPartEditFlag(*m_memApi, m_part, m_savedEditFlag);
        m_changed = false;
    }
    LibraryProgram::cancelClose();
}
