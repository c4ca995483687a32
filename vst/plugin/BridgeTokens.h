#pragma once

#include "vst/plugin/BridgeLoader.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace VstPlugin_vst_kelta_keltb {

// The bridges the controllers of this process hold, each under a token
// that cannot be guessed. The controller tells its processor the token,
// never a pointer, so a message can name no object that a controller did
// not enter here; a revoked token names nothing. Every call through the
// table is made under the bridge's own lock, so revoking waits for a call
// in flight and no call starts after it. Any thread but the audio thread.
class BridgeTokens {
public:
    using Token = std::uint64_t;

    static BridgeTokens& process();

    Token issue(Bridge* bridge);
    void revoke(Token token);
    // Calls use(bridge) when the token names a bridge; false when not.
    bool withBridge(Token token, const std::function<void(Bridge&)>& use) const;

private:
    struct Entry {
        explicit Entry(Bridge* b) : bridge(b) {}
        std::mutex lock;
        Bridge* bridge;
    };
    std::shared_ptr<Entry> entry(Token token) const;

    mutable std::mutex m_lock;
    std::map<Token, std::shared_ptr<Entry>> m_entries;
};

} // namespace VstPlugin_vst_kelta_keltb
