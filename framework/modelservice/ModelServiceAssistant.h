#pragma once

#include "framework/memapi/IMemAPI.h"
#include "framework/modelservice/ModelPartKinds.h"
#include "modelservice_export.h"

#include <memory>
#include <string>

namespace ModelService_vst_kelta_keltb {

using MemAPI_vst_kelta_keltb::TMemLeaf;

class ModelServiceIMemAPI_vst_kelta_keltb;
class ModelServiceAssistantUpdaterLeafUINT8;
class ModelServiceAssistantUpdaterLeavesUINT8;
class ModelServiceAssistantUpdaterLeafUINT16;
class ModelServiceAssistantUpdaterLeavesUINT16;
class ModelServiceAssistantUpdaterLeafString;

// The one that looks inside model parts for the model service. Given a leaf
// (a served model part and an index), it reads and writes the value, its
// default and bounds, converts between values and positions in the
// parameter's list of allowed values, names values, parameters and node
// paths, and reads and writes texts. It recognises these kinds of part:
//   array:           ModelLeavesBase<unsigned char / unsigned short>, with a current index
//   specified array: ModelParameters<unsigned char / unsigned short> (an array with a value spec)
//   single:          ModelLeafBase<unsigned char / unsigned short>
//   string:          ModelUpdateManager<ModelPart, char*>
// The value operations answer Unserved for a part of no kind they serve
// (16-bit single parts among them). Its five updaters, one per kind, report
// every change of a subscribed part to the memory API.
//
// Runs on the caller's thread inside the memory API's lock.
class MODELSERVICE_EXPORT ModelServiceAssistant_vst_kelta_keltb {
public:
    static constexpr int Unserved = -1;

    explicit ModelServiceAssistant_vst_kelta_keltb(ModelServiceIMemAPI_vst_kelta_keltb* memoryApi);
    virtual ~ModelServiceAssistant_vst_kelta_keltb();

    ModelServiceAssistant_vst_kelta_keltb(const ModelServiceAssistant_vst_kelta_keltb&) = delete;
    ModelServiceAssistant_vst_kelta_keltb& operator=(const ModelServiceAssistant_vst_kelta_keltb&) = delete;

    // Registers the addresses with the memory API.
    virtual void initialize() = 0;
    // Subscribes the updater of the part's kind to all its indices, without an initial value.
    virtual void addUpdater(void* part);
    virtual void deleteUpdater(void* part);
    virtual int getDefault(const TMemLeaf& leaf) const;
    virtual int getMinimum(const TMemLeaf& leaf) const;
    virtual int getMaximum(const TMemLeaf& leaf) const;
    virtual int getCurrent(const TMemLeaf& leaf) const;
    // Limits the value to the part's width (below 0: 0); Unserved for other kinds.
    virtual int setCurrent(const TMemLeaf& leaf, unsigned long value, bool force);
    virtual int getIndexCount(const TMemLeaf& leaf) const;
    virtual int getValueFromIndex(const TMemLeaf& leaf, unsigned long index) const;
    virtual int getIndexFromValue(const TMemLeaf& leaf, unsigned long value) const;
    virtual bool getNameFromValue(const TMemLeaf& leaf, unsigned long value, std::string& text) const;
    virtual bool getNameFromIndex(const TMemLeaf& leaf, unsigned long index, std::string& text) const;
    virtual void getParamName(const TMemLeaf& leaf, std::string& text, bool* known) const;
    // The names of the nodes above the part, top first, joined by " - ".
    virtual void getParamPath(void* part, std::string& text) const;
    virtual bool isString(const TMemLeaf& leaf) const;
    virtual void getString(const TMemLeaf& leaf, std::string& text) const;
    // Cut to the part's size and always terminated.
    virtual void setString(const TMemLeaf& leaf, std::string& text);
    virtual void getParamNodeName(void* node, std::string& text) const;

    ModelServiceIMemAPI_vst_kelta_keltb* memoryApi() const { return m_memoryApi; }

private:
    ModelServiceIMemAPI_vst_kelta_keltb* m_memoryApi;
    // The kinds of the parts read and written, without a cast a value.
    ModelPartKinds m_kinds;
    std::unique_ptr<ModelServiceAssistantUpdaterLeafUINT8> m_leafUINT8;
    std::unique_ptr<ModelServiceAssistantUpdaterLeavesUINT8> m_leavesUINT8;
    std::unique_ptr<ModelServiceAssistantUpdaterLeafUINT16> m_leafUINT16;
    std::unique_ptr<ModelServiceAssistantUpdaterLeavesUINT16> m_leavesUINT16;
    std::unique_ptr<ModelServiceAssistantUpdaterLeafString> m_leafString;
};
using ModelServiceAssistant = ModelServiceAssistant_vst_kelta_keltb;

} // namespace ModelService_vst_kelta_keltb
