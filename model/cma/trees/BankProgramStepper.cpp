#include "model/cma/trees/BankProgramStepper.h"

#include "model/cma/specs/BankSelectTables.h"

#include <algorithm>

namespace CMA_vst_kelta_keltb {

BankTable BankTable::voice(bool extended)
{
    return {voiceBankSelTable, voiceProgramNumberSum,
            extended ? voiceBankExtendedSearchSum : voiceBankSearchSum};
}

BankTable BankTable::performance()
{
    return {multiBankSelTable, multiProgramNumberSum, multiBankSum};
}

std::optional<uint16_t> BankTable::firstIndexOf(uint8_t msb, uint8_t lsb) const
{
    for (uint16_t i = 0; i < size; ++i) {
        if (msbAt(i) == msb && lsbAt(i) == lsb)
            return i;
    }
    return std::nullopt;
}

std::optional<uint16_t> BankTable::lastIndexOf(uint8_t msb, uint8_t lsb) const
{
    for (uint16_t i = size; i > 0; --i) {
        if (msbAt(i - 1) == msb && lsbAt(i - 1) == lsb)
            return static_cast<uint16_t>(i - 1);
    }
    return std::nullopt;
}

uint16_t BankProgramStepper::currentBankIndex(uint8_t msb, uint8_t lsb) const
{
    return m_table.firstIndexOf(msb, lsb).value_or(0);
}

BankProgram BankProgramStepper::withBank(uint16_t index, uint8_t program) const
{
    return {m_table.msbAt(index), m_table.lsbAt(index), program};
}

BankProgram BankProgramStepper::moveBank(uint16_t index, const BankProgram& current, bool adjustProgram) const
{
    uint8_t program = current.program;
    if (adjustProgram)
        program = static_cast<uint8_t>(std::min<uint16_t>(program, m_table.programSumAt(index) - 1));
    return withBank(index, program);
}

std::optional<BankProgram> BankProgramStepper::nextBank(const BankProgram& current, bool adjustProgram) const
{
    uint16_t const next = currentBankIndex(current.msb, current.lsb) + 1;
    if (next >= m_table.size)
        return std::nullopt;
    return moveBank(next, current, adjustProgram);
}

std::optional<BankProgram> BankProgramStepper::previousBank(const BankProgram& current,
                                                            bool adjustProgram) const
{
    std::optional<uint16_t> const index = m_table.firstIndexOf(current.msb, current.lsb);
    if (!index || *index == 0)
        return std::nullopt;
    return moveBank(*index - 1, current, adjustProgram);
}

ProgramStep BankProgramStepper::incrementProgram(const BankProgram& current, uint16_t step,
                                                 bool crossBanks) const
{
    uint16_t bank = currentBankIndex(current.msb, current.lsb);
    uint32_t value = uint32_t{current.program} + step;
    bool bankChanged = false;
    while (value >= m_table.programSumAt(bank)) {
        if (!crossBanks || bank + 1 >= m_table.size) {
            value = m_table.programSumAt(bank) - 1u;
            break;
        }
        value -= m_table.programSumAt(bank);
        ++bank;
        bankChanged = true;
    }
    BankProgram const target = withBank(bank, static_cast<uint8_t>(value));
    return {target, bankChanged || target.program != current.program};
}

ProgramStep BankProgramStepper::decrementProgram(const BankProgram& current, uint16_t step,
                                                 bool crossBanks) const
{
    uint16_t bank = currentBankIndex(current.msb, current.lsb);
    int32_t value = int32_t{current.program} - step;
    bool bankChanged = false;
    while (value < 0) {
        if (!crossBanks || bank == 0) {
            value = 0;
            break;
        }
        --bank;
        value += m_table.programSumAt(bank);
        bankChanged = true;
    }
    BankProgram const target = withBank(bank, static_cast<uint8_t>(value));
    return {target, bankChanged || target.program != current.program};
}

BankProgram BankProgramStepper::correct(const BankProgram& received, uint8_t storedMsb,
                                        uint8_t storedLsb) const
{
    BankProgram result = received;
    if (!m_table.contains(result.msb, result.lsb)) {
        result.msb = storedMsb;
        result.lsb = storedLsb;
    }
    std::optional<uint16_t> const index = m_table.lastIndexOf(result.msb, result.lsb);
    if (!index)
        result.program = 0;
    else if (result.program >= m_table.programSumAt(*index))
        result.program = static_cast<uint8_t>(m_table.programSumAt(*index) - 1);
    return result;
}

} // namespace CMA_vst_kelta_keltb
