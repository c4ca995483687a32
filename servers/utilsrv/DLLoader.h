#pragma once

#include "orv_syssrv_export.h"

namespace EvtSrv_vst_kelta_keltb {
class PortFinder;
} // namespace EvtSrv_vst_kelta_keltb

namespace UtilSrv_vst_kelta_keltb {

// Opens a shared library by its path and looks up functions in it. Only a
// path (one with a '/') is opened: a bare name would be searched for along
// the library path, so it is refused with the open error line.
class ORV_SYSSRV_EXPORT DLLoader {
public:
    DLLoader();
    explicit DLLoader(char const* path);
    virtual ~DLLoader();
    DLLoader(const DLLoader&) = delete;
    DLLoader& operator=(const DLLoader&) = delete;

    void open(char const* path);
    void close();
    void* function(char const* name);
    bool isOpen() const { return m_handle != nullptr; }

private:
    void* m_handle;
};

// Loads the library that makes the process's port finder, through its
// "launcher_createPortFinder" and "launcher_destroyPortFinder".
class ORV_SYSSRV_EXPORT PortFinderLoader : public DLLoader {
public:
    PortFinderLoader() = default;
    explicit PortFinderLoader(char const* path);

    EvtSrv_vst_kelta_keltb::PortFinder* createPortFinder();
    void destroyPortFinder(EvtSrv_vst_kelta_keltb::PortFinder* finder);
};

} // namespace UtilSrv_vst_kelta_keltb
