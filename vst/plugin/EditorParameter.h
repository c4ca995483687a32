#pragma once

#include "vst/abi/CApi.h"
#include "vst/plugin/EditEchoes.h"
#include "vst/plugin/BridgeLoader.h"
#include "vst/plugin/ParameterTable.h"

#include <atomic>
#include <mutex>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VstPlugin_vst_kelta_keltb {

// A normalized value a host gives, held within 0 to 1; nothing for NaN.
std::optional<double> hostNormalized(double value);

// What a host parameter is, before its limits are asked of the bridge.
struct ParameterSpec {
    std::uint32_t id = 0;
    std::string title;
    std::int32_t unitId = -1;
    bool automatable = false;
    Steps steps = Steps::kContinuous;
    TextParser parser = TextParser::kNone;
    int offset = 0;
    bool valueTexts = false; // texts from the bridge's value texts, else the normalized number
};

// One host parameter. Its plain value is an editor value between the
// bridge's minimum and maximum; limits, step count and value texts are read
// once, before it is made. The editor value is atomic: the bridge's thread
// converts host values while the editor side reports its own changes. The
// normalized value (what the host reads back) goes with the arrival order
// of the value that set it (ArrivalOrder), both under one lock: a value
// set by an older arrival never replaces one set by a newer.
class EditorParameter {
public:
    // A parameter's value texts are asked for together; a range wider than this is
    // no list of texts.
    static constexpr int kMostTexts = 4096;

    // Made of the facts the bridge answered for it (getParameterFacts with kMostTexts).
    EditorParameter(const ParameterSpec& spec, Bridge::ParameterFacts facts);

    const ParameterSpec& spec() const { return m_spec; }
    std::uint32_t id() const { return m_spec.id; }
    void info(v3_param_info& out) const;

    double normalizedOf(int plain) const;
    int plainOf(double normalized) const;
    std::string text(double normalized) const;
    // The normalized value of a typed text; nothing when the text is refused
    // or its value lies outside the limits.
    std::optional<double> parse(std::string_view text) const;

    int editorValue() const { return m_editorValue.load(std::memory_order_acquire); }
    void setEditorValue(int value) { m_editorValue.store(value, std::memory_order_release); }
    double normalized() const;
    // The arrival order of the value the parameter holds.
    std::uint64_t order() const;
    // Takes the value unless a value of a later arrival holds the parameter.
    bool setNewest(double normalized, std::uint64_t order);
    // Takes the editor value read again as the current and default value.
    void refresh(int value);
    // The editor's edits on their way to the host and back.
    EditEchoes& echoes() { return m_echoes; }

private:
    // Takes the editor value as the current and default value.
    void takeValue(int value);

    ParameterSpec m_spec;
    int m_minimum = 0;
    int m_maximum = 0;
    std::int32_t m_stepCount = 0;
    // The texts of the values from the minimum up, one a value; none without texts.
    std::vector<std::string> m_texts;
    std::atomic<int> m_editorValue{0};
    mutable std::mutex m_valueLock;
    double m_normalized = 0.0;
    std::uint64_t m_order = 0;
    std::atomic<double> m_default{0.0};
    EditEchoes m_echoes;
};

} // namespace VstPlugin_vst_kelta_keltb
