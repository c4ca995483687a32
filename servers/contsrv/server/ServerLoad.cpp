// Loading: building the load map of a project file on the request thread,
// and extracting it type by type on the worker.
#include "servers/contsrv/server/Server.h"

#include "servers/contsrv/server/ContentSnapshot.h"

#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/formats/GenericWaveFile.h"

#include <algorithm>
#include <deque>

namespace ContSrv_vst_kelta_keltb {

using ModelSrv_vst_kelta_keltb::ModelPartId_Void;
using Entries = std::vector<ProjectFile::EntryElement>;

namespace {

// ContentNumber_All counts as a bank here, along with the four numbered banks and the drum bank.
// Callers that treat it differently have to test for it first, as removeContentByLoad does.
bool isBankNumber(uint32_t number)
{
    return !Server::isSingleContentNumber(number);
}

// Each wave is rounded up to an even size before it is added: waves of 5 and 3 need 6 + 4 = 10,
// not 8. Both limits in setWaveImageId are checked against this sum.
uint64_t waveMemorySize(const Entries& images)
{
    uint64_t size = 0;
    for (const ProjectFile::EntryElement& image : images)
        for (const ProjectFile::_WaveInfo& wave : image.waveInfos)
            size += (wave.size + 1) & ~uint64_t{1};
    return size;
}

// The voice type whose ranges a load type's voices use.
Interface::_VoiceType voiceTypeOf(uint32_t loadType)
{
    switch (loadType) {
    case 4:
    case 11:
        return Interface::VoiceType_UserVoice;
    case 7:
    case 17:
        return Interface::VoiceType_Pattern;
    case 8:
    case 16:
        return Interface::VoiceType_Song;
    case 15:
        return Interface::VoiceType_Sequencer;
    // Load types without a case get the value 0, among them 14, which does load a voice. The value
    // goes on to checkVoiceContentSum and setVoiceContentNumber.
    default:
        return static_cast<Interface::_VoiceType>(0);
    }
}

} // namespace

// Any number outside these six reserved values is taken as one entry. A new range constant has to
// be added here, or executeLoadContent would look it up as a single content.
bool Server::isSingleContentNumber(uint32_t number)
{
    return number != ContentNumber_All && number != ContentNumber_Bank1 && number != ContentNumber_Bank2 &&
           number != ContentNumber_Bank3 && number != ContentNumber_Bank4 && number != ContentNumber_BankDrum;
}

// The builders of a load map, with the request they fill.
class LoadMapBuilder {
public:
    // Both references are kept, so the builder may be used only while the request lives. In
    // executeLoadContent it is last used before the request is released to startRequest.
    LoadMapBuilder(Server& server, Server::LoadProjectParameter& request) : m_server(server), m_request(request) {}

    // Maps the entries of one type and then those that belong with it. A single source is
    // renumbered to the destination; with ContentNumber_All the entries keep the numbers of the
    // project file. The destination is a reference because an unused number is replaced by the one
    // found, and the caller goes on working with that.
    uint32_t add(uint32_t type, uint32_t& destination, uint32_t source)
    {
        Entries list;
        // A failed listing matters only for a single source. With ContentNumber_All the type is
        // mapped with whatever the list holds, possibly nothing, and the load goes on.
        if (const uint32_t result = project().getEntryList(list, type, source);
            result != ContRes_Success && source != ContentNumber_All)
            return result;
        if (source != ContentNumber_All) {
            if (list.empty())
                return ContRes_DoNothing;
            // The number is settled before the companions are added, so a waveform and its image,
            // or a pattern and its chain, end up under the same one.
            if (destination == ContentNumber_Unused)
                if (const uint32_t result = takeUnusedNumber(type, destination); result != ContRes_Success)
                    return result;
            list.front().number = destination;
            // Kept for the final progress report, which tells the requester where the content
            // went.
            m_request.contentNumber = destination;
        }
        m_request.loadMap[type] = list;
        return addCompanions(type, destination, source, list);
    }

    // Maps a range of entries and moves it as a block, keeping the distance of each entry from the
    // start. The result of the listing is not looked at, so an empty range is mapped as an empty
    // list and does not fail.
    uint32_t addRange(uint32_t type, uint32_t destinationFirst, uint32_t sourceFirst, uint32_t sourceLast)
    {
        Entries list;
        project().getEntryList(list, type, sourceFirst, sourceLast);
        // The difference is unsigned and may wrap when the destination lies lower, which still
        // gives the right number: with a source start of 128 and a destination start of 0, entry
        // 130 becomes 2.
        for (ProjectFile::EntryElement& entry : list)
            entry.number += destinationFirst - sourceFirst;
        m_request.loadMap[type] = list;
        // With a waveform capacity below 2, voices are mapped without their waveforms.
        if (type == ContType_Voice && m_server.sizeTable().waveformCapacity >= 2)
            return addRelated(list);
        return ContRes_Success;
    }

