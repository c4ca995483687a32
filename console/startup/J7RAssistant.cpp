/*
 * Connects the memory API to the parameter model reached through hub(). Construction brings the
 * model into its start mode, and initialize() then registers its parameters in the address tables.
 * Value and string writes pass to the base class under the editor's message source, while received
 * messages enter under the instrument's. Name queries ask the console's own display functions or
 * tables first and fall back to the base class.
 */
#include "console/startup/J7RAssistant.h"

#include "console/addresses/AssistantLUT.h"
#include "console/addresses/InstrumentAddressTables.h"
#include "console/display/AssistantNames.h"
#include "console/modes/ModelModes.h"
#include "console/startup/J7RAssistantPrivate.h"
#include "console/startup/SpareVoiceElements.h"

#include "framework/modelservice/ModelServiceIMemAPI.h"
#include "model/cma/hub/Assistant.h"
#include "servers/modelsrv/ModelResults.h"

#include <cstdint>

using ModelService_vst_kelta_keltb::ModelServiceIMemAPI;

namespace {

// Received messages enter the model under this source: the model does not echo them.
constexpr uint16_t FromInstrumentSource = 7;
constexpr uint8_t AnyPort = 0xFF;
// The mode the model starts in.
constexpr int StartMode = 3;

// Marks the model changes made in its scope as the editor's own.
class EditorSource {
public:
    // Every setup is paired with the returns() in the destructor, so the source is given back on
    // each way out of the scope, exceptions included.
    explicit EditorSource(CMA_vst_kelta_keltb::GroupIdManagementTool& tool) : m_tool(tool)
    {
        m_tool.setup(CMA_vst_kelta_keltb::MessageSource_Edit);
    }
    ~EditorSource() { m_tool.returns(); }
    // A copy would call returns() a second time for a single setup.
    EditorSource(const EditorSource&) = delete;
    EditorSource& operator=(const EditorSource&) = delete;

private:
    CMA_vst_kelta_keltb::GroupIdManagementTool& m_tool;
};

} // namespace

J7RAssistant_vst_kelta_keltb::J7RAssistant_vst_kelta_keltb(
    ModelServiceIMemAPI* memapi, const ConsoleStartup_vst_kelta_keltb::EditorOutput& output,
    const std::string& presetPath, const std::string& userTemplatePath)
    : ModelService_vst_kelta_keltb::ModelServiceAssistant(memapi),
      m_private(std::make_unique<J7RAssistantPrivate_vst_kelta_keltb>(output, presetPath, userTemplatePath))
{
    // hub() reads m_private, which the initializer list has already built. The mode change below
    // names model nodes through the callback, so the base class must already hold the memory API.
    ConsoleStartup_vst_kelta_keltb::initializeSpareVoiceElements(hub()->getCoreModel());
    ConsoleModes_vst_kelta_keltb::changeModelMode(
        *hub(), StartMode,
        [this](const ModelSrv_vst_kelta_keltb::ModelPart& node, const char* name) { nameNode(&node, name); });
    ConsoleModes_vst_kelta_keltb::unmuteAllParts(*hub()->getCoreModel().additional());
}

// Defined in this file because unique_ptr needs the complete private type to delete it.
J7RAssistant_vst_kelta_keltb::~J7RAssistant_vst_kelta_keltb() = default;

void J7RAssistant_vst_kelta_keltb::initialize()
{
    ConsoleAddresses_vst_kelta_keltb::assistantLUT(this, hub());
}

int J7RAssistant_vst_kelta_keltb::setCurrent(const MemAPI_vst_kelta_keltb::TMemLeaf& leaf, unsigned long value, bool force)
{
    // The guard needs a name: an unnamed temporary would end at the semicolon, before the model is
    // changed. It lasts until the base call has produced its result.
    EditorSource const edit(hub()->messageSourceTool());
    return ModelService_vst_kelta_keltb::ModelServiceAssistant::setCurrent(leaf, value, force);
}

void J7RAssistant_vst_kelta_keltb::setString(const MemAPI_vst_kelta_keltb::TMemLeaf& leaf, std::string& text)
{
    EditorSource const edit(hub()->messageSourceTool());
    ModelService_vst_kelta_keltb::ModelServiceAssistant::setString(leaf, text);
}

bool J7RAssistant_vst_kelta_keltb::getNameFromValue(const MemAPI_vst_kelta_keltb::TMemLeaf& leaf,
                                                    unsigned long value, std::string& name) const
{
    // The base class is asked only when the leaf's value has no effect type name.
    return ConsoleDisplay_vst_kelta_keltb::effectTypeName(leaf, value, name) ||
           ModelService_vst_kelta_keltb::ModelServiceAssistant::getNameFromValue(leaf, value, name);
}

void J7RAssistant_vst_kelta_keltb::getParamName(const MemAPI_vst_kelta_keltb::TMemLeaf& leaf, std::string& name,
                                                bool* enabled) const
{
    if (!ConsoleDisplay_vst_kelta_keltb::blockParamName(leaf, name, enabled))
        ModelService_vst_kelta_keltb::ModelServiceAssistant::getParamName(leaf, name, enabled);
}

void J7RAssistant_vst_kelta_keltb::getParamNodeName(void* node, std::string& name) const
{
    // A drum key's name is final: it skips the pathNodeName step that every other name goes
    // through.
    if (ConsoleDisplay_vst_kelta_keltb::drumKeyNodeName(node, name))
        return;
    ConsoleAddresses_vst_kelta_keltb::InstrumentAddressTables* tables =
        ConsoleAddresses_vst_kelta_keltb::instrumentTablesOf(memoryApi());
    // Without tables, or without a name given to this node, the optional is empty and the base
    // class supplies the name.
    std::optional<const char*> const given = tables != nullptr ? tables->nodeName(node) : std::nullopt;
    if (given)
        name = *given;
    else
        ModelService_vst_kelta_keltb::ModelServiceAssistant::getParamNodeName(node, name);
    name = ConsoleDisplay_vst_kelta_keltb::pathNodeName(name);
}

bool J7RAssistant_vst_kelta_keltb::receiveMIDI(int length, const void* data)
{
    // Checked before the cast to unsigned, where a length of -1 would turn into 4294967295.
    if (length <= 0 || data == nullptr)
        return false;
    // Any result other than ModelRes_Success is reported as false.
    return hub()->receiveSystemExclusive(static_cast<uint32_t>(length), static_cast<const uint8_t*>(data),
                                         FromInstrumentSource, AnyPort) == ModelSrv_vst_kelta_keltb::ModelRes_Success;
}

void J7RAssistant_vst_kelta_keltb::nameNode(const void* node, const char* name)
{
    // If the memory API has no instrument tables the name is dropped silently, and
    // getParamNodeName uses the base class's name.
    if (ConsoleAddresses_vst_kelta_keltb::InstrumentAddressTables* tables =
            ConsoleAddresses_vst_kelta_keltb::instrumentTablesOf(memoryApi()))
        tables->setNodeName(node, name);
}

CMA_vst_kelta_keltb::Assistant* J7RAssistant_vst_kelta_keltb::hub() const
{
    return m_private->hub();
}

ContSrv_vst_kelta_keltb::Work* J7RAssistant_vst_kelta_keltb::work() const
{
    return m_private->work();
}

ContSrv_vst_kelta_keltb::StationServer* J7RAssistant_vst_kelta_keltb::station() const
{
    return m_private->station();
}

EvtSrv_vst_kelta_keltb::EventPortManager* J7RAssistant_vst_kelta_keltb::portManager() const
{
    return m_private->portManager();
}
