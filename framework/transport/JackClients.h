#pragma once

#include "transport_export.h"

#include <jack/jack.h>

#include <QString>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace Transport_vst_kelta_keltb {

// What the process's JACK clients share, whichever session or test opens
// them: their opens and closes, the keepers of sessions that went, and the
// names of the product's clients.
//
// Contract:
// - `lock` is held around every client open and close of the process:
//   libjack's state shared by the clients of a process is not kept safe for
//   opens and closes at once. Whoever else opens or closes a client in the
//   process takes it too; `openQuietly` and `close` take it themselves.
// - `openQuietly` silences libjack's report functions (one pair for the
//   process) for the open only, and puts back the ones in place before:
//   libjack reports a server it cannot reach on standard error, several
//   lines a try.
// - `endKeeper` takes the keeper thread of a session that went; `ended`
//   answers whether its work is done. The list joins the keepers that
//   ended whenever another comes, and the rest when the process (or the
//   library) ends, so that every client is closed before then.
// - `closingsEnded` waits up to `bound` until every keeper taken ended;
//   true when they have. A server that ends while one of its clients is
//   being closed can leave libjack waiting for ever, so whoever stops a
//   server it made waits for this first.
namespace JackClients {

TRANSPORT_EXPORT std::mutex& lock();
jack_client_t* openQuietly(const std::string& name, const std::string& server, jack_status_t& status);
void close(jack_client_t* client);

void endKeeper(std::thread keeper, std::function<bool()> ended);
TRANSPORT_EXPORT bool closingsEnded(std::chrono::milliseconds bound);

// "KELTA_KELTB <n>": the name a session asks for, n counting the sessions
// of the process (JACK renames a client when another process holds the
// name, "KELTA_KELTB <n>-<m>").
std::string productClientName(int session);
// Whether a client name is one of this product's sessions.
TRANSPORT_EXPORT bool isProductClient(const QString& client);

} // namespace JackClients

} // namespace Transport_vst_kelta_keltb
