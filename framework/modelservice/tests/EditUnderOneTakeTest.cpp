/*
 * Checks that a change of the model costs exactly one take of the memory API's lock, whether or
 * not it comes from an edit. Each case changes the volume of part 1; the model then calls the
 * probe, which records who holds the lock, and the bound proxy writes its tag into the log. The
 * take counter is read just before and after the change, so nothing else may take the lock in
 * between.
 */
#include "LoggingProxy.h"
#include "framework/modelservice/tests/support/ServedModel.h"
#include "framework/memapi/tests/support/QuietPollingTask.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <future>
#include <optional>

using namespace ModelServiceTest;

namespace {

// Asks, while the model's updaters run for a change, whether the changing
// thread holds the memory API's lock and whether another thread thinks it does.
class EditProbe : public ModelUpdater<unsigned char> {
public:
    explicit EditProbe(const ServedMemAPI& api) : m_api(api) {}
    using ModelUpdater<unsigned char>::update;
    void update(ModelPart*, unsigned char const&, uint16_t) override
    {
        here = m_api.lockHeldHere();
        // get() waits for the other thread's answer, so it is recorded while the change is still
        // in progress and before update returns.
        elsewhere = std::async(std::launch::async, [this] { return m_api.lockHeldHere(); }).get();
    }

    // Both answers are empty until update runs, so a change that never reaches the probe fails the
    // comparison instead of passing as false.
    std::optional<bool> here;
    std::optional<bool> elsewhere;

private:
    const ServedMemAPI& m_api;
};

// The volume of part 1 and its observer, changed on the GUI thread.
class EditUnderOneTake : public testing::Test {
protected:
    EditUnderOneTake()
    {
        served.root.volumes.subscribe(probe, false, ModelPartIndex_All);
        observer.setNamedAddress("FEkMultiPartParam8/kVolume");
        api.MAPI_assignServer(&observer, kPart);
        log.clear();
    }

    static constexpr short kPart = 1;
    ServedFixture served;
    ServedMemAPI& api = served.api;
    EditProbe* probe = new EditProbe(api); // the model owns it
    // Must be declared before the observer, which keeps a reference to it.
    std::vector<std::string> log;
    LoggingProxy observer{log, "A"};
};

} // namespace

TEST_F(EditUnderOneTake, AnEditsNoticeRunsUnderItsTakeAndAnyOtherChangeTakesTheLockItself)
{
    struct Case {
        const char* reason;
        std::function<void(unsigned char)> change;
        // What the probe sees on the changing thread. In the last case it is false although one
        // take is counted: the updaters run outside the take that the notice makes.
        bool heldHere;
    };
    const Case cases[] = {
        {"an edit: the model's updaters and the observer's notice run under the edit's one take",
         [this](unsigned char value) {
             api.MAPI_setIndParam(kMultiPartParam8, kVolume, kPart, value, 0xFFFFFFFF, IMemAPI::kPostDefault);
         },
         true},
        {"a received message's write of the model under one take: the notice runs under that take",
         [this](unsigned char value) {
             api.writeUnderOneTake([&] { served.root.volumes.set(value, kPart, false); });
         },
         true},
        {"the model changed outside an edit, on the thread that just edited: the notice takes the lock",
         [this](unsigned char value) { served.root.volumes.set(value, kPart, false); }, false},
    };
    ASSERT_TRUE(MemAPITest::endPollingTask(api)) << "its takes would count with the change's";
    unsigned char value = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        log.clear();
        probe->here.reset();
        probe->elsewhere.reset();
        uint64_t const before = api.lockTakes();
        // The value rises to 21, 22 and 23, so each case writes a number the part does not hold
        // yet; an unchanged value need not be announced.
        c.change(++value);
        EXPECT_EQ(1u, api.lockTakes() - before);
        EXPECT_EQ(std::vector<std::string>{"A"}, log) << "the observer saw the change";
        EXPECT_EQ(c.heldHere, probe->here);
        EXPECT_EQ(std::optional<bool>(false), probe->elsewhere) << "only the editing thread skips the lock";
        EXPECT_FALSE(api.lockHeldHere()) << "the edit's hold ends with it";
    }
}
