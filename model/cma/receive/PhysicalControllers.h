#pragma once

#include "orv_cma_export.h"

#include "model/cma/core/TriggerUpdater.h"

#include <array>
#include <cstdint>

namespace CMA_vst_kelta_keltb {

class ReceiveContext;

// One of the instrument's performance controllers. The system model assigns
// it a control-change number (0: none); a received control change of that
// number is passed on to the tone generator, for the parts that receive the
// controller, and some controllers show their value in the model too.
class ORV_CMA_EXPORT PhysycalControllerBase {
public:
    PhysycalControllerBase() = default;
    PhysycalControllerBase(const PhysycalControllerBase&) = delete;
    PhysycalControllerBase& operator=(const PhysycalControllerBase&) = delete;
    virtual ~PhysycalControllerBase();

    // ModelRes_DoNothing when part `channel` does not receive the controller.
    virtual uint32_t sendTgMidi(unsigned char value, unsigned short source, unsigned char channel,
                                unsigned int state) = 0;
    virtual uint32_t paramChange(unsigned char value, unsigned short source, unsigned char channel,
                                 unsigned int state);
    virtual unsigned char controlNumber(unsigned int state) = 0;
};

// A controller whose number is system parameter `NumberIndex` and whose
// parts receive it through their "Receive Control Change" and the part
// switch `SwitchIndex`; it reaches the tone generator as controller
// `TgController`. It follows both in the models from its construction to
// its destruction, so its owner destroys it before the models.
class ORV_CMA_EXPORT PhysycalController : public PhysycalControllerBase {
public:
    static constexpr uint16_t partSum = 16;

    PhysycalController(ReceiveContext& context, uint16_t numberIndex, uint16_t switchIndex,
                       uint8_t tgController);

    uint32_t sendTgMidi(unsigned char value, unsigned short source, unsigned char channel,
                        unsigned int state) override;
    unsigned char controlNumber(unsigned int) override { return m_number.number; }

protected:
    // Whether part `channel` takes the controller: every part in the voice
    // state, else the parts whose two switches are on.
    bool receives(unsigned char channel, unsigned int state) const;
    void sendToToneGenerator(unsigned char value, unsigned char channel);

    ReceiveContext& m_context;

private:
    class NumberUpdater : public TriggerUpdater<unsigned char> {
    public:
        NumberUpdater(ReceiveContext& context, uint16_t index);
        unsigned char number = 0;

    private:
        void exec(ModelSrv_vst_kelta_keltb::ModelPart*, unsigned char const& value, uint16_t index) override;
        uint16_t m_index;
    };

    class SwitchUpdater : public TriggerUpdater<unsigned char> {
    public:
        SwitchUpdater(ReceiveContext& context, uint16_t index);
        std::array<unsigned char, partSum> receiveControlChange{};
        std::array<unsigned char, partSum> receiveController{};

    private:
        void exec(ModelSrv_vst_kelta_keltb::ModelPart* part, unsigned char const& value,
                  uint16_t index) override;
        uint16_t m_index;
    };

    NumberUpdater m_number;
    SwitchUpdater m_switches;
    uint8_t m_tgController;
};

class ORV_CMA_EXPORT Ribbon : public PhysycalController {
public:
    explicit Ribbon(ReceiveContext& context);
};

class ORV_CMA_EXPORT FootSwitchAssignable : public PhysycalController {
public:
    explicit FootSwitchAssignable(ReceiveContext& context);
};

class ORV_CMA_EXPORT BreathControl : public PhysycalController {
public:
    explicit BreathControl(ReceiveContext& context);
};

class ORV_CMA_EXPORT FootControl1 : public PhysycalController {
public:
    explicit FootControl1(ReceiveContext& context);
};

class ORV_CMA_EXPORT FootControl2 : public PhysycalController {
public:
    explicit FootControl2(ReceiveContext& context);
};

// The assign knobs: a value from the instrument also shows in the voice
// (voice state, first part) or the part, with the action bit that marks
// knob values written because of a control change set meanwhile.
class ORV_CMA_EXPORT AssignControl : public PhysycalController {
public:
    AssignControl(ReceiveContext& context, uint16_t numberIndex, uint16_t switchIndex, uint8_t tgController,
                  uint16_t voiceIndex, uint16_t partIndex);

    uint32_t sendTgMidi(unsigned char value, unsigned short source, unsigned char channel,
                        unsigned int state) override;

private:
    uint16_t m_voiceIndex;
    uint16_t m_partIndex;
};

class ORV_CMA_EXPORT Assign1Control : public AssignControl {
public:
    explicit Assign1Control(ReceiveContext& context);
};

class ORV_CMA_EXPORT Assign2Control : public AssignControl {
public:
    explicit Assign2Control(ReceiveContext& context);
};

// The assignable switches: the editor's switch of part `channel` follows
// the value (on above 63), whether or not the part receives the switch.
class ORV_CMA_EXPORT AssignableSwitch : public PhysycalController {
public:
    AssignableSwitch(ReceiveContext& context, uint16_t numberIndex, uint16_t switchIndex,
                     uint8_t tgController, uint16_t editorIndex);

    uint32_t sendTgMidi(unsigned char value, unsigned short source, unsigned char channel,
                        unsigned int state) override;

private:
    uint16_t m_editorIndex;
};

class ORV_CMA_EXPORT AssignableSwitch1 : public AssignableSwitch {
public:
    explicit AssignableSwitch1(ReceiveContext& context);
};

class ORV_CMA_EXPORT AssignableSwitch2 : public AssignableSwitch {
public:
    explicit AssignableSwitch2(ReceiveContext& context);
};

} // namespace CMA_vst_kelta_keltb
