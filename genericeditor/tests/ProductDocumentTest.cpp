// The product's document on its own parts: the editor's preferences and
// the shell's MIDI proxies, over the MIDI service of the tests.
#include "genericeditor/tests/ShellFixture.h"

#include "genericeditor/document/CompIMPInitialise.h"
#include "genericeditor/factory/ShellFactory.h"
#include "genericeditor/midiports/TInputOutput.h"
#include "genericeditor/prefs/EditorIPrefsQuery.h"
#include "genericeditor/prefs/PreferenceItems.h"

#include "console/ports/IMidiPortNameManager.h"

#include "framework/transport/MidiDrivers.h"
#include "framework/transport/VirtualMidiDriver.h"
#include "framework/utilities/EditorSettings.h"

#include <QSettings>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

using namespace ShellTest;
using MemAPI_vst_kelta_keltb::MemAPI_Success;
using NS_Utilities_vst_kelta_keltb::EditorSettings;
using Transport_vst_kelta_keltb::MidiDrivers;
using Transport_vst_kelta_keltb::VirtualMidiDriver;

// The device half of the port names. The tests rebuild the name a port goes by as device, space
// and port, so "Out A" becomes "Testbox Out A".
const QString kDevice = QStringLiteral("Testbox");

// A document that lets go of its host (the test connects it as its own
// generic host) and is released when the handle goes.
struct ReleaseDocument {
    // The order is fixed: the document must still be alive to disconnect, and the pointer may not
    // be used once Release has run. The event pass comes last so that events posted by the two
    // calls are delivered before the test makes its next document.
    void operator()(CompIMPInitialise* document) const
    {
        document->MPDisconnect();
        document->Release();
        QCoreApplication::processEvents();
    }
};
using DocumentHandle = std::unique_ptr<CompIMPInitialise, ReleaseDocument>;

class TheProductDocument : public testing::Test {
protected:
    TheProductDocument()
    {
        // The driver is a member with an initialiser, so it already exists here although it is
        // declared further down. Both cables are added before the driver is put in use.
        for (const char* port : {"Out A", "Out B"})
            driver->addCable({kDevice, QString::fromLatin1(port)});
        MidiDrivers::use(driver);
        // Defaults show only where the settings store holds nothing.
        NS_Utilities_vst_kelta_keltb::EditorSettings store;
        // Removes the three items whose defaults the first test reads. A value left behind by an
        // earlier run would be read in place of 100, 1 or 3.
        for (int item :
             {PreferenceItem::KeyboardSize, PreferenceItem::SynchroniseAtStart, PreferenceItem::ModeAtStart})
            store.remove(EditorIPrefsQuery::settingsKey(item));
    }
    // The tests keep their documents in local handles, so the documents are gone when this runs.
    // The body runs before the members are destroyed, so the driver is taken out of use before the
    // fixture drops its own share of it.
    ~TheProductDocument() override { MidiDrivers::use(nullptr); }

    // Starts from the product's own parts and replaces just the module folder, which is a
    // temporary folder the tests put nothing into. The document comes back unconnected: each test
    // has to connect it before it asks for the memory API.
    DocumentHandle makeDocument() const
    {
        DocumentParts parts = productDocumentParts();
        parts.moduleFolder = module.path();
        return DocumentHandle(new CompIMPInitialise(std::move(parts)));
    }

    QTemporaryDir module;
    std::shared_ptr<VirtualMidiDriver> driver = std::make_shared<VirtualMidiDriver>();
};

TEST_F(TheProductDocument, OpensWithTheEditorsPreferencesAndTheirDefaultsWhicheverWayItIsConnected)
{
    struct Connection {
        const char* name;
        std::function<int(CompIMPInitialise&)> connect;
    };
    const Connection connections[] = {
        {"by the bridge", [](CompIMPInitialise& made) { return made.VST_MPConnect(); }},
        {"by a generic host",
         [](CompIMPInitialise& made) {
             // MPConnect gets the document itself as its host, which is why the handle's deleter
             // disconnects before it releases. The capabilities are handed over because the call
             // takes a place for them; the test looks at the returned code alone.
             unsigned long capabilities = 0;
             return made.MPConnect(&made, nullptr, {}, 0, &capabilities);
         }},
    };
    const std::pair<int, int> defaults[] = {{PreferenceItem::KeyboardSize, 100},
                                            {PreferenceItem::SynchroniseAtStart, 1},
                                            {PreferenceItem::ModeAtStart, 3}};
    for (const Connection& connection : connections) {
        SCOPED_TRACE(connection.name);
        // Made anew in each pass, so the second way of connecting does not start from what the
        // first one set up.
        DocumentHandle made = makeDocument();
        ASSERT_EQ(connection.connect(*made), MemAPI_Success);
        // The cast shows that the query is the editor's own implementation. It has to stop the
        // test on null because the lines below call through the pointer.
        auto* preferences = dynamic_cast<EditorIPrefsQuery*>(&made->preferences()->query());
        ASSERT_NE(preferences, nullptr);
        // Compares addresses: the memory API must hand out the very object the document holds, not
        // another one with equal values.
        EXPECT_EQ(made->memoryApi()->MAPI_prefs(), preferences);
        for (const auto& [item, value] : defaults) {
            SCOPED_TRACE(item);
            EXPECT_EQ(preferences->getProperty(item).toInt(), value);
        }
    }
}

