#pragma once

#include "orv_bda_export.h"

#include "model/bda/BulkExecuter.h"
#include "model/bda/ReceivedBlocks.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace ContSrv_vst_kelta_keltb {
class Work;
} // namespace ContSrv_vst_kelta_keltb

namespace EvtSrv_vst_kelta_keltb {
class EventPortManager;
} // namespace EvtSrv_vst_kelta_keltb

namespace BDA_vst_kelta_keltb {

// The executer objects of the engine, one per kind of block and family, in
// creation order. The bulk table registers each at every address of its kind.
enum class ExecuterSlot : uint8_t {
    Header,
    Footer,
    NormalVoiceCommon,
    NormalVoiceRev,
    NormalVoiceCho,
    NormalVoiceInsA,
    NormalVoiceInsB,
    NormalVoiceInsL,
    NormalVoiceCtrl,
    NormalVoiceArp,
    NormalVoiceElmOsc,
    NormalVoiceElmFilter,
    DrumVoiceCommon,
    DrumVoiceRev,
    DrumVoiceCho,
    DrumVoiceInsA,
    DrumVoiceInsB,
    DrumVoiceInsL,
    DrumVoiceCtrl,
    DrumVoiceArp,
    DrumVoiceKey,
    MultiCommon,
    MultiRev,
    MultiCho,
    MultiInsA,
    MultiInsB,
    MultiMeq,
    MultiMef,
    MultiArp,
    MultiPart,
    MultiPartArp,
    MultiPartAd,
    PerfCommon,
    PerfRev,
    PerfCho,
    PerfInsA,
    PerfInsB,
    PerfMeq,
    PerfMef,
    PerfArp,
    PerfPart,
    PerfPartArp,
    PerfPartAd,
    MasterCommon,
    MasterZone,
    RemoteCommon,
    RemoteController,
    SystemCommon,
    SystemAd,
    SystemAdInsA,
    SystemAdInsB,
    SystemMeq,
    SystemMef,
    SystemUserQuickSetup,
    SystemSeq,
    SystemRemote,
    EditorWaveName,
    EditorArpName,
    EditorMultiName,
    FileDump,
    ScreenCap,
    // Sixteen voice-favourite executers, one per voice bank: banks 0-8,
    // 9-11 (user), 14 (GM), 12 (drum preset), 13 (drum user), 15 (drum GM).
    FavoriteFirst,
    FavoriteLast = FavoriteFirst + 15,
    Sum
};

inline constexpr std::size_t ExecuterSlotSum = static_cast<std::size_t>(ExecuterSlot::Sum);
static_assert(ExecuterSlotSum == 77, "the engine has 77 executers");

// The class that serves a slot. Several slots share a class; what differs
// between them is the data size (and for favourites the voice range).
enum class ExecuterKind : uint8_t {
    Header,
    Footer,
    VoiceCommon,
    VoiceCommonRev,
    VoiceCommonCho,
    VoiceCommonInsAB,
    VoiceCommonInsL,
    VoiceCommonCtrl,
    VoiceCommonArp,
    NormalVoiceElmOsc,
    NormalVoiceElmFilter,
    DrumVoiceCommonArp,
    DrumVoiceKey,
    MultiCommon,
    MultiCommonInsAB,
    MultiCommonMeq,
    MultiCommonMef,
    MultiCommonArp,
    MultiPart,
    MultiPartArp,
    MultiPartAd,
    PerfCommon,
    PerfPart,
    MasterCommon,
    MasterZone,
    RemoteCommon,
    RemoteController,
    SystemCommon,
    SystemAd,
    SystemAdInsAB,
    SystemMeq,
    SystemMef,
    SystemUserQuickSetup,
    SystemSeq,
    SystemRemote,
    EditorWaveName,
    EditorArpName,
    EditorMultiName,
    FileDump,
    ScreenCap,
    Favorite,
    Sum
};

inline constexpr std::size_t ExecuterKindSum = static_cast<std::size_t>(ExecuterKind::Sum);

// The voices a favourite executer covers: contents first up to, not
// including, end, of one content type.
struct FavoriteRange {
    uint32_t contentType = 0;
    uint32_t first = 0;
    uint32_t end = 0;
};

// Everything an executer is built with.
struct ExecuterArgs {
    BulkExecuterContext context;
    uint32_t dataSize = 0;
    ContSrv_vst_kelta_keltb::Work* work = nullptr;
    FavoriteRange favorites;
};

// Which class builds the executers of a kind. A kind with no factory gets a
// plain BulkExecuter of its size, which refuses both directions.
class ORV_BDA_EXPORT BulkExecuterRegistry {
public:
    using Factory = std::unique_ptr<BulkExecuter> (*)(const ExecuterArgs&);

    void add(ExecuterKind kind, Factory factory) { m_factories[static_cast<std::size_t>(kind)] = factory; }
    std::unique_ptr<BulkExecuter> make(ExecuterKind kind, const ExecuterArgs& args) const;

    // The engine's own registry: the header and footer executers and every
    // block executer class.
    static BulkExecuterRegistry engine();

    // The factory of an executer class constructed from ExecuterArgs.
    template <typename Executer> static std::unique_ptr<BulkExecuter> construct(const ExecuterArgs& args)
    {
        return std::make_unique<Executer>(args);
    }

private:
    std::array<Factory, ExecuterKindSum> m_factories{};
};

// Fills the registry with the block executer classes of the engine (one
// line per class, BlockExecuters.cpp).
ORV_BDA_EXPORT void registerBlockExecuters(BulkExecuterRegistry& registry);

// Builds every executer of the engine once and keeps them, with the state
// they share (voice part number, server-model flag, set) and the blocks as
// the instrument last sent them.
class ORV_BDA_EXPORT BulkExecuterCreator {
public:
    BulkExecuterCreator(EvtSrv_vst_kelta_keltb::EventPortManager* manager,
                        std::vector<CMA_vst_kelta_keltb::JobReceiver*>* jobs, CMA_vst_kelta_keltb::JobTools* tools,
                        CMA_vst_kelta_keltb::TemporaryCoreModel* temporaryModel, ContSrv_vst_kelta_keltb::Work* work);
    // With the registry given instead of the engine's own.
    BulkExecuterCreator(const BulkExecuterRegistry& registry, std::vector<CMA_vst_kelta_keltb::JobReceiver*>* jobs,
                        CMA_vst_kelta_keltb::JobTools* tools, CMA_vst_kelta_keltb::TemporaryCoreModel* temporaryModel,
                        ContSrv_vst_kelta_keltb::Work* work);
    virtual ~BulkExecuterCreator();

    BulkExecuterCreator(const BulkExecuterCreator&) = delete;
    BulkExecuterCreator& operator=(const BulkExecuterCreator&) = delete;

    BulkExecuter* executer(ExecuterSlot slot) const { return m_executers[static_cast<std::size_t>(slot)].get(); }
    // The favourite executer of one of the sixteen voice banks, in slot order.
    BulkExecuter* favorite(unsigned position) const
    {
        return executer(static_cast<ExecuterSlot>(static_cast<unsigned>(ExecuterSlot::FavoriteFirst) + position));
    }

    ReceivedBlocks& received() { return m_received; }

    // The class and data size of a slot.
    static ExecuterKind kindOf(ExecuterSlot slot);
    static uint32_t dataSizeOf(ExecuterSlot slot);

private:
    ReceivedBlocks m_received;
    BulkExecuterSharedState m_shared;
    std::array<std::unique_ptr<BulkExecuter>, ExecuterSlotSum> m_executers;
};

} // namespace BDA_vst_kelta_keltb
