#include "console/undo/TypeChangeRegistry.h"

#include "framework/memapi/TMemProxy.h"

#include <QObject>

#include <gtest/gtest.h>

#include <memory>

using namespace Console_vst_kelta_keltb;
using namespace MemAPI_vst_kelta_keltb;

namespace {

class TypeChangeSender : public QObject {
    Q_OBJECT
signals:
    void beforeTypeChange();
};

class CountingReceiver : public QObject {
    Q_OBJECT
public slots:
    void heard() { ++count; }

public:
    int count = 0;
};

class BoundProxy : public QObject, public TMemProxy {
    Q_OBJECT
public:
    BoundProxy(short e, short c, short p)
    {
        element = e;
        channel = c;
        param = p;
    }
    void process(const quint8*, int, quint32) override {}
    void connectMemAPI() override {}
};

class TypeChangeRegistryTest : public testing::Test {
protected:
    void notify(short element, short channel, short param)
    {
        registry.notify(element, channel, param, &sender, SIGNAL(beforeTypeChange()),
                        [this] { emit sender.beforeTypeChange(); });
    }

    TypeChangeSender sender;
    CountingReceiver receiver;
    TypeChangeRegistry registry;
};

} // namespace

TEST_F(TypeChangeRegistryTest, OnlyProxiesOfExactlyThatAddressHearTheChangeOncePerPair)
{
    BoundProxy match(40, 2, 0);
    BoundProxy other(40, 3, 0);
    registry.connect(&match, &receiver, SLOT(heard()));
    registry.connect(&match, &receiver, SLOT(heard()));
    registry.connect(&other, &receiver, SLOT(heard()));
    notify(40, 2, 0);
    EXPECT_EQ(receiver.count, 2);
    // The pairs are disconnected again after the notification.
    emit sender.beforeTypeChange();
    EXPECT_EQ(receiver.count, 2);
}

TEST_F(TypeChangeRegistryTest, DisconnectAnswersWhetherTheProxyWasRegistered)
{
    BoundProxy proxy(40, 2, 0);
    EXPECT_FALSE(registry.disconnect(&proxy));
    registry.connect(&proxy, &receiver, SLOT(heard()));
    EXPECT_TRUE(registry.disconnect(&proxy));
    notify(40, 2, 0);
    EXPECT_EQ(receiver.count, 0);
}

TEST_F(TypeChangeRegistryTest, DestroyedProxiesAndReceiversAreSkippedAndForgotten)
{
    auto gone = std::make_unique<BoundProxy>(40, 2, 0);
    registry.connect(gone.get(), &receiver, SLOT(heard()));
    BoundProxy live(40, 2, 0);
    auto goneReceiver = std::make_unique<CountingReceiver>();
    registry.connect(&live, goneReceiver.get(), SLOT(heard()));
    registry.connect(&live, &receiver, SLOT(heard()));
    gone.reset();
    goneReceiver.reset();
    notify(40, 2, 0);
    EXPECT_EQ(receiver.count, 1);
    EXPECT_EQ(registry.size(), 1);
}

#include "TypeChangeRegistryTest.moc"
