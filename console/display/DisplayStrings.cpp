/*
 * Turns a parameter value into the text shown for it, trying the sources in a fixed order: the
 * instrument's own wording, then effect type names, then the model's generic text. The own wording
 * often depends on more than the value, since it reads related current values through the
 * DisplayModel, such as an effect's type or the main category. Each helper answers Written,
 * Refused or NotOwn, and only NotOwn lets the search go on. Mark characters are converted at the
 * very end, and only in generic text. Nothing is cached, so a text reflects the model's state at
 * the moment of the call.
 */
#include "console/display/DisplayStrings.h"

#include "console/addresses/AddressCatalogue.h"
#include "console/display/ControlSources.h"
#include "console/display/DestinationTables.h"
#include "console/display/MarksFont.h"
#include "console/names/NameTables.h"
#include "framework/memapi/MemAPIResults.h"

#include <QString>

#include <algorithm>
#include <iterator>

namespace ConsoleDisplay_vst_kelta_keltb {

using MemAPI_vst_kelta_keltb::MemAPI_Failure;
using MemAPI_vst_kelta_keltb::MemAPI_Success;

namespace {

namespace Block = ConsoleAddresses_vst_kelta_keltb::Block;
namespace VoiceCommonParam8 = Block::VoiceCommonParam8;
using Block::Effect::kTypeIndex;

// The value of VoiceCommon's kType at which controller destinations past block B name drum
// destinations instead of voice insertion parameters.
constexpr int kDrumVoice = 1;

template <std::size_t N> bool among(const short (&params)[N], short param)
{
    // The array comes in by reference so that its length N is deduced and std::end works; a plain
    // pointer would not compile.
    return std::find(std::begin(params), std::end(params), param) != std::end(params);
}

// Effect types whose parameters show marks: in a block of type 32 its
// parameters 1 and 2, of type 34 its parameters 4, 8 and 12.
bool effectParamShowsMarks(int type, short param)
{
    using Block::Effect::parameter;
    if (type == 32)
        return param == parameter(1) || param == parameter(2);
    if (type == 34)
        return param == parameter(4) || param == parameter(8) || param == parameter(12);
    return false;
}

// The master effect's types 2 and 3 show marks on the same parameters as
// the insertion types 32 and 34.
bool masterEffectParamShowsMarks(int type, short param)
{
    // Only the type is translated, 2 to 32 and 3 to 34. The parameter passes unchanged, so this
    // relies on both kinds of block numbering their type parameters alike.
    return (type == 2 && effectParamShowsMarks(32, param)) || (type == 3 && effectParamShowsMarks(34, param));
}

QString signedTenths(int tenths)
{
    // The sign is split off first because integer division would lose it: -5 / 10 is 0, yet the
    // text must be "-0.5". Zero counts as positive and gives "+0.0".
    int const magnitude = tenths < 0 ? -tenths : tenths;
    return QString::asprintf("%c%d.%d", tenths < 0 ? '-' : '+', magnitude / 10, magnitude % 10);
}

} // namespace

int DisplayStrings::text(short channel, int first, QString* text, QPixmap* pixmap, int value, int second,
                         short element, short param) const
{
    // ownText writes through a reference, so a null text skips it and goes on to the model calls,
    // which take the pointer as it is.
    if (text != nullptr) {
        // Refused ends the call with a failure and no generic text is tried; NotOwn leaves the
        // switch and falls through to the steps below.
        switch (ownText(element, param, channel, value, *text)) {
        case Own::Written:
            return MemAPI_Success;
        case Own::Refused:
            return MemAPI_Failure;
        case Own::NotOwn:
            break;
        }
    }
    if (m_model.isEffectTypeIndex(element, param, channel))
        return m_model.effectTypeText(element, param, channel, value, text);
    int const result = m_model.genericText(channel, first, text, pixmap, value, second, element, param);
    if (result != MemAPI_Success || text == nullptr)
        return result;
    // Conversion is limited to the listed parameters because it replaces ordinary ASCII too: "L&R"
    // would come out as "L1/32R". The output select text is therefore handled in the other branch,
    // where value 0 keeps the plain "L&R" and higher values with the same text get "(dr)" to tell
    // them apart.
    if (needsMarksFont(element, param, channel))
        convertMarksFont(text);
    else if (element == Block::MultiPartParam8::element && param == Block::MultiPartParam8::kOutputSelect &&
             value > 0 && *text == "L&R")
        *text = "L&R(dr)";
    return MemAPI_Success;
}

DisplayStrings::Own DisplayStrings::ownText(short element, short param, short channel, int value,
                                            QString& text) const
{
    if (element == VoiceCommonParam8::element) {
        if (param == VoiceCommonParam8::kVoiceCategory1Main || param == VoiceCommonParam8::kVoiceCategory1Sub)
            return categoryText(param, channel, value, text);
        if (among(VoiceCommonParam8::controllerSources, param))
            return controlSourceText(value, text);
        if (among(VoiceCommonParam8::controllerDestinations, param))
            return controllerDestinationText(channel, value, text);
        if (among(VoiceCommonParam8::lfoDestinations, param))
            return lfoDestinationText(channel, value, text);
        return Own::NotOwn;
    }
    if (element == Block::MultiPartVoice::element && param == Block::MultiPartVoice::kProgramNumber) {
        // Stored values count from 0 and shown numbers from 1, padded to three digits: 0 gives
        // "001" and 127 gives "128".
        text = QString::asprintf("%03d", value + 1);
        return Own::Written;
    }
    // 1024 is the centre and one step is a tenth: 0 gives "-102.4", 1024 gives "+0.0" and 2047
    // gives "+102.3". Another channel or a value outside this range gets the generic text.
    if (element == Block::SystemParam16::element && param == Block::SystemParam16::kMasterTune &&
        channel == 0 && value >= 0 && value <= 2047) {
        text = signedTenths(value - 1024);
        return Own::Written;
    }
    return Own::NotOwn;
}

DisplayStrings::Own DisplayStrings::categoryText(short param, short channel, int value, QString& text) const
{
    const char* name = nullptr;
    if (param == VoiceCommonParam8::kVoiceCategory1Main) {
        // The sign is tested before the cast, since a negative value would wrap to a huge unsigned
        // index.
        name = value < 0 ? nullptr
                         : ConsoleNames_vst_kelta_keltb::voiceCategoryName(static_cast<unsigned>(value));
    } else {
        // A sub category only has a name within its main category, so the main one is read from
        // the same channel. The same sub value can read differently once the main category
        // changes.
        int const main =
            m_model.current(VoiceCommonParam8::element, VoiceCommonParam8::kVoiceCategory1Main, channel);
        if (main >= 0 && value >= 0)
            name = ConsoleNames_vst_kelta_keltb::voiceSubCategoryName(static_cast<unsigned>(main),
                                                                      static_cast<unsigned>(value));
    }
    // An unnamed category is refused rather than passed on, so the caller gets a failure and text
    // keeps its old content.
    if (name == nullptr)
        return Own::Refused;
    text = QString::fromLatin1(name);
    return Own::Written;
}

DisplayStrings::Own DisplayStrings::controlSourceText(int value, QString& text) const
{
    short const numberParam = controlNumberParameter(value);
    // Zero means the source has no control number of its own to show, and the generic text serves.
    if (numberParam == 0)
        return Own::NotOwn;
    QByteArray const name = QByteArray::fromStdString(controlSourceName(value));
    // The number is a system setting, read at channel 0 whatever channel the voice is on.
    int const number = m_model.current(Block::SystemParam8::element, numberParam, 0);
    // From kFootSwitchFunctionNumbers upwards the foot switch's number is not shown as a control
    // number, so dashes take its place. Other numbers get at least two digits, 7 showing as
    // "(07)".
    if (value == kFootSwitchSource && number >= kFootSwitchFunctionNumbers)
        text = QString::asprintf("%s(--)", name.constData());
    else
        text = QString::asprintf("%s(%02d)", name.constData(), number);
    return Own::Written;
}

namespace {

using ConsoleAddresses_vst_kelta_keltb::NumberRange;

// An effect whose type parameters controller sets and LFO boxes can choose:
// the element of its type index, its parameters, the prefix of their texts
// and their names by effect type.
struct EffectDestinations {
    short typeElement;
    NumberRange parameters;
    const char* prefix;
    // An empty result means there is no such type or parameter; destinationText then reports that
    // it has no text.
    std::string (*name)(int type, int parameter);
};

// One destination value per type parameter of insertion block A, then of
// block B, then of the voice insertion.
constexpr EffectDestinations effectsInOrder[] = {
    {Block::VoiceInsertionBlockParam16::elements.first, Block::Effect::blockParameters, kInsertionAPrefix,
     insertionBlockDestination},
    {Block::VoiceInsertionBlockParam16::elements.last, Block::Effect::blockParameters, kInsertionBPrefix,
     insertionBlockDestination},
    {Block::VoiceInsertionParam16::element, Block::Effect::voiceInsertionParameters, kVoiceInsertionPrefix,
     voiceInsertionDestination},
};
// The voice insertion comes last.
constexpr std::size_t kVoiceInsertion = std::size(effectsInOrder) - 1;

// A controller set's destination 0 is off, its effect destinations start at
// 1; an LFO box's start at 0.
constexpr int kFirstControllerEffectDestination = 1;
// Because of the different starts, LFO value 0 and controller value 1 name the same parameter, the
// first of block A.
constexpr int kFirstLfoEffectDestination = 0;

// The first destination value of effectsInOrder[effect], the effects' values
// starting at first.
constexpr int firstValueOf(int first, std::size_t effect)
{
    // Adds up the sizes of the effects before this one. With 16 parameters in each insertion
    // block, controller values start at 1 for A, 17 for B and 33 for the voice insertion.
    for (std::size_t e = 0; e < effect; ++e)
        first += effectsInOrder[e].parameters.count();
    return first;
}

// A drum voice has no voice insertion: the values that name its parameters
// on a normal voice name the drum destinations.
constexpr int kFirstDrumDestination = firstValueOf(kFirstControllerEffectDestination, kVoiceInsertion);

// The text of an effect destination, the effects' values starting at first:
// the effect's prefix directly followed by the name of the parameter under
// the effect's current type.
bool destinationText(const DisplayModel& model, int first, short channel, int value, QString& text)
{
    for (std::size_t e = 0; e < std::size(effectsInOrder); ++e) {
        const EffectDestinations& effect = effectsInOrder[e];
        // The ranges follow each other without overlap, so at most one effect accepts the value.
        // Controller value 0, being off, gives a negative offset for each effect and ends in the
        // final false.
        int const offset = value - firstValueOf(first, e);
        if (offset < 0 || offset >= effect.parameters.count())
            continue;
        // The type is read on each call, as the same destination value names another parameter
        // once the effect type changes.
        int const type = model.current(effect.typeElement, kTypeIndex, channel);
        // The offset becomes a parameter number again. With block parameters starting at 6,
        // controller value 4 has offset 3 and looks up parameter 9, which for type 1 gives
        // "InsAHPF Cutoff".
        std::string const name = effect.name(type, effect.parameters.first + offset);
        if (name.empty())
            return false;
        text = QString::fromLatin1(effect.prefix) + QString::fromStdString(name);
        return true;
    }
    return false;
}

} // namespace

DisplayStrings::Own DisplayStrings::controllerDestinationText(short channel, int value, QString& text) const
{
    // Values below this bound name block A and B parameters on drum voices too, so the voice type
    // is read only from the bound upwards.
    if (value >= kFirstDrumDestination &&
        m_model.current(Block::VoiceCommon::element, Block::VoiceCommon::kType, channel) == kDrumVoice) {
        // Counts from the bound: the first three values give volume, reverb send and chorus send,
        // and later ones fall back to the generic text.
        std::string const name = drumDestination(value - kFirstDrumDestination);
        if (name.empty())
            return Own::NotOwn;
        text = QString::fromStdString(name);
        return Own::Written;
    }
    return destinationText(m_model, kFirstControllerEffectDestination, channel, value, text) ? Own::Written
                                                                                             : Own::NotOwn;
}

DisplayStrings::Own DisplayStrings::lfoDestinationText(short channel, int value, QString& text) const
{
    return destinationText(m_model, kFirstLfoEffectDestination, channel, value, text) ? Own::Written
                                                                                      : Own::NotOwn;
}

bool DisplayStrings::needsMarksFont(short element, short param, short channel) const
{
    // Decides by address, and for effect blocks also by the type now set in that same element,
    // since one parameter number means different things under different types.
    switch (element) {
    case Block::MultiCommonParam8::element:
        return param == Block::MultiCommonParam8::kAnalogInsertionConnectType;
    case Block::ArpeggioCommonParam8::element:
        return param == Block::ArpeggioCommonParam8::kSynchroQuantizeValue;
    case Block::ArpeggioPartParam8::element:
        return param == Block::ArpeggioPartParam8::kQuantizeValue;
    case VoiceCommonParam8::element:
        return param == VoiceCommonParam8::kLfoPhase;
    case Block::VoiceInsertionParam8::element:
        return param == Block::VoiceInsertionParam8::kConnectType;
    case Block::MultiMasterEffectParam16::element:
        return masterEffectParamShowsMarks(m_model.current(element, kTypeIndex, channel), param);
    case Block::MultiInsertionBlockParam16::elements.first:
    case Block::MultiInsertionBlockParam16::elements.last:
    case Block::VoiceInsertionBlockParam16::elements.first:
    case Block::VoiceInsertionBlockParam16::elements.last:
        return effectParamShowsMarks(m_model.current(element, kTypeIndex, channel), param);
    default:
        // The voice elements form a range, which is tested here because a case label holds a
        // single value.
        return Block::VoiceElementParam8::elements.holds(element) &&
               param == Block::VoiceElementParam8::kCommonLfoPhaseOffset;
    }
}

} // namespace ConsoleDisplay_vst_kelta_keltb