    // Maps the waveforms that the given voices name, with their images. It replaces lists already
    // mapped for these two types.
    uint32_t addRelated(const Entries& voices)
    {
        // A set, so a waveform shared by several voices is mapped once.
        std::set<uint32_t> numbers;
        for (const ProjectFile::EntryElement& voice : voices) {
            for (const std::string& name : voice.relatedNames) {
                const uint32_t number = project().getContentNumber(ContType_Waveform, name.c_str());
                // One name that the project cannot resolve refuses the whole load, since the voice
                // would be left without its waveform.
                if (number == ContentNumber_Void)
                    return ContRes_BadFileFormat;
                numbers.insert(number);
            }
        }
        Entries waveforms;
        project().getEntryList(waveforms, ContType_Waveform, numbers);
        m_request.loadMap[ContType_Waveform] = waveforms;
        Entries images;
        // The listing of the images decides the result. When it fails, the waveforms stay in the
        // map alone, but the error makes executeLoadContent drop the request.
        const uint32_t result = project().getEntryList(images, ContType_WaveImage, numbers);
        if (result == ContRes_Success)
            m_request.loadMap[ContType_WaveImage] = images;
        return result;
    }

private:
    ProjectFile& project() { return *m_request.data; }

    // Finds a free number in the server's user table for the type, and changes the destination
    // only on success. Voices are turned away with ContRes_DoNothing: their free numbers come from
    // getUnusedSampleVoiceNumber, which executeLoadContent asks before it calls add.
    uint32_t takeUnusedNumber(uint32_t type, uint32_t& destination)
    {
        if (!m_server.model())
            return ContRes_ModelError;
        UserContentsTable* table = m_server.userTable(type);
        if (!table || type == ContType_Voice)
            return ContRes_DoNothing;
        const uint16_t slot =
            m_server.getUnusedContentId(*table, type == ContType_Waveform ? 1 : 0, ModelPartId_Void);
        if (slot == ModelPartId_Void)
            return ContRes_NoEmptyNumber;
        destination = slot;
        return ContRes_Success;
    }

    // Adds what a type cannot do without, or what goes with it when present. It calls add again
    // for the companion types, which ends there because those types fall to the default case.
    uint32_t addCompanions(uint32_t type, uint32_t& destination, uint32_t source, const Entries& list)
    {
        switch (type) {
        case ContType_Voice:
            // When all voices are loaded, their names are not followed here; executeLoadContent
            // maps the waveforms as a type of their own in that case.
            if (source != ContentNumber_All && m_server.sizeTable().waveformCapacity >= 2)
                return addRelated(list);
            return ContRes_Success;
        case ContType_Waveform:
            // A waveform is of no use without its image, so a failure here is passed on.
            return add(ContType_WaveImage, destination, source);
        case ContType_Pattern:
            // Chain and multi data are optional: a pattern for which these calls find nothing is
            // still loaded, as their results are dropped.
            add(ContType_PatternChain, destination, source);
            add(ContType_PatternMulti, destination, source);
            return ContRes_Success;
        case ContType_Song:
            // The song chain is mapped only along with all songs, never for a single one.
            if (source == ContentNumber_All)
                if (const uint32_t result = add(ContType_SongChain, destination, source); result != ContRes_Success)
                    return result;
            add(ContType_SongMulti, destination, source);
            return ContRes_Success;
        default:
            return ContRes_Success;
        }
    }

