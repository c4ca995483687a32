/*
 * Joins the file and storage code to the engine. FilesAdapter is the bridge through which storage
 * reads and writes the saved sets, the received blocks and MIDI, turning the engine's result codes
 * into bools. DocumentComponents builds the adapter, the parameter model, the storage, the file
 * operations and the document together, and createDocumentComponents gives the document's port to
 * the Qt object. The MAPI_ file calls then run on the operations object, so they need
 * createDocumentComponents to have run first. Model and storage are null when the stack is
 * incomplete.
 */
#include "console/memapi/J7RDocumentComponents.h"

#include "console/addresses/AddressCatalogue.h"
#include "console/bulk/CJ7RBulkAssistant.h"
#include "console/buffers/VoiceBank.h"
#include "console/files/J7RFile.h"
#include "console/jobs/JobAssistant.h"
#include "console/qobject/J7RQObject.h"
#include "console/startup/J7RAssistant.h"

#include "framework/memapi/MemAPIResults.h"
#include "model/bda/ReceivedBlocks.h"
#include "model/appcs/StationServer.h"

#include <algorithm>
#include <cstring>

using namespace Console_vst_kelta_keltb;
using MemAPI_vst_kelta_keltb::MemAPI_Success;

namespace {

// The part's bank select (MSB, LSB) of the multi.
namespace PartVoiceAddresses = ConsoleAddresses_vst_kelta_keltb::Block::MultiPartVoice;

// Zero and positive results count as answered, negative ones as failures: 0 and 5 give true, -1
// gives false.
bool answered(int result) { return result >= 0; }

// Copies what a saved-set getter answered into a caller's buffer.
bool copyOut(int result, const QByteArray& bytes, void* buffer, int length)
{
    // A failed getter leaves the caller's buffer untouched.
    if (!answered(result))
        return false;
    // Copies the smaller of the two sizes. With 100 saved bytes and a length of 64, the first 64
    // are copied; with 40 saved bytes, 40 are copied, the other 24 bytes of the buffer keep what
    // they held, and the result is still true. The length must not be negative, because clamp
    // needs its upper bound to be at least its lower one.
    std::memcpy(buffer, bytes.constData(), static_cast<size_t>(std::clamp<qsizetype>(bytes.size(), 0, length)));
    return true;
}

// Makes a deep copy, so the caller's memory may go once the call returns. The length must be zero
// or more: QByteArray takes a negative size as a request to read up to a terminating zero, which
// binary data need not have.
QByteArray bytesOf(const void* bytes, int length)
{
    return QByteArray(static_cast<const char*>(bytes), length);
}

} // namespace

// --- The bridge -------------------------------------------------------------------------

bool J7RMemAPIEngine_vst_kelta_keltb::FilesAdapter::getSavedMultiParam(void* buffer, int length) const
{
    QByteArray saved;
    return copyOut(m_api.m_buffers->getSavedMultiParam(saved), saved, buffer, length);
}

bool J7RMemAPIEngine_vst_kelta_keltb::FilesAdapter::setSavedMultiParam(const void* bytes, int length)
{
    return answered(m_api.m_buffers->setSavedMultiParam(bytesOf(bytes, length)));
}

bool J7RMemAPIEngine_vst_kelta_keltb::FilesAdapter::getSavedArpeggioParam(void* buffer, int length) const
{
    QByteArray saved;
    return copyOut(m_api.m_buffers->getSavedArpeggioParam(saved), saved, buffer, length);
}

bool J7RMemAPIEngine_vst_kelta_keltb::FilesAdapter::setSavedArpeggioParam(const void* bytes, int length)
{
    return answered(m_api.m_buffers->setSavedArpeggioParam(bytesOf(bytes, length)));
}

bool J7RMemAPIEngine_vst_kelta_keltb::FilesAdapter::getSavedVoiceParam(void* buffer, int length, int part) const
{
    QByteArray saved;
    return copyOut(m_api.m_buffers->getSavedVoiceParam(saved, part), saved, buffer, length);
}

bool J7RMemAPIEngine_vst_kelta_keltb::FilesAdapter::setSavedVoiceParam(const void* bytes, int length, int part)
{
    return answered(m_api.m_buffers->setSavedVoiceParam(bytesOf(bytes, length), part));
}

bool J7RMemAPIEngine_vst_kelta_keltb::FilesAdapter::getFavoriteData(std::vector<char>& bytes) const
{
    // An empty list counts as nothing to write, the same rule that getReceivedBlockData follows.
    return m_api.getFavoriteData(bytes) && !bytes.empty();
}

// The received blocks live with the bulk engine, from the stack's start to
// its release; without it there are none to write and none to take.
bool J7RMemAPIEngine_vst_kelta_keltb::FilesAdapter::getReceivedBlockData(std::vector<char>& bytes) const
{
    CJ7RBulkAssistant_vst_kelta_keltb* bulk = m_api.bulkSync().bulkAssistant();
    // The caller's vector keeps its content on this path. An image that turns out empty also gives
    // false, but by then the vector has been overwritten.
    if (bulk == nullptr)
        return false;
    bytes = bulk->receivedBlocks().image();
    return !bytes.empty();
}

bool J7RMemAPIEngine_vst_kelta_keltb::FilesAdapter::setReceivedBlockData(const std::vector<char>& bytes)
{
    CJ7RBulkAssistant_vst_kelta_keltb* bulk = m_api.bulkSync().bulkAssistant();
    return bulk != nullptr && bulk->receivedBlocks().takeImage(bytes);
}

