/*
 * Turns the callbacks of a storage client into short text notes and gives tests a way to wait for
 * them. A hook formats its arguments, appends the text under a mutex and wakes the waiters, so a
 * test can start a request and then block until its outcome is noted. Notes are kept for the life
 * of the client and never consumed. The fixture puts two such clients, built with opposite flags,
 * on one server's manager.
 */
#pragma once

#include "servers/contsrv/clients/Storage.h"
#include "servers/contsrv/server/tests/ServerFixture.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace StorageTest {

using namespace ServerTest;

// A storage client that notes what its hooks receive.
class RecordingStorage : public Storage {
public:
    using Storage::Storage;

    // The format is the kind, then the number of entries, then 1 or 0 for success: two hosts found
    // reads "hosts 2 1". Tests compare the whole text, so changing a format here breaks their
    // waits.
    void receiveHostList(const std::vector<std::string>& hosts, unsigned int result) override
    {
        note("hosts " + std::to_string(hosts.size()) + " " + std::to_string(result == ContRes_Success));
    }
    void finishRemoveDirectory(unsigned int result) override
    {
        note("removed " + std::to_string(result == ContRes_Success));
    }
    void finishNetworkSetup(unsigned int) override { note("network"); }
    void finishMountSharedDirectory(unsigned int result) override
    {
        note("mounted " + std::to_string(result == ContRes_Success));
    }
    void finishUnmountSharedDirectory(unsigned int result) override
    {
        note("unmounted " + std::to_string(result == ContRes_Success));
    }
    void receiveSharedDirectoryList(const std::vector<std::string>& shares, unsigned int result) override
    {
        note("shares " + std::to_string(shares.size()) + " " + std::to_string(result == ContRes_Success));
    }
    void progressLoad(unsigned int request, unsigned int progress, unsigned int result, unsigned int) override
    {
        noteProgress("load", request, progress, result);
    }
    void progressSave(unsigned int request, unsigned int progress, unsigned int result) override
    {
        noteProgress("save", request, progress, result);
    }
    void changedStorageDevice() override { note("device"); }
    // Notes the code itself, not just 1 or 0, so a test can tell one refusal from another.
    void finishStorageDeviceFormat(unsigned int result) override { note("formatted " + std::to_string(result)); }

    // Waits for a note the worker may send.
    bool waitFor(const std::string& text)
    {
        // Matches the whole note. As old notes stay, a text seen earlier succeeds at once; put a
        // request id in it to wait for one particular request.
        return waitFor([&](const std::string& note) { return note == text; });
    }
    bool waitFor(const std::function<bool(const std::string&)>& match)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The predicate is checked before sleeping, so a note that arrived before the call isn't
        // missed. After 30 seconds without a match the result is false. The match runs with the
        // mutex held and must not call back into this object.
        return m_noted.wait_for(lock, std::chrono::seconds(30),
                                [&] { return std::find_if(m_notes.begin(), m_notes.end(), match) != m_notes.end(); });
    }
    std::vector<std::string> notes()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_notes;
    }

private:
    // Only the final progress of a request: "<kind> <request> end|cancel|error <result is success>".
    void noteProgress(const char* kind, unsigned int request, unsigned int progress, unsigned int result)
    {
        // Intermediate progress values map to null and leave no note. A save with id 4 that was
        // cancelled properly reads "save 4 cancel 1".
        const char* end = progress == ProgressValue_End         ? "end"
                          : progress == ProgressValue_CancelEnd ? "cancel"
                          : progress == ProgressValue_ErrorEnd  ? "error"
                                                                : nullptr;
        if (end)
            note(std::string(kind) + " " + std::to_string(request) + " " + end + " " +
                 std::to_string(result == ContRes_Success));
    }

    void note(const std::string& text)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_notes.push_back(text);
        m_noted.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_noted;
    std::vector<std::string> m_notes;
};

class StorageClientTest : public ServerFixture {
protected:
    void SetUp() override
    {
        // The base comes first because both clients are built from its manager.
        ServerFixture::SetUp();
        restricted = std::make_unique<RecordingStorage>(manager.get(), true);
        free = std::make_unique<RecordingStorage>(manager.get(), false);
        // Drops the last character of the storage path, its separator, so tests can write root +
        // "/name" for a path on disk.
        root = storage().substr(0, storage().size() - 1);
    }
    void TearDown() override
    {
        // The server first, as its fixture does: its worker finishes what it
        // sends to the storage clients before their destruction begins.
        server.reset();
        restricted.reset();
        free.reset();
        ServerFixture::TearDown();
    }

    std::unique_ptr<RecordingStorage> restricted;
    std::unique_ptr<RecordingStorage> free;
    std::string root;
};

} // namespace StorageTest
