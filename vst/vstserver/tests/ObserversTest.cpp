// The host parameters' observers over a memory of their own: which values
// pass in which mode, that the host's own changes are not echoed, and the
// edit gestures the host sees.
#include "vst/vstserver/tests/FakeController.h"

#include "vst/vstserver/CVSTObserver.h"
#include "vst/vstserver/CVSTObserverManager.h"
#include "vst/vstserver/ObserverMemory.h"

#include <map>
#include <memory>

#include <gtest/gtest.h>

namespace {

using namespace VstServer_vst_kelta_keltb;
using namespace std::chrono_literals;
using Mode = VstIObserver_vst_kelta_keltb::ParamModeType;

// Keeps the parameters in a map and raises the change notice from inside setValue, so a host value
// set through the manager re-enters the manager before its own call has returned.
class FakeObserverMemory final : public ObserverMemory {
public:
    // A parameter that was never set reads as 0.
    int value(unsigned int paramId) const override
    {
        auto found = values.find(paramId);
        return found != values.end() ? found->second : 0;
    }
    int minimum(unsigned int) const override { return 0; }
    int maximum(unsigned int) const override { return 127; }
    // Both ends are included: 3 to 5 gives three texts, and a `last` below `first` gives none.
    std::vector<std::string> displayTexts(unsigned int, int first, int last) const override
    {
        std::vector<std::string> texts;
        for (int value = first; value <= last; ++value)
            texts.push_back(std::to_string(value));
        return texts;
    }
    // The value is stored before the notice goes out, so that an observer reading it back in the
    // callback gets the new one.
    int setValue(unsigned int paramId, int value) override
    {
        values[paramId] = value;
        writes.push_back(paramId);
        // The memory API's notice of the change, as one that arrives later.
        if (manager != nullptr)
            manager->valueChangedNotification(paramId);
        return 0;
    }
    bool editFlagSet() const override { return editing; }
    bool voiceMode() const override { return voice; }
    bool closingDown() const override { return closing; }

    std::map<unsigned int, int> values;
    // Filled by setValue alone; a test that changes `values` directly leaves no entry, so this
    // shows just what came through the manager.
    std::vector<unsigned int> writes;
    bool editing = false;
    bool voice = false;
    bool closing = false;
    CVSTObserverManager* manager = nullptr;
};

constexpr unsigned int kParam = 37012000;

// Observers released when the test ends (they are the controller's).
struct ReleaseObserver {
    // The observer is given up through release() rather than deleted directly by the unique_ptr.
    void operator()(CVSTObserver* observer) const { observer->release(); }
};

// The order of the members matters. The manager is given the memory's address, and the observers
// hold the controller's address and read `now` through the fixture, so they are declared last and
// released first, while all of these still exist.
class Observers : public testing::Test {
protected:
    Observers() { memory.manager = &manager; }

    // The clock passed in returns the fixture's `now`, so time moves only when a test adds to it
    // and no test has to sleep. The default 37, 12, 0 is the address that findParamId is later
    // asked for.
    CVSTObserver* observe(unsigned int paramId, Mode mode, int element = 37, int index = 12, int channel = 0)
    {
        auto* made = new CVSTObserver(&controller, paramId, element, index, channel, FakeController::valueChanged, mode,
                                      FakeController::beginEdit, FakeController::endEdit, [this] { return now; });
        observers.emplace_back(made);
        manager.attach(made);
        return made;
    }
    // The memory API's value changed on the editor's side.
    void editorChange(unsigned int paramId, int value)
    {
        // Writes the map directly instead of calling setValue, so the change is not counted among
        // the manager's writes.
        memory.values[paramId] = value;
        manager.valueChangedNotification(paramId);
    }

    FakeController controller;
    FakeObserverMemory memory;
    CVSTObserverManager manager{&memory};
    std::chrono::milliseconds now{0};
    std::vector<std::unique_ptr<CVSTObserver, ReleaseObserver>> observers;
};

TEST_F(Observers, PassValuesEitherWayOnlyInTheModesTheirParameterIsActiveIn)
{
    struct Case {
        Mode mode;
        bool voiceMode;
        bool passes;
    };
    const Case cases[] = {
        {Mode::kAlways, false, true},           {Mode::kAlways, true, true},
        {Mode::kVoiceModeOnly, true, true},     {Mode::kVoiceModeOnly, false, false},
        {Mode::kOutsideVoiceMode, false, true}, {Mode::kOutsideVoiceMode, true, false},
    };
    unsigned int paramId = kParam;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << (c.voiceMode ? " in voice mode" : " outside"));
        // Observers of earlier cases stay attached, so each case gets a parameter of its own, from
        // kParam + 1 to kParam + 6.
        ++paramId;
        memory.voice = c.voiceMode;
        observe(paramId, c.mode);
        // Whatever attaching may have caused is dropped here; the checks count only the two
        // changes below.
        controller.clear();
        memory.writes.clear();

        manager.setVSTValue(paramId, 64);
        EXPECT_EQ(memory.writes.size(), c.passes ? 1u : 0u);
        // 70 differs from the 64 the host has just set; the same value could be held back as an
        // echo and would say nothing about the mode.
        editorChange(paramId, 70);
        EXPECT_EQ(controller.saw("value " + std::to_string(paramId) + "=70"), c.passes);
    }
}

