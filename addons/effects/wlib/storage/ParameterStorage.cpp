/*
 * Keeps an effect's parameter definitions and one bank of values per program, and converts between
 * normalized, WLIB, item and text forms. Banks hold normalized values only; the other forms are
 * converted on the way in and out by the parameter's kind, range, resolution and procedures. Value
 * access goes to the bank that m_program selects, so SetProgram decides what the setters change.
 * Definitions have to be in place before WLIB values are stored. Setters ignore an unknown index,
 * while getters return a fallback or leave the caller's buffer as it was.
 */
#include "addons/effects/wlib/storage/ParameterStorage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace WLib_vst_kelta_keltb {

namespace {

// Stands in when no bank exists. The list getters return references, so it has to outlive their
// calls.
const std::vector<float> noValues;

std::string boundedText(const char* text)
{
    // Reads at most kKVP_MaxText characters, so a longer text is cut.
    return std::string(text, strnlen(text, kKVP_MaxText));
}

float clampUnit(double value)
{
    return static_cast<float>(std::clamp(value, 0.0, 1.0));
}

} // namespace

// The buffer has to hold len + 1 characters, because the zero fill runs through buffer[len]. Gain
// with a len of 8 copies 4 characters and then writes 5 zeros. A negative len would turn into a
// huge size, so callers check it first.
void copyText(const std::string& text, char* buffer, long len)
{
    std::size_t const count = std::min(text.size(), static_cast<std::size_t>(len));
    std::memcpy(buffer, text.data(), count);
    std::memset(buffer + count, 0, static_cast<std::size_t>(len) - count + 1);
}

bool WParameterStorageBase::validParameter(long index) const
{
    return index >= 0 && index < static_cast<long>(m_parameters.size());
}

// Null when there are no banks, as m_program stays 0 even then. The pointer holds until the banks
// are resized or cleared.
KVP_Storage_Bank* WParameterStorageBase::currentBank()
{
    return m_program >= 0 && m_program < static_cast<long>(m_banks.size()) ? &m_banks[m_program] : nullptr;
}

const KVP_Storage_Bank* WParameterStorageBase::currentBank() const
{
    return m_program >= 0 && m_program < static_cast<long>(m_banks.size()) ? &m_banks[m_program] : nullptr;
}

void WParameterStorageBase::Create(const KVP_ParameterDefine* parameters, const KVP_BankDefine* banks,
                                   long numPrograms, long numParameters)
{
    // Emptying first makes the resizing below build fresh records; otherwise names and values of
    // an earlier setup would survive in them.
    DisposeBuffer();
    CreateBuffer(numPrograms, numParameters);
    // Definitions come before banks, because the bank values are converted with each parameter's
    // kind, range and procedures.
    for (long i = 0; i < numParameters; ++i)
        SetParameterDefine(i, parameters[i]);
    for (long p = 0; p < numPrograms; ++p) {
        // SetBankDefine writes into the current bank, so its program has to be selected first.
        SetProgram(p);
        SetBankDefine(banks[p]);
    }
    SetProgram(0);
}

void WParameterStorageBase::CreateBuffer(long numPrograms, long numParameters)
{
    // Negative counts are taken as none, since converting them to an unsigned size would ask for a
    // huge buffer.
    std::size_t const parameters = static_cast<std::size_t>(std::max(numParameters, 0L));
    m_banks.resize(static_cast<std::size_t>(std::max(numPrograms, 0L)));
    for (KVP_Storage_Bank& bank : m_banks) {
        bank.values.resize(parameters, 0.0f);
        bank.defaultValues.resize(parameters, 0.0f);
    }
    m_parameters.resize(parameters);
}

void WParameterStorageBase::DisposeBuffer()
{
    m_program = 0;
    m_parameters.clear();
    m_banks.clear();
}

void WParameterStorageBase::SetBankDefine(const KVP_BankDefine& bank)
{
    SetProgramName(bank.name);
    // Reads one entry per stored parameter, so bank.values has to be at least that long. Each
    // entry becomes both the current value and the default.
    for (long i = 0; i < GetNumParameters(); ++i) {
        SetWLibValue(i, bank.values[i]);
        SetWLibDefaultValue(i, bank.values[i]);
    }
}

