// The document in a host's stream: the framing of the blob, ClientIStream
// over a Qt device, and blobs that must change nothing.
#include "genericeditor/tests/ShellFixture.h"

#include "genericeditor/components/ShellIds.h"
#include "genericeditor/document/CompIMPInitialise.h"
#include "genericeditor/persistence/ClientIStream.h"
#include "genericeditor/persistence/CompIPersistStream.h"
#include "genericeditor/prefs/EditorIPrefsQuery.h"
#include "genericeditor/prefs/PreferenceItems.h"
#include "genericeditor/prefs/PreferenceStream.h"

#include <QBuffer>
#include <QDataStream>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

using namespace ShellTest;
using MemAPI_vst_kelta_keltb::MemAPI_Failure;
using MemAPI_vst_kelta_keltb::MemAPI_NotImplemented;
using MemAPI_vst_kelta_keltb::MemAPI_Success;

// The instrument memory API whose host state is a payload of the test's
// choice: what it saves, and what it was last given to load.
class PayloadMemAPI final : public J7RIMemAPI {
public:
    PayloadMemAPI() : J7RIMemAPI(nullptr, MemAPI_vst_kelta_keltb::IUnknownUUID, false) {}
    int MAPI_saveViaStream(QDataStream& stream) override
    {
        // Raw bytes without a length of their own, so any length found in the blob was written by
        // the persistence component.
        stream.writeRawData(saved.constData(), int(saved.size()));
        return MemAPI_Success;
    }
    int MAPI_loadViaStream(QDataStream& stream) override
    {
        ++loads;
        // Takes everything left in the stream, so a stray byte before or after the payload would
        // show in loaded.
        loaded = stream.device()->readAll();
        return MemAPI_Success;
    }
    QByteArray saved;
    QByteArray loaded;
    // Counts the attempts to load, which lets a test show that a refused blob never got as far as
    // the memory API.
    int loads = 0;
};

class TestPersistenceHost : public PersistenceHost {
public:
    MemAPI_vst_kelta_keltb::IMemAPI* memoryApi() const override { return memapi; }
    bool hasWindowManager() const override { return true; }
    bool documentDirty() const override { return dirty; }
    void setDocumentDirty(bool on) override { dirty = on; }
    MemAPI_vst_kelta_keltb::IUnknown* document() override { return nullptr; }

    // Borrowed; the fixture that sets it also releases it.
    MemAPI_vst_kelta_keltb::IMemAPI* memapi = nullptr;
    // Starts out true so that a save which clears it can be seen.
    bool dirty = true;
};

// A ClientIStream over a buffer.
class BufferStream {
public:
    explicit BufferStream(QByteArray bytes = {}) : bytes(std::move(bytes))
    {
        // The buffer must work on the member, because the parameter of the same name has been
        // moved from and ends with the constructor. As the buffer keeps this address, the object
        // must not be copied or moved.
        buffer.setBuffer(&this->bytes);
        buffer.open(QIODevice::ReadWrite);
        stream->setIODevice(buffer);
    }
    // Runs before the members are destroyed, so the stream is released while its buffer still
    // exists.
    ~BufferStream() { stream->Release(); }
    QByteArray bytes;
    QBuffer buffer;
    ClientIStream* stream = new ClientIStream;
};

// A host stream that takes at most `room` bytes and records each write.
class TargetStream final : public Component<MemAPI_vst_kelta_keltb::IStream> {
public:
    TargetStream() : Component(ShellId::Stream) {}
    int Read(void*, unsigned int, unsigned int* done) override
    {
        *done = 0;
        return MemAPI_Failure;
    }
    int Write(const void*, unsigned int count, unsigned int* done) override
    {
        // Records the size asked for and not the size taken, so the chunks a caller chose can be
        // read from the list even when a write falls short.
        writes.push_back(count);
        // With room for 1000 bytes a write of 65536 takes 1000, leaves no room and fails.
        const unsigned int taken = std::min(count, room);
        room -= taken;
        if (done != nullptr)
            *done = taken;
        // A write that is taken in part is a failure, and done tells how much went through.
        return taken == count ? MemAPI_Success : MemAPI_Failure;
    }
    // Seeking fails and the calls below are not implemented, so a copy that succeeds into this
    // stream has managed with Write alone.
    int Seek(MemAPI_vst_kelta_keltb::LARGE_INTEGER, unsigned int,
             MemAPI_vst_kelta_keltb::ULARGE_INTEGER*) override
    {
        return MemAPI_Failure;
    }
    int SetSize(MemAPI_vst_kelta_keltb::ULARGE_INTEGER) override { return MemAPI_NotImplemented; }
    int CopyTo(IStream*, MemAPI_vst_kelta_keltb::ULARGE_INTEGER, MemAPI_vst_kelta_keltb::ULARGE_INTEGER*,
               MemAPI_vst_kelta_keltb::ULARGE_INTEGER*) override
    {
        return MemAPI_NotImplemented;
    }
    int Commit(unsigned int) override { return MemAPI_NotImplemented; }
    int Revert() override { return MemAPI_NotImplemented; }
    int LockRegion(MemAPI_vst_kelta_keltb::ULARGE_INTEGER, MemAPI_vst_kelta_keltb::ULARGE_INTEGER,
                   unsigned int) override
    {
        return MemAPI_NotImplemented;
    }
    int UnlockRegion(MemAPI_vst_kelta_keltb::ULARGE_INTEGER, MemAPI_vst_kelta_keltb::ULARGE_INTEGER,
                     unsigned int) override
    {
        return MemAPI_NotImplemented;
    }
    int Stat(MemAPI_vst_kelta_keltb::tagSTATSTG*, unsigned int) override { return MemAPI_NotImplemented; }
    int Clone(IStream**) override { return MemAPI_NotImplemented; }

