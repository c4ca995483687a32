#include "model/appcs/SambaBrowser.h"

#include "servers/contsrv/files/ContResult.h"

namespace ContSrv_vst_kelta_keltb {

SambaBrowser::SambaBrowser(CommandRunner& runner) : m_runner(runner)
{
}

bool SambaBrowser::isPlainHostName(const std::string& host)
{
    return !host.empty() && host.front() != '-' && host.size() <= 255 &&
           host.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-_") ==
               std::string::npos;
}

CommandLine SambaBrowser::makeShareListCommand(const std::string& host, const std::string& user,
                                               const std::string& password)
{
    return {{"net", "share", "-l", "-U", user, "-S", host}, {"PASSWD=" + password}};
}

uint32_t SambaBrowser::makeIpAddressList(std::vector<std::string>& addresses)
{
    ShellCommand command({{BrowseScript}, {}}, m_runner);
    if (!command.execute().started)
        return ContRes_DoNothing;
    addresses.clear();
    const std::vector<std::string> lines = command.outputLines();
    for (const std::string& line : lines)
        if (!line.empty())
            addresses.push_back(line);
    return lines.empty() ? ContRes_DoNothing : ContRes_Success;
}

uint32_t SambaBrowser::ipAddressToHostName(const std::string& address, std::string& name)
{
    name = address;
    return ContRes_Success;
}

uint32_t SambaBrowser::makeSharedDirectoryList(std::vector<std::string>& shares, const std::string& host,
                                               const std::string& user, const std::string& password)
{
    if (!isPlainHostName(host))
        return ContRes_InvalidParameter;
    ShellCommand command(makeShareListCommand(host, user, password), m_runner);
    const CommandOutcome& outcome = command.execute();
    shares.clear();
    if (!outcome.started)
        return ContRes_DoNothing;
    if (outcome.exitStatus != 0)
        return ContRes_LoginFailure;
    const std::vector<std::string> lines = command.outputLines();
    for (const std::string& line : lines) {
        if (line.find("NT_STATUS_LOGON_FAILURE") != std::string::npos)
            return ContRes_LoginFailure;
        const size_t blank = line.find(' ');
        if (line.starts_with("Disk") && !line.ends_with("$") && blank != std::string::npos)
            shares.push_back(line.substr(blank + 1));
    }
    return lines.empty() ? ContRes_DoNothing : ContRes_Success;
}

} // namespace ContSrv_vst_kelta_keltb