void WParameterStorageBase::SetParameterDefine(long index, const KVP_ParameterDefine& define)
{
    SetKind(index, define.kind);
    SetWLibMinValue(index, define.min);
    SetWLibMaxValue(index, define.max);
    SetResolution(index, define.resolution);
    SetParameterName(index, define.name);
    SetParameterLabel(index, define.label);
    SetConvProcTable(index, *define.conv);
    // Has to follow the range and resolution above, which an item list replaces: three items give
    // 0 to 2 and a step of 1/3, whatever the definition says.
    SetItemTable(index, define.items);
    SetFlags(index, define.flags);
}

// These getters return copies that stay as they are when the storage changes; the ConstGet forms
// return references to the live lists.
std::vector<KVP_Storage_Parameter> WParameterStorageBase::GetParameterList() const { return ConstGetParameterList(); }
std::vector<KVP_Storage_Bank> WParameterStorageBase::GetBankList() const { return ConstGetBankList(); }
std::vector<float> WParameterStorageBase::GetNormalizedValueList() const { return ConstGetNormalizedValueList(); }

std::vector<float> WParameterStorageBase::GetNormalizedDefaultValueList() const
{
    return ConstGetNormalizedDefaultValueList();
}

bool WParameterStorageBase::CompareNormalizedValueList(const std::vector<float>& values) const
{
    // Compares sizes and then exact floats, without a tolerance, against the current program only.
    return values == ConstGetNormalizedValueList();
}

bool WParameterStorageBase::CompareNormalizedDefaultValueList(const std::vector<float>& values) const
{
    return values == ConstGetNormalizedDefaultValueList();
}

const std::vector<KVP_Storage_Parameter>& WParameterStorageBase::ConstGetParameterList() const
{
    return m_parameters;
}

const std::vector<KVP_Storage_Bank>& WParameterStorageBase::ConstGetBankList() const { return m_banks; }

// The reference belongs to the program current at the call. It does not follow a later SetProgram,
// and it ends when the banks are disposed.
const std::vector<float>& WParameterStorageBase::ConstGetNormalizedValueList() const
{
    const KVP_Storage_Bank* bank = currentBank();
    return bank ? bank->values : noValues;
}

const std::vector<float>& WParameterStorageBase::ConstGetNormalizedDefaultValueList() const
{
    const KVP_Storage_Bank* bank = currentBank();
    return bank ? bank->defaultValues : noValues;
}

long WParameterStorageBase::GetNumPrograms() const { return static_cast<long>(m_banks.size()); }
long WParameterStorageBase::GetNumParameters() const { return static_cast<long>(m_parameters.size()); }

void WParameterStorageBase::SetProgram(long program)
{
    // An unknown program leaves the selection as it was.
    if (program >= 0 && program < GetNumPrograms())
        m_program = program;
}

long WParameterStorageBase::GetProgram() const { return m_program; }

void WParameterStorageBase::SetKind(long index, long kind)
{
    if (validParameter(index))
        m_parameters[index].kind = kind;
}

long WParameterStorageBase::GetKind(long index) const
{
    // The fallback of −1 differs from each named kind, so an unknown index does not read as
    // continuous, which is 0.
    return validParameter(index) ? m_parameters[index].kind : -1;
}

void WParameterStorageBase::SetNormalizedValue(long index, float value)
{
    KVP_Storage_Bank* bank = currentBank();
    // The value is stored as given, without clamping to 0 to 1.
    if (bank && index >= 0 && index < static_cast<long>(bank->values.size()))
        bank->values[index] = value;
}

void WParameterStorageBase::SetNormalizedDefaultValue(long index, float value)
{
    KVP_Storage_Bank* bank = currentBank();
    if (bank && index >= 0 && index < static_cast<long>(bank->defaultValues.size()))
        bank->defaultValues[index] = value;
}

float WParameterStorageBase::GetNormalizedValue(long index) const
{
    const KVP_Storage_Bank* bank = currentBank();
    return bank && index >= 0 && index < static_cast<long>(bank->values.size()) ? bank->values[index] : 0.0f;
}

float WParameterStorageBase::GetNormalizedDefaultValue(long index) const
{
    const KVP_Storage_Bank* bank = currentBank();
    return bank && index >= 0 && index < static_cast<long>(bank->defaultValues.size()) ? bank->defaultValues[index]
                                                                                         : 0.0f;
}

void WParameterStorageBase::SetWLibValue(long index, float value)
{
    // Converted with the definition of this moment. If the range changes later, the normalized
    // value stays and the WLIB value read back moves.
    SetNormalizedValue(index, WLibToNormalized(index, value));
}