    Server& m_server;
    Server::LoadProjectParameter& m_request;
};

// Prepares a load in two stages. First the load map is built from the project file; then, under
// the model lock, room is checked, a snapshot is taken, wave ids and numbers are assigned and the
// content to be replaced is removed. Only when all of that succeeded is the request queued; a
// failure after the snapshot is undone at once.
uint32_t Server::executeLoadContent(uint32_t clientPortIndex, ProjectFile* project, uint32_t requestNumber,
                                    _LoadType loadType, _LoadSystemType systemType, uint32_t source,
                                    uint32_t destination, bool ownsProject)
{
    auto request = std::make_unique<LoadProjectParameter>(clientPortIndex, project, ownsProject);
    request->loadSystemType = systemType;
    LoadMapBuilder map(*this, *request);
    uint32_t result = ContRes_DoNothing;
    bool all = false;
    // Maps performances or voices, either one entry or a whole bank. A bank source needs a bank as
    // destination too; otherwise the answer is ContRes_DoNothing. Both limits are looked up, and
    // addRange shifts the entries from one start to the other.
    const auto range = [&](uint32_t type, bool performances) {
        if (isSingleContentNumber(source))
            return map.add(type, destination, source);
        if (!isBankNumber(destination))
            return uint32_t{ContRes_DoNothing};
        uint32_t sourceFirst = 0, sourceLast = 0, destinationFirst = 0, destinationLast = 0;
        if (performances) {
            getPerformanceContentNumberLimit(source, sourceFirst, sourceLast);
            getPerformanceContentNumberLimit(destination, destinationFirst, destinationLast);
        } else {
            getVoiceContentNumberLimit(VoiceType_UserVoice, source, sourceFirst, sourceLast);
            getVoiceContentNumberLimit(VoiceType_UserVoice, destination, destinationFirst, destinationLast);
        }
        return map.addRange(type, destinationFirst, sourceFirst, sourceLast);
    };
    // Maps the listed types in full and stops at the first failure. Waveforms are left out when
    // the capacity is below 2. The caller's destination is not touched, since each type gets a
    // variable of its own.
    const auto everything = [&] {
        for (uint32_t type : {1u, 15u, 2u, 3u, 4u, 5u, 6u, 9u, 17u}) {
            if (type == ContType_Waveform && sizeTable().waveformCapacity < 2)
                continue;
            uint32_t any = ContentNumber_All;
            if (const uint32_t added = map.add(type, any, ContentNumber_All); added != ContRes_Success)
                return added;
        }
        return uint32_t{ContRes_Success};
    };
    // Maps a song or pattern with the voices that belong to it. The voices keep their source
    // numbers here, as both starts are the same; setVoiceContentNumber moves them later, once the
    // destination is settled by the add that follows.
    const auto ownerWithVoices = [&](uint32_t type, _VoiceType voices) {
        uint32_t first = 0, last = 0;
        getVoiceContentNumberLimit(voices, source, first, last);
        const uint32_t added = map.addRange(ContType_Voice, first, first, last);
        return added == ContRes_Success ? map.add(type, destination, source) : added;
    };
    switch (loadType) {
    // For these two the load type serves directly as the content type.
    case 1:
    case 6:
        result = map.add(loadType, destination, source);
        break;
    case 18:
    case 19: {
        // These loads take all entries whatever source was asked for. The requested destination
        // still counts later, in removeContentByLoad.
        uint32_t any = ContentNumber_All;
        result = map.add(loadType == 18 ? ContType_SeqChain : ContType_Remote, any, ContentNumber_All);
        break;
    }
    case 3:
        // Makes the worker look out for user voices, so that a complete load can end with
        // ContRes_UseUserVoice.
        request->checkUserVoice = true;
        result = range(ContType_Performance, true);
        break;
    case 4:
    case 11:
        result = range(ContType_Voice, false);
        break;
    case 5:
        result = sizeTable().waveformCapacity >= 2 ? map.add(ContType_Waveform, destination, source)
                                                   : ContRes_WaveformFull;
        // Whatever stopped the mapping, the requester is told ContRes_WaveformFull.
        if (result != ContRes_Success)
            result = ContRes_WaveformFull;
        // With all waveforms requested, setWaveImageId empties the wave memory first instead of
        // looking for free places.
        all = source == ContentNumber_All;
        break;
    case 7:
    case 17:
        // Only type 7 has the sequencer memory checked while loading; type 17 maps the same
        // content without that check. Types 8 and 16 differ in the same way for songs.
        request->checkSequencerMemory = loadType == 7;
        result = ownerWithVoices(ContType_Pattern, VoiceType_Pattern);
        break;
    case 8:
    case 16:
        request->checkSequencerMemory = loadType == 8;
        result = ownerWithVoices(ContType_Song, VoiceType_Song);
        break;
    case 9: {
        uint32_t any = ContentNumber_All;
        result = map.add(ContType_System, any, ContentNumber_All);
        if (result == ContRes_Success)
            result = everything();
        all = true;
        break;
    }
    case 10:
        result = everything();
        all = true;
        break;
    case 14:
        // The free number has to be found here because add would refuse to look for one for a
        // voice. The call writes it into the destination, which the later steps use as well.
        if (destination == ContentNumber_Unused && getUnusedSampleVoiceNumber(destination) != ContRes_Success) {
            result = ContRes_SampleVoiceFull;
            break;
        }
        result = map.add(ContType_Voice, destination, source);
        break;
    case 15: {
        // The voices stay at their own numbers, and all songs and patterns are mapped after them.
        // The first failure ends the chain.
        uint32_t first = 0, last = 0;
        getVoiceContentNumberLimit(VoiceType_Sequencer, source, first, last);
        result = map.addRange(ContType_Voice, first, first, last);
        uint32_t any = ContentNumber_All;
        if (result == ContRes_Success)
            result = map.add(ContType_Song, any, ContentNumber_All);
        if (result == ContRes_Success)
            result = map.add(ContType_Pattern, any, ContentNumber_All);
        break;
    }
    default:
        break;
    }
    // So far only the request has been filled, so returning here needs no undoing. A load type
    // without a case also leaves here, with ContRes_DoNothing.
    if (result != ContRes_Success)
        return result;

    // Held to the end of the function, so the room that is checked and the content that is removed
    // belong to the same state of the model.
    std::lock_guard<std::recursive_mutex> lock(m_modelMutex);
    const _VoiceType voiceType = voiceTypeOf(loadType);
    if (const auto voices = request->loadMap.find(ContType_Voice); voices != request->loadMap.end())
        if ((result = checkVoiceContentSum(voices->second, voiceType, destination)) != ContRes_Success)
            return result;
    // The snapshot has to come before the next three steps, because they already remove content.
    // undoLoad puts that content back from it, both here and when the load later fails on the
    // worker.
    request->snapshot = std::make_unique<ContentSnapshot>(*this, m_workDirectory);
    result = setWaveImageId(*request, all);
    if (result == ContRes_Success)
        result = setVoiceContentNumber(*request, voiceType, source, destination);
    if (result == ContRes_Success)
        result = removeContentByLoad(loadType, destination);
    if (result != ContRes_Success) {
        undoLoad(*request);
        return result;
    }
    // Ownership leaves the unique_ptr here, so the request must not be used by this function any
    // more.
    startRequest(requestNumber, request.release());
    return ContRes_Success;
}

// Gives back the wave ids taken for a load. They are assigned in list order, so the first void one
// marks the end of those taken. Each is set to void once released, which makes a second call
// harmless: if the third id could not be had, setWaveImageId releases two, and the undoLoad that
// follows stops at the first wave.
void Server::releaseWaveIds(LoadProjectParameter& request)
{
    const auto images = request.loadMap.find(ContType_WaveImage);
    if (images == request.loadMap.end())
        return;
    for (ProjectFile::EntryElement& image : images->second)
        for (ProjectFile::_WaveInfo& wave : image.waveInfos) {
            if (wave.waveId == WaveId_Void)
                return;
            releaseWaveId(wave.waveId);
            wave.waveId = WaveId_Void;
            wave.waveAddress = WaveAddress_Void;
        }
}

// Returns the server to its state before the load. It takes no lock itself; both callers hold the
// model lock.
void Server::undoLoad(LoadProjectParameter& request)
{
    releaseWaveIds(request);
    // Without a snapshot there is no earlier state to return to, and releasing the wave ids is all
    // that is done.
    if (!request.snapshot)
        return;
    request.snapshot->restore(*this);
    // The configurations are rewritten after the restore, so they match the contents put back. The
    // loop relies on the values between these two types being consecutive.
    for (uint32_t type = ContType_MultiTemplate; type <= ContType_Remote; ++type)
        overwriteConfiguration(type, false);
    reloadFavoriteFile();
}

// Finds room for the mapped waveforms and takes a wave id for each wave. Loading all of them
// measures against the whole capacity and clears it; otherwise only the unused part counts and the
// waveforms move to free numbers. A load without images has nothing to do here.
uint32_t Server::setWaveImageId(LoadProjectParameter& request, bool all)
{
    const auto images = request.loadMap.find(ContType_WaveImage);
    if (images == request.loadMap.end())
        return ContRes_Success;
    const uint64_t size = waveMemorySize(images->second);
    if (all) {
        // Both limits are tested before anything is cleared, so a project that is too large costs
        // no existing waveform.
        if (images->second.size() > sizeTable().waveformCapacity)
            return ContRes_WaveformFull;
        if (size > getDimmSize())
            return ContRes_WaveMemoryFull;
        clearDimm();
        removeContentAll(ContType_Waveform, false);
    } else if (!images->second.empty()) {
        std::deque<uint32_t> free;
        getUnusedWaveformList(free);
        if (free.size() < images->second.size())
            return ContRes_WaveformFull;
        if (size > getUnusedDimmSize())
            return ContRes_WaveMemoryFull;
        // The waveforms take the free numbers in turn. Only real changes are remembered: if
        // waveform 5 gets number 12, the map holds 5 to 12, and setVoiceContentNumber uses that to
        // correct the names in the voices.
        for (ProjectFile::EntryElement& waveform : request.loadMap[ContType_Waveform]) {
            const uint32_t number = free.front();
            free.pop_front();
            if (waveform.number != number)
                request.waveformNumberMap[waveform.number] = number;
            waveform.number = number;
        }
    }
    for (ProjectFile::EntryElement& image : images->second) {
        for (ProjectFile::_WaveInfo& wave : image.waveInfos) {
            wave.waveId = getWaveId(wave.size);
            // When the ids run out partway, those already taken for this load go back, so a
            // refused load holds no wave memory.
            if (wave.waveId == WaveId_Void) {
                releaseWaveIds(request);
                return ContRes_WaveMemoryFull;
            }
            wave.waveAddress = getWaveAddress(wave.waveId);
        }
    }
    return ContRes_Success;
}

// Moves the mapped voices to their destination, points them at the renumbered waveforms and clears
// the voices now in the destination range. It must run after setWaveImageId, which fills the
// waveform number map.
uint32_t Server::setVoiceContentNumber(LoadProjectParameter& request, _VoiceType voiceType, uint32_t source,
                                       uint32_t destination)
{
    const auto voices = request.loadMap.find(ContType_Voice);
    if (voices == request.loadMap.end())
        return ContRes_Success;
    for (ProjectFile::EntryElement& voice : voices->second) {
        // Each song or pattern step is 256 voice numbers: from source 3 to destination 5, a voice
        // moves up by 512. A lower destination wraps in unsigned arithmetic and comes out right.
        if ((voiceType == VoiceType_Song || voiceType == VoiceType_Pattern) && destination != source)
            voice.number += (destination - source) * 256;
        if (request.waveformNumberMap.empty())
            continue;
        for (std::string& name : voice.relatedNames) {
            // The name still carries the waveform's number in the project file, which is the key
            // of the map. If it resolves to 5 and 5 became 12, the name is replaced by the one for
            // waveform 12; names of waveforms that kept their number stay as they are.
            const uint32_t old = request.data->getContentNumber(ContType_Waveform, name.c_str());
            const auto renumbered = request.waveformNumberMap.find(old);
            if (renumbered == request.waveformNumberMap.end())
                continue;
            if (const uint32_t result = createDataFilename(ContType_Waveform, renumbered->second, name);
                result != ContRes_Success)
                return result;
        }
    }
    uint32_t first = 0, last = 0;
    getVoiceContentNumberLimit(voiceType, destination, first, last);
    return removeVoiceContent(first, last, false);
}

// Removes what the load is to replace. The destination decides how much: everything of the types
// concerned, a bank, or one entry. Load types not named in the matching branch remove nothing here
// and still return success.
uint32_t Server::removeContentByLoad(_LoadType loadType, uint32_t destination)
{
    if (destination == ContentNumber_All) {
        std::vector<uint32_t> types;
        switch (loadType) {
        case 1:
        case 3:
        case 6:
        case 7:
        case 8:
            types = {loadType};
            break;
        case 5:
            // Loading all waveforms takes the sample voices away; the waveforms themselves are
            // already removed by setWaveImageId.
            return removeSampleVoiceContent();
        case 9:
        case 10:
            types = {1, 2, 3, 4, 5, 6, 7, 8, 9};
            break;
        case 15:
        case 16:
        case 17:
            types = {8, 7};
            break;
        case 19:
            types = {9};
            break;
        default:
            return ContRes_Success;
        }
        // The types are cleared in the listed order, and the first failure ends the removal.
        // executeLoadContent then restores all of it from the snapshot.
        uint32_t result = ContRes_Success;
        for (uint32_t type : types)
            if ((result = removeContentAll(type, false)) != ContRes_Success)
                return result;
        return result;
    }
    uint32_t first = 0, last = 0;
    // ContentNumber_All also passes this test but was dealt with above, so only true banks arrive
    // here.
    if (isBankNumber(destination)) {
        if (loadType == 3) {
            getPerformanceContentNumberLimit(destination, first, last);
            removePerformanceContent(first, last);
        } else if (loadType == 4) {
            getVoiceContentNumberLimit(VoiceType_UserVoice, destination, first, last);
            removeVoiceContent(first, last, false);
        }
        return ContRes_Success;
    }
    switch (loadType) {
    case 3:
        removePerformanceContent(destination, destination);
        return ContRes_Success;
    case 7:
    case 8:
        // The voices of the song or pattern go along with it, since they are stored in a range
        // that depends on its number.
        getVoiceContentNumberLimit(loadType == 7 ? VoiceType_Pattern : VoiceType_Song, destination, first, last);
        removeVoiceContent(first, last, false);
        return removeContent(loadType, destination, true);
    default:
        return ContRes_Success;
    }
}

// Writes the first free sample voice number to the output and leaves it unchanged on failure. The
// numbers in use are collected first, so each candidate needs only a lookup.
uint32_t Server::getUnusedSampleVoiceNumber(uint32_t& out)
{
    if (!model())
        return ContRes_ModelError;
    std::set<uint32_t> used;
    std::vector<_ContentInfo> samples;
    getSampleVoiceInfoList(model()->userVoices, samples);
    for (const _ContentInfo& sample : samples)
        used.insert(sample.number);
    // There are 128 candidates. Each is converted to a content number before the comparison,
    // because the used numbers are held in that form.
    for (uint32_t n = 0x3F3200; n <= 0x3F327F; ++n) {
        const uint32_t candidate = getVoiceContentNumber(n);
        if (!used.count(candidate)) {
            out = candidate;
            return ContRes_Success;
        }
    }
    return ContRes_NoEmptyNumber;
}

// Songs and patterns are counted together, whichever type's capacity is asked for. A total exactly
// equal to the capacity still fits.
uint32_t Server::checkSequencerMemorySize(uint32_t type, unsigned long additional)
{
    const unsigned long size = storedContentsSize(ContType_Song) + additional + storedContentsSize(ContType_Pattern);
    return size > getContentsCapacity(type) ? ContRes_SequencerMemoryFull : ContRes_Success;
}

// Checks a wave file and reserves its wave memory before the request is queued, so the worker
// starts with the ids in hand. One sample block takes the left id only; two blocks take both.
uint32_t Server::executeLoadWave(uint32_t clientPortIndex, GenericWaveFile* file, uint32_t requestNumber,
                                 uint32_t waveformNumber, uint32_t first, uint32_t second)
{
    auto request = std::make_unique<LoadWaveParameter>(clientPortIndex, file, waveformNumber, first, second);
    if (getDimmSize() == 0)
        return ContRes_NoDimmInstalled;
    if (!file->isLoadableFormat())
        return ContRes_BadFileFormat;
    if (file->getWaveMemorySize() > getUnusedDimmSize())
        return ContRes_WaveMemoryFull;
    // Tested before the division below, which would otherwise divide by zero for a file without
    // blocks.
    const uint16_t blocks = file->getSampleBlockCount();
    if (blocks == 0 || blocks > 2)
        return ContRes_BadFileFormat;
    // The blocks share the size equally: 96000 in two blocks asks for 48000 each.
    const unsigned long perChannel = file->getWaveMemorySize() / blocks;
    request->leftWaveId = getWaveId(perChannel);
    if (request->leftWaveId == WaveId_Void)
        return ContRes_WaveMemoryFull;
    if (blocks == 2) {
        request->rightWaveId = getWaveId(perChannel);
        // The room can still run out between the two, so the left id is given back and no half
        // reservation remains.
        if (request->rightWaveId == WaveId_Void) {
            releaseWaveId(request->leftWaveId);
            return ContRes_WaveMemoryFull;
        }
    }
    startRequest(requestNumber, request.release());
    return ContRes_Success;
}

// One load of a project file: its steps in order, each going on only while
// the load neither failed nor was cancelled, and the settling at the end.
// The progress reported grows by one step per type loaded; the load's result
// so far goes with every report.
//
// Runs on the save/load worker. The server's model lock is taken around the
// notices to the clients, the favourites' reload and the undoing of a load.
class ProjectLoad {
public:
    // The three extra steps are the two reported while the storage is prepared and one left for
    // the end. With waveforms, images and voices mapped there are six steps: two for the storage,
    // two for the waveforms with their images, one for the voices, and the last is covered by the
    // final report.
    ProjectLoad(Server& server, Server::LoadProjectParameter& request)
        : m_server(server), m_request(request), m_project(*request.data), m_id(m_project.progressId()),
          m_map(request.loadMap), m_step(ProgressValue_End / static_cast<uint32_t>(m_map.size() + 3))
    {
    }

