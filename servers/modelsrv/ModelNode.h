#pragma once

#include "servers/modelsrv/ModelPart.h"

#include <vector>

namespace ModelSrv_vst_kelta_keltb {

// An ordered list of child parts: lays out their slices one after another
// (each rounded up to 4 bytes), forwards operations to them, and gives the
// tree its binary and text transfer forms. Children are not owned. The raw
// image forms (invert, serialize and deserialize with a buffer) cover element
// idx of every child, laid out as getMemorySize(idx) says; the event-buffer
// and text forms always cover the whole node, and a load through them that
// fails leaves the node as it was.
class ORV_SYSSRV_EXPORT ModelNode : public ModelPart {
public:
    ModelNode(ModelPart* parent, char const* name);
    ~ModelNode() override;

    uint8_t getClass() const override;
    uint32_t init(void* mem) override;
    void fin() override;
    void connect(ModelRoot* root) override;
    void disconnect(ModelRoot* root) override;
    uint32_t getChildIds(std::vector<uint16_t>& ids) override;
    uint32_t getChildNames(std::vector<std::string>& names) override;
    uint32_t getMemorySize(uint16_t idx) override;
    ModelPart* getChildPart(uint16_t id) override;
    uint32_t add(ModelPart* child) override;
    uint32_t remove(ModelPart* child) override;
    uint32_t invert(void* image, uint16_t idx) override;
    uint32_t serialize(void* dst, uint16_t idx) override;
    uint32_t deserialize(void const* src, uint16_t idx, ModelRoot* root, bool force) override;
    uint32_t serialize(MemoryHolder& holder, uint16_t idx) override;
    uint32_t deserialize(MemoryHolder& holder, uint16_t idx, ModelRoot* root, bool force) override;
    uint32_t serialize(std::ostream& stream, uint16_t idx) override;
    uint32_t deserialize(std::istream& stream, uint16_t idx, ModelRoot* root, bool force) override;
    void notifyConnectionFromClient(uint16_t clientId) override;
    void notifyDisconnectionFromClient(uint16_t clientId) override;

    std::vector<ModelPart*> const& getChildren() const { return children; }

    // True when every value below the node lies in its slice of the image, so
    // that a load can be read into a copy of the slice first.
    virtual bool isStageable();

protected:
    // The first part of the working list with this id, or null.
    static ModelPart* takeById(std::vector<ModelPart*>& pending, uint16_t id);
    // The first part of the working list with this name, or null.
    static ModelPart* takeByName(std::vector<ModelPart*>& pending, std::string const& name);
    // Drops one part from the working list.
    static void settle(std::vector<ModelPart*>& pending, ModelPart* part);
    // Reads a child name of the text form: the whole line after the tag, so
    // names may hold spaces or be empty. False when no line could be read.
    static bool readChildName(std::istream& stream, std::string& name);

    std::vector<ModelPart*> children;
    uint16_t nextChildId;

private:
    // Runs load() twice when it is the outermost load on root's tree and can
    // be run again from its start with rewind(): first against a copy of the
    // node's slice with nothing announced, to read and check all of the
    // input; then, only when that passed, for real. A load that fails
    // therefore changes nothing. Otherwise load() runs once.
    template <typename Rewind, typename Load>
    uint32_t checkedLoad(ModelRoot* root, bool rewindable, Rewind&& rewind, Load&& load);
    uint32_t readChildren(MemoryHolder& holder, ModelRoot* root, bool force);
    uint32_t readChildren(std::istream& stream, ModelRoot* root, bool force);

    // Applies op(child, offset) to every child with its running offset in the
    // image; op returns the size it covered.
    template <typename Op> uint32_t forEachSlice(Op&& op);
    // The same over an image of element idx: each child's slice is its size
    // at idx, whatever op covered, so an image is never read or written
    // beyond getMemorySize(idx). Returns the total covered.
    template <typename Op> uint32_t forEachElementSlice(uint16_t idx, Op&& op);
};

} // namespace ModelSrv_vst_kelta_keltb