// Setup, the synchronisation dialog and the other add-ons store the
// preferences where the editor keeps its settings; earlier runs kept some
// under another organisation name. A new document reads either.
TEST_F(TheProductDocument, ReadsThePreferencesTheAddOnsStoredAndThoseOfEarlierRuns)
{
    struct Stored {
        const char* where;
        QString organisation;
        int item;
        QString value;
    };
    const Stored cases[] = {
        {"where the add-ons store them (Setup's OK, the sync dialog's close)",
         QString::fromLatin1(EditorSettings::kOrganisation), 522,
         QStringLiteral("{11111111-2222-3333-4444-555555555555}")},
        {"under the organisation name of earlier runs", QString::fromLatin1(EditorSettings::kEarlierOrganisation), 562,
         QStringLiteral("0")},
    };
    for (const Stored& stored : cases) {
        SCOPED_TRACE(stored.where);
        {
            // The inner block ends the life of this QSettings before the document is made. Its
            // destructor writes out pending changes, so the value is in the store when the
            // document reads it.
            QSettings store(QSettings::UserScope, stored.organisation, QString::fromLatin1(EditorSettings::kApplication));
            store.setValue(EditorIPrefsQuery::settingsKey(stored.item), stored.value);
        }
        DocumentHandle document = makeDocument();
        ASSERT_EQ(document->VST_MPConnect(), MemAPI_Success);
        EXPECT_EQ(document->preferences()->query().getProperty(stored.item).toString().toStdString(),
                  stored.value.toStdString());
        // The document goes first, so it is no longer there to touch the store when the key is
        // removed. The removal keeps the value from reaching later tests.
        document.reset();
        EditorSettings().remove(EditorIPrefsQuery::settingsKey(stored.item));
    }
}

TEST_F(TheProductDocument, OffersTheProxiesPortsToTheMemoryAPI)
{
    DocumentHandle document = makeDocument();
    ASSERT_EQ(document->VST_MPConnect(), MemAPI_Success);
    // With a count of zero the loop below would check nothing and the test would still pass.
    ASSERT_GT(document->memoryApi()->MAPI_proxiesNeeded(), 0);
    for (int index = 0; index < document->memoryApi()->MAPI_proxiesNeeded(); ++index) {
        SCOPED_TRACE(index);
        ShellMidiPort* port = document->inputOutput(index);
        ASSERT_NE(port, nullptr);
        EXPECT_NE(dynamic_cast<TInputOutput*>(&port->proxy()), nullptr);
        // The memory API and the document have to agree index by index on the same proxy object,
        // hence the comparison of addresses.
        EXPECT_EQ(document->memoryApi()->MAPI_ioProxy(index), &port->proxy());
    }

    auto* instrument = J7RIMemAPI::of(document->memoryApi());
    ASSERT_NE(instrument, nullptr);
    Console_vst_kelta_keltb::IMidiPortNameManager* names = instrument->MAPI_getMidiPortNameManager();
    ASSERT_NE(names, nullptr);
    // The names are renewed before either list is read, so both directions are checked after the
    // same renewal.
    names->renew();
    for (bool output : {false, true}) {
        SCOPED_TRACE(output ? "outputs" : "inputs");
        const QStringList list = names->getRealPortNameList(output);
        // The filter matches part of an entry, so an entry may carry more text around the name. A
        // count of exactly 1 fails for a missing port (0) as well as for one listed twice (2).
        for (const char* port : {"Out A", "Out B"})
            EXPECT_TRUE(list.filter(kDevice + QLatin1Char(' ') + QString::fromLatin1(port)).size() == 1)
                << list.join(QStringLiteral(" | ")).toStdString();
    }
}

TEST_F(TheProductDocument, OpensThePortsItsPreferencesNameOnTheFirstProxy)
{
    DocumentHandle document = makeDocument();
    ASSERT_EQ(document->VST_MPConnect(), MemAPI_Success);
    // A cast to a reference throws when the proxy is of another type, so there is no null to check
    // here.
    auto& proxy = dynamic_cast<TInputOutput&>(document->inputOutput(0)->proxy());
    // Finds a plug's identity by its name. The map's values hold the name after their first
    // semicolon: "x;Testbox Out A" gives "Testbox Out A", and a value without a semicolon gives an
    // empty text that matches nothing. When no plug matches, the null identity comes back, and the
    // callers assert against it.
    const auto identityOf = [&](const char* port, bool output) {
        const QString identifier = kDevice + QLatin1Char(' ') + QString::fromLatin1(port);
        for (auto plug = proxy.plugs(output)->cbegin(); plug != proxy.plugs(output)->cend(); ++plug)
            if (plug.value().section(QLatin1Char(';'), 1) == identifier)
                return plug.key();
        return QUuid();
    };
    // Different ports are taken for the two directions, so input and output mixed up would show in
    // the last two checks.
    const QUuid input = identityOf("Out A", false);
    const QUuid output = identityOf("Out B", true);
    ASSERT_FALSE(input.isNull());
    ASSERT_FALSE(output.isNull());
    // Each identity goes into both the plain and the standalone item, so the result does not
    // depend on which of the two is read for this document.
    auto& preferences = document->preferences()->query();
    for (int item : {PreferenceItem::InputPort, PreferenceItem::StandaloneInputPort})
        preferences.setProperty(item, input.toString());
    for (int item : {PreferenceItem::OutputPort, PreferenceItem::StandaloneOutputPort})
        preferences.setProperty(item, output.toString());

    // The check follows an explicit request to select the stored ports; the test does not rely on
    // setProperty alone to open them.
    document->selectStoredPorts();
    EXPECT_EQ(proxy.portIdentity(TInputOutput::Input), input);
    EXPECT_EQ(proxy.portIdentity(TInputOutput::Output), output);
}

} // namespace
