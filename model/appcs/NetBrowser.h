#pragma once

#include "orv_appcs_export.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ContSrv_vst_kelta_keltb {

// Login entries of network hosts and the host and shared-directory lists
// built from them; a subclass supplies the network's own steps.
//
// Entries live in memory only, one per host, never replaced; a new entry is
// stored only while the stored host names, users and passwords take no more
// than 255 characters. The entries are guarded: the save/load worker lists
// hosts while mount events read entries.
class ORV_APPCS_EXPORT NetBrowser {
public:
    using LoginEntry = std::pair<std::string, std::string>;
    static constexpr size_t LoginEntryBudget = 255;

    virtual ~NetBrowser() = default;

    // The browsed hosts, then every host with a login entry not among them;
    // ContRes_Success even when browsing failed.
    uint32_t getHostList(std::vector<std::string>& hosts);
    // A null user or password takes the host's stored entry (none:
    // ContRes_LoginFailure, no command runs). Given credentials that work
    // are stored; stored ones that fail are forgotten.
    uint32_t getSharedDirectoryList(const char* host, const char* user, const char* password,
                                    std::vector<std::string>& shares);

    void addLoginEntry(const std::string& host, const std::string& user, const std::string& password);
    std::optional<LoginEntry> getLoginEntry(const std::string& host) const;
    void removeLoginEntry(const std::string& host);
    size_t getLoginEntrysByteCount() const;

protected:
    virtual uint32_t makeIpAddressList(std::vector<std::string>& addresses) = 0;
    virtual uint32_t ipAddressToHostName(const std::string& address, std::string& name) = 0;
    virtual uint32_t makeSharedDirectoryList(std::vector<std::string>& shares, const std::string& host,
                                             const std::string& user, const std::string& password) = 0;

private:
    uint32_t makeHostList(std::vector<std::string>& hosts, const std::vector<std::string>& addresses);
    void addLoginedHosts(std::vector<std::string>& hosts) const;
    size_t countLocked() const;

    mutable std::mutex m_mutex;
    std::map<std::string, LoginEntry> m_loginEntries;
};

} // namespace ContSrv_vst_kelta_keltb
