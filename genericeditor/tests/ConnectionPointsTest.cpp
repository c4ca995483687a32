// Advising a sink on a host's connection point and the document's own
// connection to a generic host: what each leaves of the references.
#include "genericeditor/tests/ShellFixture.h"

#include "genericeditor/components/ConnectionPoints.h"
#include "genericeditor/components/ShellIds.h"
#include "genericeditor/document/CompIMPInitialise.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace ShellTest;
using MemAPI_vst_kelta_keltb::MemAPI_NoInterface;
using MemAPI_vst_kelta_keltb::MemAPI_Success;

// Counts its references; answers no interface.
class CountedSink : public IUnknown {
public:
    int QueryInterface(CFUUIDBytes, void** out) override
    {
        *out = nullptr;
        // The out pointer is cleared before the refusal, so a caller never sees a stale one.
        return MemAPI_NoInterface;
    }
    unsigned int AddRef() override { return unsigned(++count); }
    // Reaching zero deletes nothing: the sinks are locals or members, and the count is kept only
    // to be checked.
    unsigned int Release() override { return unsigned(--count); }
    int count = 1;
};

// A host object with one notification point (of id offered, when it has a
// container at all). The point keeps a reference on every advised sink;
// every object counts the references handed out.
class NotifyingHost : public CountedSink {
public:
    // Its count is separate from the host's and the container's, so a reference left behind shows
    // on the object it was taken from.
    class Point : public IConnectionPoint {
    public:
        int QueryInterface(CFUUIDBytes, void**) override { return MemAPI_NoInterface; }
        unsigned int AddRef() override { return unsigned(++count); }
        unsigned int Release() override { return unsigned(--count); }
        int Advise(IUnknown* sink, unsigned int* cookie) override
        {
            // The point's own reference on the sink, held until Unadvise finds the cookie again.
            sink->AddRef();
            sinks[next] = sink;
            *cookie = next++;
            return 0;
        }
        int Unadvise(unsigned int cookie) override
        {
            auto found = sinks.find(cookie);
            // An unknown cookie is an error and releases nothing.
            if (found == sinks.end())
                return -1;
            // Released while the entry still exists, since erasing it makes the iterator invalid.
            found->second->Release();
            sinks.erase(found);
            return 0;
        }
        int count = 1;
        // The first cookie is 7 and the next 8. Starting above 0 keeps a real cookie apart from a
        // variable the caller set to 0.
        unsigned int next = 7;
        std::map<unsigned int, IUnknown*> sinks;
    };
    class Container : public IConnectionPointContainer {
    public:
        explicit Container(NotifyingHost& host) : host(host) {}
        int QueryInterface(CFUUIDBytes, void**) override { return MemAPI_NoInterface; }
        unsigned int AddRef() override { return unsigned(++count); }
        unsigned int Release() override { return unsigned(--count); }
        int FindConnectionPoint(CFUUIDBytes iid, IConnectionPoint** point) override
        {
            *point = nullptr;
            // One id leads to the point; any other leaves the out pointer null and the counts
            // alone.
            if (!(iid == host.offered))
                return MemAPI_NoInterface;
            // This reference goes to the caller, who has to release the point after use.
            host.point.AddRef();
            *point = &host.point;
            return 0;
        }
        NotifyingHost& host;
        int count = 1;
    };

    int QueryInterface(CFUUIDBytes iid, void** out) override
    {
        *out = nullptr;
        // The client information is answered whether or not the host has a container.
        if (iid == ShellId::ClientInfo) {
            clientInfo.AddRef();
            *out = static_cast<IUnknown*>(&clientInfo);
            return 0;
        }
        if (!hasContainer || !(iid == ShellId::ConnectionPointContainer))
            return MemAPI_NoInterface;
        container.AddRef();
        *out = static_cast<IConnectionPointContainer*>(&container);
        return 0;
    }
    // True when the container and the point are back at their starting count of 1. References on
    // sinks, on the client information and on the host itself are not looked at and need their own
    // checks.
    bool referencesBalanced() const { return container.count == 1 && point.count == 1; }

    bool hasContainer = true;
    CFUUIDBytes offered = ShellId::NotificationSink;
    Point point;
    // Holds a reference to this very host, so a host must not be copied: the copy's container
    // would still look at the first one.
    Container container{*this};
    CountedSink clientInfo;
};

