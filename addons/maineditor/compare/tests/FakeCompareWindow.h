/*
 * Gives the compare tests a window and a late synchroniser whose calls end up in one shared string
 * list, so a test can check the order across both. The memory API behind the window is real and is
 * associated with a recording MIDI proxy. Public fields set the answers of the query methods, and
 * checkMarks keeps the latest mark for each kind.
 */
#pragma once

#include "addons/maineditor/compare/CompareWindow.h"

#include "console/jobs/LateSynchronizer.h"
#include "console/memapi/tests/MemAPIFixture.h"
#include "console/midihooks/tests/RecordingMidiProxy.h"

#include <QString>
#include <QStringList>

namespace CompareTest {

// The late synchronisation's side of the memory API, logged; the editor is
// ready, so an armed synchroniser resends.
class LoggingLateSync : public ConsoleJobs_vst_kelta_keltb::LateSyncHost {
public:
    // Keeps a reference to the caller's list, which must outlive this object.
    explicit LoggingLateSync(QStringList& log) : m_log(log) {}
    void setStopSendMidi(bool stop) override { m_log << QStringLiteral("midi %1").arg(stop ? "held" : "free"); }
    bool isEditorReady() const override { return true; }
    void emitWaitBulk(bool) override {}
    void parameterChangeSend(const J7REditorMidi_vst_kelta_keltb::Address&) override {}
    void abortBulk() override {}
    void prepareBulk(Bulk_vst_kelta_keltb::BulkType) override { m_log << "resend"; }
    void sendNextBulk() override {}

private:
    QStringList& m_log;
};

// The main window as the compares see it, over the real memory API: the
// test sets what may start, and every call on the window goes into a log.
class FakeCompareWindow : public MainEditor_vst_kelta_keltb::CompareWindow {
public:
    FakeCompareWindow()
    {
        memapiHolder->MAPI_associate(&instrumentSide, nullptr, 1, nullptr);
        memapiHolder->MAPI_initialMultiParam();
        for (int part = 0; part < 16; ++part)
            memapiHolder->MAPI_initialVoiceParam(part);
    }
    // Detaches the proxy while it and the memory API both still exist; the members are destroyed
    // only after this body has run.
    ~FakeCompareWindow() override { memapiHolder->MAPI_associate(nullptr, nullptr, 1, nullptr); }

    J7RIMemAPI_vst_kelta_keltb* memapi() const override { return memapiHolder.get(); }
    // Any kind other than MixingCompare is answered with the voice flag.
    bool mayStart(Kind kind) const override { return kind == MixingCompare ? mixingMayStart : voiceMayStart; }
    int voicePart() const override { return part; }
    bool pointerGestureRunning() const override { return leftButtonHeld; }
    ConsoleJobs_vst_kelta_keltb::LateSyncHost& lateSyncHost() override { return lateSync; }
    void suspendUpdates(bool suspend) override { log << QStringLiteral("updates %1").arg(suspend ? "off" : "on"); }
    void showCompareLook(Kind kind, bool on) override
    {
        log << QStringLiteral("look %1 %2").arg(kindName(kind)).arg(on);
    }
    void setIdleText(const QString& text) override { log << "idle text " + text; }
    void compareChanged() override { log << "changed"; }
    // The kind is the index into checkMarks, which has two entries, so it must be 0 or 1.
    void setCheckMark(Kind kind, bool on) override
    {
        checkMarks[kind] = on;
        log << QStringLiteral("check %1 %2").arg(kindName(kind)).arg(on);
    }

    static QString kindName(Kind kind) { return kind == MixingCompare ? "mixing" : "voice"; }

    // Declared ahead of memapiHolder and therefore destroyed after it.
    MidiHooksTest::RecordingMidiProxy instrumentSide;
    ConsoleMemAPITest::MemAPIHolder memapiHolder = ConsoleMemAPITest::makeMemAPI(ConsoleMemAPITest::quietProbe());
    QStringList log;
    // Binds to log when it is constructed, so log has to be declared before it.
    LoggingLateSync lateSync{log};
    bool mixingMayStart = true;
    bool voiceMayStart = true;
    bool leftButtonHeld = false;
    int part = 0;
    bool checkMarks[2] = {false, false};
};

} // namespace CompareTest
