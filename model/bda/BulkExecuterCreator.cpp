/*
 * Builds one block executer per slot and decides which class and data size each slot gets. Two
 * constant tables drive this: one row per ordinary slot, and one per favourite voice bank for the
 * slots after them. The creator looks up kind and size by slot number and asks a registry of
 * factories for the object, so another registry can replace classes without touching the tables.
 * The executers get pointers to one shared state and one store of received blocks, through which a
 * header affects the blocks after it.
 */
#include "model/bda/BulkExecuterCreator.h"

#include "model/bda/BulkControlExecuters.h"

#include "model/cma/jobs/JobTools.h"

#include "servers/contsrv/clients/ContentTypes.h"

namespace BDA_vst_kelta_keltb {

namespace {

// A row is found by its position alone, so the rows must follow the ExecuterSlot order. One kind
// can serve several slots with different sizes, as VoiceCommonRev does for normal, drum, multi and
// performance blocks. Too few rows would still compile, leaving zeroed rows at the end.
struct SlotRow {
    ExecuterKind kind;
    // Data bytes of the block without the message overhead; the header, footer and file dump rows
    // have 0.
    uint32_t dataSize;
};

using K = ExecuterKind;

// The slots in creation order: the class and the data size of each.
constexpr SlotRow SlotRows[ExecuterSlotSum - 16] = {
    {K::Header, 0},
    {K::Footer, 0},
    {K::VoiceCommon, N_VOICE_COMMON_BLOCK_SIZE},
    {K::VoiceCommonRev, N_VOICE_COMMON_REV_BLOCK_SIZE},
    {K::VoiceCommonCho, N_VOICE_COMMON_CHO_BLOCK_SIZE},
    {K::VoiceCommonInsAB, N_VOICE_COMMON_INS_A_BLOCK_SIZE},
    {K::VoiceCommonInsAB, N_VOICE_COMMON_INS_B_BLOCK_SIZE},
    {K::VoiceCommonInsL, N_VOICE_COMMON_INS_L_BLOCK_SIZE},
    {K::VoiceCommonCtrl, N_VOICE_COMMON_CTRL_BLOCK_SIZE},
    {K::VoiceCommonArp, N_VOICE_COMMON_ARP_BLOCK_SIZE},
    {K::NormalVoiceElmOsc, N_VOICE_ELM_OCS_BLOCK_SIZE},
    {K::NormalVoiceElmFilter, N_VOICE_ELM_FILTER_BLOCK_SIZE},
    {K::VoiceCommon, D_VOICE_COMMON_BLOCK_SIZE},
    {K::VoiceCommonRev, D_VOICE_COMMON_REV_BLOCK_SIZE},
    {K::VoiceCommonCho, D_VOICE_COMMON_CHO_BLOCK_SIZE},
    {K::VoiceCommonInsAB, D_VOICE_COMMON_INS_A_BLOCK_SIZE},
    {K::VoiceCommonInsAB, D_VOICE_COMMON_INS_B_BLOCK_SIZE},
    {K::VoiceCommonInsL, D_VOICE_COMMON_INS_L_BLOCK_SIZE},
    {K::VoiceCommonCtrl, D_VOICE_COMMON_CTRL_BLOCK_SIZE},
    {K::DrumVoiceCommonArp, D_VOICE_COMMON_ARP_BLOCK_SIZE},
    {K::DrumVoiceKey, D_VOICE_KEY_BLOCK_SIZE},
    {K::MultiCommon, MULTI_COMMON_BLOCK_SIZE},
    {K::VoiceCommonRev, MULTI_COMMON_REV_BLOCK_SIZE},
    {K::VoiceCommonCho, MULTI_COMMON_CHO_BLOCK_SIZE},
    {K::MultiCommonInsAB, MULTI_COMMON_INS_A_BLOCK_SIZE},
    {K::MultiCommonInsAB, MULTI_COMMON_INS_B_BLOCK_SIZE},
    {K::MultiCommonMeq, MULTI_COMMON_MEQ_BLOCK_SIZE},
    {K::MultiCommonMef, MULTI_COMMON_MEF_BLOCK_SIZE},
    {K::MultiCommonArp, MULTI_COMMON_ARP_BLOCK_SIZE},
    {K::MultiPart, MULTI_PART_BLOCK_SIZE},
    {K::MultiPartArp, MULTI_PART_ARP_BLOCK_SIZE},
    {K::MultiPartAd, MULTI_AD_PART_BLOCK_SIZE},
    {K::PerfCommon, PERF_COMMON_BLOCK_SIZE},
    {K::VoiceCommonRev, PERF_COMMON_REV_BLOCK_SIZE},
    {K::VoiceCommonCho, PERF_COMMON_CHO_BLOCK_SIZE},
    {K::MultiCommonInsAB, PERF_COMMON_INS_A_BLOCK_SIZE},
    {K::MultiCommonInsAB, PERF_COMMON_INS_B_BLOCK_SIZE},
    {K::MultiCommonMeq, PERF_COMMON_MEQ_BLOCK_SIZE},
    {K::MultiCommonMef, PERF_COMMON_MEF_BLOCK_SIZE},
    {K::MultiCommonArp, PERF_COMMON_ARP_BLOCK_SIZE},
    {K::PerfPart, PERF_PART_BLOCK_SIZE},
    {K::MultiPartArp, PERF_PART_ARP_BLOCK_SIZE},
    {K::MultiPartAd, PERF_AD_PART_BLOCK_SIZE},
    {K::MasterCommon, MASTER_COMMON_BLOCK_SIZE},
    {K::MasterZone, MASTER_ZONE_BLOCK_SIZE},
    {K::RemoteCommon, REMOTE_COMMON_BLOCK_SIZE},
    {K::RemoteController, REMOTE_CONTROLLER_BLOCK_SIZE},
    {K::SystemCommon, SYSTEM_COMMON_BLOCK_SIZE},
    {K::SystemAd, SYSTEM_AD_PART_BLOCK_SIZE},
    {K::SystemAdInsAB, SYSTEM_AD_INS_A_BLOCK_SIZE},
    {K::SystemAdInsAB, SYSTEM_AD_INS_B_BLOCK_SIZE},
    {K::SystemMeq, SYSTEM_MEQ_SIZE},
    {K::SystemMef, SYSTEM_MEF_SIZE},
    {K::SystemUserQuickSetup, SYSTEM_USER_QUICK_SETUP_SIZE},
    {K::SystemSeq, SYSTEM_SEQ_SIZE},
    {K::SystemRemote, SYSTEM_REMOTE_SIZE},
    {K::EditorWaveName, EDITOR_WAVEARP_NAME_SIZE},
    {K::EditorArpName, EDITOR_WAVEARP_NAME_SIZE},
    {K::EditorMultiName, EDITOR_MULTI_NAME_SIZE},
    {K::FileDump, 0},
    {K::ScreenCap, SCREEN_CAP_BLOCK_SIZE},
};

// The favourite executers in slot order: the voice bank index and the end
// program (the first is always 0); the data size is one byte per voice.
struct FavoriteBankRow {
    unsigned char bank;
    // Exclusive end: with the first program at 0 it is also the number of voices, and so the
    // block's size in bytes.
    unsigned end;
};

// Positions 12 to 15 hold banks 14, 12, 13 and 15. The position, not the bank, selects the slot,
// so sorting the rows by bank would give slots the wrong favourites.
constexpr FavoriteBankRow FavoriteBankRows[16] = {{0, 128},  {1, 128},  {2, 128}, {3, 128}, {4, 128}, {5, 128},
                                          {6, 128},  {7, 128},  {8, 128}, {9, 128}, {10, 128}, {11, 128},
                                          {14, 128}, {12, 72}, {13, 32}, {15, 1}};

// The tables fit only if this equals ExecuterSlotSum - 16: slots below it index SlotRows, the rest
// index FavoriteBankRows after subtracting it.
constexpr unsigned FavoriteFirst = static_cast<unsigned>(ExecuterSlot::FavoriteFirst);

} // namespace

BulkExecuterRegistry BulkExecuterRegistry::engine()
{
    BulkExecuterRegistry registry;
    registerControlExecuters(registry);
    registerBlockExecuters(registry);
    return registry;
}

std::unique_ptr<BulkExecuter> BulkExecuterRegistry::make(ExecuterKind kind, const ExecuterArgs& args) const
{
    const Factory factory = m_factories[static_cast<std::size_t>(kind)];
    // A kind with no factory still gets an object with the right data size, but its conversion is
    // the base one, which answers BDA_ERROR_ALL.
    if (factory == nullptr)
        return std::make_unique<BulkExecuter>(args.context, args.dataSize);
    return factory(args);
}

ExecuterKind BulkExecuterCreator::kindOf(ExecuterSlot slot)
{
    const auto at = static_cast<unsigned>(slot);
    return at < FavoriteFirst ? SlotRows[at].kind : ExecuterKind::Favorite;
}

uint32_t BulkExecuterCreator::dataSizeOf(ExecuterSlot slot)
{
    const auto at = static_cast<unsigned>(slot);
    // The slot must be below ExecuterSlotSum, since it indexes a table directly. FavoriteFirst +
    // 13, for example, reads the row of bank 12 and gives 72 bytes.
    return at < FavoriteFirst ? SlotRows[at].dataSize : FavoriteBankRows[at - FavoriteFirst].end;
}

// The event port manager is not used. The registry built here is a temporary that lives until the
// delegated constructor returns, which is enough because it is used only during construction.
BulkExecuterCreator::BulkExecuterCreator(EvtSrv_vst_kelta_keltb::EventPortManager*,
                                         std::vector<CMA_vst_kelta_keltb::JobReceiver*>* jobs,
                                         CMA_vst_kelta_keltb::JobTools* tools,
                                         CMA_vst_kelta_keltb::TemporaryCoreModel* temporaryModel,
                                         ContSrv_vst_kelta_keltb::Work* work)
    : BulkExecuterCreator(BulkExecuterRegistry::engine(), jobs, tools, temporaryModel, work)
{
}

BulkExecuterCreator::BulkExecuterCreator(const BulkExecuterRegistry& registry,
                                         std::vector<CMA_vst_kelta_keltb::JobReceiver*>* jobs,
                                         CMA_vst_kelta_keltb::JobTools* tools,
                                         CMA_vst_kelta_keltb::TemporaryCoreModel* temporaryModel,
                                         ContSrv_vst_kelta_keltb::Work* work)
{
    for (unsigned at = 0; at < ExecuterSlotSum; ++at) {
        const auto slot = static_cast<ExecuterSlot>(at);
        // The context points to m_shared and m_received, members of the creator, so the executers
        // must not be used after it is gone.
        ExecuterArgs args{{jobs, tools, &m_shared, temporaryModel, &m_received}, dataSizeOf(slot), work, {}};
        if (at >= FavoriteFirst) {
            const FavoriteBankRow& row = FavoriteBankRows[at - FavoriteFirst];
            // The range runs from program 0 up to the end program; 128, the largest end in the
            // table, still fits the cast to unsigned char.
            args.favorites = {ContSrv_vst_kelta_keltb::ContType_Voice,
                              CMA_vst_kelta_keltb::JobTools::getVoiceContentNumber(row.bank, 0),
                              CMA_vst_kelta_keltb::JobTools::getVoiceContentNumber(
                                  row.bank, static_cast<unsigned char>(row.end))};
        }
        m_executers[at] = registry.make(kindOf(slot), args);
    }
}

BulkExecuterCreator::~BulkExecuterCreator() = default;

} // namespace BDA_vst_kelta_keltb