    // The stages are chained, so the first that fails or sees a cancel skips the rest. Settling
    // runs in every case, because it undoes the load and sends the final progress.
    void run()
    {
        m_project.setReportUserVoice(m_request.checkUserVoice);
        // When user voices are not to be checked, the found flag starts as true, but the report
        // flag is false and settle needs both, so nothing is reported.
        m_project.setUserVoiceFound(!m_request.checkUserVoice);
        if (prepareStorage() && loadWaveforms() && loadVoicesAndPerformances())
            loadRemainingTypes();
        settle();
    }

private:
    // Asked afresh each time, since the flag can be set while the load is running.
    bool cancelled() const { return m_server.getCancelFlag(m_id); }
    bool failedOrCancelled() const { return m_result != ContRes_Success || cancelled(); }

    // Remembers the value so that later stages can add to it. The content number is left void
    // here; the requester gets the real one with the final report.
    void report(uint32_t value)
    {
        m_progress = value;
        m_server.sendLoadProgress(m_request.clientPortIndex, m_id, value, m_result, ContentNumber_Void, true);
    }

    // The lock is taken for each notice alone and not across the loading of a type. It is
    // recursive, so a caller already holding it may send too.
    void sendTo(uint32_t clientId, uint32_t type, MemoryHolder* payload)
    {
        std::lock_guard<std::recursive_mutex> lock(m_server.m_modelMutex);
        m_server.sendToClient(clientId, type, payload);
    }
    void sendToCms(uint32_t type, MemoryHolder* payload) { sendTo(m_server.m_cmsClientPortIndex, type, payload); }
    void sendToMms(uint32_t type, MemoryHolder* payload) { sendTo(m_server.m_mmsClientPortIndex, type, payload); }

