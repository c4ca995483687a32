/*
 * Opens and closes the process's JACK clients one at a time under a single mutex, and keeps the
 * threads that close the clients of finished sessions until they can be joined. A session hands
 * its thread to endKeeper; closingsEnded polls the same list without joining. The client names
 * made here for sessions are also recognised here, with the suffix JACK may add.
 */
#include "framework/transport/JackClients.h"

#include "framework/utilities/ProductName.h"

#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace Transport_vst_kelta_keltb::JackClients {

namespace {

void quiet(const char*) {}

// Keepers of sessions that went: each closes its client and ends; the list
// joins those that ended whenever another joins it, and the rest when the
// process or the library ends.
class EndingKeepers {
public:
    static EndingKeepers& instance()
    {
        static EndingKeepers keepers;
        return keepers;
    }

    // `ended` answers whether the keeper's work is done.
    void add(std::thread keeper, std::function<bool()> ended)
    {
        std::lock_guard lock(m_mutex);
        // Joins only threads whose work is done, so a newcomer hardly waits. The join has to come
        // before the erase moves or destroys the entry: a thread object that is still joinable
        // would end the process.
        std::erase_if(m_ending, [](Ending& ending) {
            if (!ending.ended())
                return false;
            ending.keeper.join();
            return true;
        });
        m_ending.push_back({std::move(keeper), std::move(ended)});
    }

    bool allEnded()
    {
        std::lock_guard lock(m_mutex);
        // Ended keepers stay listed until the next add, so `ended` must go on answering true.
        return std::all_of(m_ending.begin(), m_ending.end(), [](Ending& ending) { return ending.ended(); });
    }

    ~EndingKeepers()
    {
        std::lock_guard lock(m_mutex);
        // Waits without a bound for keepers still at work.
        for (Ending& ending : m_ending)
            ending.keeper.join();
    }

private:
    struct Ending {
        std::thread keeper;
        std::function<bool()> ended;
    };
    std::mutex m_mutex;
    std::vector<Ending> m_ending;
};

} // namespace

std::mutex& lock()
{
    static std::mutex clients;
    return clients;
}

jack_client_t* openQuietly(const std::string& name, const std::string& server, jack_status_t& status)
{
    std::lock_guard guard(lock());
    // Read before they are replaced, so that they can be put back after the open.
    void (*const error)(const char*) = jack_error_callback;
    void (*const info)(const char*) = jack_info_callback;
    jack_set_error_function(quiet);
    jack_set_info_function(quiet);
    // JackServerName makes libjack read the extra server argument; JackNoStartServer keeps a
    // failed try from launching a server.
    jack_client_t* client = jack_client_open(name.c_str(), JackOptions(JackNoStartServer | JackServerName),
                                             &status, server.c_str());
    jack_set_error_function(error);
    jack_set_info_function(info);
    return client;
}

void close(jack_client_t* client)
{
    std::lock_guard guard(lock());
    jack_client_close(client);
}

void endKeeper(std::thread keeper, std::function<bool()> ended)
{
    EndingKeepers::instance().add(std::move(keeper), std::move(ended));
}

bool closingsEnded(std::chrono::milliseconds bound)
{
    const auto until = std::chrono::steady_clock::now() + bound;
    // Checked before the time, so a bound of zero still gets one true answer.
    while (!EndingKeepers::instance().allEnded()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5)); // a keeper's close in libjack
    }
    return true;
}

std::string productClientName(int session)
{
    return std::string(NS_Utilities_vst_kelta_keltb::ProductTag) + " " + std::to_string(session);
}

bool isProductClient(const QString& client)
{
    // The whole name has to match: with the tag KELTA_KELTB, "KELTA_KELTB 3" and "KELTA_KELTB
    // 3-12" do, "KELTA_KELTB 3 x" does not.
    static const QRegularExpression ours(QRegularExpression::anchoredPattern(
        QLatin1String(NS_Utilities_vst_kelta_keltb::ProductTag) + QStringLiteral(" [0-9]+(-[0-9]+)?")));
    return ours.match(client).hasMatch();
}

} // namespace Transport_vst_kelta_keltb::JackClients
