/*
 * Checks the preferences through their public calls: defaults, single items, the port identity,
 * the settings file and the stream form. Most tests build a connected object for one host kind,
 * which enters the defaults, and then change a few items. Saving and loading use separate objects,
 * so a value found in the second came through the settings or the bytes. Before a load, the
 * receiving object is often given values of its own, which tells a value taken from one left
 * alone.
 */
#include "genericeditor/prefs/tests/PrefsTestSupport.h"

#include "genericeditor/prefs/PreferenceItems.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QStandardPaths>

using namespace PrefsTest;

namespace {

constexpr int kOtherHost = VstIVstConnect_vst_kelta_keltb::kOtherHost;
constexpr int kStandaloneHost = VstIVstConnect_vst_kelta_keltb::kStandaloneHost;

TEST(EditorIPrefsQueryDefaults, EnterOnlyOnceTheDocumentHasTheInstrumentMemoryAPI)
{
    FixedDocument document;
    EditorIPrefsQuery prefs(document);
    // The document's memory API is null here, so even 566, which has a default of 1 below, has no
    // valid value.
    EXPECT_FALSE(prefs.getProperty(566).isValid());
    EXPECT_FALSE(prefs.getProperty(5).isValid());

    ConnectedPreferences connected;
    // A null text and an invalid variant are different answers: 537 has a text as its default,
    // while 569 and 587 have no value at all under this host kind.
    const struct {
        int item;
        QVariant value;
    } defaults[] = {
        {531, 100}, {566, 1}, {567, 3}, {0, 0}, {519, 1}, {537, QString()},
        {8, QStringLiteral("{00000000-0000-0000-0000-000000000000}")}, {569, QVariant()}, {587, QVariant()},
    };
    for (const auto& entry : defaults)
        EXPECT_EQ(connected.prefs.getProperty(entry.item), entry.value) << entry.item;

    connected.prefs.setProperty(566, 0);
    EXPECT_EQ(connected.prefs.getProperty(566), 0);
    connected.prefs.setClient(true); // the other set: nothing set there
    // The 0 written above stays in the first set; the second one answers with the default.
    EXPECT_EQ(connected.prefs.getProperty(566), 1);
}

// The same item numbers answer differently by host kind: 587 is 0 here but invalid in the test
// above, and 570 holds the null identity as text, while 9 has no value.
TEST(EditorIPrefsQueryDefaults, TheStandaloneHostHasMidiThruAndItsOwnPortItems)
{
    ConnectedPreferences standalone(kStandaloneHost);
    EXPECT_EQ(standalone.prefs.getProperty(587), 0);
    EXPECT_EQ(standalone.prefs.getProperty(570), QUuid().toString());
    EXPECT_FALSE(standalone.prefs.getProperty(9).isValid());
}

TEST(EditorIPrefsQueryItems, ModelItemsGoToTheMemoryAPIWhileThereIsOne)
{
    ConnectedPreferences connected;
    connected.prefs.setProperty(5, 7);
    // The write went to the memory API, so the preferences hold no value of their own for item 5.
    EXPECT_FALSE(connected.prefs.propertyValueAvailable(5));
    // Only the document's pointer is cleared; the holder still owns the memory API. The same call
    // as before must now keep the 7 in the preferences.
    connected.document.memapi = nullptr;
    connected.prefs.setProperty(5, 7);
    QVariant value;
    EXPECT_TRUE(connected.prefs.propertyValueAvailable(5, &value));
    EXPECT_EQ(value, 7);
}

TEST(EditorIPrefsQueryItems, TheClientInformationIsTheGenericHostsAndNoneWithoutOne)
{
    FixedDocument document;
    EditorIPrefsQuery prefs(document);
    // Starts non-null, so that the null found later shows that the failing call cleared it.
    void* out = &document;
    // The document writes through the pointer without a test, so a null one has to be answered
    // before the document is asked.
    EXPECT_EQ(prefs.getClientInfo(nullptr), MemAPI_vst_kelta_keltb::MemAPI_Failure);
    EXPECT_EQ(prefs.getClientInfo(&out), MemAPI_vst_kelta_keltb::MemAPI_Failure);
    EXPECT_EQ(out, nullptr);

    // Only its address is compared; the value is not read.
    int hostsClientInfo = 0;
    document.clientInfo = &hostsClientInfo;
    EXPECT_EQ(prefs.getClientInfo(&out), MemAPI_vst_kelta_keltb::MemAPI_Success);
    EXPECT_EQ(out, &hostsClientInfo);
}

TEST(EditorIPrefsQueryItems, ThePortIdentityComesFromTheItemOfHostKindAndConnectionType)
{
    const QUuid identity = QUuid::createUuid();
    struct Case {
        int hostType;
        int typeItem;
        int type;
        bool output;
        int portItem;
    };
    // The connection type is stored in 521 or 573, depending on the host kind, and selects the
    // port item together with the direction. For example, type 2 in 573 with output true leads to
    // item 583, and with output false to 582.
    const Case cases[] = {
        {kOtherHost, 521, 2, true, 533},      {kOtherHost, 521, 2, false, 532},
        {kOtherHost, 521, 0, true, 9},        {kOtherHost, 521, 1, false, 8},
        {kStandaloneHost, 573, 2, true, 583}, {kStandaloneHost, 573, 2, false, 582},
        {kStandaloneHost, 573, 0, true, 570}, {kStandaloneHost, 573, 0, false, 569},
    };
    ConnectedPreferences otherHost(kOtherHost);
    ConnectedPreferences standalone(kStandaloneHost);
    // The two objects are reused, so each case sets its type item anew. Each case also ends with a
    // text that is no identity in its port item, so an identity found by a later case cannot be
    // left over from an earlier one.
    for (const Case& c : cases) {
        ConnectedPreferences& connected = c.hostType == kStandaloneHost ? standalone : otherHost;
        connected.prefs.setProperty(c.typeItem, c.type);
        connected.prefs.setProperty(c.portItem, identity.toString());
        EXPECT_EQ(connected.prefs.getGUID(c.output), identity) << c.portItem;
        connected.prefs.setProperty(c.portItem, QStringLiteral("no identity"));
        // A text that does not parse as an identity gives the null one.
        EXPECT_TRUE(connected.prefs.getGUID(c.output).isNull()) << c.portItem;
    }
}

class EditorIPrefsQuerySettings : public testing::Test {
protected:
    // Runs before the first fixture object is built, so test mode is on when the settings member
    // is constructed.
    static void SetUpTestSuite() { QStandardPaths::setTestModeEnabled(true); }
    // The cleared state is synchronised before the file is removed, so that no pending change is
    // left for the settings' destructor to write into a new file.
    void TearDown() override
    {
        settings.clear();
        settings.sync();
        QFile::remove(settings.fileName());
    }

