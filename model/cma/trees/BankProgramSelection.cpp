#include "model/cma/trees/BankProgramSelection.h"

namespace CMA_vst_kelta_keltb {

BankProgramSelection::BankProgramSelection(ModelParams<unsigned char>& block, const BankTable& banks,
                                           uint16_t currentProgram, bool writesCurrentNumber)
    : m_block(block), m_stepper(banks), m_bankSum(banks.size), m_currentProgram(currentProgram),
      m_writesCurrentNumber(writesCurrentNumber)
{
}

BankProgramSelection::~BankProgramSelection() = default;

BankProgram BankProgramSelection::current()
{
    return {m_block.value(bankMsb), m_block.value(bankLsb), m_block.value(m_currentProgram)};
}

uint16_t BankProgramSelection::currentBankSelectIndx(uint16_t& size)
{
    size = m_bankSum;
    return m_stepper.currentBankIndex(m_block.value(bankMsb), m_block.value(bankLsb));
}

bool BankProgramSelection::writeBank(const std::optional<BankProgram>& target, bool adjustProgram)
{
    if (!target)
        return false;
    m_block.set(target->msb, bankMsb, true);
    m_block.set(target->lsb, bankLsb, true);
    if (adjustProgram)
        m_block.set(target->program, programNumber, true);
    return true;
}

bool BankProgramSelection::incrementBankSelect(bool adjustProgram)
{
    return writeBank(m_stepper.nextBank(current(), adjustProgram), adjustProgram);
}

bool BankProgramSelection::decrementBankSelect(bool adjustProgram)
{
    return writeBank(m_stepper.previousBank(current(), adjustProgram), adjustProgram);
}

bool BankProgramSelection::writeStep(const ProgramStep& step, unsigned char& msb, unsigned char& lsb,
                                     unsigned char& program)
{
    msb = step.target.msb;
    lsb = step.target.lsb;
    program = step.target.program;
    if (!step.changed)
        return false;
    m_block.set(msb, bankMsb, true);
    m_block.set(lsb, bankLsb, true);
    m_block.set(program, programNumber, true);
    if (m_writesCurrentNumber)
        m_block.set(program, currentNumber, true);
    return true;
}

bool BankProgramSelection::incrementProgramNumber(unsigned char& msb, unsigned char& lsb,
                                                  unsigned char& program, uint16_t step, bool crossBanks)
{
    return writeStep(m_stepper.incrementProgram(current(), step, crossBanks), msb, lsb, program);
}

bool BankProgramSelection::decrementProgramNumber(unsigned char& msb, unsigned char& lsb,
                                                  unsigned char& program, uint16_t step, bool crossBanks)
{
    return writeStep(m_stepper.decrementProgram(current(), step, crossBanks), msb, lsb, program);
}

bool BankProgramSelection::incrementProgramNumber(uint16_t step, bool crossBanks)
{
    unsigned char msb = 0, lsb = 0, program = 0;
    return incrementProgramNumber(msb, lsb, program, step, crossBanks);
}

bool BankProgramSelection::decrementProgramNumber(uint16_t step, bool crossBanks)
{
    unsigned char msb = 0, lsb = 0, program = 0;
    return decrementProgramNumber(msb, lsb, program, step, crossBanks);
}

bool BankProgramSelection::correctBankSelAndProgramNum(unsigned char& msb, unsigned char& lsb,
                                                       unsigned char& program)
{
    BankProgram const fitted =
        m_stepper.correct({msb, lsb, program}, m_block.value(bankMsb), m_block.value(bankLsb));
    msb = fitted.msb;
    lsb = fitted.lsb;
    program = fitted.program;
    return true;
}

} // namespace CMA_vst_kelta_keltb
