/*
 * Puts an EditorDocument on the storage fixture's assistant and a fake port, so tests can follow a
 * save or load without the editor. Parameters live in a map, and most other requests are noted in
 * order in a log that tests search by exact text. The link, the title and the write count are kept
 * as separate fields.
 */
#pragma once

#include "console/document/DocumentPort.h"
#include "console/document/EditorDocument.h"
#include "console/document/tests/MapPreferences.h"
#include "console/files/tests/StorageFixture.h"

#include <QDataStream>
#include <QVariantMap>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace DocumentTest {

using namespace StorageTest;

// The memory API, its Qt object and the MIDI side as plain values and a
// log of what the document asked for.
class FakeDocumentPort : public DocumentPort {
public:
    using Address = std::tuple<short, short, short>;

    int getParam(short element, short param, short channel) const override
    {
        // An unset address reads as 0, which is also a mode the document accepts, so an untouched
        // port can be saved and loaded.
        auto found = values.find({element, param, channel});
        return found == values.end() ? 0 : found->second;
    }
    void setParam(short element, short param, short channel, int value) override
    {
        values[{element, param, channel}] = value;
        // Counts every write, even one that repeats the stored value, so an unchanged count shows
        // that a refused load wrote nothing.
        ++sets;
    }
    void setUpdatesEnabled(bool enabled) override { note(enabled ? "updates on" : "updates off"); }
    void reloadConfiguration() override { note("reload configuration"); }
    void checkSelectedBank() override { note("check bank"); }
    void flushUndoBuffers() override { note("flush undo"); }
    void initialMultiParam() override { note("initial multi"); }
    void clearSavedEditFlags() override { note("clear saved edit flags"); }
    void clearAllModeParamBuffer() override { note("clear mode buffers"); }
    bool arpeggioVoiceLink() const override { return link; }
    // Not logged. Loading turns the link off and on again, so what a test sees afterwards is the
    // restored state.
    void setArpeggioVoiceLink(bool on) override { link = on; }
    void waitBulk() override { note("wait bulk"); }
    void changeOffline() override { note("offline"); }
    // The comma notes the call first and then returns initResult; a negative one makes newSession
    // stop there.
    int editorDataInit() override { return note("editor data init"), initResult; }
    void setLoadingFromHost(bool on) override { note(on ? "from host" : "not from host"); }
    void preventOpenSyncDialog(bool prevent) override { note(prevent ? "prevent sync" : "allow sync"); }
    int openSyncDialog() override { return note("open sync"), 0; }
    DocumentPreferences* preferences() const override { return prefs; }
    void setPortsFromPreferences() override { note("ports"); }
    void setAudioInputsFromPreferences() override { note("audio inputs"); }
    void setColorHueFromPreferences() override { note("colour"); }
    void eraseCurrentDocument(int kind) override { note("erase " + std::to_string(kind)); }
    // Leaves no trace, so the log says nothing about the wait cursor.
    void showWaitCursor(bool) override {}
    bool isStandaloneHost() const override { return standalone; }
    // Every call adds an entry, including the empty name newSession gives in the standalone host.
    void setWindowTitleWithFileName(const QString& name) override { titles.append(name); }

    void note(const std::string& what) { log.push_back(what); }
    bool noted(const std::string& what) const { return std::find(log.begin(), log.end(), what) != log.end(); }

    std::map<Address, int> values;
    int sets = 0;
    bool link = true;
    int initResult = 0;
    bool standalone = false;
    // While null, saveHostState and loadHostState fail before they touch the stream; SetUp points
    // it at the fixture's preferences.
    DocumentPreferences* prefs = nullptr;
    QStringList titles;
    std::vector<std::string> log;
};

// The storage stack with an editor document over a fake port.
class DocumentFixture : public StorageFixture {
protected:
    void SetUp() override
    {
        // Comes first because the document is built on the storage the base class prepares.
        StorageFixture::SetUp();
        port.prefs = &prefs;
        document = std::make_unique<EditorDocument>(port, storage.get());
    }

    void TearDown() override
    {
        // The document holds a plain pointer to the storage, so it goes before the base class
        // tears that down.
        document.reset();
        StorageFixture::TearDown();
    }

    // The addresses here are bare numbers, while EditorDocument writes through named constants, so
    // the two must be kept in step.
    int mode() const { return port.getParam(202, 1, 0); }
    int editFlag(short param, short channel = 0) const { return port.getParam(201, param, channel); }

    MapPreferences prefs;
    FakeDocumentPort port;
    std::unique_ptr<EditorDocument> document;
};

} // namespace DocumentTest
