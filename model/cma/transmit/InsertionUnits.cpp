/*
 * Shares a small pool of insertion units among parts and reports each change of holder to the tone
 * generator. Ownership lives in the management tool; the functions here keep it in step with the
 * switch records. Taking a unit for part 0 can re-enter this code, since changing another holder's
 * switch makes that part release its unit and ask for a new one.
 */
#include "model/cma/transmit/InsertionUnits.h"

#include "model/cma/core/CoreModel.h"
#include "model/cma/core/InsertionUnitManagementTool.h"
#include "model/cma/transmit/MessageSourceRule.h"
#include "model/cma/transmit/TgCodes.h"
#include "model/cma/transmit/TransmitUpdaters.h"

namespace CMA_vst_kelta_keltb {

namespace {

constexpr unsigned char switchedOff = 127;
constexpr uint16_t firstPart = 0;

void recordUnitSwitch(TransmitHub& hub, TGInterfaceBuffer& buffer, InsertionUnitManagementTool& units, uint8_t unit,
                      unsigned char value)
{
    TgCode code = TG::EI_INSERTION_SWITCH;
    code[1] = units.tgiSwitchCode(unit);
    buffer.addParameInterface(code, static_cast<uint8_t>(value));
    sendTgRecords(hub, buffer, TgCommand_Insertion);
}

// The unit whose parameter code is 0.
uint8_t unitOfCodeZero(InsertionUnitManagementTool& units)
{
    for (uint8_t unit = 0; unit < units.sum(); ++unit)
        if (units.tgiParameterCode(unit) == 0)
            return unit;
    return 0;
}

bool isHeldBy(InsertionUnitManagementTool& units, uint8_t unit, uint16_t part)
{
    uint8_t held = 0;
    return units.seekUsed(part, held) && held == unit;
}

} // namespace

void releaseInsertionUnit(TransmitHub& hub, TGInterfaceBuffer& buffer, uint16_t part)
{
    InsertionUnitManagementTool* units = hub.coreModel().insUnitTool();
    uint8_t unit = 0;
    // A part without a unit sends nothing, so switching off twice is harmless.
    if (units == nullptr || !units->seekUsed(part, unit))
        return;
    recordUnitSwitch(hub, buffer, *units, unit, switchedOff);
    units->use(unit, insertionUnitFreeMarker);
}

bool takeInsertionUnit(TransmitHub& hub, TGInterfaceBuffer& buffer, uint16_t part,
                       const InsertionSwitchSetter& setHolderSwitch)
{
    InsertionUnitManagementTool* units = hub.coreModel().insUnitTool();
    uint8_t unit = 0;
    if (units == nullptr || units->seekUsed(part, unit))
        return false;
    const bool free = units->seekUnUsed(unit);
    if (part != firstPart && !free)
        return false;
    // Part 0 skips the exchange only if the unit found free is already the one with code 0.
    if (part == firstPart && (!free || units->tgiParameterCode(unit) != 0)) {
        unit = unitOfCodeZero(*units);
        const uint16_t holder = units->seekPart(unit);
        // Confirms the holder through seekUsed, so a unit of code 0 that nobody holds is simply
        // taken below.
        if (holder != firstPart && isHeldBy(*units, unit, holder)) {
            const MessageSourceScope load(hub, MessageSource_Load);
            setHolderSwitch(holder, 0);
            // Claims the unit before the old holder is switched on again; otherwise that part
            // could pick the same unit. If part 3 held it, part 3 releases it, part 0 claims it,
            // and part 3 then takes another free unit or goes without.
            units->use(unit, part);
            setHolderSwitch(holder, 1);
        }
    }
    units->use(unit, part);
    recordUnitSwitch(hub, buffer, *units, unit, static_cast<unsigned char>(part));
    return true;
}

} // namespace CMA_vst_kelta_keltb