TEST_F(Observers, DoNotEchoTheHostsOwnChangeButPassTheEditorsNextOne)
{
    observe(kParam, Mode::kAlways);
    // The fake memory sends its notice during this call, so the check below covers the echo of the
    // host's own write.
    manager.setVSTValue(kParam, 64);
    EXPECT_TRUE(controller.calls().empty());
    // The same value reported once more is still held back; only 65, which differs from what the
    // host knows, goes out.
    editorChange(kParam, 64);
    EXPECT_TRUE(controller.calls().empty());
    editorChange(kParam, 65);
    EXPECT_EQ(controller.calls(), std::vector<std::string>{"value 37012000=65"});
}

TEST_F(Observers, WrapTheEditorsChangesInOneGestureThatEndsAfterTwoSecondsIdleWhileTheEditFlagIsSet)
{
    CVSTObserver* observer = observe(kParam, Mode::kAlways);
    for (bool editing : {true, false}) {
        SCOPED_TRACE(editing ? "edit flag set" : "edit flag clear");
        memory.editing = editing;
        controller.clear();
        for (int value : {10, 20, 30}) {
            // The second round sends 11, 21 and 31, so its texts cannot be confused with those of
            // the first. The 500 ms steps stay well below the idle limit and must not split the
            // gesture.
            editorChange(kParam, value + (editing ? 0 : 1));
            now += 500ms;
            observer->checkTimeOut();
        }
        // 1999 ms after the last change is not yet more than 1999 ms.
        now += CVSTObserver::kEditIdleLimit - 500ms;
        // The loop already added 500 ms after the last change, so the idle time is now exactly the
        // limit (500 + 1499 = 1999 ms) and the gesture is still open. The next millisecond ends
        // it.
        observer->checkTimeOut();
        now += 1ms;
        observer->checkTimeOut();
        // A further check after the end must not report a second "end".
        observer->checkTimeOut();
        const std::vector<std::string> expected =
            editing ? std::vector<std::string>{"begin 37012000", "value 37012000=10", "value 37012000=20",
                                               "value 37012000=30", "end 37012000"}
                    : std::vector<std::string>{"value 37012000=11", "value 37012000=21", "value 37012000=31"};
        EXPECT_EQ(controller.calls(), expected);
    }
}

TEST_F(Observers, LetAMousePressTakeOverAGestureTheValueOpenedAndCloseItOnRelease)
{
    CVSTObserver* observer = observe(kParam, Mode::kAlways);
    memory.editing = true;
    editorChange(kParam, 10);
    // The gesture is already open from the value 10, so this event must not add a second "begin";
    // it only changes what will close it.
    manager.keyMouseEventFromEditor(2, kParam);
    editorChange(kParam, 11);
    now += 5s;
    // Five seconds idle would end a gesture opened by a value, but one taken over by the press
    // stays open.
    observer->checkTimeOut();
    manager.keyMouseEventFromEditor(5, kParam);
    // Of the events sent here this one brings the "end"; the 5 before it records nothing, and the
    // idle check after it finds no gesture left to close.
    manager.keyMouseEventFromEditor(3, kParam);
    now += 5s;
    observer->checkTimeOut();
    EXPECT_EQ(controller.calls(), (std::vector<std::string>{"begin 37012000", "value 37012000=10",
                                                            "value 37012000=11", "end 37012000"}));
}

TEST_F(Observers, AreFoundByAddressOnlyOnceIndexedAndNotAtAllWhileTheMemoryAPICloses)
{
    observe(kParam, Mode::kAlways, 37, 12, 0);
    // Set without a notice, so the value 99 seen below can only have been read by
    // connectSimpleNotifier.
    memory.values[kParam] = 99;
    unsigned int found = 0;
    // Attaching alone does not make an observer findable by its address; connectSimpleNotifier
    // builds that index and also passes the current value to the host.
    EXPECT_FALSE(manager.findParamId(37, 12, 0, found));

    manager.connectSimpleNotifier();
    EXPECT_EQ(controller.calls(), std::vector<std::string>{"value 37012000=99"});
    ASSERT_TRUE(manager.findParamId(37, 12, 0, found));
    EXPECT_EQ(found, kParam);
    EXPECT_FALSE(manager.findParamId(37, 12, 1, found));

    manager.clearObserverData();
    EXPECT_FALSE(manager.findParamId(37, 12, 0, found));
    // The index is built again so that the failures below are due to `closing` alone and not to
    // the cleared data.
    manager.connectSimpleNotifier();
    memory.closing = true;
    EXPECT_FALSE(manager.findParamId(37, 12, 0, found));
    EXPECT_FALSE(manager.hasObserver(kParam));
}

TEST_F(Observers, DetachedAreNoLongerCalledBack)
{
    CVSTObserver* observer = observe(kParam, Mode::kAlways);
    // Detaching does not release the observer: the fixture still owns it and releases it when the
    // test ends.
    manager.detach(observer);
    editorChange(kParam, 5);
    // With no observer attached the host's value does not reach the memory either.
    manager.setVSTValue(kParam, 6);
    EXPECT_TRUE(controller.calls().empty());
    EXPECT_TRUE(memory.writes.empty());
}

} // namespace
