/*
 * Gives storage tests a working assistant over a real content server and parameter model, with
 * only the bridges faked. SetUp() builds the chain from the server upwards and then settles the
 * model; TearDown() takes it apart from the top. Tests change the model with editModel(), write it
 * with writeImage() and compare states as maps of part images from modelImages(), where
 * differing() names the parts that are not equal.
 */
#pragma once

#include "console/files/CJ7RStorageAssistant.h"
#include "console/project/CBridgeToIMemAPI.h"
#include "console/project/EditorContentTypes.h"
#include "console/project/ProjectModel.h"
#include "console/project/tests/MemoryBridge.h"
#include "model/cma/core/CoreModelSpec.h"
#include "model/cma/hub/Assistant.h"
#include "model/cma/transmit/tests/TransmitTestSupport.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/ArpeggioParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"
#include "servers/contsrv/server/tests/ServerFixture.h"
#include "servers/modelsrv/ModelConstants.h"
#include "servers/modelsrv/ModelPart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace StorageTest {

using namespace Console_vst_kelta_keltb;
using FileImage = std::vector<char>;

using FakeBridge = ProjectTest::MemoryBridge;

// The image of a model part.
inline FileImage imageOf(ModelSrv_vst_kelta_keltb::ModelPart& part)
{
    // The buffer must have the part's full size before serializing, because only its address is
    // passed on.
    FileImage image(part.getMemorySize(ModelSrv_vst_kelta_keltb::ModelPartIndex_All));
    part.serialize(image.data(), ModelSrv_vst_kelta_keltb::ModelPartIndex_All);
    return image;
}

// A content server on a scratch store, the parameter model's hub beside it,
// and the storage assistant over both with a fake memory-API bridge.
class StorageFixture : public ServerTest::ServerFixture {
protected:
    void SetUp() override
    {
        // The order is fixed: the base class provides the server and the manager, the hub takes
        // the manager, the model refers to the hub, and the assistant refers to all of them.
        // Settling needs the finished model and so comes last.
        ServerFixture::SetUp();
        hub = std::make_unique<CMA_vst_kelta_keltb::Assistant>(
            manager.get(), CMA_vst_kelta_keltb::CoreModelSpec::instrument(), &sent, nullptr, nullptr, nullptr);
        model = std::make_unique<HubProjectModel>(*hub);
        storage = std::make_unique<CJ7RStorageAssistant>(*server, *hub->getWork(), *model, bridge);
        settleModel();
    }

    // A fresh model holds zeros that its own rules correct (the editor
    // initialises it at start-up): every part takes its own image once.
    void settleModel()
    {
        for (const EditorContentType& row : editorContentTypes()) {
            for (uint32_t number = 0; number < row.entries; ++number) {
                // A row of the table may have no model part, in which case the lookup gives null
                // and the row is skipped.
                if (auto* part = model->modelPart(row.type, number)) {
                    FileImage image = imageOf(*part);
                    // Without this step the first load of an image would correct values on its way
                    // in, and a restored part would differ from the image saved before.
                    part->setMemoryImage(image.data(), static_cast<uint32_t>(image.size()), false,
                                         ModelSrv_vst_kelta_keltb::ModelPartIndex_All);
                }
            }
        }
    }

    void TearDown() override
    {
        // The reverse of SetUp(), so nothing outlives what it refers to; the base class goes last
        // because the hub was made with its manager.
        storage.reset();
        model.reset();
        hub.reset();
        ServerFixture::TearDown();
    }

    CMA_vst_kelta_keltb::CoreModelServer& core() { return hub->getCoreModel(); }

    // Every model part an editor image holds, by type and entry number.
    std::map<std::pair<uint32_t, uint32_t>, FileImage> modelImages()
    {
        std::map<std::pair<uint32_t, uint32_t>, FileImage> images;
        for (const EditorContentType& row : editorContentTypes()) {
            for (uint32_t number = 0; number < row.entries; ++number) {
                // A part that does not exist gets no key, so it cannot be mistaken for a part with
                // an empty image.
                if (auto* part = model->modelPart(row.type, number))
                    images[{row.type, number}] = imageOf(*part);
            }
        }
        return images;
    }

    // The (type, number) keys of the parts whose images differ.
    template <typename Images> static std::vector<std::pair<uint32_t, uint32_t>> differing(const Images& a,
                                                                                         const Images& b)
    {
        std::vector<std::pair<uint32_t, uint32_t>> keys;
        // Walks the first map only, so a key found just in the second is not reported. That is
        // enough for two results of modelImages(), which go through the same table.
        for (const auto& [key, image] : a) {
            auto found = b.find(key);
            if (found == b.end() || found->second != image)
                keys.push_back(key);
        }
        return keys;
    }

    // Changes one value in several trees: the multi, the arpeggio, a voice,
    // the system and the additional model.
    void editModel(unsigned char step)
    {
        // Steps 1 and 2 differ in all five values: 4 and 5 here, then 101 and 102, 41 and 42, 2
        // and 1, and 1 and 0. The last two depend on the step being odd or even, so steps 1 and 3
        // would share them.
        core().multi()->parts[2].param8.set(static_cast<unsigned char>(3 + step),
                                            CMA_vst_kelta_keltb::MultiPartParam8::ReceiveChannel, false);
        core().arpeggio()->parts[0].param16.set(static_cast<unsigned short>(100 + step),
                                                CMA_vst_kelta_keltb::ArpeggioPartParam16::AssignTypeSF1, false);
        core().voice(3)->elements[1].param8.set(static_cast<unsigned char>(40 + step),
                                                CMA_vst_kelta_keltb::VoiceElementParam8::Pan, false);
        core().additional()->parts[5].param8.set(static_cast<unsigned char>(1 + step % 2),
                                                 CMA_vst_kelta_keltb::ADD::PartParam8::CurrentSelectElement, false);
        core().system()->system.param8.set(static_cast<unsigned char>(step % 2),
                                           CMA_vst_kelta_keltb::SystemParam8::PowerOnMode, false);
    }

    FileImage writeImage(const FileImage& editorData = {})
    {
        FileImage image;
        // A failed write marks the test as failed but does not end it, so the caller goes on with
        // whatever the image holds.
        EXPECT_TRUE(storage->getJ7REditorFileData(image, editorData));
        return image;
    }

    // Declared before the hub, which keeps its address, and so destroyed after it. The bridge
    // stands before the assistant for the same reason.
    TransmitTest::RecordingBridge sent;
    std::unique_ptr<CMA_vst_kelta_keltb::Assistant> hub;
    FakeBridge bridge;
    std::unique_ptr<HubProjectModel> model;
    std::unique_ptr<CJ7RStorageAssistant> storage;
};

} // namespace StorageTest