    // The random part of the organisation name gives each test a store of its own, so neither
    // earlier nor parallel runs can leave values in it.
    QSettings settings{QSettings::UserScope, QStringLiteral("KeltaTest-") + QUuid::createUuid().toString(QUuid::Id128),
                       QStringLiteral("Preferences")};
};

TEST_F(EditorIPrefsQuerySettings, ItemsAreSavedAndLoadedUnderTheirKeys)
{
    ConnectedPreferences saving(kStandaloneHost);
    saving.prefs.setProperty(566, 0);
    saving.prefs.setProperty(587, 1);
    saving.prefs.setProperty(545, QStringLiteral("Input 4"));
    saving.prefs.setProperty(569, QStringLiteral("{port}"));
    saving.prefs.setDefaultPreferences(settings);
    EXPECT_EQ(settings.value(QStringLiteral("/preferences/enum566")), 0);
    // Item 531 was not set above: defaults are saved as well.
    EXPECT_EQ(settings.value(QStringLiteral("/preferences/enum531")), 100);
    EXPECT_EQ(settings.value(QStringLiteral("/preferences/enum587")), 1);
    EXPECT_EQ(settings.value(QStringLiteral("/preferences/enum545")), QStringLiteral("Input 4"));
    EXPECT_EQ(settings.value(QStringLiteral("/preferences/enum569")), QStringLiteral("{port}"));
    // Item 8 has a default under the other host kind only and leaves no key here.
    EXPECT_FALSE(settings.contains(QStringLiteral("/preferences/enum8")));

    ConnectedPreferences loading(kStandaloneHost);
    settings.setValue(QStringLiteral("/preferences/enum531"), QStringLiteral("not a number"));
    // 80 differs from the default of 100, so the check below can tell a kept value from a default
    // entered again.
    loading.prefs.setProperty(531, 80);
    loading.prefs.getDefaultPreferences(settings);
    EXPECT_EQ(loading.prefs.getProperty(566), 0);
    EXPECT_EQ(loading.prefs.getProperty(587), 1);
    EXPECT_EQ(loading.prefs.getProperty(545), QStringLiteral("Input 4"));
    EXPECT_EQ(loading.prefs.getProperty(569), QStringLiteral("{port}"));
    EXPECT_EQ(loading.prefs.getProperty(531), 80); // a stored text is no number: kept

    // The settings still hold keys for 587 and 569 from the standalone host; loading under the
    // other kind must pass over them.
    ConnectedPreferences otherHost(kOtherHost);
    otherHost.prefs.getDefaultPreferences(settings);
    EXPECT_EQ(otherHost.prefs.getProperty(587), QVariant()); // no such item outside the standalone host
    EXPECT_EQ(otherHost.prefs.getProperty(569), QVariant());
}

// Every saved document carries the preferences: a stored text longer than
// any path would swell each of them past what a document may hold.
TEST_F(EditorIPrefsQuerySettings, AStoredTextLongerThanAnyPathIsNotTaken)
{
    const QString atTheBound(EditorIPrefsQuery::MaximumTextLength, QLatin1Char('a'));
    // The bound is inclusive: a text of exactly MaximumTextLength is taken and one character more
    // is not. The last case holds 17 * 2^20 = 17825792 characters.
    const struct {
        const char* reason;
        int item;
        QString stored;
        QString taken;
    } cases[] = {
        {"a text item at the bound is taken", 545, atTheBound, atTheBound},
        {"a text item one longer keeps its value", 546, atTheBound + QLatin1Char('a'), QStringLiteral("kept")},
        {"a port item one longer keeps its value", 569, atTheBound + QLatin1Char('a'), QStringLiteral("kept")},
        {"megabytes of text keep the value", 547, QString(17 << 20, QLatin1Char('b')), QStringLiteral("kept")},
    };
    ConnectedPreferences loading(kStandaloneHost);
    for (const auto& c : cases) {
        settings.setValue(QStringLiteral("/preferences/enum%1").arg(c.item), c.stored);
        loading.prefs.setProperty(c.item, QStringLiteral("kept"));
    }
    // One load covers all four entries, so a refused text must not keep the text at the bound from
    // being taken.
    loading.prefs.getDefaultPreferences(settings);
    for (const auto& c : cases)
        EXPECT_EQ(loading.prefs.getProperty(c.item).toString(), c.taken) << c.reason;
}

// The blob is first decoded by hand to fix its layout, then read into an object whose values
// differ from the writer's.
TEST(EditorIPrefsQueryStream, ItemsGoHighestFirstAndTheKeptOutItemsNeither)
{
    ConnectedPreferences writing(kStandaloneHost);
    writing.prefs.setProperty(0, 5);
    writing.prefs.setProperty(545, QStringLiteral("In"));
    writing.prefs.setProperty(520, 0);  // kept out
    writing.prefs.setProperty(587, 1);  // kept out in the standalone host
    const QByteArray blob = written(writing.prefs);

    QDataStream stream(blob);
    // The version must match the one `written` uses by default, or the fields would be read at the
    // wrong places.
    stream.setVersion(QDataStream::Qt_4_0);
    quint32 count = 0;
    qint32 first = 0;
    stream >> count >> first;
    // The defaults the object holds are not counted, only the two items set above that are not
    // kept out.
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(first, 545);
    // The count takes 4 bytes. Item 0 takes 12: number, type and value. Item 545 takes 16: number,
    // type, length and the two UTF-16 units of "In". Together that is 32.
    EXPECT_EQ(blob.size(), 4 + (4 + 4 + 4) + (4 + 4 + 4 + 4)); // no null flag before version 4.2

    ConnectedPreferences reading(kStandaloneHost);
    // The writer had 0 in 520, 5 in 0 and 1 in 587. The reader's 1, 9 and 0 are the opposite or
    // different, so each check below shows whose value survived.
    reading.prefs.setProperty(520, 1);
    reading.prefs.setProperty(0, 9);
    reading.prefs.setProperty(587, 0);
    ASSERT_EQ(read(reading.prefs, blob), 0);
    EXPECT_EQ(reading.prefs.getProperty(0), 5);
    EXPECT_EQ(reading.prefs.getProperty(545), QStringLiteral("In"));
    EXPECT_EQ(reading.prefs.getProperty(520), 1); // the reader's value, not the stream's
    EXPECT_EQ(reading.prefs.getProperty(587), 0);
    EXPECT_EQ(reading.prefs.getProperty(566), 1); // defaults entered again

    ConnectedPreferences otherHost;
    otherHost.prefs.setProperty(587, 1);
    QDataStream other(written(otherHost.prefs));
    other.setVersion(QDataStream::Qt_4_0);
    other >> count;
    EXPECT_EQ(count, 1u); // 587 is no item to keep out there
}

// The values cover the forms the reader tells apart: 32-bit and 64-bit integers, a bool, a text
// beyond ASCII and a null text. 2^40 does not fit in 32 bits, so a narrowed value would show.
TEST(EditorIPrefsQueryStream, RoundTripsInEveryStreamVersion)
{
    ConnectedPreferences writing;
    writing.prefs.setProperty(0, 3);
    writing.prefs.setProperty(557, QStringLiteral("ÄÖÜ text"));
    writing.prefs.setProperty(1, true);
    writing.prefs.setProperty(2, qint64(1) << 40);
    writing.prefs.setProperty(533, QString());
    ConnectedPreferences reading;
    for (QDataStream::Version version : {QDataStream::Qt_4_0, QDataStream::Qt_4_2, QDataStream::Qt_5_0,
                                         QDataStream::Qt_DefaultCompiledVersion}) {
        // The reader is shared by all versions; this removes the text that the previous pass left,
        // so each pass has to bring it again.
        reading.prefs.setProperty(557, QStringLiteral("before"));
        ASSERT_EQ(read(reading.prefs, written(writing.prefs, version), version), 0) << version;
        for (int item : {0, 557, 1, 2, 533})
            EXPECT_EQ(reading.prefs.getProperty(item), writing.prefs.getProperty(item)) << version << " " << item;
    }
}

// A blob: a count, then items and values as the stream holds them.
QByteArray blob(const std::function<void(QDataStream&)>& fill)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // The same version as the default of `read`; from 4.2 on, a null flag would shift what follows
    // each type.
    stream.setVersion(QDataStream::Qt_4_0);
    fill(stream);
    return bytes;
}

