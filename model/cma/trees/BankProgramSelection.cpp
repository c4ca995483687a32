#include "model/cma/trees/BankProgramSelection.h"

namespace CMA_vst_kelta_keltb {

BankProgramSelection::BankProgramSelection(ModelParams<unsigned char>& block, const BankTable& banks,
                                           uint16_t currentProgram, bool writesCurrentNumber)
    : block_(block), stepper_(banks), bankSum_(banks.size), currentProgram_(currentProgram),
      writesCurrentNumber_(writesCurrentNumber)
{
}

BankProgramSelection::~BankProgramSelection() = default;

BankProgram BankProgramSelection::current()
{
    return {block_.value(bankMsb), block_.value(bankLsb), block_.value(currentProgram_)};
}

uint16_t BankProgramSelection::currentBankSelectIndx(uint16_t& size)
{
    size = bankSum_;
    return stepper_.currentBankIndex(block_.value(bankMsb), block_.value(bankLsb));
}

bool BankProgramSelection::writeBank(const std::optional<BankProgram>& target, bool adjustProgram)
{
    if (!target)
        return false;
    block_.set(target->msb, bankMsb, true);
    block_.set(target->lsb, bankLsb, true);
    if (adjustProgram)
        block_.set(target->program, programNumber, true);
    return true;
}

bool BankProgramSelection::incrementBankSelect(bool adjustProgram)
{
    return writeBank(stepper_.nextBank(current(), adjustProgram), adjustProgram);
}

bool BankProgramSelection::decrementBankSelect(bool adjustProgram)
{
    return writeBank(stepper_.previousBank(current(), adjustProgram), adjustProgram);
}

bool BankProgramSelection::writeStep(const ProgramStep& step, unsigned char& msb, unsigned char& lsb,
                                     unsigned char& program)
{
    msb = step.target.msb;
    lsb = step.target.lsb;
    program = step.target.program;
    if (!step.changed)
        return false;
    block_.set(msb, bankMsb, true);
    block_.set(lsb, bankLsb, true);
    block_.set(program, programNumber, true);
    if (writesCurrentNumber_)
        block_.set(program, currentNumber, true);
    return true;
}

bool BankProgramSelection::incrementProgramNumber(unsigned char& msb, unsigned char& lsb,
                                                  unsigned char& program, uint16_t step, bool crossBanks)
{
    return writeStep(stepper_.incrementProgram(current(), step, crossBanks), msb, lsb, program);
}

bool BankProgramSelection::decrementProgramNumber(unsigned char& msb, unsigned char& lsb,
                                                  unsigned char& program, uint16_t step, bool crossBanks)
{
    return writeStep(stepper_.decrementProgram(current(), step, crossBanks), msb, lsb, program);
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
        stepper_.correct({msb, lsb, program}, block_.value(bankMsb), block_.value(bankLsb));
    msb = fitted.msb;
    lsb = fitted.lsb;
    program = fitted.program;
    return true;
}

} // namespace CMA_vst_kelta_keltb