    // Practically without limit until a test lowers it. It shrinks with every write, so it has to
    // be set again for a new run.
    unsigned int room = ~0u;
    std::vector<unsigned int> writes;
};

class Persistence : public testing::Test {
protected:
    Persistence()
    {
        memapi = new PayloadMemAPI;
        host.memapi = memapi;
    }
    ~Persistence() override
    {
        // Released before the memory API, which it reaches through the host's plain pointer.
        persistence->Release();
        memapi->Release();
    }

    PayloadMemAPI* memapi;
    TestPersistenceHost host;
    // Takes the host by reference, so the host is declared before it. The host has no memory API
    // yet at this moment; the constructor sets it afterwards.
    CompIPersistStream* persistence = new CompIPersistStream(host, nullptr, nullptr);
};

TEST_F(Persistence, SavesTheLengthBigEndianBeforeThePayload)
{
    // 300 is 0x012C, so the length is written as 00 00 01 2C. Its two low bytes differ, which
    // would give away a wrong byte order.
    memapi->saved = QByteArray(300, 'p');
    BufferStream target;
    ASSERT_EQ(persistence->Save(target.stream, false), MemAPI_Success);
    // Four bytes of length and 300 of payload.
    ASSERT_EQ(target.bytes.size(), 304);
    EXPECT_EQ(target.bytes.left(4), QByteArray::fromHex("0000012C"));
    EXPECT_EQ(target.bytes.mid(4), memapi->saved);
    // Without the flag a successful save leaves the dirty mark alone; the second save passes it
    // and clears the mark.
    EXPECT_TRUE(host.dirty);
    ASSERT_EQ(persistence->Save(target.stream, true), MemAPI_Success);
    EXPECT_FALSE(host.dirty);
}

TEST_F(Persistence, LoadsWhatItSaved)
{
    memapi->saved = QByteArray("a document's host state");
    BufferStream stream;
    ASSERT_EQ(persistence->Save(stream.stream, false), MemAPI_Success);
    // Saving left the position at the end, where Load would find no length.
    stream.buffer.seek(0);
    ASSERT_EQ(persistence->Load(stream.stream), MemAPI_Success);
    EXPECT_EQ(memapi->loaded, memapi->saved);
}

TEST_F(Persistence, AFailedWriteIsAFailedSaveThatLeavesTheDocumentDirty)
{
    memapi->saved = QByteArray(300, 'p');
    // The write breaks off in four places: at once, inside the length, between length and payload,
    // and one byte before the end of the 304.
    for (unsigned int room : {0u, 3u, 4u, 303u}) {
        SCOPED_TRACE(room);
        auto* target = new TargetStream;
        target->room = room;
        EXPECT_EQ(persistence->Save(target, true), MemAPI_Failure);
        // The flag to clear the mark was passed, but it counts only for a save that went through
        // whole.
        EXPECT_TRUE(host.dirty);
        target->Release();
    }
}

