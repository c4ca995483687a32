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

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace ShellTest;
using MemAPI_vst_kelta_keltb::MemAPI_Success;
using Transport_vst_kelta_keltb::MidiDrivers;
using Transport_vst_kelta_keltb::VirtualMidiDriver;

const QString kDevice = QStringLiteral("Testbox");

class TheProductDocument : public testing::Test {
protected:
    TheProductDocument()
    {
        for (const char* port : {"Out A", "Out B"})
            driver->addCable({kDevice, QString::fromLatin1(port)});
        MidiDrivers::use(driver);
        // Defaults show only where the settings store holds nothing.
        QSettings store(QSettings::UserScope, QStringLiteral("Orvane"), QStringLiteral("KeltaKeltbEditor"));
        for (int item : {PreferenceItem::KeyboardSize, PreferenceItem::SynchroniseAtStart, PreferenceItem::ModeAtStart})
            store.remove(EditorIPrefsQuery::settingsKey(item));
        DocumentParts parts = productDocumentParts();
        parts.moduleFolder = module.path();
        document = new CompIMPInitialise(std::move(parts));
    }
    ~TheProductDocument() override
    {
        document->Release();
        QCoreApplication::processEvents();
        MidiDrivers::use(nullptr);
    }

    QTemporaryDir module;
    std::shared_ptr<VirtualMidiDriver> driver = std::make_shared<VirtualMidiDriver>();
    CompIMPInitialise* document = nullptr;
};

TEST_F(TheProductDocument, OpensWithTheEditorsPreferencesAndDefaults)
{
    ASSERT_EQ(document->VST_MPConnect(), MemAPI_Success);
    auto* preferences = dynamic_cast<EditorIPrefsQuery*>(&document->preferences()->query());
    ASSERT_NE(preferences, nullptr);
    EXPECT_EQ(document->memoryApi()->MAPI_prefs(), preferences);
    const std::pair<int, int> defaults[] = {
        {PreferenceItem::KeyboardSize, 100}, {PreferenceItem::SynchroniseAtStart, 1}, {PreferenceItem::ModeAtStart, 3}};
    for (const auto& [item, value] : defaults) {
        SCOPED_TRACE(item);
        EXPECT_EQ(preferences->getProperty(item).toInt(), value);
    }
}

TEST_F(TheProductDocument, OffersTheProxiesPortsToTheMemoryAPI)
{
    ASSERT_EQ(document->VST_MPConnect(), MemAPI_Success);
    ASSERT_GT(document->memoryApi()->MAPI_proxiesNeeded(), 0);
    for (int index = 0; index < document->memoryApi()->MAPI_proxiesNeeded(); ++index) {
        SCOPED_TRACE(index);
        ShellMidiPort* port = document->inputOutput(index);
        ASSERT_NE(port, nullptr);
        EXPECT_NE(dynamic_cast<TInputOutput*>(&port->proxy()), nullptr);
        EXPECT_EQ(document->memoryApi()->MAPI_ioProxy(index), &port->proxy());
    }

    auto* instrument = dynamic_cast<J7RIMemAPI*>(document->memoryApi());
    ASSERT_NE(instrument, nullptr);
    Console_vst_kelta_keltb::IMidiPortNameManager* names = instrument->MAPI_getMidiPortNameManager();
    ASSERT_NE(names, nullptr);
    names->renew();
    for (bool output : {false, true}) {
        SCOPED_TRACE(output ? "outputs" : "inputs");
        const QStringList list = names->getRealPortNameList(output);
        for (const char* port : {"Out A", "Out B"})
            EXPECT_TRUE(list.filter(kDevice + QLatin1Char(' ') + QString::fromLatin1(port)).size() == 1)
                << list.join(QStringLiteral(" | ")).toStdString();
    }
}

} // namespace
