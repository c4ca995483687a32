#include "framework/transport/JackSession.h"

#include "framework/transport/JackClients.h"
#include "framework/transport/JackImplementation.h"
#include "framework/transport/JackServerSocket.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>

#include <cerrno>
#include <cstdio>

namespace Transport_vst_kelta_keltb {

namespace {

std::atomic<int> lastSessionNumber{0};

} // namespace

struct JackSession::Core {
    Core(std::string server, std::function<void(bool)> changed)
        : server(JackServerSocket::serverName(server)),
          asked(JackClients::productClientName(++lastSessionNumber)),
          changed(std::move(changed))
    {
    }

    static int process(jack_nframes_t frames, void* self);
    static void shutdown(jack_status_t, const char*, void* self);
    static void portRegistered(jack_port_id_t, int, void* self);
    void keep();
    void open();
    // Takes the client out (under the lock); the caller closes it without.
    jack_client_t* takeClient();
    // Notes what keeps the session offline (empty: online), under the lock;
    // the line to say when it changed.
    QByteArray noteProblem(const QString& now);
    static void say(const QByteArray& line);
    void tell(const QString& now);
    void callChanged(std::unique_lock<std::mutex>& lock);
    void release(int slot);
    bool portInUse() const;
    // Puts the client into the server's cycle or takes it out (under the
    // lock): false when the server did not take the client back.
    bool cycle(bool on);

    const std::string server;
    const std::string asked;
    const std::function<void(bool portsCameOrWent)> changed;

    mutable std::mutex mutex;
    std::condition_variable wake;                 // the keeper: stop, retry, lost
    mutable std::condition_variable stateChanged; // online or not; a call of `changed` ended
    jack_client_t* client = nullptr;              // guarded, as everything below but the atomics
    QString name;
    QString problem;
    uint64_t generation = 0;
    bool stop = false;
    bool retry = false;
    bool inChanged = false;
    bool cycling = false; // the process callback is in the server's cycle
    std::thread::id keeper;
    std::atomic<bool> lost{false};
    std::atomic<bool> portsCameOrWent{false};
    std::atomic<bool> ended{false};

