#pragma once

#include "orv_cma_export.h"

#include <cstdint>
#include <optional>

namespace CMA_vst_kelta_keltb {

// The searched part of a bank table: (MSB, LSB) pairs and their program counts.
struct ORV_CMA_EXPORT BankTable {
    const uint8_t* pairs;
    const uint16_t* programSums;
    uint16_t size;

    // The first 16 voice banks, or all 17 when extended.
    static BankTable voice(bool extended = false);
    static BankTable performance();

    std::optional<uint16_t> firstIndexOf(uint8_t msb, uint8_t lsb) const;
    std::optional<uint16_t> lastIndexOf(uint8_t msb, uint8_t lsb) const;
    bool contains(uint8_t msb, uint8_t lsb) const { return firstIndexOf(msb, lsb).has_value(); }
    uint8_t msbAt(uint16_t index) const { return pairs[2 * index]; }
    uint8_t lsbAt(uint16_t index) const { return pairs[2 * index + 1]; }
    uint16_t programSumAt(uint16_t index) const { return programSums[index]; }
};

// A bank selection and a program number.
struct BankProgram {
    uint8_t msb;
    uint8_t lsb;
    uint8_t program;

    bool operator==(const BankProgram&) const = default;
};

// The selection a program step arrives at, and whether it differs from the start.
struct ProgramStep {
    BankProgram target;
    bool changed;
};

// Bank and program stepping over one bank table. A bank that is not in the
// table counts as bank index 0 when stepping up or stepping programs.
class ORV_CMA_EXPORT BankProgramStepper {
public:
    explicit BankProgramStepper(const BankTable& table) : m_table(table) {}

    // Index of the current bank, 0 when it is not in the table.
    uint16_t currentBankIndex(uint8_t msb, uint8_t lsb) const;

    // The neighbouring bank, with the program limited to its count when
    // adjustProgram is set; none at either end of the table, and none downwards
    // from a bank that is not in the table.
    std::optional<BankProgram> nextBank(const BankProgram& current, bool adjustProgram) const;
    std::optional<BankProgram> previousBank(const BankProgram& current, bool adjustProgram) const;

    // Steps the program by step, carrying into the neighbouring banks when
    // crossBanks is set and stopping at the first or last program otherwise.
    ProgramStep incrementProgram(const BankProgram& current, uint16_t step, bool crossBanks) const;
    ProgramStep decrementProgram(const BankProgram& current, uint16_t step, bool crossBanks) const;

    // Fits a received selection: an unknown bank becomes the stored one, the
    // program is limited to the bank's count, and 0 when the bank stays unknown.
    BankProgram correct(const BankProgram& received, uint8_t storedMsb, uint8_t storedLsb) const;

private:
    BankProgram withBank(uint16_t index, uint8_t program) const;
    BankProgram moveBank(uint16_t index, const BankProgram& current, bool adjustProgram) const;

    BankTable m_table;
};

} // namespace CMA_vst_kelta_keltb
