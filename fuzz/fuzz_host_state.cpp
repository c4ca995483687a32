#include "console/document/DocumentPort.h"
#include "console/document/EditorDocument.h"
#include "console/document/tests/MapPreferences.h"
#include "fuzz/EditorStackFuzz.h"
#include "fuzz/QuietErrors.h"

#include <QBuffer>
#include <QDataStream>

#include <map>
#include <tuple>

namespace {

using namespace Console_vst_kelta_keltb;

// The memory API's values by address; going offline takes the stack's
// output offline; everything else does nothing.
class ValuePort : public DocumentPort {
public:
    int getParam(short element, short param, short channel) const override
    {
        auto found = m_values.find({element, param, channel});
        return found == m_values.end() ? 0 : found->second;
    }
    void setParam(short element, short param, short channel, int value) override
    {
        m_values[{element, param, channel}] = value;
    }
    void setUpdatesEnabled(bool) override {}
    void reloadConfiguration() override {}
    void checkSelectedBank() override {}
    void flushUndoBuffers() override {}
    void initialMultiParam() override {}
    void clearSavedEditFlags() override {}
    void clearAllModeParamBuffer() override {}
    bool arpeggioVoiceLink() const override { return false; }
    void setArpeggioVoiceLink(bool) override {}
    void waitBulk() override {}
    void changeOffline() override { EditorFuzz::stack().output.online = false; }
    int editorDataInit() override { return 0; }
    void setLoadingFromHost(bool) override {}
    void preventOpenSyncDialog(bool) override {}
    int openSyncDialog() override { return 0; }
    DocumentPreferences* preferences() const override { return &m_preferences; }
    void setPortsFromPreferences() override {}
    void setAudioInputsFromPreferences() override {}
    void setColorHueFromPreferences() override {}
    void eraseCurrentDocument(int) override {}
    void showWaitCursor(bool) override {}
    bool isStandaloneHost() const override { return false; }
    void setWindowTitleWithFileName(const QString&) override {}

private:
    mutable DocumentTest::MapPreferences m_preferences;
    std::map<std::tuple<short, short, short>, int> m_values;
};

} // namespace

// Loads the input as the state a host kept in its project: the preferences,
// then the editor document. The buffer reads the input where it lies (a
// read past its end is one past the input's own allocation) and is opened
// afresh for every input; the stream is made for each input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static ValuePort port;
    static EditorDocument document(port, EditorFuzz::stack().storage);
    static QBuffer buffer;
    // Online until the load takes the editor offline, whatever the last input left.
    EditorFuzz::stack().output.online = true;
    buffer.close();
    buffer.setData(QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    document.loadHostState(stream);
    buffer.close();
    buffer.setData(QByteArray());
    return 0;
}