TEST(ConnectionPoints, AnAdvisedSinkCountsThePointsReferenceOnlyWhenKeptAndUnadvisingGivesItBack)
{
    struct Case {
        bool keep;
        int sinkCountWhileAdvised;
    };
    // The point always adds its reference, taking the sink from 1 to 2. When it is not to be kept,
    // ConnectionAdvise gives it back and the count is 1 while advised.
    for (const Case& c : {Case{true, 2}, Case{false, 1}}) {
        SCOPED_TRACE(c.keep ? "kept" : "not kept");
        NotifyingHost host;
        CountedSink sink;
        unsigned int cookie = 0;
        ASSERT_TRUE(ConnectionAdvise(&host, ShellId::NotificationSink, &sink, c.keep, &cookie));
        EXPECT_EQ(cookie, 7u);
        EXPECT_EQ(sink.count, c.sinkCountWhileAdvised);
        EXPECT_TRUE(host.referencesBalanced());
        // The keep flag must be the one used for advising. The point releases the sink either way,
        // so for a sink not kept a reference has to be added on the way, or the count would end at
        // 0.
        ASSERT_TRUE(ConnectionUnadvise(&host, ShellId::NotificationSink, &sink, c.keep, cookie));
        EXPECT_EQ(sink.count, 1);
        EXPECT_TRUE(host.point.sinks.empty());
        EXPECT_TRUE(host.referencesBalanced());
    }
}

TEST(ConnectionPoints, ASourceWithoutTheContainerOrThePointOrTheCookieRefusesAndChangesNoReference)
{
    struct Case {
        const char* what;
        bool hasContainer;
        CFUUIDBytes offered;
        unsigned int cookie;
        bool unadvised;
    };
    const Case cases[] = {
        {"no container", false, ShellId::NotificationSink, 7, false},
        {"another point", true, ShellId::EventQueue, 7, false},
        {"an unknown cookie", true, ShellId::NotificationSink, 99, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NotifyingHost host;
        host.hasContainer = c.hasContainer;
        host.offered = c.offered;
        CountedSink sink;
        unsigned int cookie = 0;
        // Only the unknown cookie case can advise. It leaves a live sink under cookie 7, so that
        // trying 99 is refused for the cookie alone.
        if (c.offered == ShellId::NotificationSink && c.hasContainer)
            ASSERT_TRUE(ConnectionAdvise(&host, ShellId::NotificationSink, &sink, false, &cookie));
        else
            EXPECT_FALSE(ConnectionAdvise(&host, ShellId::NotificationSink, &sink, false, &cookie));
        // Taken after the advising, so the comparison covers what ConnectionUnadvise does.
        const int before = sink.count;
        EXPECT_EQ(ConnectionUnadvise(&host, ShellId::NotificationSink, &sink, false, c.cookie), c.unadvised);
        EXPECT_EQ(sink.count, before);
        EXPECT_TRUE(host.referencesBalanced());
    }
}

TEST(
    ConnectionPoints,
    ADocumentConnectedToAGenericHostListensOnItsNotificationPointAndHandsOutItsClientInformationUntilDisconnected)
{
    QTemporaryDir module;
    QDir().mkpath(module.path() + "/Plugins");
    auto* document = new CompIMPInitialise(testParts(module.path()));
    NotifyingHost host;
    unsigned long capabilities = 0;

    ASSERT_EQ(document->MPConnect(&host, nullptr, {}, 0, &capabilities), MemAPI_Success);
    ASSERT_EQ(host.point.sinks.size(), 1u);
    // The pointers are compared as IUnknown, the type in which the point stores its sinks.
    EXPECT_EQ(host.point.sinks.begin()->second, static_cast<IUnknown*>(document));
    void* clientInfo = nullptr;
    EXPECT_EQ(document->hostClientInfo(&clientInfo), MemAPI_Success);
    EXPECT_EQ(clientInfo, static_cast<IUnknown*>(&host.clientInfo));
    // One reference is the object's own and one was handed out to the test. The document holds
    // none itself, or the count would be 3.
    EXPECT_EQ(host.clientInfo.count, 2);
    // Gives back the reference handed out by hostClientInfo.
    host.clientInfo.Release();

    EXPECT_EQ(document->MPDisconnect(), MemAPI_Success);
    EXPECT_TRUE(host.point.sinks.empty());
    EXPECT_TRUE(host.referencesBalanced());
    // Whatever the document took on the host while connected has been returned.
    EXPECT_EQ(host.count, 1);
    // The variable still holds the earlier pointer, so the null checked next shows that a refused
    // call clears it.
    EXPECT_NE(document->hostClientInfo(&clientInfo), MemAPI_Success);
    EXPECT_EQ(clientInfo, nullptr);
    document->Release();
}

} // namespace
