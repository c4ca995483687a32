#pragma once

#include "orv_cma_export.h"

#include "model/cma/specs/AdditionalSpecTables.h"
#include "model/cma/specs/MultiSpecTables.h"
#include "model/cma/trees/BankProgramStepper.h"
#include "model/cma/trees/ModelParams.h"

#include <cstdint>

namespace CMA_vst_kelta_keltb {

// Bank and program operations on a block that selects a program: bank MSB,
// bank LSB, program number and, in some blocks, current number, in the order
// of the voice selection's rows. Steps start from the block's current program
// (its program or current number) and write with force; blocks that keep the
// current number in step also write it.
class ORV_CMA_EXPORT BankProgramSelection {
public:
    static constexpr uint16_t bankMsb = ADD::VoiceParam8::BankSelectMSB;
    static constexpr uint16_t bankLsb = ADD::VoiceParam8::BankSelectLSB;
    static constexpr uint16_t programNumber = ADD::VoiceParam8::ProgramNumber;
    static constexpr uint16_t currentNumber = ADD::VoiceParam8::CurrentNumber;
    static_assert(ADD::PerfParam8::BankSelectMSB == bankMsb && ADD::PerfParam8::BankSelectLSB == bankLsb &&
                  ADD::PerfParam8::ProgramNumber == programNumber &&
                  ADD::PerfParam8::CurrentNumber == currentNumber);
    static_assert(MultiPartVoice::BankSelectMsb == bankMsb && MultiPartVoice::BankSelectLsb == bankLsb &&
                  MultiPartVoice::ProgramNumber == programNumber);

    // The block is only referenced; it may be built after the selection.
    BankProgramSelection(ModelParams<unsigned char>& block, const BankTable& banks, uint16_t currentProgram,
                         bool writesCurrentNumber);
    virtual ~BankProgramSelection();

    uint16_t currentBankSelectIndx(uint16_t& size);
    bool incrementBankSelect(bool adjustProgram);
    bool decrementBankSelect(bool adjustProgram);
    bool incrementProgramNumber(unsigned char& msb, unsigned char& lsb, unsigned char& program, uint16_t step,
                                bool crossBanks);
    bool decrementProgramNumber(unsigned char& msb, unsigned char& lsb, unsigned char& program, uint16_t step,
                                bool crossBanks);
    bool incrementProgramNumber(uint16_t step, bool crossBanks);
    bool decrementProgramNumber(uint16_t step, bool crossBanks);
    // Fits a received selection to the node's banks without writing it.
    bool correctBankSelAndProgramNum(unsigned char& msb, unsigned char& lsb, unsigned char& program);

private:
    BankProgram current();
    bool writeBank(const std::optional<BankProgram>& target, bool adjustProgram);
    bool writeStep(const ProgramStep& step, unsigned char& msb, unsigned char& lsb, unsigned char& program);

    ModelParams<unsigned char>& m_block;
    BankProgramStepper m_stepper;
    uint16_t m_bankSum;
    uint16_t m_currentProgram;
    bool m_writesCurrentNumber;
};

} // namespace CMA_vst_kelta_keltb

#include "model/cma/specs/ParamSpecInterface.h"
#include "servers/modelsrv/ModelNode.h"

namespace CMA_vst_kelta_keltb {

// A node with one program-selecting "param8" block over the first N rows of Table.
template <auto Table, uint16_t N>
class BankProgramNode : public ModelSrv_vst_kelta_keltb::ModelNode, public BankProgramSelection {
public:
    BankProgramNode(ModelSrv_vst_kelta_keltb::ModelPart* parent, const char* name, const BankTable& banks,
                    bool writesCurrentNumber)
        : ModelNode(parent, name), BankProgramSelection(param8, banks, currentNumber, writesCurrentNumber),
          param8(spec8, this, "param8")
    {
    }

    void enableUpdate(bool enable) { param8.enableUpdate(enable); }

    ParamSpecInterface<unsigned char, Table, N> spec8;
    ModelParams<unsigned char> param8;
};

} // namespace CMA_vst_kelta_keltb
