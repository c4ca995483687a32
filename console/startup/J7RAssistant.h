#pragma once

#include "console/startup/EditorOutput.h"
#include "console/startup/J7RAssistantPrivate.h"
#include "console_export.h"

#include "framework/modelservice/ModelServiceAssistant.h"

#include <memory>
#include <string>

// The instrument's model-service assistant: it builds and owns the server
// stack of one memory API (J7RAssistantPrivate_vst_kelta_keltb) and the assistants of the
// memory API's jobs, storage and bulk transfers on it, registers the
// parameter-address table, and takes received messages into the model.
// Built, the model is in multi mode with every part unmuted and the spare
// elements of every part voice at their initial values. Created by the
// memory API's start-up and deleted by its terminate().
class CONSOLE_EXPORT J7RAssistant_vst_kelta_keltb : public ModelService_vst_kelta_keltb::ModelServiceAssistant {
public:
    J7RAssistant_vst_kelta_keltb(ModelService_vst_kelta_keltb::ModelServiceIMemAPI_vst_kelta_keltb* memapi,
                                 const ConsoleStartup_vst_kelta_keltb::EditorOutput& output,
                                 const std::string& presetPath, const std::string& userTemplatePath);
    ~J7RAssistant_vst_kelta_keltb() override;

    // Registers the parameter-address table with the memory API.
    void initialize() override;

    // The editor's writes: marked with the editor's message source (38), so
    // that they go out to the instrument whatever source is current.
    int setCurrent(const MemAPI_vst_kelta_keltb::TMemLeaf& leaf, unsigned long value, bool force) override;
    void setString(const MemAPI_vst_kelta_keltb::TMemLeaf& leaf, std::string& text) override;

    // The display name the address table (or the mode change) gave the
    // node; else the node's own name.
    // The instrument's names: effect types of a whole effect block, block
    // parameters with whether their changes go out, drum keys and the
    // display names of nodes in parameter paths.
    bool getNameFromValue(const MemAPI_vst_kelta_keltb::TMemLeaf& leaf, unsigned long value,
                          std::string& name) const override;
    void getParamName(const MemAPI_vst_kelta_keltb::TMemLeaf& leaf, std::string& name, bool* enabled) const override;
    void getParamNodeName(void* node, std::string& name) const override;

    // A message from the instrument into the model (message source 7: not
    // echoed back); true when the model took it.
    bool receiveMIDI(int length, const void* data);

    CMA_vst_kelta_keltb::Assistant* hub() const;
    ContSrv_vst_kelta_keltb::Work* work() const;
    ContSrv_vst_kelta_keltb::StationServer* station() const;
    EvtSrv_vst_kelta_keltb::EventPortManager* portManager() const;

private:
    // Gives a node of the model its display name in the memory API's tables.
    void nameNode(const void* node, const char* name);

    std::unique_ptr<J7RAssistantPrivate_vst_kelta_keltb> m_private;
};
using J7RAssistant = J7RAssistant_vst_kelta_keltb;
