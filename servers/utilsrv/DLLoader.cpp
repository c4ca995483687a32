#include "servers/utilsrv/DLLoader.h"

#include "foundation/wstd/WDebug.h"

#include <dlfcn.h>

#include <cstring>

using WSTD_vst_kelta_keltb::WDebug;

namespace UtilSrv_vst_kelta_keltb {

DLLoader::DLLoader() : m_handle(nullptr) {}

DLLoader::DLLoader(char const* path) : m_handle(nullptr)
{
    open(path);
}

DLLoader::~DLLoader()
{
    close();
}

void DLLoader::open(char const* path)
{
    if (!path || !std::strchr(path, '/')) {
        WDebug::dumpError("DLLoader failed to open library [%s] / error [%s].\n", path ? path : "",
                          "not a path; libraries are opened by path only");
        return;
    }
    m_handle = dlopen(path, RTLD_LAZY);
    if (!m_handle) {
        const char* error = dlerror();
        WDebug::dumpError("DLLoader failed to open library [%s] / error [%s].\n", path, error ? error : "");
    }
}

void DLLoader::close()
{
    if (m_handle)
        dlclose(m_handle);
    m_handle = nullptr;
}

void* DLLoader::function(char const* name)
{
    if (!m_handle)
        return nullptr;
    dlerror();
    void* address = dlsym(m_handle, name);
    if (const char* error = dlerror())
        WDebug::dumpError("DLLoader failed to get function [%s] / error [%s].\n", name, error);
    return address;
}

PortFinderLoader::PortFinderLoader(char const* path) : DLLoader(path) {}

EvtSrv_vst_kelta_keltb::PortFinder* PortFinderLoader::createPortFinder()
{
    using Create = EvtSrv_vst_kelta_keltb::PortFinder* (*)();
    auto create = reinterpret_cast<Create>(function("launcher_createPortFinder"));
    return create ? create() : nullptr;
}

void PortFinderLoader::destroyPortFinder(EvtSrv_vst_kelta_keltb::PortFinder* finder)
{
    using Destroy = void (*)(EvtSrv_vst_kelta_keltb::PortFinder*);
    if (auto destroy = reinterpret_cast<Destroy>(function("launcher_destroyPortFinder")))
        destroy(finder);
}

} // namespace UtilSrv_vst_kelta_keltb