void WParameterStorageBase::SetWLibDefaultValue(long index, float value)
{
    SetNormalizedDefaultValue(index, WLibToNormalized(index, value));
}

float WParameterStorageBase::GetWLibValue(long index) const
{
    return NormalizedToWLib(index, GetNormalizedValue(index));
}

float WParameterStorageBase::GetWLibDefaultValue(long index) const
{
    return NormalizedToWLib(index, GetNormalizedDefaultValue(index));
}

void WParameterStorageBase::SetBoolValue(long index, bool value) { SetNormalizedValue(index, value ? 1.0f : 0.0f); }

void WParameterStorageBase::SetBoolDefaultValue(long index, bool value)
{
    SetNormalizedDefaultValue(index, value ? 1.0f : 0.0f);
}

// Uses the same threshold of 0.5 as NormalizedToWLib does for on/off parameters.
bool WParameterStorageBase::GetBoolValue(long index) const { return GetNormalizedValue(index) >= 0.5f; }
bool WParameterStorageBase::GetBoolDefaultValue(long index) const { return GetNormalizedDefaultValue(index) >= 0.5f; }

void WParameterStorageBase::SetItemizedValue(long index, long item)
{
    // Stores the middle of the item's step, so that float rounding cannot tip it into a neighbour.
    // With four items, item 2 becomes 2.5 × 0.25 = 0.625 and reads back as 2. An item past the end
    // is clamped to 1 and reads as the last.
    SetNormalizedValue(index, clampUnit((item + 0.5) * GetResolution(index)));
}

void WParameterStorageBase::SetItemizedDefaultValue(long index, long item)
{
    SetNormalizedDefaultValue(index, clampUnit((item + 0.5) * GetResolution(index)));
}

long WParameterStorageBase::GetItemizedValue(long index) const { return itemIndex(index, GetNormalizedValue(index)); }

long WParameterStorageBase::GetItemizedDefaultValue(long index) const
{
    return itemIndex(index, GetNormalizedDefaultValue(index));
}

void WParameterStorageBase::SetWLibMinValue(long index, float min)
{
    if (validParameter(index))
        m_parameters[index].min = min;
}

void WParameterStorageBase::SetWLibMaxValue(long index, float max)
{
    if (validParameter(index))
        m_parameters[index].max = max;
}

float WParameterStorageBase::GetWLibMinValue(long index) const
{
    return validParameter(index) ? m_parameters[index].min : 0.0f;
}

float WParameterStorageBase::GetWLibMaxValue(long index) const
{
    // Together with the minimum's fallback of 0, an unknown index has the range 0 to 1.
    return validParameter(index) ? m_parameters[index].max : 1.0f;
}

void WParameterStorageBase::SetResolution(long index, float resolution)
{
    if (validParameter(index))
        m_parameters[index].resolution = resolution;
}

float WParameterStorageBase::GetResolution(long index) const
{
    if (!validParameter(index))
        return 0.0f;
    // A stored 0 means that no step was given. A result of 0 therefore marks an unknown index,
    // which itemIndex relies on.
    return m_parameters[index].resolution == 0.0f ? 0.01f : m_parameters[index].resolution;
}

void WParameterStorageBase::SetFlags(long index, long flags)
{
    if (validParameter(index))
        m_parameters[index].flags = flags;
}

long WParameterStorageBase::GetFlags(long index) const { return validParameter(index) ? m_parameters[index].flags : 0; }

void WParameterStorageBase::SetProgramName(const char* name)
{
    KVP_Storage_Bank* bank = currentBank();
    // A null name keeps the present one.
    if (bank && name)
        bank->name = boundedText(name);
}

void WParameterStorageBase::SetParameterName(long index, const char* name)
{
    if (validParameter(index) && name)
        m_parameters[index].name = boundedText(name);
}

void WParameterStorageBase::SetParameterLabel(long index, const char* label)
{
    if (validParameter(index) && label)
        m_parameters[index].label = boundedText(label);
}

void WParameterStorageBase::GetProgramName(char* buffer, long len) const
{
    const KVP_Storage_Bank* bank = currentBank();
    if (bank && buffer && len > 0)
        copyText(bank->name, buffer, len);
}

void WParameterStorageBase::GetParameterName(long index, char* buffer, long len) const
{
    if (validParameter(index) && buffer && len > 0)
        copyText(m_parameters[index].name, buffer, len);
}

