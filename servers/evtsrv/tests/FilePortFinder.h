#pragma once

#include "servers/evtsrv/PortFinder.h"

#include <unistd.h>

#include <cstring>
#include <fstream>
#include <string>

namespace EvtSrvTest {

// A port finder of the socket kind that keeps each name's first port in a
// file "<name>.port" of a folder, so forked processes find each other.
class FilePortFinder : public EvtSrv_vst_kelta_keltb::PortFinder {
public:
    explicit FilePortFinder(std::string folder) : m_folder(std::move(folder)) {}

    EvtSrv_vst_kelta_keltb::_CarrierKind getCarrierKind() override
    {
        return EvtSrv_vst_kelta_keltb::CarrierKind_Socket;
    }
    bool findPort(const char* name) override { return access(path(name).c_str(), F_OK) == 0; }
    bool getAddress(const char* name, char* address, unsigned short& port) override
    {
        std::ifstream file(path(name));
        if (!(file >> port))
            return false;
        std::strcpy(address, "127.0.0.1");
        return true;
    }
    bool addPort(const char* name, unsigned short port) override
    {
        if (findPort(name))
            return true;
        const std::string temporary = path(name) + ".new";
        std::ofstream(temporary) << port;
        return rename(temporary.c_str(), path(name).c_str()) == 0;
    }
    bool removePort(const char* name, unsigned short) override { return unlink(path(name).c_str()) == 0; }

    std::string path(const char* name) const { return m_folder + "/" + name + ".port"; }

private:
    std::string m_folder;
};

} // namespace EvtSrvTest
