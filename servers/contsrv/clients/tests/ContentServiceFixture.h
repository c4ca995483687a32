#pragma once

#include "servers/contsrv/clients/Interface.h"
#include "servers/contsrv/files/ContResult.h"
#include "servers/evtsrv/ConBehave.h"
#include "servers/evtsrv/EventPortManager.h"

#include <gtest/gtest.h>

#include <memory>

// A content-service server side in a port manager of its own, with small
// tables: 4 multi templates, 2 masters, 3 performances, 4 normal, 2 drum,
// 3 mixing and 4 sample voices, 5 waveforms, 2 arpeggios, 3 patterns, 4
// songs, 2 remotes.
class ContentServiceFixture : public testing::Test {
protected:
    using Interface = ContSrv_vst_kelta_keltb::Interface;

    static std::unique_ptr<EvtSrv_vst_kelta_keltb::EventPortManager> makeManager()
    {
        return std::make_unique<EvtSrv_vst_kelta_keltb::EventPortManager>(
            EvtSrv_vst_kelta_keltb::ConBehave_UseDirectOnly);
    }

    std::unique_ptr<Interface> makeServer(const char* presetDirectory = "/nowhere")
    {
        auto server =
            std::make_unique<Interface>(manager.get(), 4, 2, 3, 4, 2, 3, 4, 5, 2, 3, 4, 2, presetDirectory, true);
        numberSlots(*server);
        server->subscribeVoiceNumbers();
        return server;
    }

    // Tables as the server starts them: performance slot i numbered i,
    // normal and drum voices numbered by bank and program, every other slot
    // empty.
    static void numberSlots(Interface& service)
    {
        using namespace ContSrv_vst_kelta_keltb;
        ContentsServiceModel& model = *service.model();
        for (uint32_t type : {1u, 2u, 5u, 6u, 7u, 8u, 9u})
            service.removeContent(type, ModelSrv_vst_kelta_keltb::ModelPartId_Void, true);
        for (uint16_t i = 0; i < model.userPerformances.size(); ++i)
            setNumber(model.userPerformances[i], i);
        const _ContentsSizeTable& sizes = service.sizeTable();
        for (uint16_t i = 0; i < model.userVoices.size(); ++i) {
            const int drum = i - sizes.normalVoiceCapacity;
            const uint32_t number = i < sizes.normalVoiceCapacity ? 0x3F0900 + (i % 128) + 256 * (i / 128)
                                    : drum < sizes.drumVoiceCapacity ? (drum % 128) | 0x3F2800
                                                                     : ContentNumber_Void;
            setNumber(model.userVoices[i], number);
        }
    }

    static void setNumber(ContSrv_vst_kelta_keltb::Content& content, uint32_t number)
    {
        content.contentNumber.set(number, false);
    }

    // Slots of "UserVoices": normal 0-3, drum 4-5, mixing 6-8, sample 9-12.
    static constexpr uint16_t FirstDrum = 4;
    static constexpr uint16_t FirstMixing = 6;
    static constexpr uint16_t FirstSample = 9;

    std::unique_ptr<EvtSrv_vst_kelta_keltb::EventPortManager> manager = makeManager();
    std::unique_ptr<Interface> server = makeServer();
};
