#pragma once

#include "model/bda/BulkExecuter.h"
#include "model/bda/BulkMessage.h"

#include "model/cma/core/TemporaryCoreModel.h"
#include "model/cma/jobs/tests/JobsFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace BlockTest {

using namespace BDA_vst_kelta_keltb;
using Param8 = ModelSrv_vst_kelta_keltb::ModelParameters<unsigned char>;
using Param16 = ModelSrv_vst_kelta_keltb::ModelParameters<unsigned short>;
using Bytes = std::vector<unsigned char>;

// The text of a string leaf.
template <uint32_t N> std::string textOf(ModelSrv_vst_kelta_keltb::ModelLeafString<N>& leaf)
{
    char buffer[N] = {};
    leaf.getFromServer(buffer, ModelSrv_vst_kelta_keltb::ModelPartIndex_All, leaf.getRoot(), false);
    return std::string(buffer, strnlen(buffer, N));
}

// The served models and a temporary set over the in-memory content server,
// with the context every executer is built with.
class BlockFixture : public JobsTest::JobsFixture {
protected:
    void SetUp() override
    {
        JobsFixture::SetUp();
        temporary = tools->createTemporaryModel();
        context = {&jobs, tools.get(), &shared, temporary};
    }
    void TearDown() override
    {
        CMA_vst_kelta_keltb::JobTools::destroyTemporaryModel(temporary);
        JobsFixture::TearDown();
    }

    // The dump of the block at `address`, built from the served models.
    Bytes dump(BulkExecuter& executer, const Address& address, BulkBlockType type, unsigned char index = 0)
    {
        shared.serverModel = true;
        executer.set(address, type, index);
        std::vector<Bytes> messages;
        const uint32_t result = executer.getBulkDumpMessage(messages);
        EXPECT_FALSE(isBdaError(result)) << std::hex << result;
        return messages.empty() ? Bytes{} : messages.front();
    }

    // The data bytes of a block built from the served models.
    Bytes build(BulkExecuter& executer, const Address& address, BulkBlockType type, unsigned char index = 0)
    {
        return dataOf(dump(executer, address, type, index));
    }

    // Hands a dump's data to the executer, into the temporary set unless
    // `served`.
    uint32_t receive(BulkExecuter& executer, const Address& address, BulkBlockType type, unsigned char index,
                     Bytes message, bool served = false)
    {
        shared.serverModel = served;
        executer.set(address, type, index);
        return executer.setBulkDumpMessage(message.data() + BulkLayout::Data,
                                           static_cast<unsigned>(message.size() - BulkLayout::Overhead));
    }

    // Hands data bytes (without the message frame) to the executer.
    uint32_t receiveData(BulkExecuter& executer, const Address& address, BulkBlockType type, unsigned char index,
                         Bytes data, bool served = false)
    {
        shared.serverModel = served;
        executer.set(address, type, index);
        return executer.setBulkDumpMessage(data.data(), static_cast<unsigned>(data.size()));
    }

    static Bytes dataOf(const Bytes& message)
    {
        if (message.size() < BulkLayout::Overhead)
            return {};
        return Bytes(message.begin() + BulkLayout::Data, message.end() - 2);
    }

    template <typename T> static T value(ModelSrv_vst_kelta_keltb::ModelParameters<T>& params, uint16_t index)
    {
        T v{};
        params.currentIndex = index;
        params.get(v, index, false);
        return v;
    }
    template <typename T> static void put(ModelSrv_vst_kelta_keltb::ModelParameters<T>& params, uint16_t index, T v)
    {
        params.currentIndex = index;
        params.set(v, index, true);
    }

    // Sets every parameter of the array to a value of its own, the model
    // correcting it into range; indices in `skip` stay.
    template <typename T>
    static void fill(ModelSrv_vst_kelta_keltb::ModelParameters<T>& params, unsigned seed,
                     const std::set<uint16_t>& skip = {})
    {
        for (uint16_t i = 0; i < params.getElementSum(); ++i)
            if (!skip.count(i))
                put<T>(params, i, static_cast<T>((i * 37u + seed * 11u + 3u) % 251u));
    }

    // An effect array as a block sets it: selectors, preset, then parameters.
    static void fillEffect(Param16& params, unsigned seed)
    {
        put<unsigned short>(params, 0, static_cast<unsigned short>(seed % 3));
        put<unsigned short>(params, 1, static_cast<unsigned short>(seed % 5));
        put<unsigned short>(params, 4, 0);
        for (uint16_t i = 5; i < params.getElementSum(); ++i)
            put<unsigned short>(params, i, static_cast<unsigned short>((i * 97u + seed * 13u) % 8191u));
    }

    // Every parameter not in `notCarried` is equal in both arrays; the
    // indices in `notCarried` are the ones no block carries.
    template <typename T>
    static void expectCarried(ModelSrv_vst_kelta_keltb::ModelParameters<T>& source,
                              ModelSrv_vst_kelta_keltb::ModelParameters<T>& received, const std::string& what,
                              const std::set<uint16_t>& notCarried = {})
    {
        ASSERT_EQ(source.getElementSum(), received.getElementSum()) << what;
        for (uint16_t i = 0; i < source.getElementSum(); ++i)
            if (!notCarried.count(i)) {
                EXPECT_EQ(value(source, i), value(received, i)) << what << " parameter " << i;
            }
    }

    template <uint32_t N> static std::string text(ModelSrv_vst_kelta_keltb::ModelLeafString<N>& leaf) { return textOf(leaf); }

    // A block of a data set: its executer and where the table binds it.
    struct Block {
        BulkExecuter* executer;
        Address address;
        BulkBlockType type;
        unsigned char index;
    };

    std::vector<Bytes> dumpAll(const std::vector<Block>& blocks)
    {
        std::vector<Bytes> messages;
        for (const Block& b : blocks)
            messages.push_back(dump(*b.executer, b.address, b.type, b.index));
        return messages;
    }

    // Receives every message into the temporary set, each answering `expected`.
    void receiveAll(const std::vector<Block>& blocks, const std::vector<Bytes>& messages,
                    uint32_t expected = BDA_SUCCESS, bool served = false)
    {
        ASSERT_EQ(blocks.size(), messages.size());
        for (size_t i = 0; i < blocks.size(); ++i)
            EXPECT_EQ(receive(*blocks[i].executer, blocks[i].address, blocks[i].type, blocks[i].index, messages[i],
                              served),
                      expected)
                << "block " << i;
    }

    // A block refused for its type or length answers `result`.
    struct Refusal {
        BulkExecuter* executer;
        BulkBlockType type;
        unsigned length;
        uint32_t result;
    };
    void expectRefused(const std::vector<Refusal>& cases, const Address& address)
    {
        for (const Refusal& c : cases)
            EXPECT_EQ(receiveData(*c.executer, address, c.type, 0, Bytes(c.length, 0x22)), c.result) << c.type;
    }

    std::vector<CMA_vst_kelta_keltb::JobReceiver*> jobs;
    BulkExecuterSharedState shared;
    CMA_vst_kelta_keltb::TemporaryCoreModel* temporary = nullptr;
    BulkExecuterContext context;
};

} // namespace BlockTest