TEST_F(Persistence, ABadBlobIsRefusedBeforeAnythingIsLoaded)
{
    struct Blob {
        const char* name;
        QByteArray bytes;
    };
    // Three lengths sit just past a limit. 0x80000010 would be negative as a signed number, and
    // without its top bit it is 16, just the bytes that follow. 0x01000001 is one more than 16
    // MiB, which is 0x01000000. 0x11 announces 17 bytes where 16 follow.
    const Blob blobs[] = {
        {"no length", QByteArray()},
        {"half a length", QByteArray::fromHex("0000")},
        {"length 2^31-1", QByteArray::fromHex("7FFFFFFF") + QByteArray(16, 'x')},
        {"top bit set", QByteArray::fromHex("80000010") + QByteArray(16, 'x')},
        {"above 16 MiB", QByteArray::fromHex("01000001") + QByteArray(16, 'x')},
        {"longer than the stream", QByteArray::fromHex("00000011") + QByteArray(16, 'x')},
    };
    for (const Blob& blob : blobs) {
        SCOPED_TRACE(blob.name);
        BufferStream stream(blob.bytes);
        // Any code but success will do; the test does not depend on which one a blob gets.
        EXPECT_NE(persistence->Load(stream.stream), MemAPI_Success);
        EXPECT_EQ(memapi->loads, 0);
    }
}

TEST_F(Persistence, AnswersTheDocumentClassAndItsLimit)
{
    NS_Utilities_vst_kelta_keltb::W_GUID id;
    ASSERT_EQ(persistence->GetClassID(&id), MemAPI_Success);
    EXPECT_EQ(id, NS_Utilities_vst_kelta_keltb::W_GUID(0xECFB7632, 0x55BC, 0x2340, 0x8A, 0x75, 0xDE, 0xD3,
                                                       0x1C, 0xC9, 0x6F, 0xD2));
    EXPECT_EQ(persistence->GetClassID(nullptr), MemAPI_Failure);
    MemAPI_vst_kelta_keltb::ULARGE_INTEGER size;
    ASSERT_EQ(persistence->GetSizeMax(&size), MemAPI_Success);
    // 0x1000000 is 16 MiB, the size above which Load refuses a blob.
    EXPECT_EQ(size.QuadPart, 0x1000000u);
    // The answer is a status and not a truth value: success means dirty, failure means nothing to
    // save.
    EXPECT_EQ(persistence->IsDirty(), MemAPI_Success);
    host.dirty = false;
    EXPECT_EQ(persistence->IsDirty(), MemAPI_Failure);
}

TEST(ClientStream, ReadsAndWritesWholeOrFails)
{
    BufferStream stream(QByteArray("0123456789"));
    char bytes[16] = {};
    unsigned int done = 99;
    EXPECT_EQ(stream.stream->Read(bytes, 4, &done), MemAPI_Success);
    EXPECT_EQ(done, 4u);
    // Six of the ten bytes are left. They are delivered and counted in done, but a read that gets
    // less than it asked for is a failure.
    EXPECT_EQ(stream.stream->Read(bytes, 10, &done), MemAPI_Failure);
    EXPECT_EQ(done, 6u);

    // A stream that was never given a device fails, and Read sets done to 0 over the 6 left from
    // before.
    auto* detached = new ClientIStream;
    EXPECT_EQ(detached->Read(bytes, 1, &done), MemAPI_Failure);
    EXPECT_EQ(done, 0u);
    EXPECT_EQ(detached->Write(bytes, 1, &done), MemAPI_Failure);
    detached->Release();
}

TEST(ClientStream, SeeksFromEachOriginAndReportsWhereItIs)
{
    BufferStream stream(QByteArray(100, 'x'));
    struct Case {
        int64_t offset;
        unsigned int origin;
        int result;
        uint64_t position;
    };
    // The cases share one stream, so each starts where the last one ended and their order matters:
    // 10 from the start, 5 further to 15, the end at 100, one back to 99. An unknown origin and a
    // target before the start fail, leave the position at 99 and still report it.
    const Case cases[] = {
        {10, 0, MemAPI_Success, 10}, {5, 1, MemAPI_Success, 15}, {0, 2, MemAPI_Success, 100},
        {-1, 2, MemAPI_Success, 99}, {4, 3, MemAPI_Failure, 99}, {-200, 0, MemAPI_Failure, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset << " from " << c.origin);
        MemAPI_vst_kelta_keltb::ULARGE_INTEGER position;
        EXPECT_EQ(stream.stream->Seek({c.offset}, c.origin, &position), c.result);
        EXPECT_EQ(position.QuadPart, c.position);
    }
}

