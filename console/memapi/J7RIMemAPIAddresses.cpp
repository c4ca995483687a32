// The instrument memory API's address table, change routing, host
// parameters and server assignment: delegations to their components, and
// what the components need of the object.
#include "console/memapi/J7RMemAPIEngine.h"

#include "console/addresses/AddressCatalogue.h"
#include "console/addresses/ServerAssignment.h"
#include "console/host/VstIVstConnect.h"
#include "console/qobject/J7RQObject.h"
#include "console/routing/LeafRouter.h"
#include "console/startup/J7RAssistant.h"

#include "framework/memapi/MemAPIResults.h"
#include "model/cma/hub/Assistant.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"
#include "servers/modelsrv/ModelPart.h"

#include <typeinfo>

using ModelService_vst_kelta_keltb::ModelServiceIMemAPI;

namespace {

using ConsoleAddresses_vst_kelta_keltb::kParts;

} // namespace

// --- Change routing -------------------------------------------------------------

void J7RIMemAPI_vst_kelta_keltb::updateInside(short element, short param, short channel)
{
    // Every change of an inside value comes here, under the lock: the
    // online state is kept as a flag that the edit path reads without one.
    using namespace ConsoleAddresses_vst_kelta_keltb;
    // The call carries only an address, so the new value is read back through MAPI_getIndParam
    // before it becomes the flag. A change at another element, param or channel leaves the flag as
    // it was. The release store lets a reader that loads the flag with acquire also see what was
    // written before it.
    if (element == EditorState::element && param == EditorState::kOnline && channel == 0)
        m_engine->m_online.store(MAPI_getIndParam(element, param, channel, false) == Online::Ready, std::memory_order_release);
    // The flag is stored before this call, so whatever the router sets off already finds the new
    // online state.
    m_engine->m_router->updateInside(element, param, channel);
}

bool J7RMemAPIEngine_vst_kelta_keltb::isExecuteVoiceChange(int part)
{
    // updateInside routes changes under this same lock, so the question is not answered in the
    // middle of one.
    ScopedLock const lock(m_face);
    return m_router->isExecuteVoiceChange(part);
}

void J7RMemAPIEngine_vst_kelta_keltb::vstParameterValueChange(short element, short param, short channel)
{
    m_hostParameters->vstParameterValueChange(element, param, channel);
}

void J7RMemAPIEngine_vst_kelta_keltb::deliverLeaf(const TMemLeaf& leaf, const TSingleBaseAddress& address)
{
    m_face.updateRegisteredLeaf(leaf, address);
}

void J7RMemAPIEngine_vst_kelta_keltb::deliverInside(short element, short param, short channel)
{
    // The qualified name calls the base class's updateInside directly. A plain call would reach
    // the object's own override, which hands the change to the router once more.
    m_face.ModelService_vst_kelta_keltb::ModelServiceIMemAPI::updateInside(element, param, channel);
}

MemAPI_vst_kelta_keltb::TMemLeaf J7RMemAPIEngine_vst_kelta_keltb::serviceLeaf(short element, short param,
                                                                         short channel) const
{
    return m_face.tableLeafOf(element, param, channel);
}

std::optional<MemAPI_vst_kelta_keltb::IMemAPI::TSingleBaseAddress>
J7RMemAPIEngine_vst_kelta_keltb::addressOf(const TMemLeaf& leaf) const
{
    // The result is optional: a caller has to allow for a leaf without an address before using it.
    return m_face.registeredAddress(leaf);
}

bool J7RMemAPIEngine_vst_kelta_keltb::hasInstrumentAssistant() const
{
    return m_face.assistant() != nullptr;
}

void J7RMemAPIEngine_vst_kelta_keltb::setValue(short element, short param, short channel, int value)
{
    m_face.setServiceValue(element, param, channel, value);
}

int J7RMemAPIEngine_vst_kelta_keltb::currentValue(short element, short param, short channel) const
{
    return m_face.serviceValue(Face::Bound::Current, element, param, channel, nullptr);
}

void J7RMemAPIEngine_vst_kelta_keltb::beforeTypeChange(short element, short param, short channel)
{
    // The order differs here: channel comes before param in notifyBeforeTypeChange. All three are
    // shorts, so the compiler would not notice a mix-up: element 3, param 7, channel 1 goes out as
    // (3, 1, 7).
    notifyBeforeTypeChange(element, channel, param);
}

void J7RMemAPIEngine_vst_kelta_keltb::voiceChanged(int part)
{
    // Without a Qt object there is nobody to tell, and the change passes silently. Slots connected
    // directly run inside this emit, on the calling thread.
    if (m_qObject != nullptr)
        emit m_qObject->voiceChanged(part);
}

