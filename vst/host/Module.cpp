#include "vst/host/Module.h"

#include "vst/abi/Utf16.h"

#include <dlfcn.h>

#include <filesystem>

namespace VstHost_vst_kelta_keltb {

namespace Utf16 = VstAbi_vst_kelta_keltb::Utf16;

namespace {

using GetFactory = v3_plugin_factory** (*)();
using ModuleEntry = bool (*)(void*);
using ModuleExit = bool (*)();

constexpr const char* kArchitectureFolder = "x86_64-linux";

void* symbol(void* library, const char* name)
{
    return library != nullptr ? dlsym(library, name) : nullptr;
}

} // namespace

Module::Library::~Library()
{
    if (handle != nullptr)
        dlclose(handle);
}

Module::Entered::~Entered()
{
    if (auto const exit = reinterpret_cast<ModuleExit>(symbol(library, "ModuleExit")))
        exit();
}

std::string Module::binaryPath(const std::string& path)
{
    std::filesystem::path const bundle(path);
    if (bundle.extension() != ".vst3" || !std::filesystem::is_directory(bundle))
        return path;
    std::string const stem = bundle.stem().string();
    return (bundle / "Contents" / kArchitectureFolder / (stem + ".so")).string();
}

std::unique_ptr<Module> Module::load(const std::string& path, std::string& error)
{
    if (!std::filesystem::path(path).is_absolute()) {
        error = "not an absolute path: " + path;
        return nullptr;
    }
    std::string const binary = binaryPath(path);
    std::unique_ptr<Module> module(new Module);
    module->m_library.handle = dlopen(binary.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module->m_library.handle == nullptr) {
        const char* reason = dlerror();
        error = reason != nullptr ? reason : "cannot load " + binary;
        return nullptr;
    }
    auto const getFactory = reinterpret_cast<GetFactory>(symbol(module->m_library.handle, "GetPluginFactory"));
    if (getFactory == nullptr) {
        error = "no GetPluginFactory in " + binary;
        return nullptr;
    }
    if (auto const entry = reinterpret_cast<ModuleEntry>(symbol(module->m_library.handle, "ModuleEntry"))) {
        if (!entry(module->m_library.handle)) {
            error = "ModuleEntry refused " + binary;
            return nullptr;
        }
        module->m_entered.library = module->m_library.handle;
    }
    module->m_factory = Ref<v3_plugin_factory_cpp>::adopt(getFactory());
    if (!module->m_factory) {
        error = "no factory from " + binary;
        return nullptr;
    }
    return module;
}

Module::~Module() = default;

FactoryInfo Module::factoryInfo() const
{
    v3_factory_info raw{};
    FactoryInfo info;
    if (m_factory->v1.get_factory_info(m_factory.get(), &raw) != V3_OK)
        return info;
    info.vendor = Utf16::fieldText(raw.vendor);
    info.url = Utf16::fieldText(raw.url);
    info.email = Utf16::fieldText(raw.email);
    info.flags = raw.flags;
    return info;
}

std::vector<ClassInfo> Module::classes() const
{
    auto const second = m_factory.query<v3_plugin_factory_cpp>(v3_plugin_factory_2_iid);
    std::vector<ClassInfo> out;
    std::int32_t const count = m_factory->v1.num_classes(m_factory.get());
    for (std::int32_t i = 0; i < count; ++i) {
        v3_class_info raw{};
        if (m_factory->v1.get_class_info(m_factory.get(), i, &raw) != V3_OK)
            continue;
        ClassInfo info;
        info.id = Tuid(raw.class_id);
        info.cardinality = raw.cardinality;
        info.category = Utf16::fieldText(raw.category);
        info.name = Utf16::fieldText(raw.name);
        v3_class_info_2 more{};
        if (second && second->v2.get_class_info_2(second.get(), i, &more) == V3_OK) {
            info.classFlags = more.class_flags;
            info.subCategories = Utf16::fieldText(more.sub_categories);
            info.vendor = Utf16::fieldText(more.vendor);
            info.version = Utf16::fieldText(more.version);
            info.sdkVersion = Utf16::fieldText(more.sdk_version);
        }
        out.push_back(std::move(info));
    }
    return out;
}

void* Module::createRaw(const Tuid& classId, const v3_tuid iid) const
{
    v3_tuid cid;
    classId.copyTo(cid);
    void* out = nullptr;
    if (m_factory->v1.create_instance(m_factory.get(), cid, iid, &out) != V3_OK)
        return nullptr;
    return out;
}

} // namespace VstHost_vst_kelta_keltb
