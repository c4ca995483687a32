/*
 * Fills a registry that maps each block kind to a function building its executer. Registration
 * stores only function addresses; an executer comes into being when its function is called with an
 * ExecuterArgs. The functions share one signature, so a caller can pass the same arguments for
 * each kind, and each function picks out what its class needs. Most classes are served by the
 * sized template, while file dumps and favorites have functions of their own.
 */
#include "model/bda/BulkExecuterCreator.h"

#include "model/bda/EditorNameBlocks.h"
#include "model/bda/FavoriteBlocks.h"
#include "model/bda/FileDumpBlocks.h"
#include "model/bda/MasterBlocks.h"
#include "model/bda/MultiBlocks.h"
#include "model/bda/PerformanceBlocks.h"
#include "model/bda/RemoteBlocks.h"
#include "model/bda/ScreenCaptureBlock.h"
#include "model/bda/SystemBlocks.h"
#include "model/bda/VoiceCommonBlocks.h"
#include "model/bda/VoiceElementBlocks.h"

namespace BDA_vst_kelta_keltb {

namespace {

// An executer built with the context and its data size.
template <typename Executer> std::unique_ptr<BulkExecuter> sized(const ExecuterArgs& args)
{
    // Executer must derive from BulkExecuter and accept the context and the data size. A class
    // that lacks either fails to compile at its registration line.
    return std::make_unique<Executer>(args.context, args.dataSize);
}

std::unique_ptr<BulkExecuter> fileDump(const ExecuterArgs& args)
{
    // The file dump executer gets the work object in place of a data size, so args.dataSize has no
    // effect for this kind.
    return std::make_unique<BulkExecuterFileDump>(args.context, args.work);
}

std::unique_ptr<BulkExecuter> favorite(const ExecuterArgs& args)
{
    // Besides size and work object, this class needs the content type and the first and end values
    // of the favorites, so those must be filled in before this kind is created.
    return std::make_unique<BulkExecuterFavorite>(args.context, args.dataSize, args.work, args.favorites.contentType,
                                                  args.favorites.first, args.favorites.end);
}

} // namespace

// One line per block executer class.
void registerBlockExecuters(BulkExecuterRegistry& registry)
{
    using K = ExecuterKind;
    // Kind and class are paired by hand. The functions all have the same type, so the compiler
    // accepts a kind registered with the wrong class. A new executer needs its header above and a
    // line here, plus a function of its own if its constructor takes other arguments.
    registry.add(K::VoiceCommon, &sized<BulkExecuterVoiceCommon>);
    registry.add(K::VoiceCommonRev, &sized<BulkExecuterVoiceCommonRev>);
    registry.add(K::VoiceCommonCho, &sized<BulkExecuterVoiceCommonCho>);
    registry.add(K::VoiceCommonInsAB, &sized<BulkExecuterVoiceCommonInsAB>);
    registry.add(K::VoiceCommonInsL, &sized<BulkExecuterVoiceCommonInsL>);
    registry.add(K::VoiceCommonCtrl, &sized<BulkExecuterVoiceCommonCtrl>);
    registry.add(K::VoiceCommonArp, &sized<BulkExecuterVoiceCommonArp>);
    registry.add(K::NormalVoiceElmOsc, &sized<BulkExecuterNormalVoiceElmOsc>);
    registry.add(K::NormalVoiceElmFilter, &sized<BulkExecuterNormalVoiceElmFilter>);
    registry.add(K::DrumVoiceCommonArp, &sized<BulkExecuterDrumVoiceCommonArp>);
    registry.add(K::DrumVoiceKey, &sized<BulkExecuterDrumVoiceKey>);
    registry.add(K::MultiCommon, &sized<BulkExecuterMultiCommon>);
    registry.add(K::MultiCommonInsAB, &sized<BulkExecuterMultiCommonInsAB>);
    registry.add(K::MultiCommonMeq, &sized<BulkExecuterMultiCommonMeq>);
    registry.add(K::MultiCommonMef, &sized<BulkExecuterMultiCommonMef>);
    registry.add(K::MultiCommonArp, &sized<BulkExecuterMultiCommonArp>);
    registry.add(K::MultiPart, &sized<BulkExecuterMultiPart>);
    registry.add(K::MultiPartArp, &sized<BulkExecuterMultiPartArp>);
    registry.add(K::MultiPartAd, &sized<BulkExecuterMultiPartAd>);
    registry.add(K::PerfCommon, &sized<BulkExecuterPerfCommon>);
    registry.add(K::PerfPart, &sized<BulkExecuterPerfPart>);
    registry.add(K::MasterCommon, &sized<BulkExecuterMasterCommon>);
    registry.add(K::MasterZone, &sized<BulkExecuterMasterZone>);
    registry.add(K::RemoteCommon, &sized<BulkExecuterRemoteCommon>);
    registry.add(K::RemoteController, &sized<BulkExecuterRemoteController>);
    registry.add(K::SystemCommon, &sized<BulkExecuterSystemCommon>);
    registry.add(K::SystemAd, &sized<BulkExecuterSystemAd>);
    registry.add(K::SystemAdInsAB, &sized<BulkExecuterSystemAdInsAB>);
    registry.add(K::SystemMeq, &sized<BulkExecuterSystemMeq>);
    registry.add(K::SystemMef, &sized<BulkExecuterSystemMef>);
    registry.add(K::SystemUserQuickSetup, &sized<BulkExecuterSystemUserQuickSetup>);
    registry.add(K::SystemSeq, &sized<BulkExecuterSystemSeq>);
    registry.add(K::SystemRemote, &sized<BulkExecuterSystemRemote>);
    registry.add(K::EditorWaveName, &sized<BulkExecuterEditorWaveName>);
    registry.add(K::EditorArpName, &sized<BulkExecuterEditorArpName>);
    registry.add(K::EditorMultiName, &sized<BulkExecuterEditorMultiName>);
    registry.add(K::FileDump, &fileDump);
    registry.add(K::ScreenCap, &sized<BulkExecuterScreenCap>);
    registry.add(K::Favorite, &favorite);
}

} // namespace BDA_vst_kelta_keltb
