#pragma once

#include "orv_appcs_export.h"

#include "model/appcs/NetBrowser.h"
#include "model/appcs/ShellCommand.h"

namespace ContSrv_vst_kelta_keltb {

// The browser of SMB networks: the instrument's browse script lists the
// hosts (one address a line), "net share" the shares of a host. The password
// travels in the tool's environment (PASSWD), never on its command line; a
// host name that is not a plain name or address is refused before any
// command runs.
class ORV_APPCS_EXPORT SambaBrowser : public NetBrowser {
public:
    static constexpr const char* BrowseScript = "/usr/bin/orvane/browse_smbhost.sh";

    explicit SambaBrowser(CommandRunner& runner);

    static bool isPlainHostName(const std::string& host);
    static CommandLine makeShareListCommand(const std::string& host, const std::string& user,
                                            const std::string& password);

protected:
    uint32_t makeIpAddressList(std::vector<std::string>& addresses) override;
    uint32_t ipAddressToHostName(const std::string& address, std::string& name) override;
    uint32_t makeSharedDirectoryList(std::vector<std::string>& shares, const std::string& host,
                                     const std::string& user, const std::string& password) override;

private:
    CommandRunner& m_runner;
};

} // namespace ContSrv_vst_kelta_keltb