void WParameterStorageBase::GetParameterDisplay(long index, char* buffer, long len) const
{
    // Formats the current program's value; the checks on index and buffer are made in
    // WLibToDisplay.
    WLibToDisplay(index, GetWLibValue(index), buffer, len);
}

void WParameterStorageBase::GetParameterLabel(long index, char* buffer, long len) const
{
    if (validParameter(index) && buffer && len > 0)
        copyText(m_parameters[index].label, buffer, len);
}

void WParameterStorageBase::SetConvProcTable(long index, const KVP_ConvProcTable& table)
{
    SetTextConvProc(index, table.text);
    SetNormalizedToWLibConvProc(index, table.normalizedToWLib);
    SetWLibToNormalizedConvProc(index, table.wlibToNormalized);
}

void WParameterStorageBase::SetTextConvProc(long index, TextConvProc proc)
{
    if (validParameter(index))
        m_parameters[index].text = proc;
}

void WParameterStorageBase::SetNormalizedToWLibConvProc(long index, NormalizedToWLibConvProc proc)
{
    if (validParameter(index))
        m_parameters[index].normalizedToWLib = proc;
}

void WParameterStorageBase::SetWLibToNormalizedConvProc(long index, WLibToNormalizedConvProc proc)
{
    if (validParameter(index))
        m_parameters[index].wlibToNormalized = proc;
}

void WParameterStorageBase::GetConvProcTable(long index, KVP_ConvProcTable& table) const
{
    // For an unknown index the table keeps its contents, so a caller has to fill it beforehand if
    // it reads it regardless.
    GetTextConvProc(index, &table.text);
    GetNormalizedToWLibConvProc(index, &table.normalizedToWLib);
    GetWLibToNormalizedConvProc(index, &table.wlibToNormalized);
}

void WParameterStorageBase::GetTextConvProc(long index, TextConvProc* proc) const
{
    if (proc && validParameter(index))
        *proc = m_parameters[index].text;
}

void WParameterStorageBase::GetNormalizedToWLibConvProc(long index, NormalizedToWLibConvProc* proc) const
{
    if (proc && validParameter(index))
        *proc = m_parameters[index].normalizedToWLib;
}

void WParameterStorageBase::GetWLibToNormalizedConvProc(long index, WLibToNormalizedConvProc* proc) const
{
    if (proc && validParameter(index))
        *proc = m_parameters[index].wlibToNormalized;
}

void WParameterStorageBase::SetItemTable(long index, const char* const* items)
{
    // Parameters without items pass null here and so keep the range and resolution already set.
    if (!validParameter(index) || items == nullptr)
        return;
    std::vector<KVP_Storage_ItemBuffer> copied;
    // The list has to end with a null pointer. The texts are copied, so the caller's array is not
    // needed afterwards.
    for (const char* const* item = items; *item != nullptr; ++item)
        copied.push_back({boundedText(*item)});
    long const count = static_cast<long>(copied.size());
    m_parameters[index].items = std::move(copied);
    SetWLibMinValue(index, 0.0f);
    // The top of the range is the last item's number: four items give 0 to 3 and a resolution of
    // 0.25. An empty list gives −1 and a stored resolution of 0, which GetResolution reads as
    // 0.01.
    SetWLibMaxValue(index, static_cast<float>(count - 1));
    SetResolution(index, count > 0 ? 1.0f / static_cast<float>(count) : 0.0f);
}

void WParameterStorageBase::GetItemName(long index, long item, char* buffer, long len) const
{
    if (!validParameter(index) || buffer == nullptr || len <= 0)
        return;
    const auto& items = m_parameters[index].items;
    // An item outside the list leaves the buffer untouched.
    if (item >= 0 && item < static_cast<long>(items.size()))
        copyText(items[item].text, buffer, len);
}

long WParameterStorageBase::GetNumItems(long index) const
{
    return validParameter(index) ? static_cast<long>(m_parameters[index].items.size()) : 0;
}

long WParameterStorageBase::itemIndex(long index, float value) const
{
    double const r = GetResolution(index);
    if (r == 0.0)
        return 0;
    // The half rounds 1 / r to the item count before 1 is taken off. For three items the float
    // step makes 1 / r slightly less than 3, and plain truncation would lose the last item.
    double const last = std::trunc(1.0 / r + 0.5 - 1.0);
    // A value of 1.0 with four items gives 4, one past the end, which the minimum below brings
    // back to 3.
    double const item = std::trunc(value / r);
    // NaN stays out of the comparisons: it reads as item 0.
    return static_cast<long>(item >= 0.0 ? std::min(item, last) : 0.0);
}