bool J7RMemAPIEngine_vst_kelta_keltb::FilesAdapter::acceptsReceivedBlockData(const std::vector<char>& bytes) const
{
    // A static test of the bytes alone. It works without the bulk engine, so data can be judged
    // before setReceivedBlockData, which does need the engine, is asked to take it.
    return BDA_vst_kelta_keltb::ReceivedBlocks::isImage(bytes);
}

bool J7RMemAPIEngine_vst_kelta_keltb::FilesAdapter::writeMIDI(const void* data, int length) const
{
    return answered(m_api.writeMIDI(data, length));
}

bool J7RMemAPIEngine_vst_kelta_keltb::FilesAdapter::readMIDIFromPort(int port, const void* data, int length,
                                                                     bool prependF0, bool channelMessage) const
{
    return answered(m_api.m_midiHooks->readMIDIFromPort(port, data, length, prependF0, channelMessage));
}

int J7RMemAPIEngine_vst_kelta_keltb::FilesAdapter::getPartVoiceType(int part)
{
    // The bank select values are read from the live model, so the answer follows the part's
    // present voice and not a saved set.
    const auto msb = static_cast<unsigned int>(
        m_api.currentValue(PartVoiceAddresses::element, PartVoiceAddresses::kBankSelectMsb, part));
    const auto lsb = static_cast<unsigned int>(
        m_api.currentValue(PartVoiceAddresses::element, PartVoiceAddresses::kBankSelectLsb, part));
    const std::optional<VoiceBank_vst_kelta_keltb::Bank> bank = VoiceBank_vst_kelta_keltb::bankFromMsbLsb(msb, lsb);
    // A pair of MSB and LSB that matches no known bank gives type 0 and not an error.
    if (!bank)
        return 0;
    return VoiceBank_vst_kelta_keltb::bankType(static_cast<int>(*bank));
}

bool J7RMemAPIEngine_vst_kelta_keltb::FilesAdapter::copySong(int from, int to)
{
    return m_api.m_jobAssistant->copySong(from, to);
}

bool J7RMemAPIEngine_vst_kelta_keltb::FilesAdapter::reflectSongMulti(int song)
{
    return m_api.m_jobAssistant->reflectSongMulti(song);
}

// --- The components on the stack ----------------------------------------------------------

namespace {

// The stack's parameter model, when the stack stands.
std::unique_ptr<HubProjectModel> projectModelOf(J7RAssistant* stack)
{
    // The model itself needs just the hub. The work and station tests are here because storageOn
    // takes a non-null model as proof that the stack, its work and its station stand.
    if (stack == nullptr || stack->hub() == nullptr || stack->work() == nullptr || stack->station() == nullptr)
        return nullptr;
    return std::make_unique<HubProjectModel>(*stack->hub());
}

std::unique_ptr<CJ7RStorageAssistant> storageOn(J7RAssistant* stack, HubProjectModel* model,
                                                CBridgeToIMemAPI& bridge)
{
    // This one test covers the dereferences below, given the conditions in projectModelOf;
    // loosening those would let a null station or work through. The null storage returned here
    // goes on to the operations and the document, which must therefore accept it.
    if (model == nullptr)
        return nullptr;
    return std::make_unique<CJ7RStorageAssistant>(*stack->station(), *stack->work(), *model, bridge);
}

} // namespace

// The document takes the port before the port is made; neither uses the
// other until both stand.
J7RMemAPIEngine_vst_kelta_keltb::DocumentComponents::DocumentComponents(J7RMemAPIEngine_vst_kelta_keltb& api)
    : files(api), model(projectModelOf(api.j7rAssistant())),
      storage(storageOn(api.j7rAssistant(), model.get(), files)), operations(storage.get(), files),
      document(port, storage.get()), port(api, document)
{
}

void J7RMemAPIEngine_vst_kelta_keltb::createDocumentComponents()
{
    // Members are initialised in the order the class declares them, whatever the constructor's
    // list says. The model has to be declared before the storage, and the storage before the
    // operations and the document, since each takes a pointer from the one before.
    m_documents = std::make_unique<DocumentComponents>(*this);
    // The object is given the address of a port that lives inside m_documents. m_qObject is used
    // untested, so it must exist by now.
    m_qObject->setDocumentHost(&m_documents->port);
}

// Takes back the port that createDocumentComponents handed over. Call it before m_documents is
// released, so that the object is not left with the address of a destroyed port. It may be called
// when there is no object.
void J7RMemAPIEngine_vst_kelta_keltb::detachDocumentHost()
{
    if (m_qObject != nullptr)
        m_qObject->setDocumentHost(nullptr);
}

// --- File operations -----------------------------------------------------------------------

int J7RIMemAPI_vst_kelta_keltb::MAPI_loadAllSongFile(QByteArray& data, int song)
{
    // Unlike the state stream calls, the file operations do not test m_documents, so the document
    // components must stand.
    return m_engine->m_documents->operations.loadAllSongFile(data, song);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_getSongListFromFile(QByteArray& data, QStringList& list)
{
    return m_engine->m_documents->operations.getSongListFromFile(data, list);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_getVoiceListFromFile(QString path, std::map<unsigned int, std::string>& voices)
{
    return m_engine->m_documents->operations.getVoiceListFromFile(path, voices);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_getVoiceDataFromFile(QString path, unsigned int number, QByteArray& voice)
{
    return m_engine->m_documents->operations.getVoiceDataFromFile(path, number, voice);
}

int J7RMemAPIEngine_vst_kelta_keltb::getFileType(const QString& path) const
{
    return J7RFile::typeOf(path);
}
