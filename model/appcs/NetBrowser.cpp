#include "model/appcs/NetBrowser.h"

#include "servers/contsrv/files/ContResult.h"

#include <algorithm>

namespace ContSrv_vst_kelta_keltb {

uint32_t NetBrowser::getHostList(std::vector<std::string>& hosts)
{
    std::vector<std::string> addresses;
    if (makeIpAddressList(addresses) == ContRes_Success)
        makeHostList(hosts, addresses);
    addLoginedHosts(hosts);
    return ContRes_Success;
}

uint32_t NetBrowser::makeHostList(std::vector<std::string>& hosts, const std::vector<std::string>& addresses)
{
    hosts.clear();
    for (const std::string& address : addresses) {
        std::string name;
        if (const uint32_t result = ipAddressToHostName(address, name); result != ContRes_Success)
            return result;
        if (!name.empty())
            hosts.push_back(name);
    }
    return ContRes_Success;
}

void NetBrowser::addLoginedHosts(std::vector<std::string>& hosts) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& [host, entry] : m_loginEntries)
        if (std::find(hosts.begin(), hosts.end(), host) == hosts.end())
            hosts.push_back(host);
}

uint32_t NetBrowser::getSharedDirectoryList(const char* host, const char* user, const char* password,
                                            std::vector<std::string>& shares)
{
    if (!host)
        return ContRes_LoginFailure;
    if (user && password) {
        const uint32_t result = makeSharedDirectoryList(shares, host, user, password);
        if (result == ContRes_Success)
            addLoginEntry(host, user, password);
        return result;
    }
    const std::optional<LoginEntry> entry = getLoginEntry(host);
    if (!entry)
        return ContRes_LoginFailure;
    const uint32_t result = makeSharedDirectoryList(shares, host, entry->first, entry->second);
    if (result != ContRes_Success)
        removeLoginEntry(host);
    return result;
}

void NetBrowser::addLoginEntry(const std::string& host, const std::string& user, const std::string& password)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (countLocked() <= LoginEntryBudget)
        m_loginEntries.try_emplace(host, user, password);
}

std::optional<NetBrowser::LoginEntry> NetBrowser::getLoginEntry(const std::string& host) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_loginEntries.find(host);
    if (found == m_loginEntries.end())
        return std::nullopt;
    return found->second;
}

void NetBrowser::removeLoginEntry(const std::string& host)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_loginEntries.erase(host);
}

size_t NetBrowser::getLoginEntrysByteCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return countLocked();
}

size_t NetBrowser::countLocked() const
{
    size_t count = 0;
    for (const auto& [host, entry] : m_loginEntries)
        count += host.size() + entry.first.size() + entry.second.size();
    return count;
}

} // namespace ContSrv_vst_kelta_keltb