    // A system load of type 0 formats the internal storage first.
    bool prepareStorage()
    {
        report(m_step);
        // The last chance to cancel before the storage is formatted. After this, a cancel is
        // noticed between types, once the current one has been loaded.
        if (cancelled())
            return false;
        if (m_request.loadSystemType == 0) {
            m_result = m_server.executeStorageDeviceFormat(
                StorageDeviceManager::DeviceName_Internal,
                (m_server.storageDirectoryPath() + StorageDeviceManager::SubdirName_Internal).c_str(), "",
                StorageDevice::FileSystem_Yaffs2);
            if (m_result != ContRes_Success)
                return false;
        }
        report(2 * m_step);
        return true;
    }

    // Waveforms go first, with their images.
    bool loadWaveforms()
    {
        const bool waveforms = m_map.count(ContType_Waveform) && m_map.count(ContType_WaveImage);
        if (waveforms) {
            m_result = m_project.loadWaveData(m_map[ContType_Waveform], m_map[ContType_WaveImage]);
            // Done whether or not the loading succeeded; a failed load has its configurations
            // rewritten by undoLoad afterwards.
            m_server.overwriteConfiguration(ContType_Waveform, true);
            sendToCms(EvtTyp_PostLoadWaveform, nullptr);
        } else if (m_map.count(ContType_Waveform) || m_map.count(ContType_WaveImage)) {
            // Waveforms without their images (or the reverse) cannot load:
            // the load fails instead of dropping them unseen.
            m_result = ContRes_BadFileFormat;
        }
        // Marked even when they are not in the map, so the loop over the remaining types passes
        // over both.
        m_handled.insert({ContType_Waveform, ContType_WaveImage});
        if (failedOrCancelled())
            return false;
        // Two steps for the storage plus one each for the waveforms and the images, which are two
        // entries of the map.
        if (waveforms)
            report(4 * m_step);
        return true;
    }

