/*
 * Fills the store dialog's list with the locations whose bank type matches that of the current
 * part's voice. It reads the selected part and its bank select and program values, derives the
 * bank and its type, and then walks all banks, adding rows and noting which one is the part's own.
 * The cursor is set once, after the last row is added. Everything is read at construction, so
 * later changes of the part do not alter the rows.
 */
#include "addons/importstore/StoreUserBankList.h"

#include "addons/importstore/ImportStoreAddresses.h"
#include "addons/importstore/VoiceEntryText.h"

#include "console/memapi/J7RIMemAPI.h"

#include "framework/memapi/MemAPIResults.h"

namespace ImportStore_vst_kelta_keltb {

StoreVoiceUserBankList::StoreVoiceUserBankList(QWidget* parent, J7RIMemAPI_vst_kelta_keltb* memapi)
    : UserBankList(parent, memapi)
{
    setObjectName(QStringLiteral("storeUserBankList"));
    addScrollControls(ListWidth);
    // These two columns take the extra texts that fill() passes with each row, so their order must
    // match: main category first, then sub category.
    list()->addColumn(QStringLiteral("Category"), 103, Qt::AlignHCenter | Qt::AlignVCenter);
    list()->addColumn(QStringLiteral("Sub"), 90, Qt::AlignHCenter | Qt::AlignVCenter);
    fill();
}

void StoreVoiceUserBankList::fill()
{
    J7RIMemAPI_vst_kelta_keltb* instrument = memapi();
    if (instrument == nullptr)
        return;
    UserBankVoiceList voices;
    instrument->MAPI_getVoiceList(voices);
    const short part = short(instrument->MAPI_getIndParam(Addresses::EditorState, Addresses::SelectPart, 0, false, nullptr));
    // Reads one parameter of the selected part; the part number is fixed for the whole fill.
    const auto partValue = [&](short param) {
        return unsigned(instrument->MAPI_getIndParam(Addresses::MultiPartVoice, param, part, false, nullptr));
    };
    const unsigned program = partValue(Addresses::ProgramNumber);
    // A part on a bank-select pair the memory API does not know has no
    // current bank: the list then shows the normal banks and sets no cursor.
    unsigned currentBank = 0;
    const bool known = instrument->MAPI_getVoiceBankFromMSBLSB(partValue(Addresses::BankSelectMsb), partValue(Addresses::BankSelectLsb),
                                                               &currentBank) == MemAPI_vst_kelta_keltb::MemAPI_Success;
    const int currentType = known ? instrument->MAPI_getVoiceBankType(int(currentBank)) : 0;

    int cursorItem = -1;
    // Row number of the next location, counted over listed banks only so that it matches the list.
    // If a first listed bank has 128 locations and the next bank is skipped, the bank after that
    // starts at row 128.
    int item = 0;
    for (auto bank = voices.cbegin(); bank != voices.cend(); ++bank) {
        QString bankName;
        // Skipped banks leave the loop body before the row counter moves.
        if (instrument->MAPI_getVoiceBankType(int(bank.key())) != currentType ||
            !instrument->MAPI_canStoreVoiceBank(int(bank.key())) ||
            instrument->MAPI_getVoiceBankName(bank.key(), &bankName) != MemAPI_vst_kelta_keltb::MemAPI_Success)
            continue;
        for (auto voice = bank->cbegin(); voice != bank->cend(); ++voice, ++item) {
            // Without a known bank, currentBank says nothing about the part, so the flag is tested
            // before the comparison.
            if (known && bank.key() == currentBank && voice.key() == program)
                cursorItem = item;
            const CategoryTexts categories = categoryTexts(*instrument, readVoiceEntry(voice.value()));
            addBankItem(bankName, bank.key(), int(voice.key()), voice.value(), {categories.main, categories.sub});
        }
    }
    // Still -1 when the part's bank was not listed, for example because it cannot be stored to, or
    // has no location with the part's program number. The cursor is then left alone.
    if (!voices.isEmpty() && cursorItem >= 0)
        list()->moveCursor(cursorItem);
}

} // namespace ImportStore_vst_kelta_keltb