float WParameterStorageBase::NormalizedToWLib(long index, float value) const
{
    if (!validParameter(index))
        return value;
    const KVP_Storage_Parameter& parameter = m_parameters[index];
    switch (GetKind(index)) {
    case kKVP_KindOnOff:
        return value >= 0.5f ? 1.0f : 0.0f;
    case kKVP_KindItemized:
        return static_cast<float>(itemIndex(index, value));
    default:
        // A parameter without a procedure passes its value through unchanged, in this direction
        // and in the inverse.
        return parameter.normalizedToWLib
                   ? parameter.normalizedToWLib(value, GetWLibMinValue(index), GetWLibMaxValue(index))
                   : value;
    }
}

float WParameterStorageBase::WLibToNormalized(long index, float value) const
{
    if (!validParameter(index))
        return value;
    const KVP_Storage_Parameter& parameter = m_parameters[index];
    switch (GetKind(index)) {
    case kKVP_KindOnOff:
        // Everything but 0 counts as on, so 0.2 gives 1 here, although 0.2 as a normalized value
        // reads as off.
        return value == 0.0f ? 0.0f : 1.0f;
    case kKVP_KindItemized:
        // The fraction is dropped before the step's middle is taken: with four items, 2.9 counts
        // as item 2 and gives 0.625, the value SetItemizedValue stores.
        return clampUnit((std::trunc(static_cast<double>(value)) + 0.5) * GetResolution(index));
    default:
        return parameter.wlibToNormalized
                   ? parameter.wlibToNormalized(value, GetWLibMinValue(index), GetWLibMaxValue(index))
                   : value;
    }
}

void WParameterStorageBase::WLibToDisplay(long index, float value, char* buffer, long len) const
{
    if (!validParameter(index) || buffer == nullptr || len <= 0)
        return;
    long const kind = GetKind(index);
    if (kind == kKVP_KindOnOff || kind == kKVP_KindItemized) {
        // On/off texts come from the item list too, item 0 for off and item 1 for on. Without
        // items nothing is written.
        double const item = kind == kKVP_KindOnOff ? (value == 0.0f ? 0.0 : 1.0) : std::trunc(value);
        // The bounds are checked in double before the cast, because converting NaN or a huge value
        // to long is undefined.
        if (item >= 0.0 && item < static_cast<double>(GetNumItems(index)))
            GetItemName(index, static_cast<long>(item), buffer, len);
        return;
    }
    TextConvProc const text = m_parameters[index].text;
    if (text == nullptr)
        return;
    // Text procedures write for a fixed buffer size and do not know len, so they get a buffer of
    // that size and the result is cut afterwards. The zero fill gives an empty text if a procedure
    // writes nothing.
    char work[kKVP_TextBufferSize] = {};
    text(value, work);
    // Ensures an end for the string that copyText receives, whatever the procedure left in the
    // last place.
    work[kKVP_TextBufferSize - 1] = '\0';
    copyText(work, buffer, len);
}

void WParameterStorageBase::NormalizedToDisplay(long index, float value, char* buffer, long len) const
{
    WLibToDisplay(index, NormalizedToWLib(index, value), buffer, len);
}

float WParameterStorageBase::IncrementNormalizedValue(long index, float value, long steps) const
{
    double const r = GetResolution(index);
    if (!validParameter(index))
        return clampUnit(value);
    switch (GetKind(index)) {
    case kKVP_KindOnOff:
        // The present value plays no part: a positive count gives on, and zero or a negative count
        // gives off.
        return steps > 0 ? 1.0f : 0.0f;
    case kKVP_KindItemized:
        // Moves by whole items and lands in the middle of a step: with four items, one step from
        // item 1 gives 2.5 × 0.25 = 0.625. Going past either end clamps to 0 or 1, which read as
        // the first and last item.
        return clampUnit((itemIndex(index, value) + steps + 0.5) * r);
    default:
        // One step is one resolution: with the fallback of 0.01, three steps from 0.5 give 0.53.
        return clampUnit(value + steps * r);
    }
}

} // namespace WLib_vst_kelta_keltb