TEST(ClientStream, CopiesInChunksAndStopsAtAFailedTargetWrite)
{
    BufferStream source(QByteArray(70000, 'c'));
    auto* target = new TargetStream;
    MemAPI_vst_kelta_keltb::ULARGE_INTEGER read, written;
    EXPECT_EQ(source.stream->CopyTo(target, {70000}, &read, &written), MemAPI_Success);
    // 70000 bytes go out as one chunk of 65536 and the remaining 4464.
    EXPECT_EQ(target->writes, (std::vector<unsigned int>{65536, 4464}));
    EXPECT_EQ(read.QuadPart, 70000u);
    EXPECT_EQ(written.QuadPart, 70000u);

    // The first copy left the source at its end, so it is set back for the second.
    source.buffer.seek(0);
    target->writes.clear();
    target->room = 1000;
    EXPECT_EQ(source.stream->CopyTo(target, {70000}, &read, &written), MemAPI_Failure);
    // The first chunk is cut short at 1000 bytes, and no second one may be tried.
    EXPECT_EQ(target->writes, std::vector<unsigned int>{65536});
    EXPECT_EQ(written.QuadPart, 1000u);
    // A missing target has an error code of its own, apart from the failure of a write.
    EXPECT_EQ(source.stream->CopyTo(nullptr, {1}, &read, &written), ClientIStream::MissingTarget);
    target->Release();
}

// Two documents on the instrument memory API: what one saves, the other
// loads; a refused blob leaves the loading one as it was.
class TwoDocuments : public testing::Test {
protected:
    TwoDocuments()
    {
        // Both need their memory API before a test can read a volume, save or load.
        for (CompIMPInitialise* document : {saving, loading})
            document->VST_MPConnect();
    }
    ~TwoDocuments() override
    {
        saving->Release();
        loading->Release();
    }
    static CompIPersistStream& persistenceOf(CompIMPInitialise& document)
    {
        void* out = nullptr;
        document.QueryInterface(ShellId::PersistStream, &out);
        // The pointer came out as an IPersistStream, so it has to go back to that type before the
        // step down to the class.
        auto* persistence = static_cast<CompIPersistStream*>(static_cast<IPersistStream*>(out));
        // The reference from QueryInterface is returned at once, so callers need not release
        // anything. The result is good only as long as its document lives.
        persistence->Release();
        return *persistence;
    }
    static int volume(CompIMPInitialise& document)
    {
        return document.memoryApi()->MAPI_getIndParam(partParam, volumeParam, thirdPart, false, nullptr);
    }
    static void setVolume(CompIMPInitialise& document, int value)
    {
        document.memoryApi()->MAPI_setIndParam(partParam, volumeParam, thirdPart, value, 0xFFFFFFFF,
                                               MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
    }
    static EditorIPrefsQuery& preferencesOf(CompIMPInitialise& document)
    {
        // The cast is to a reference, so a query of another type throws instead of giving a null
        // pointer to work with.
        return dynamic_cast<EditorIPrefsQuery&>(document.preferences()->query());
    }
    // The preferences a document would save.
    static QByteArray savedPreferences(CompIMPInitialise& document)
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // The stream version must be the one used for saving, or these bytes could not be compared
        // with the start of a saved payload.
        out.setVersion(CompIPersistStream::StreamVersion);
        preferencesOf(document).writeToStream(out);
        return bytes;
    }

    static constexpr int SynchroniseAtStart = PreferenceItem::SynchroniseAtStart;
    static constexpr int KeyboardSize = PreferenceItem::KeyboardSize;
    static constexpr int ModeAtStart = PreferenceItem::ModeAtStart;
    static constexpr int DeviceName = 542;
    static constexpr short partParam = 37;
    static constexpr short volumeParam = 12;
    static constexpr short thirdPart = 3;
    // Declared before the documents, because their initialisers need its path.
    QTemporaryDir module;
    CompIMPInitialise* saving = new CompIMPInitialise(testParts(module.path()));
    CompIMPInitialise* loading = new CompIMPInitialise(testParts(module.path()));
};

TEST_F(TwoDocuments, WhatOneSavesTheOtherLoadsWithItsPreferencesLessTheItemsKeptOut)
{
    setVolume(*saving, 33);
    preferencesOf(*saving).setProperty(SynchroniseAtStart, 0);
    preferencesOf(*saving).setProperty(DeviceName, QStringLiteral("saved with the document"));
    preferencesOf(*saving).setProperty(KeyboardSize, 61);
    BufferStream stream;
    ASSERT_EQ(persistenceOf(*saving).Save(stream.stream, true), MemAPI_Success);
    EXPECT_EQ(persistenceOf(*saving).IsDirty(), MemAPI_Failure);
    // The loading document must differ beforehand, or finding 33 after the load would prove
    // nothing.
    ASSERT_NE(volume(*loading), 33);
    ASSERT_NE(preferencesOf(*loading).getProperty(DeviceName), QStringLiteral("saved with the document"));
    const QVariant keyboardBefore = preferencesOf(*loading).getProperty(KeyboardSize);

    stream.buffer.seek(0);
    ASSERT_EQ(persistenceOf(*loading).Load(stream.stream), MemAPI_Success);
    EXPECT_EQ(volume(*loading), 33);
    EXPECT_EQ(preferencesOf(*loading).getProperty(SynchroniseAtStart).toInt(), 0);
    EXPECT_EQ(preferencesOf(*loading).getProperty(DeviceName), QStringLiteral("saved with the document"));
    // KeyboardSize is kept out: the loading document keeps its own value and does not take the 61
    // set in the other one.
    EXPECT_EQ(preferencesOf(*loading).getProperty(KeyboardSize), keyboardBefore);
    // Compares what each document would save, so an item left out of the record does not count
    // here.
    EXPECT_EQ(savedPreferences(*loading), savedPreferences(*saving));
}

