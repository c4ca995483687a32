#pragma once

#include "addons/effects/wlib/storage/ParameterDefines.h"

#include <string>
#include <vector>

namespace WLib_vst_kelta_keltb {

struct KVP_Storage_ItemBuffer {
    std::string text; // at most 255 characters
};

struct KVP_Storage_Parameter {
    long kind = -1;
    float min = 0.0f;
    float max = 1.0f;
    float resolution = 0.0f;
    std::string name;
    std::string label;
    TextConvProc text = nullptr;
    NormalizedToWLibConvProc normalizedToWLib = nullptr;
    WLibToNormalizedConvProc wlibToNormalized = nullptr;
    std::vector<KVP_Storage_ItemBuffer> items;
    long flags = 0;
};

struct KVP_Storage_Bank {
    std::string name;
    std::vector<float> values;        // normalized, one per parameter
    std::vector<float> defaultValues; // normalized, one per parameter
};

// An effect's parameters (kind, range, names, conversions) and, per program,
// its name and one normalized value and default per parameter. Values are
// read and written for the current program. Every composite operation calls
// its parts through the virtual table, so a subclass's override reaches all
// of them. Indexes outside the lists are ignored by setters; getters then
// answer the blank record's field.
class WParameterStorageBase {
public:
    WParameterStorageBase() = default;
    WParameterStorageBase(const WParameterStorageBase&) = delete;
    WParameterStorageBase& operator=(const WParameterStorageBase&) = delete;
    virtual ~WParameterStorageBase() = default;

    // Parameters are defined before any bank: banks convert through them.
    virtual void Create(const KVP_ParameterDefine* parameters, const KVP_BankDefine* banks, long numPrograms,
                        long numParameters);
    virtual void CreateBuffer(long numPrograms, long numParameters);
    virtual void DisposeBuffer();
    virtual void SetBankDefine(const KVP_BankDefine& bank);
    virtual void SetParameterDefine(long index, const KVP_ParameterDefine& define);

    virtual std::vector<KVP_Storage_Parameter> GetParameterList() const;
    virtual std::vector<KVP_Storage_Bank> GetBankList() const;
    virtual std::vector<float> GetNormalizedValueList() const;
    virtual std::vector<float> GetNormalizedDefaultValueList() const;
    virtual bool CompareNormalizedValueList(const std::vector<float>& values) const;
    virtual bool CompareNormalizedDefaultValueList(const std::vector<float>& values) const;
    virtual const std::vector<KVP_Storage_Parameter>& ConstGetParameterList() const;
    virtual const std::vector<KVP_Storage_Bank>& ConstGetBankList() const;
    virtual const std::vector<float>& ConstGetNormalizedValueList() const;
    virtual const std::vector<float>& ConstGetNormalizedDefaultValueList() const;
    virtual long GetNumPrograms() const;
    virtual long GetNumParameters() const;
    virtual void SetProgram(long program);
    virtual long GetProgram() const;

    virtual void SetKind(long index, long kind);
    virtual long GetKind(long index) const;
    virtual void SetNormalizedValue(long index, float value);
    virtual void SetNormalizedDefaultValue(long index, float value);
    virtual float GetNormalizedValue(long index) const;
    virtual float GetNormalizedDefaultValue(long index) const;
    virtual void SetWLibValue(long index, float value);
    virtual void SetWLibDefaultValue(long index, float value);
    virtual float GetWLibValue(long index) const;
    virtual float GetWLibDefaultValue(long index) const;
    virtual void SetBoolValue(long index, bool value);
    virtual void SetBoolDefaultValue(long index, bool value);
    virtual bool GetBoolValue(long index) const;
    virtual bool GetBoolDefaultValue(long index) const;
    virtual void SetItemizedValue(long index, long item);
    virtual void SetItemizedDefaultValue(long index, long item);
    virtual long GetItemizedValue(long index) const;
    virtual long GetItemizedDefaultValue(long index) const;
    virtual void SetWLibMinValue(long index, float min);
    virtual void SetWLibMaxValue(long index, float max);
    virtual float GetWLibMinValue(long index) const;
    virtual float GetWLibMaxValue(long index) const;
    virtual void SetResolution(long index, float resolution);
    virtual float GetResolution(long index) const;
    virtual void SetFlags(long index, long flags);
    virtual long GetFlags(long index) const;

    virtual void SetProgramName(const char* name);
    virtual void SetParameterName(long index, const char* name);
    virtual void SetParameterLabel(long index, const char* label);
    virtual void GetProgramName(char* buffer, long len) const;
    virtual void GetParameterName(long index, char* buffer, long len) const;
    virtual void GetParameterDisplay(long index, char* buffer, long len) const;
    virtual void GetParameterLabel(long index, char* buffer, long len) const;

    virtual void SetConvProcTable(long index, const KVP_ConvProcTable& table);
    virtual void SetTextConvProc(long index, TextConvProc proc);
    virtual void SetNormalizedToWLibConvProc(long index, NormalizedToWLibConvProc proc);
    virtual void SetWLibToNormalizedConvProc(long index, WLibToNormalizedConvProc proc);
    virtual void GetConvProcTable(long index, KVP_ConvProcTable& table) const;
    virtual void GetTextConvProc(long index, TextConvProc* proc) const;
    virtual void GetNormalizedToWLibConvProc(long index, NormalizedToWLibConvProc* proc) const;
    virtual void GetWLibToNormalizedConvProc(long index, WLibToNormalizedConvProc* proc) const;

    virtual void SetItemTable(long index, const char* const* items);
    virtual void GetItemName(long index, long item, char* buffer, long len) const;
    virtual long GetNumItems(long index) const;

    virtual void NormalizedToDisplay(long index, float value, char* buffer, long len) const;
    virtual void WLibToDisplay(long index, float value, char* buffer, long len) const;
    virtual float NormalizedToWLib(long index, float value) const;
    virtual float WLibToNormalized(long index, float value) const;
    // The value moved by steps units, clamped to 0.0 … 1.0; stores nothing.
    virtual float IncrementNormalizedValue(long index, float value, long steps) const;

private:
    bool validParameter(long index) const;
    KVP_Storage_Bank* currentBank();
    const KVP_Storage_Bank* currentBank() const;
    // The item index of a normalized value, within 0 … number of items − 1.
    long itemIndex(long index, float value) const;

    long m_program = 0;
    std::vector<KVP_Storage_Parameter> m_parameters;
    std::vector<KVP_Storage_Bank> m_banks;
};

// Copies at most len characters of text into buffer and writes a zero at
// buffer[len] (the buffer holds len + 1 characters).
void copyText(const std::string& text, char* buffer, long len);

} // namespace WLib_vst_kelta_keltb