// The cases fail at different depths: at the count, the item, the type, the length or the value.
// In the odd-length case exactly three bytes follow the length 3, so the oddness alone is at
// fault, not a lack of bytes. In the last case item 0 reads well as 7 before 9999 is refused, and
// 0 must still be 4, so nothing may be applied until the whole map is read.
TEST(EditorIPrefsQueryStream, ABadBlobChangesNothing)
{
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", {}},
        {"a count of 2^31 - 1 over one item", blob([](QDataStream& s) { s << quint32(0x7FFFFFFF) << qint32(0) << QVariant(1); })},
        {"cut short in a value", blob([](QDataStream& s) { s << quint32(1) << qint32(0) << quint32(QMetaType::Int); })},
        {"an unknown item", blob([](QDataStream& s) { s << quint32(1) << qint32(600) << QVariant(1); })},
        {"a negative item", blob([](QDataStream& s) { s << quint32(1) << qint32(-1) << QVariant(1); })},
        {"a list value", blob([](QDataStream& s) { s << quint32(1) << qint32(545) << QVariant(QStringList{"a"}); })},
        {"a map value", blob([](QDataStream& s) { s << quint32(1) << qint32(545) << QVariant(QVariantMap{}); })},
        {"a double value", blob([](QDataStream& s) { s << quint32(1) << qint32(0) << QVariant(1.5); })},
        {"a text longer than the blob",
         blob([](QDataStream& s) { s << quint32(1) << qint32(545) << quint32(QMetaType::QString) << quint32(0x7FFFFFF0); })},
        {"a text of an odd byte count",
         blob([](QDataStream& s) { s << quint32(1) << qint32(545) << quint32(QMetaType::QString) << quint32(3) << qint8(0) << qint16(0); })},
        {"good items, then a bad one",
         blob([](QDataStream& s) { s << quint32(2) << qint32(0) << QVariant(7) << qint32(9999) << QVariant(1); })},
    };
    // One object goes through every case, so a change made by one bad blob would also fail the
    // cases after it.
    ConnectedPreferences connected;
    connected.prefs.setProperty(0, 4);
    connected.prefs.setProperty(545, QStringLiteral("kept"));
    for (const auto& c : cases) {
        // The literal does not fit in int and is unsigned, hence the cast to the type `read`
        // returns.
        EXPECT_EQ(read(connected.prefs, c.bytes), int(0x80000008)) << c.what;
        EXPECT_EQ(connected.prefs.getProperty(0), 4) << c.what;
        EXPECT_EQ(connected.prefs.getProperty(545), QStringLiteral("kept")) << c.what;
    }
}

} // namespace