    std::array<std::atomic<JackCycleUser*>, maxPorts> users{};
    std::array<jack_port_t*, maxPorts> handles{}; // each written before its user is
    std::atomic<uint64_t> cycles{0};              // odd while a process call runs
};

int JackSession::Core::process(jack_nframes_t frames, void* self)
{
    auto* core = static_cast<Core*>(self);
    core->cycles.fetch_add(1);
    for (size_t slot = 0; slot < core->users.size(); ++slot)
        if (JackCycleUser* user = core->users[slot].load())
            user->process(frames, core->handles[slot]);
    core->cycles.fetch_add(1);
    return 0;
}

void JackSession::Core::portRegistered(jack_port_id_t, int, void* self)
{
    auto* core = static_cast<Core*>(self);
    core->portsCameOrWent = true;
    core->wake.notify_all();
}

void JackSession::Core::shutdown(jack_status_t, const char*, void* self)
{
    auto* core = static_cast<Core*>(self);
    core->lost = true;
    core->wake.notify_all();
}

// Whatever process call may still see the user has ended when this returns.
void JackSession::Core::release(int slot)
{
    users[size_t(slot)].store(nullptr);
    const uint64_t now = cycles.load();
    if (now % 2 == 1)
        while (cycles.load() == now)
            std::this_thread::yield();
}

bool JackSession::Core::portInUse() const
{
    return std::any_of(users.begin(), users.end(),
                       [](const std::atomic<JackCycleUser*>& user) { return user.load(); });
}

// A client without a process callback is active (it makes and connects
// ports and hears of the server's ports) but the server wakes it for no
// cycle: an idle session costs nothing a cycle. The callback can only be
// set while the client is inactive, and a port of the client is
// disconnected when it is deactivated, so this runs only while no port is in
// use. Port notifications in between may be missed: the owner is told
// that ports came or went.
bool JackSession::Core::cycle(bool on)
{
    jack_deactivate(client);
    jack_set_process_callback(client, on ? &Core::process : nullptr, this);
    const bool active = jack_activate(client) == 0;
    cycling = on && active;
    portsCameOrWent = true;
    if (!active)
        lost = true;
    wake.notify_all();
    return active;
}

jack_client_t* JackSession::Core::takeClient()
{
    jack_client_t* const taken = client;
    client = nullptr;
    cycling = false;
    name.clear();
    ++generation;
    for (std::atomic<JackCycleUser*>& slot : users)
        slot.store(nullptr);
    stateChanged.notify_all();
    return taken;
}

QByteArray JackSession::Core::noteProblem(const QString& now)
{
    if (now == problem)
        return {};
    problem = now;
    return (now.isEmpty() ? QStringLiteral("%1: the JACK server answers again; online as \"%2\"")
                                .arg(QString::fromStdString(asked), name)
                          : QStringLiteral("%1: the MIDI service is unreachable: %2; the editor is offline "
                                           "until it answers")
                                .arg(QString::fromStdString(asked), now))
        .toLocal8Bit();
}

void JackSession::Core::say(const QByteArray& line)
{
    if (!line.isEmpty())
        std::fprintf(stderr, "%s\n", line.constData());
}

void JackSession::Core::tell(const QString& now)
{
    std::unique_lock lock(mutex);
    const QByteArray line = noteProblem(now);
    lock.unlock();
    say(line);
}

void JackSession::Core::open()
{
    if (!JackServerSocket::listening(server)) {
        QString problem = QStringLiteral("no JACK server \"%1\" runs").arg(QString::fromStdString(server));
        if (loadedJackImplementation() == JackImplementation::PipeWire)
            problem += QStringLiteral(" (PipeWire's JACK: no PipeWire daemon listens on \"%1\")")
                           .arg(QString::fromStdString(JackServerSocket::path(server)));
        tell(problem);
        return;
    }
    jack_status_t status{};
    jack_client_t* const opened = JackClients::openQuietly(asked, server, status);
    if (!opened) {
        tell(QStringLiteral("the JACK server \"%1\" refused the editor's client (status 0x%2)")
                 .arg(QString::fromStdString(server))
                 .arg(unsigned(status), 0, 16));
        return;
    }
    jack_on_info_shutdown(opened, &Core::shutdown, this);
    jack_set_port_registration_callback(opened, &Core::portRegistered, this);
    if (jack_activate(opened) != 0) {
        JackClients::close(opened);
        tell(QStringLiteral("the JACK server \"%1\" did not start the editor's client")
                 .arg(QString::fromStdString(server)));
        return;
    }
    {
        std::lock_guard lock(mutex);
        client = opened;
        name = QString::fromUtf8(jack_get_client_name(opened));
        ++generation;
        lost = false;
        stateChanged.notify_all();
    }
    tell(QString());
}

void JackSession::Core::callChanged(std::unique_lock<std::mutex>& lock)
{
    inChanged = true;
    lock.unlock();
    changed(portsCameOrWent.exchange(false));
    lock.lock();
    inChanged = false;
    stateChanged.notify_all();
}

void JackSession::Core::keep()
{
    std::unique_lock lock(mutex);
    keeper = std::this_thread::get_id();
    while (!stop) {
        // A server that ended without telling its clients (PipeWire's
        // libjack tells none when its daemon goes) is gone with its socket.
        if (client && !JackServerSocket::listening(server))
            lost = true;
        if (lost.exchange(false) && client) {
            jack_client_t* const dead = takeClient();
            const QByteArray line = noteProblem(
                QStringLiteral("the JACK server \"%1\" went away").arg(QString::fromStdString(server)));
            lock.unlock();
            say(line);
            JackClients::close(dead);
            lock.lock();
            // The owner looks while the session is offline, before it opens
            // again: a server that is back by then would hide its outage.
            if (!stop)
                callChanged(lock);
        }
        if (!client && !stop) {
            lock.unlock();
            open();
            lock.lock();
        }
        if (client && cycling && !portInUse())
            cycle(false);
        if (!stop)
            callChanged(lock);
        if (!stop)
            wake.wait_for(lock, lookInterval, [this] { return stop || retry || lost || portsCameOrWent; });
        retry = false;
    }
    jack_client_t* const last = takeClient();
    lock.unlock();
    if (last) {
        jack_deactivate(last);
        JackClients::close(last);
    }
    ended = true;
}

JackSession::JackSession(std::string server, std::function<void(bool)> changed)
    : m_core(std::make_shared<Core>(std::move(server), std::move(changed)))
{
    std::lock_guard lock(m_core->mutex);
    m_thread = std::thread([core = m_core] { core->keep(); });
}

JackSession::~JackSession()
{
    {
        std::unique_lock lock(m_core->mutex);
        m_core->stop = true;
        m_core->wake.notify_all();
        if (m_core->keeper != std::this_thread::get_id())
            m_core->stateChanged.wait(lock, [this] { return !m_core->inChanged; });
    }
    JackClients::endKeeper(std::move(m_thread), [core = m_core] { return core->ended.load(); });
}

QString JackSession::clientName() const
{
    std::lock_guard lock(m_core->mutex);
    return m_core->name;
}

bool JackSession::online() const
{
    std::lock_guard lock(m_core->mutex);
    return m_core->client != nullptr;
}

QString JackSession::problem() const
{
    std::lock_guard lock(m_core->mutex);
    return m_core->client ? QString() : m_core->problem;
}

void JackSession::retryNow()
{
    std::lock_guard lock(m_core->mutex);
    m_core->retry = true;
    m_core->wake.notify_all();
}

bool JackSession::waitOnline(std::chrono::milliseconds bound) const
{
    std::unique_lock lock(m_core->mutex);
    return m_core->stateChanged.wait_for(lock, bound, [this] { return m_core->client != nullptr; });
}

std::vector<std::string> JackSession::ports(unsigned long flags) const
{
    std::vector<std::string> names;
    std::lock_guard lock(m_core->mutex);
    if (!m_core->client)
        return names;
    if (const char** found = jack_get_ports(m_core->client, nullptr, JACK_DEFAULT_MIDI_TYPE, flags)) {
        for (const char** name = found; *name; ++name)
            names.emplace_back(*name);
        jack_free(found);
    }
    return names;
}

std::unique_ptr<JackSession::Port> JackSession::addPort(const std::string& shortName, unsigned long flags,
                                                        JackCycleUser& user)
{
    std::lock_guard lock(m_core->mutex);
    if (!m_core->client)
        return nullptr;
    int slot = 0;
    while (slot < maxPorts && m_core->users[size_t(slot)].load())
        ++slot;
    if (slot == maxPorts)
        return nullptr;
    if (!m_core->cycling && !m_core->cycle(true))
        return nullptr;
    // What JACK allows a port's own name: its full name less the client's and the colon.
    const size_t longest = size_t(jack_port_name_size()) - size_t(jack_client_name_size()) - 1;
    jack_port_t* port = nullptr;
    for (int copy = 1; !port && copy <= maxPorts; ++copy) {
        const std::string suffix = copy == 1 ? std::string() : " " + std::to_string(copy);
        const std::string name = shortName.substr(0, longest - suffix.size()) + suffix;
        if (!jack_port_by_name(m_core->client, (m_core->name.toStdString() + ":" + name).c_str()))
            port = jack_port_register(m_core->client, name.c_str(), JACK_DEFAULT_MIDI_TYPE, flags, 0);
    }
    if (!port)
        return nullptr;
    m_core->handles[size_t(slot)] = port;
    m_core->users[size_t(slot)].store(&user);
    return std::unique_ptr<Port>(new Port(m_core, slot, port, flags, m_core->generation));
}

JackSession::Port::Port(std::shared_ptr<Core> core, int slot, jack_port_t* port, unsigned long flags,
                        uint64_t generation)
    : m_core(std::move(core)), m_slot(slot), m_port(port), m_flags(flags), m_generation(generation)
{
}

JackSession::Port::~Port()
{
    std::lock_guard lock(m_core->mutex);
    if (m_core->generation != m_generation)
        return; // the client it belonged to is gone
    m_core->release(m_slot);
    jack_port_unregister(m_core->client, m_port);
}

bool JackSession::Port::live() const
{
    std::lock_guard lock(m_core->mutex);
    return m_core->generation == m_generation;
}

bool JackSession::Port::connect(const std::string& other) const
{
    std::lock_guard lock(m_core->mutex);
    if (m_core->generation != m_generation)
        return false;
    const char* const own = jack_port_name(m_port);
    const bool output = (m_flags & JackPortIsOutput) != 0;
    const int connected =
        jack_connect(m_core->client, output ? own : other.c_str(), output ? other.c_str() : own);
    return connected == 0 || connected == EEXIST;
}

} // namespace Transport_vst_kelta_keltb
