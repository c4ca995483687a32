/*
 * Converts one parameter between the editor's integers, the host's range of 0 to 1 and display
 * text, and holds its current normalized value. Conversions rest on limits fixed at construction.
 * The normalized value and its arrival order share a lock, while the default is atomic and read
 * without it.
 */
#include "vst/plugin/EditorParameter.h"

#include "vst/abi/Utf16.h"
#include "vst/plugin/ValueParsers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace VstPlugin_vst_kelta_keltb {

namespace Utf16 = VstAbi_vst_kelta_keltb::Utf16;

std::optional<double> hostNormalized(double value)
{
    // NaN has to be caught first, because clamp's comparisons would let it through.
    if (std::isnan(value))
        return std::nullopt;
    return std::clamp(value, 0.0, 1.0);
}

EditorParameter::EditorParameter(const ParameterSpec& spec, Bridge::ParameterFacts facts)
    : m_spec(spec), m_minimum(facts.minimum), m_maximum(facts.maximum),
      // The bridge's step count is its range, read with the limits.
      m_stepCount(spec.steps == Steps::kFromBridge ? facts.maximum - facts.minimum : 0),
      m_texts(std::move(facts.texts))
{
    takeValue(facts.value);
}

void EditorParameter::refresh(int value)
{
    takeValue(value);
}

void EditorParameter::takeValue(int value)
{
    setEditorValue(value);
    m_default.store(normalizedOf(value), std::memory_order_release);
    // m_order stays as it was, so setNewest still measures against the last accepted arrival.
    std::lock_guard guard(m_valueLock);
    m_normalized = normalizedOf(value);
}

double EditorParameter::normalized() const
{
    std::lock_guard guard(m_valueLock);
    return m_normalized;
}

std::uint64_t EditorParameter::order() const
{
    std::lock_guard guard(m_valueLock);
    return m_order;
}

bool EditorParameter::setNewest(double normalized, std::uint64_t order)
{
    std::lock_guard guard(m_valueLock);
    // An equal order passes: with 7 held, 6 is refused while 7 or 8 is stored.
    if (order < m_order)
        return false;
    m_order = order;
    m_normalized = normalized;
    return true;
}

void EditorParameter::info(v3_param_info& out) const
{
    out = {};
    out.param_id = m_spec.id;
    Utf16::fromUtf8(m_spec.title, out.title);
    out.step_count = m_stepCount;
    out.default_normalised_value = m_default.load(std::memory_order_acquire);
    out.unit_id = m_spec.unitId;
    out.flags = m_spec.automatable ? V3_PARAM_CAN_AUTOMATE : 0;
}

double EditorParameter::normalizedOf(int plain) const
{
    // Equal limits would otherwise divide by zero.
    if (m_maximum == m_minimum)
        return 0.0;
    return static_cast<double>(plain - m_minimum) / static_cast<double>(m_maximum - m_minimum);
}

int EditorParameter::plainOf(double normalized) const
{
    // The negated test also turns NaN into 0, which a plain less-than would pass on to the integer
    // cast.
    if (!(normalized >= 0.0))
        normalized = 0.0;
    if (normalized > 1.0)
        normalized = 1.0;
    // Adding 0.5 before the cast rounds to the nearest step: with limits -64 and 63, 0.5 gives
    // 63.5, then 64, so the result is 0.
    return m_minimum + static_cast<int>(static_cast<double>(m_maximum - m_minimum) * normalized + 0.5);
}

std::string EditorParameter::text(double normalized) const
{
    if (!m_spec.valueTexts) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.4f", normalized);
        return buffer;
    }
    // Texts count from the minimum: with minimum -64, the value -62 reads entry 2.
    auto const index = static_cast<std::size_t>(plainOf(normalized) - m_minimum);
    return index < m_texts.size() ? m_texts[index] : std::string();
}

std::optional<double> EditorParameter::parse(std::string_view text) const
{
    std::optional<int> number;
    switch (m_spec.parser) {
    case TextParser::kNone:
        return std::nullopt;
    case TextParser::kPlusMinus:
        number = ValueParsers::plusMinus(text);
        break;
    case TextParser::kLeftRightPan:
        number = ValueParsers::leftRightPan(text);
        break;
    }
    if (!number)
        return std::nullopt;
    // The offset shifts the parsed number into the plain range before the check: offset 64 and a
    // parsed -10 give 54.
    int const plain = m_spec.offset + *number;
    if (plain < m_minimum || plain > m_maximum)
        return std::nullopt;
    return normalizedOf(plain);
}

} // namespace VstPlugin_vst_kelta_keltb