// Gives the part, from 0 to kParts - 1, whose current voice model holds the leaf, or -1 for
// everything else. The tests run from cheap to costly, and each later one relies on those before
// it.
int J7RMemAPIEngine_vst_kelta_keltb::voicePartOf(const TMemLeaf& leaf) const
{
    J7RAssistant* instrument = j7rAssistant();
    if (leaf.part == nullptr || instrument == nullptr)
        return -1;
    // The cast is unchecked: a leaf passed in here must have a ModelPart behind its part pointer.
    auto* changed = static_cast<ModelSrv_vst_kelta_keltb::ModelPart*>(leaf.part);
    CMA_vst_kelta_keltb::CoreModelServer& model = instrument->hub()->getCoreModel();
    // Every leaf written runs through here: the multi's, which most
    // received changes write, is told by the top of its tree alone; a leaf
    // of another model by its root's exact type (a comparison of type names,
    // where a cast would walk the roots' whole class tree; no model derives
    // from the voice model), and a voice's part is the one its model names.
    ModelSrv_vst_kelta_keltb::ModelPart* top = changed;
    // Ends at the node without a parent, which is the changed part itself when it already is the
    // top.
    while (top->parent != nullptr)
        top = top->parent;
    if (top == model.multi())
        return -1;
    ModelSrv_vst_kelta_keltb::ModelRoot* root = changed->getRoot();
    // The null test has to come first, since typeid on a dereferenced null pointer throws
    // std::bad_typeid. Exact equality of the types is also what makes the static_cast below valid.
    if (root == nullptr || typeid(*root) != typeid(CMA_vst_kelta_keltb::VoiceParameterModel))
        return -1;
    auto* voice = static_cast<CMA_vst_kelta_keltb::VoiceParameterModel*>(root);
    uint16_t const part = voice->getPartNumber();
    // The range test guards the lookup, so model.voice is not asked for a part at or above kParts.
    // The identity test then drops a voice model that merely names a part: one that says part 2
    // while model.voice(2) is another object gives -1.
    return part < kParts && model.voice(part) == root ? part : -1;
}

// --- Host parameters ---------------------------------------------------------------

unsigned J7RIMemAPI_vst_kelta_keltb::MAPI_getVSTParamID(short element, short param, short channel, int* status) const
{
    // Translating between an address and a host id, here and in MAPI_getVSTAddress, takes no lock
    // at this level; the calls below that deal with a parameter's values and limits do.
    return m_engine->m_hostParameters->paramId(element, param, channel, status);
}

MemAPI_vst_kelta_keltb::IMemAPI::TSingleAddress J7RIMemAPI_vst_kelta_keltb::MAPI_getVSTAddress(unsigned id,
                                                                                               int* status) const
{
    return m_engine->m_hostParameters->address(id, status);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_getVSTParamDefault(unsigned id, int* status) const
{
    ScopedLock const lock(*this);
    // The result is computed before the lock is released at the end of the scope, so it belongs to
    // one consistent state. The other locked calls here work the same way.
    return m_engine->m_hostParameters->defaultValue(id, status);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_getVSTParamMin(unsigned id, int* status) const
{
    ScopedLock const lock(*this);
    return m_engine->m_hostParameters->minimum(id, status);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_getVSTParamMax(unsigned id, int* status) const
{
    ScopedLock const lock(*this);
    return m_engine->m_hostParameters->maximum(id, status);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_getVSTParam(unsigned id, int* status) const
{
    ScopedLock const lock(*this);
    return m_engine->m_hostParameters->value(id, status);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_setVSTParam(unsigned id, int value)
{
    ScopedLock const lock(*this);
    // A write takes the same lock as the reads, so a reader in MAPI_getVSTParam gets the value
    // from before or after it.
    return m_engine->m_hostParameters->setValue(id, value);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_getVSTDisplayStringForValue(unsigned id, QString* text, int value) const
{
    ScopedLock const lock(*this);
    return m_engine->m_hostParameters->displayText(id, text, value);
}

bool J7RMemAPIEngine_vst_kelta_keltb::isVoiceMode() const
{
    return m_router->isVoiceMode();
}

void J7RMemAPIEngine_vst_kelta_keltb::valueChangedNotification(unsigned id)
{
    // The connection to the host can be absent; the notification is then dropped, not kept for
    // later.
    if (m_vstConnect != nullptr)
        m_vstConnect->valueChangedNotification(id);
}

// --- Server assignment ---------------------------------------------------------------

int J7RIMemAPI_vst_kelta_keltb::MAPI_assignServerAddress(TMemProxy* proxy, short elementOffset, short paramOffset,
                                                         short part) const
{
    return m_engine->m_serverAssignment->assignServerAddress(proxy, elementOffset, paramOffset, part);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_assignServer(QObject* object, int part, int elementOffset, int paramOffset) const
{
    // Goes through the engine's own assignServer, so callers of the interface and callers inside
    // the engine share one path. Mind the order: part comes before the offsets here, but last in
    // the assignServerAddress calls.
    return m_engine->assignServer(object, part, elementOffset, paramOffset);
}

int J7RMemAPIEngine_vst_kelta_keltb::assignServer(QObject* object, int part, int elementOffset, int paramOffset) const
{
    return m_serverAssignment->assignServer(object, part, elementOffset, paramOffset);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_assignServerBlock(QObject* object, int block)
{
    return m_engine->m_serverAssignment->assignServerBlock(object, block);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_assignServerPart(QObject* object, int part)
{
    return m_engine->m_serverAssignment->assignServerPart(object, part);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_assignServerPartBlock(QObject* object, int part, int block)
{
    return m_engine->m_serverAssignment->assignServerPartBlock(object, part, block);
}

int J7RIMemAPI_vst_kelta_keltb::MAPI_assignServerPartElement(QObject* object, int part, int element)
{
    return m_engine->m_serverAssignment->assignServerPartElement(object, part, element);
}

void J7RMemAPIEngine_vst_kelta_keltb::assignServerAddress(QObject* object, int elementOffset, int paramOffset,
                                                     int part) const
{
    // This form takes a QObject where MAPI_assignServerAddress takes a proxy, and it returns
    // nothing, so its caller gets no result code.
    m_serverAssignment->assignServerAddress(object, elementOffset, paramOffset, part);
}