TEST_F(TwoDocuments, ABadBlobChangesNothing)
{
    setVolume(*saving, 33);
    preferencesOf(*saving).setProperty(SynchroniseAtStart, 0);
    preferencesOf(*saving).setProperty(DeviceName, QStringLiteral("saved with the document"));
    BufferStream good;
    ASSERT_EQ(persistenceOf(*saving).Save(good.stream, false), MemAPI_Success);
    // Drops the four bytes of length.
    const QByteArray payload = good.bytes.mid(4);
    const QByteArray savedRecord = savedPreferences(*saving);
    // The split below is right only if the payload begins with the preference record, so the test
    // stops here when it does not.
    ASSERT_TRUE(payload.startsWith(savedRecord));
    // What follows the preferences: a bad preference map before it is all
    // that is wrong with the blob.
    const QByteArray documentPart = payload.mid(savedRecord.size());
    QByteArray badVariant;
    {
        QDataStream out(&badVariant, QIODevice::WriteOnly);
        out.setVersion(CompIPersistStream::StreamVersion);
        // A map of one entry, written by hand: the count, the item number, then the head of a
        // variant, whose type is one that cannot be read, and its null mark.
        out << qint32(1) << qint32(566) << quint32(0x7FFF0000) << quint8(0);
    }
    QByteArray unknownItem;
    {
        QDataStream out(&unknownItem, QIODevice::WriteOnly);
        out.setVersion(CompIPersistStream::StreamVersion);
        // The first item is valid and the second is unknown. A loader that applied items as it
        // read them would have changed SynchroniseAtStart before it met 9999.
        writePreferenceMap(out, {{SynchroniseAtStart, 0}, {9999, 1}});
    }
    // Puts the true length in front, big-endian, so that a blob made with it has correct framing
    // and must be refused for its contents.
    const auto framed = [](const QByteArray& bytes) {
        QByteArray blob(4, '\0');
        qToBigEndian(quint32(bytes.size()), blob.data());
        return blob + bytes;
    };
    struct Blob {
        const char* name;
        QByteArray bytes;
    };
    // The first two have broken framing: a length far too large, and a true length with only half
    // the payload behind it. The others are framed correctly. In the last one the preferences are
    // whole and the document part lacks its final 10 bytes, so the preferences may not be applied
    // until that part has proved good.
    const Blob blobs[] = {
        {"length 2^31-1", QByteArray::fromHex("7FFFFFFF") + payload},
        {"short", framed(payload).left(4 + payload.size() / 2)},
        {"bad variant type", framed(badVariant + documentPart)},
        {"unknown item", framed(unknownItem + documentPart)},
        {"cut document", framed(payload.left(payload.size() - 10))},
    };
    const int before = volume(*loading);
    // Gives the loading document a preference of its own, which a blob applied by mistake could
    // reset.
    preferencesOf(*loading).setProperty(ModeAtStart, 2);
    const QByteArray preferencesBefore = savedPreferences(*loading);
    // If both records were equal, wrongly loaded preferences would go unnoticed.
    ASSERT_NE(preferencesBefore, savedPreferences(*saving));
    // The blobs all go to the same document, and the values to compare with were taken before the
    // first, so a change made by one would also show in the rounds after it.
    for (const Blob& blob : blobs) {
        SCOPED_TRACE(blob.name);
        BufferStream stream(blob.bytes);
        EXPECT_NE(persistenceOf(*loading).Load(stream.stream), MemAPI_Success);
        EXPECT_EQ(volume(*loading), before);
        EXPECT_EQ(savedPreferences(*loading), preferencesBefore);
        // Read from the preferences directly, apart from the record that would be saved.
        EXPECT_EQ(preferencesOf(*loading).getProperty(ModeAtStart).toInt(), 2);
    }
}

} // namespace
