/*
 * Checks how StoredPortLists reads, gives out and writes back the stored names and identities of
 * ports. read() takes the two lists of one direction, false for inputs and true for outputs, and
 * yields empty lists if they do not fit together. take() then gives out identities by identifier,
 * append() adds a port, and write() saves the lists only if they differ from what is stored.
 */
#include "framework/transport/StoredPortLists.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include "framework/utilities/tests/SavedFileWatch.h"

using namespace Transport_vst_kelta_keltb;

namespace {

class StoredPortListsTest : public testing::Test {
protected:
    static void SetUpTestSuite() { QStandardPaths::setTestModeEnabled(true); }

    const QString organisation = QStringLiteral("KeltaTest-") + QUuid::createUuid().toString(QUuid::Id128);
    // Must follow organisation, as members are initialised in the order of their declaration.
    QSettings store{QSettings::UserScope, organisation, QStringLiteral("Lists")};

    void TearDown() override
    {
        store.clear();
        // Flushes the cleared state before the file is removed; otherwise the destructor of store
        // would write it and bring the file back.
        store.sync();
        QFile::remove(store.fileName());
    }
    // Puts both lists under the input keys and reads them through the same QSettings object, which
    // sees its own unsaved values, so no sync() is needed.
    StoredPortLists storedInputs(const QStringList& names, const QStringList& ids)
    {
        store.setValue(StoredPortLists::namesKey(false), names);
        store.setValue(StoredPortLists::idsKey(false), ids);
        return StoredPortLists::read(store, false);
    }
};

TEST_F(StoredPortListsTest, ListsThatDoNotFitAreDiscardedWhole)
{
    const QString id = QUuid::createUuid().toString();
    const QString other = QUuid::createUuid().toString();
    struct Case {
        const char* what;
        QStringList names;
        QStringList ids;
        // Holds for both lists together: one bad entry costs all the others, too.
        bool kept;
    };
    const Case cases[] = {
        {"fitting lists, with and without the marker", {"1;A B<[Inp]>", "2;C"}, {id, other}, true},
        {"a ';' in the identifier stays in it", {"1;A;B<[Inp]>"}, {id}, true},
        {"a name one longer than the ids", {"1;A B<[Inp]>", "2;C<[Inp]>"}, {id}, false},
        {"an id that is no identity", {"1;A B<[Inp]>", "2;C<[Inp]>"}, {id, "not an id"}, false},
        {"a null identity", {"1;A B<[Inp]>"}, {QUuid().toString()}, false},
        {"a name without ';'", {"1;A B<[Inp]>", "C<[Inp]>"}, {id, other}, false},
        {"a name without identifier", {"1;A B<[Inp]>", "2;<[Inp]>"}, {id, other}, false},
    };
    for (const Case& c : cases) {
        StoredPortLists lists = storedInputs(c.names, c.ids);
        EXPECT_EQ(lists.names().size(), c.kept ? c.names.size() : 0) << c.what;
        EXPECT_EQ(lists.ids().size(), c.kept ? c.ids.size() : 0) << c.what;
        // In the case of a name without ';' the entry that belongs to id is well formed itself; it
        // must be gone all the same.
        EXPECT_EQ(lists.contains(QUuid::fromString(id)), c.kept) << c.what;
    }
    // Only the first ';' separates: "1;A;B<[Inp]>" is number 1 and identifier "A;B", with the
    // marker cut off.
    EXPECT_EQ(storedInputs({"1;A;B<[Inp]>"}, {id}).take(QStringLiteral("A;B")), QUuid::fromString(id));
}

TEST_F(StoredPortListsTest, PortsOfOneIdentifierTakeItsStoredIdentitiesInOrder)
{
    const QUuid first = QUuid::createUuid();
    const QUuid second = QUuid::createUuid();
    const QUuid elsewhere = QUuid::createUuid();
    // The numbers 4 and 7 play no part in the match: both entries count as "Twin" and are given
    // out in list order.
    StoredPortLists lists = storedInputs({"4;Twin<[Inp]>", "1;Other<[Inp]>", "7;Twin<[Inp]>"},
                                         {first.toString(), elsewhere.toString(), second.toString()});
    EXPECT_EQ(lists.take(QStringLiteral("Twin")), first);
    EXPECT_EQ(lists.take(QStringLiteral("Twin")), second);
    // Each stored identity is given out once, so a third port of that name finds nothing and gets
    // a null QUuid.
    EXPECT_TRUE(lists.take(QStringLiteral("Twin")).isNull());
    EXPECT_TRUE(lists.take(QStringLiteral("Twi")).isNull());
    // This entry stands between the two twins and is still there after they have been taken.
    EXPECT_EQ(lists.take(QStringLiteral("Other")), elsewhere);
}

TEST_F(StoredPortListsTest, AppendedPortsAreWrittenWithTheirDirectionsMarker)
{
    const QUuid in = QUuid::createUuid();
    const QUuid out = QUuid::createUuid();
    // The store is empty here, so both objects start without entries and hold only what is
    // appended.
    StoredPortLists inputs = StoredPortLists::read(store, false);
    StoredPortLists outputs = StoredPortLists::read(store, true);
    inputs.append(2, QStringLiteral("A B"), in);
    outputs.append(1, QStringLiteral("C D"), out);
    inputs.write(store);
    outputs.write(store);

    // The keys are written out instead of taken from namesKey(), so that a changed key, which
    // would lose the ports users have stored, fails here.
    EXPECT_EQ(store.value(QStringLiteral("/preferences/SystemPorts/Input/portNames")).toStringList(),
              QStringList{QStringLiteral("2;A B<[Inp]>")});
    EXPECT_EQ(store.value(QStringLiteral("/preferences/SystemPorts/Input/portIds")).toStringList(),
              QStringList{in.toString()});
    EXPECT_EQ(store.value(QStringLiteral("/preferences/SystemPorts/Output/portNames")).toStringList(),
              QStringList{QStringLiteral("1;C D<[Out]>")});
    // The stored "1;C D<[Out]>" is found again by the bare identifier.
    EXPECT_EQ(StoredPortLists::read(store, true).take(QStringLiteral("C D")), out);
}

TEST_F(StoredPortListsTest, TheStoreIsSavedOnlyWhenTheListsChange)
{
    const QString id = QUuid::createUuid().toString();
    const QString other = QUuid::createUuid().toString();
    struct Case {
        const char* what;
        QStringList names;
        QStringList ids;
        bool append;
        // Whether write() is expected to change the file, which differs from append where the
        // stored lists do not fit: two names with one id are read as empty lists, and those
        // replace the stored ones.
        bool saved;
    };
    const Case cases[] = {
        {"the same ports again, all taken", {"1;A<[Inp]>"}, {id}, false, false},
        {"a stored port not present now keeps its entry", {"1;A<[Inp]>", "2;B<[Inp]>"}, {id, other},
         false, false},
        {"a new port is appended", {"1;A<[Inp]>"}, {id}, true, true},
        {"lists that do not fit are replaced", {"1;A<[Inp]>", "2;B<[Inp]>"}, {id}, false, true},
        {"empty lists stay empty", {}, {}, false, false},
    };
    for (const Case& c : cases) {
        store.clear();
        store.setValue(QStringLiteral("/unrelated"), 1); // so that the file is there whatever the lists
        store.setValue(StoredPortLists::namesKey(false), c.names);
        store.setValue(StoredPortLists::idsKey(false), c.ids);
        // The set-up has to be on disk before the watch begins, or its own saving would be
        // counted.
        store.sync();
        const UtilitiesTest::SavedFileWatch file(store.fileName());
        ASSERT_TRUE(file.watching()) << c.what;

        StoredPortLists lists = StoredPortLists::read(store, false);
        // Taking an entry gives out its identity but does not remove it from the lists, so this
        // alone must not lead to a save. In the last two cases there is nothing to take.
        lists.take(QStringLiteral("A"));
        if (c.append)
            lists.append(3, QStringLiteral("C"), QUuid::createUuid());
        lists.write(store);
        // Brings any pending change to the file before the watch is asked.
        store.sync();

        EXPECT_EQ(file.saved(), c.saved) << c.what;
        EXPECT_EQ(StoredPortLists::read(store, false).names(), lists.names()) << c.what;
        EXPECT_EQ(StoredPortLists::read(store, false).ids(), lists.ids()) << c.what;
    }
}

} // namespace