    // Then voices, which may use the waveforms, then performances.
    bool loadVoicesAndPerformances()
    {
        // The waveform number map goes along with the voices, as their waveforms may have moved to
        // other numbers.
        for (uint32_t type : {uint32_t{ContType_Voice}, uint32_t{ContType_Performance}}) {
            const auto found = m_map.find(type);
            if (found == m_map.end())
                continue;
            m_result = type == ContType_Voice ? m_project.loadVoiceData(found->second, m_request.waveformNumberMap)
                                              : m_project.loadPerformanceData(found->second);
            m_server.overwriteConfiguration(type, true);
            m_handled.insert(type);
            if (failedOrCancelled())
                return false;
            report(m_progress + m_step);
        }
        return true;
    }

    // The remaining types in the order of their numbers.
    bool loadRemainingTypes()
    {
        for (auto& [type, entries] : m_map) {
            if (m_handled.count(type))
                continue;
            m_result = m_project.loadContentData(type, entries);
            // Runs before the result is tested, because the sequencer memory check in it can turn
            // a successful load into a failed one.
            afterLoading(type, entries);
            if (failedOrCancelled())
                return false;
            report(m_progress + m_step);
        }
        return true;
    }

    // What follows the loading of one of the remaining types: its
    // configuration, the clients' notices, the sequencer memory check.
    void afterLoading(uint32_t type, const Entries& entries)
    {
        switch (type) {
        case ContType_MultiTemplate:
        case ContType_Master:
        case ContType_Remote:
            m_server.overwriteConfiguration(type, true);
            break;
        case ContType_Arpeggio:
            m_server.overwriteConfiguration(type, true);
            sendToCms(EvtTyp_PostLoadArpeggio, nullptr);
            break;
        case ContType_Pattern:
        case ContType_Song:
            // The check comes before the configuration is written, since it may remove the entries
            // just loaded.
            if (m_request.checkSequencerMemory)
                checkSequencerMemory(type, 0, type);
            m_server.overwriteConfiguration(type, true);
            // Set even if the check failed, so settle tells the sequencer about the change in any
            // case.
            m_songsOrPatterns = true;
            break;
        case ContType_System: {
            if (m_request.loadSystemType == 0)
                m_server.initializeFenlinkDriver();
            MemoryHolder payload(MemoryHolder::PayloadSize_Default);
            payload.write(m_request.loadSystemType);
            sendToCms(EvtTyp_PostLoadSystem, &payload);
            break;
        }
        case ContType_Favorite: {
            std::lock_guard<std::recursive_mutex> lock(m_server.m_modelMutex);
            m_server.reloadFavoriteFile();
            break;
        }
        case ContType_SongChain:
            sendToMms(EvtTyp_PostLoadSongChain, nullptr);
            break;
        case ContType_SeqChain:
            // An empty list gives no notice; the type can be in the map without entries, as all
            // entries are requested for it.
            if (!entries.empty())
                sendToMms(EvtTyp_PostLoadSeqChain, nullptr);
            break;
        case ContType_PatternChain:
            if (m_request.checkSequencerMemory)
                checkSequencerMemory(ContType_Pattern, 0, ContType_Pattern);
            break;
        case ContType_PatternMulti:
        case ContType_SongMulti:
            if (m_request.checkSequencerMemory) {
                // The limit is that of the owning song or pattern type, and it is the owner's
                // entries that go when it is exceeded. The size of the multi data itself is taken
                // off the total.
                const uint32_t owner = type == ContType_PatternMulti ? ContType_Pattern : ContType_Song;
                checkSequencerMemory(owner, type, owner);
            }
            break;
        default:
            break;
        }
    }

