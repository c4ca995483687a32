/*
 * Checks that each successful query for the memory API makes another object, while the factory's
 * own life follows its reference count. The factory puts what it makes into a vector owned by the
 * test, so the APIs outlive the factory and go before the model they serve.
 */
#include "framework/modelservice/tests/support/ServedModel.h"

#include "framework/modelservice/ModelServiceFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace ModelServiceTest;

namespace {

// Makes memory APIs over one served model and keeps them.
class ServedFactory : public ModelServiceFactory {
public:
    explicit ServedFactory(std::vector<std::unique_ptr<ServedMemAPI>>& made, ServedRoot& root)
        : m_made(made), m_root(root)
    {
    }
    IMemAPI* createModelServiceIMemAPI() override
    {
        // The vector may move its elements when it grows, but not the objects they point to, so
        // the pointer handed out earlier stays valid.
        m_made.push_back(std::make_unique<ServedMemAPI>(m_root));
        return m_made.back().get();
    }

private:
    std::vector<std::unique_ptr<ServedMemAPI>>& m_made;
    ServedRoot& m_root;
};

} // namespace

TEST(Factory, EveryQueryForTheMemoryApiMakesANewOne)
{
    ServedFixture served;
    std::vector<std::unique_ptr<ServedMemAPI>> made;
    auto* factory = new ServedFactory(made, served.root);
    void* first = nullptr;
    void* second = nullptr;
    EXPECT_EQ(MemAPI_Success, factory->QueryInterface(IMemAPIUUID, &first));
    EXPECT_EQ(MemAPI_Success, factory->QueryInterface(IMemAPIUUID, &second));
    EXPECT_NE(nullptr, first);
    EXPECT_NE(first, second);

    // Starts non-null to show that a refused query clears the caller's pointer.
    void* other = &made;
    EXPECT_EQ(MemAPI_NoInterface, factory->QueryInterface(IUnknownUUID, &other));
    EXPECT_EQ(nullptr, other);
    EXPECT_EQ(MemAPI_NoInterface, factory->QueryInterface(IMemAPIUUID, nullptr));
    EXPECT_EQ(2u, made.size());

    // The creator holds the first reference and the queries above added none, so this makes 2.
    EXPECT_EQ(2u, factory->AddRef());
    EXPECT_EQ(1u, factory->Release());
    EXPECT_EQ(0u, factory->Release()); // deletes the factory
}
