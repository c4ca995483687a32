#pragma once

#include "vst/abi/Ref.h"
#include "vst/abi/Tuid.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace VstHost_vst_kelta_keltb {

using VstAbi_vst_kelta_keltb::Ref;
using VstAbi_vst_kelta_keltb::Tuid;

// What a factory says of itself and of one class it makes (the fields of
// the version 2 class records; version 1 factories leave the rest empty).
struct FactoryInfo {
    std::string vendor;
    std::string url;
    std::string email;
    std::int32_t flags = 0;
};

struct ClassInfo {
    Tuid id;
    std::int32_t cardinality = 0;
    std::string category;
    std::string name;
    std::uint32_t classFlags = 0;
    std::string subCategories;
    std::string vendor;
    std::string version;
    std::string sdkVersion;
};

// The shared object of a plug-in bundle ("<name>.vst3", a folder, or the
// shared object inside it), loaded by its absolute path with every symbol
// bound at once; its entry, its factory, and its exit and unloading in
// that order when the Module goes. The factory's reference belongs to the
// module: callers share it for no longer than the module lives.
class Module {
public:
    // Null with the reason in error when the path is not absolute, the
    // object cannot be loaded, lacks GetPluginFactory or ModuleEntry refuses.
    static std::unique_ptr<Module> load(const std::string& path, std::string& error);
    // The shared object inside a bundle folder for this machine, or the path
    // itself when it names no ".vst3" folder.
    static std::string binaryPath(const std::string& path);
    ~Module();

    const Ref<v3_plugin_factory_cpp>& factory() const { return m_factory; }
    FactoryInfo factoryInfo() const;
    std::vector<ClassInfo> classes() const;
    // A new instance of a class under the interface iid, or empty.
    template <class Table>
    Ref<Table> create(const Tuid& classId, const v3_tuid iid) const
    {
        return Ref<Table>::adopt(createRaw(classId, iid));
    }

private:
    struct Library {
        void* handle = nullptr;
        ~Library();
    };
    struct Entered {
        void* library = nullptr;
        ~Entered();
    };
    Module() = default;
    void* createRaw(const Tuid& classId, const v3_tuid iid) const;

    Library m_library;
    Entered m_entered;
    Ref<v3_plugin_factory_cpp> m_factory;
};

} // namespace VstHost_vst_kelta_keltb