    // Songs and patterns beyond the sequencer memory: the loaded entries of
    // `loaded` go again and the load fails. A load that failed stays failed.
    void checkSequencerMemory(uint32_t capacityType, uint32_t companionType, uint32_t loaded)
    {
        if (m_result != ContRes_Success)
            return;
        unsigned long size = m_server.storedContentsSize(ContType_Song) + m_server.storedContentsSize(ContType_Pattern);
        // The subtraction is capped because the sizes are unsigned: with 100 stored and 120 to
        // take off, the result is 0 and not a huge number that would fail the check.
        if (companionType != 0)
            size -= std::min(size, m_server.storedFixedDataFileSize(companionType));
        m_result = size > m_server.getContentsCapacity(capacityType) ? ContRes_SequencerMemoryFull : ContRes_Success;
        if (const auto entries = m_map.find(loaded); m_result != ContRes_Success && entries != m_map.end())
            for (const ProjectFile::EntryElement& entry : entries->second)
                m_server.removeContent(loaded, entry.number, true);
    }

    // A cancelled or failed load is undone; a complete one may report that
    // it used user voices. The sequencer hears of loaded songs and patterns
    // either way, and the requester gets the final progress.
    void settle()
    {
        uint32_t final = ProgressValue_End;
        // A cancel takes precedence over an error, so a load that failed and was also cancelled
        // ends as cancelled.
        if (cancelled())
            final = ProgressValue_CancelEnd;
        else if (m_result != ContRes_Success)
            final = ProgressValue_ErrorEnd;
        if (final != ProgressValue_End) {
            // undoLoad expects the lock to be held by its caller.
            std::lock_guard<std::recursive_mutex> lock(m_server.m_modelMutex);
            m_server.undoLoad(m_request);
        } else if (m_project.userVoiceFound() && m_project.reportUserVoice()) {
            // This goes out with the normal end value: the load stands, and the result only tells
            // the requester about the user voices.
            m_result = ContRes_UseUserVoice;
        }
        // Sent after the undoing, so the sequencer is told once the contents have reached their
        // final state.
        if (m_songsOrPatterns) {
            MemoryHolder payload(MemoryHolder::PayloadSize_Default);
            payload.write(m_request.loadSystemType);
            sendToMms(EvtTyp_PostLoadSongPattern, &payload);
        }
        m_server.sendLoadProgress(m_request.clientPortIndex, m_id, final, m_result, m_request.contentNumber, true);
    }

    Server& m_server;
    Server::LoadProjectParameter& m_request;
    ProjectFile& m_project;
    const uint32_t m_id;
    // This is the request's own map and not a copy. It is declared before the step size, which is
    // computed from its number of entries during construction, so the two must keep this order.
    std::map<uint32_t, Entries>& m_map;
    const uint32_t m_step;
    uint32_t m_result = ContRes_Success;
    uint32_t m_progress = 0;
    bool m_songsOrPatterns = false;
    // Types loaded before the remaining ones, in their own order.
    std::set<uint32_t> m_handled;
};

// The return value says nothing about how the load went; the requester learns that from the final
// progress report.
uint32_t Server::load(LoadProjectParameter& request)
{
    ProjectLoad(*this, request).run();
    return ContRes_Success;
}

} // namespace ContSrv_vst_kelta_keltb
