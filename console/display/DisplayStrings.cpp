#include "console/display/DisplayStrings.h"

#include "console/display/ControlSources.h"
#include "console/display/DestinationTables.h"
#include "console/display/MarksFont.h"
#include "console/names/NameTables.h"
#include "framework/memapi/MemAPIResults.h"

#include <QString>

#include <algorithm>
#include <iterator>

namespace ConsoleDisplay {

using MemAPI_vst_kelta_keltb::MemAPI_Failure;
using MemAPI_vst_kelta_keltb::MemAPI_Success;

namespace {

// Elements and parameters of the memory-API addresses read here.
namespace Element {
constexpr short SystemParam8 = 1;
constexpr short SystemParam16 = 2;
constexpr short MultiCommonParam8 = 25;
constexpr short MultiInsertionBlockA = 30;
constexpr short MultiInsertionBlockB = 31;
constexpr short MultiMasterEffectParam16 = 34;
constexpr short MultiPartVoice = 35;
constexpr short MultiPartParam8 = 37;
constexpr short ArpeggioCommonParam8 = 41;
constexpr short ArpeggioPartParam8 = 43;
constexpr short VoiceCommon = 48;
constexpr short VoiceCommonParam8 = 49;
constexpr short VoiceInsertionParam8 = 50;
constexpr short VoiceInsertionParam16 = 51;
constexpr short VoiceInsertionBlockA = 52;
constexpr short VoiceInsertionBlockB = 53;
constexpr short FirstVoiceElement = 54;
constexpr short LastVoiceElement = 126;
} // namespace Element

constexpr short kMasterTune = 1;
constexpr short kProgramNumber = 3;
constexpr short kVoiceType = 2;
constexpr short kTypeIndex = 3;
constexpr short kVoiceCategoryMain = 1;
constexpr short kVoiceCategorySub = 2;
constexpr short kOutputSelect = 24;
constexpr short kCommonLfoPhaseOffset = 134;
constexpr int kDrumVoice = 1;

constexpr short controllerSources[] = {37, 40, 43, 46, 49, 52};
constexpr short controllerDestinations[] = {38, 41, 44, 47, 50, 53};
constexpr short lfoDestinations[] = {66, 68, 70};

template <std::size_t N> bool among(const short (&params)[N], short param)
{
    return std::find(std::begin(params), std::end(params), param) != std::end(params);
}

// Effect types whose parameters show marks: in a block of type 32 the
// parameters 6 and 7, of type 34 the parameters 9, 13 and 17.
bool effectParamShowsMarks(int type, short param)
{
    if (type == 32)
        return param == 6 || param == 7;
    if (type == 34)
        return param == 9 || param == 13 || param == 17;
    return false;
}

// The master effect's types 2 and 3 show marks on the same parameters as
// the insertion types 32 and 34.
bool masterEffectParamShowsMarks(int type, short param)
{
    return (type == 2 && effectParamShowsMarks(32, param)) || (type == 3 && effectParamShowsMarks(34, param));
}

QString signedTenths(int tenths)
{
    int const magnitude = tenths < 0 ? -tenths : tenths;
    return QString::asprintf("%c%d.%d", tenths < 0 ? '-' : '+', magnitude / 10, magnitude % 10);
}

} // namespace

int DisplayStrings::text(short channel, int first, QString* text, QPixmap* pixmap, int value, int second,
                         short element, short param) const
{
    if (text != nullptr) {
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
    if (needsMarksFont(element, param, channel))
        convertMarksFont(text);
    else if (element == Element::MultiPartParam8 && param == kOutputSelect && value > 0 && *text == "L&R")
        *text = "L&R(dr)";
    return MemAPI_Success;
}

DisplayStrings::Own DisplayStrings::ownText(short element, short param, short channel, int value,
                                            QString& text) const
{
    if (element == Element::VoiceCommonParam8) {
        if (param == kVoiceCategoryMain || param == kVoiceCategorySub)
            return categoryText(param, channel, value, text);
        if (among(controllerSources, param))
            return controlSourceText(value, text);
        if (among(controllerDestinations, param))
            return controllerDestinationText(channel, value, text);
        if (among(lfoDestinations, param))
            return lfoDestinationText(channel, value, text);
        return Own::NotOwn;
    }
    if (element == Element::MultiPartVoice && param == kProgramNumber) {
        text = QString::asprintf("%03d", value + 1);
        return Own::Written;
    }
    if (element == Element::SystemParam16 && param == kMasterTune && channel == 0 && value >= 0 && value <= 2047) {
        text = signedTenths(value - 1024);
        return Own::Written;
    }
    return Own::NotOwn;
}

DisplayStrings::Own DisplayStrings::categoryText(short param, short channel, int value, QString& text) const
{
    const char* name = nullptr;
    if (param == kVoiceCategoryMain) {
        name = value < 0 ? nullptr : ConsoleNames::voiceCategoryName(static_cast<unsigned>(value));
    } else {
        int const main = m_model.current(Element::VoiceCommonParam8, kVoiceCategoryMain, channel);
        if (main >= 0 && value >= 0)
            name = ConsoleNames::voiceSubCategoryName(static_cast<unsigned>(main), static_cast<unsigned>(value));
    }
    if (name == nullptr)
        return Own::Refused;
    text = QString::fromLatin1(name);
    return Own::Written;
}

DisplayStrings::Own DisplayStrings::controlSourceText(int value, QString& text) const
{
    short const numberParam = controlNumberParameter(value);
    if (numberParam == 0)
        return Own::NotOwn;
    QByteArray const name = QByteArray::fromStdString(controlSourceName(value));
    int const number = m_model.current(Element::SystemParam8, numberParam, 0);
    if (value == kFootSwitchSource && number >= kFootSwitchFunctionNumbers)
        text = QString::asprintf("%s(--)", name.constData());
    else
        text = QString::asprintf("%s(%02d)", name.constData(), number);
    return Own::Written;
}

namespace {

// Values first to last of a destination parameter name parameter value +
// offset of the effect whose type index is (typeElement, 3, channel).
struct DestinationRange {
    int first;
    int last;
    int offset;
    short typeElement;
    const char* prefix;
    std::string (*name)(int type, int parameter);
};

constexpr DestinationRange controllerDestinationRanges[] = {
    {1, 16, 5, Element::VoiceInsertionBlockA, kInsertionAPrefix, insertionBlockDestination},
    {17, 32, -11, Element::VoiceInsertionBlockB, kInsertionBPrefix, insertionBlockDestination},
    {33, 64, -27, Element::VoiceInsertionParam16, kVoiceInsertionPrefix, voiceInsertionDestination},
};
constexpr DestinationRange lfoDestinationRanges[] = {
    {0, 15, 6, Element::VoiceInsertionBlockA, kInsertionAPrefix, insertionBlockDestination},
    {16, 31, -10, Element::VoiceInsertionBlockB, kInsertionBPrefix, insertionBlockDestination},
    {32, 63, -26, Element::VoiceInsertionParam16, kVoiceInsertionPrefix, voiceInsertionDestination},
};
constexpr int kFirstDrumDestination = 33;

// The text of a named destination: the effect's prefix directly followed by the name.
template <std::size_t N>
bool destinationText(const DisplayModel& model, const DestinationRange (&ranges)[N], short channel, int value,
                     QString& text)
{
    for (const DestinationRange& range : ranges) {
        if (value < range.first || value > range.last)
            continue;
        int const type = model.current(range.typeElement, kTypeIndex, channel);
        std::string const name = range.name(type, value + range.offset);
        if (name.empty())
            return false;
        text = QString::fromLatin1(range.prefix) + QString::fromStdString(name);
        return true;
    }
    return false;
}

} // namespace

DisplayStrings::Own DisplayStrings::controllerDestinationText(short channel, int value, QString& text) const
{
    if (value >= kFirstDrumDestination && m_model.current(Element::VoiceCommon, kVoiceType, channel) == kDrumVoice) {
        std::string const name = drumDestination(value - kFirstDrumDestination);
        if (name.empty())
            return Own::NotOwn;
        text = QString::fromStdString(name);
        return Own::Written;
    }
    return destinationText(m_model, controllerDestinationRanges, channel, value, text) ? Own::Written : Own::NotOwn;
}

DisplayStrings::Own DisplayStrings::lfoDestinationText(short channel, int value, QString& text) const
{
    return destinationText(m_model, lfoDestinationRanges, channel, value, text) ? Own::Written : Own::NotOwn;
}

bool DisplayStrings::needsMarksFont(short element, short param, short channel) const
{
    switch (element) {
    case Element::MultiCommonParam8:
        return param == 30;
    case Element::ArpeggioCommonParam8:
        return param == 2;
    case Element::ArpeggioPartParam8:
        return param == 14;
    case Element::VoiceCommonParam8:
        return param == 55;
    case Element::VoiceInsertionParam8:
        return param == 1;
    case Element::MultiMasterEffectParam16:
        return masterEffectParamShowsMarks(m_model.current(element, kTypeIndex, channel), param);
    case Element::MultiInsertionBlockA:
    case Element::MultiInsertionBlockB:
    case Element::VoiceInsertionBlockA:
    case Element::VoiceInsertionBlockB:
        return effectParamShowsMarks(m_model.current(element, kTypeIndex, channel), param);
    default:
        return element >= Element::FirstVoiceElement && element <= Element::LastVoiceElement &&
               param == kCommonLfoPhaseOffset;
    }
}

} // namespace ConsoleDisplay
