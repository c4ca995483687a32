/*
 * Maps random tokens to bridges. m_lock guards only the table and each entry's own lock guards its
 * bridge, so a long bridge call does not hold up lookups of other tokens.
 */
#include "vst/plugin/BridgeTokens.h"

#include <random>

namespace VstPlugin_vst_kelta_keltb {

BridgeTokens& BridgeTokens::process()
{
    static BridgeTokens tokens;
    return tokens;
}

BridgeTokens::Token BridgeTokens::issue(Bridge* bridge)
{
    std::random_device random;
    std::lock_guard guard(m_lock);
    Token token = 0;
    // 0 stands for no bridge, so it is drawn again, as is a token already in use.
    while (token == 0 || m_entries.contains(token))
        token = static_cast<Token>(random()) << 32 | random();
    m_entries.emplace(token, std::make_shared<Entry>(bridge));
    return token;
}

void BridgeTokens::revoke(Token token)
{
    std::shared_ptr<Entry> found;
    {
        std::lock_guard guard(m_lock);
        auto const at = m_entries.find(token);
        if (at == m_entries.end())
            return;
        found = std::move(at->second);
        m_entries.erase(at);
    }
    // Waits for a running withBridge; found keeps the entry, and so this mutex, alive meanwhile.
    std::lock_guard guard(found->lock);
    found->bridge = nullptr;
}

std::shared_ptr<BridgeTokens::Entry> BridgeTokens::entry(Token token) const
{
    std::lock_guard guard(m_lock);
    auto const at = m_entries.find(token);
    return at == m_entries.end() ? nullptr : at->second;
}

bool BridgeTokens::withBridge(Token token, const std::function<void(Bridge&)>& use) const
{
    std::shared_ptr<Entry> const found = entry(token);
    if (!found)
        return false;
    std::lock_guard guard(found->lock);
    // A revoke may have come between the lookup and this lock.
    if (found->bridge == nullptr)
        return false;
    use(*found->bridge);
    return true;
}

} // namespace VstPlugin_vst_kelta_keltb
