/*
 * Describes the parameters of one effect block (ranges, names, initial values, texts) from
 * constant tables, and keeps the five selectors in step when one of them changes. The object
 * stores no parameter values: it reads the selected type and template from the block passed to
 * init, so the answers for indices from 5 up follow the current type. A selector change is spread
 * by writing the other selectors into the block, and the logic relies on those writes coming back
 * into changeType until bank, type, category and template agree. Two flags steer this, one
 * allowing resets at all, the other leaving the template reset to the outer LSB change.
 */
#pragma once

#include "model/cma/specs/EffectSpecRecords.h"
#include "model/cma/specs/EffectTypeSearch.h"
#include "model/cma/specs/EffectValueNameLists.h"
#include "model/cma/specs/RecordSpecInterface.h"
#include "servers/modelsrv/ModelConstants.h"
#include "servers/modelsrv/ModelParameters.h"

#include <cstring>

namespace CMA_vst_kelta_keltb {

// The value spec of an effect block: indices 0 to 4 select the effect (bank MSB,
// bank LSB, type, category, template) and are kept consistent with each
// other; the later indices are the current type's parameters, named and
// ranged by its rows and initialised from its templates.
template <typename T, auto ParameterTable, uint16_t TypeSum, uint16_t EffectParameterSum, auto TypeTable,
          auto CategoryTable, uint16_t CategorySum, uint16_t DefaultType>
class EffectParameterSpecTableInterface : public ModelSrv_vst_kelta_keltb::ParameterSpecInterface<T> {
    using Base = ModelSrv_vst_kelta_keltb::ParameterSpecInterface<T>;

    // Later lookups test a type just against TypeSum and a category against CategorySum, so these
    // lengths must match for those tests to keep the table accesses in bounds.
    static_assert(specTableLength<ParameterTable> == TypeSum && specTableLength<TypeTable> == TypeSum);
    static_assert(specTableLength<CategoryTable> == CategorySum && DefaultType < TypeSum);

public:
    using Block = ModelSrv_vst_kelta_keltb::ModelParameters<T>;

    // The order matters: range tests such as index >= Type and Lsb to Preset depend on it, and the
    // effect's own parameters start at SelectorSum.
    enum Selector : uint16_t { Msb = 0, Lsb = 1, Type = 2, Category = 3, Preset = 4, SelectorSum = 5 };

    // Keeps the pointer without taking ownership, so the block has to outlive its use here. Before
    // this call, read gives a zero value and write does nothing.
    void init(Block* block) override { m_block = block; }

    // Spreads a change of one selector to the others. It returns true for the Preset alone, and
    // then just while resets are enabled; a type change writes the Preset last, when type and bank
    // are already settled. The block argument is ignored in favour of the one from init.
    bool changeType(T& value, uint16_t index, Block*) override
    {
        switch (index) {
        case Lsb: {
            // Set before the Type write, because alignBank, reached from the Type case, reads the
            // flag and then leaves the template reset to the write two lines further down. Without
            // it the template would be reset twice.
            m_inChange = m_initAtChangeType;
            // The new LSB comes from value and the MSB from the block, so a bank has to be
            // selected with the MSB first. A bank not in the table gives type 0.
            write(Type, searchType(read(Msb), value), true);
            if (m_initAtChangeType)
                write(Preset, 0, true);
            m_inChange = false;
            return false;
        }
        case Type:
            write(Category, searchCategory(value), true);
            if (m_initAtChangeType)
                alignBank(value);
            return false;
        case Category:
            // The comparison ends the cycle in which Type writes Category and Category writes
            // Type. With the insertion tables, choosing category 3 while type 5 is set selects
            // type 12, the first chorus; with type 13 set, which is already in category 3, nothing
            // is written.
            if (m_initAtChangeType && value < CategorySum && value != searchCategory(read(Type)))
                write(Type, (*CategoryTable)[value].firstType, false);
            return false;
        case Preset:
            return m_initAtChangeType;
        default:
            return false;
        }
    }

    uint16_t changeTypeParameterSum() override { return SelectorSum; }
    // The MSB is not a trigger: a new MSB has no effect on the type until an LSB follows.
    bool isChangeTypeTriggerParameter(uint16_t index) override { return index >= Lsb && index <= Preset; }
    void enableInitAtChangeType(bool enable) override { m_initAtChangeType = enable; }

    // A stored type beyond the table counts as type 0, so the result can be used as a table index
    // directly.
    uint16_t currentType() override
    {
        T const type = read(Type);
        return type < TypeSum ? type : 0;
    }

    uint16_t typeSum() override { return TypeSum; }

    const char* typeName(uint16_t type, uint8_t) override { return type < TypeSum ? types()[type].name : ""; }

    // The stored template may not exist for the current type. A stored 9 fits "Delay LR" with its
    // 10 templates, but for "Control Delay" with 1 template it gives 0.
    uint16_t currentInitial() override
    {
        T const preset = read(Preset);
        return preset < initialSum() ? preset : 0;
    }

    uint16_t initialSum() override { return types()[currentType()].templateSum; }

    const char* initialName(uint16_t preset, uint8_t) override
    {
        const EffectTypeSpec& type = types()[currentType()];
        return preset < type.templateSum ? type.templates[preset].name : "";
    }

    uint16_t parameterSum() override { return SelectorSum + EffectParameterSum; }

    const char* parameterName(uint16_t index, uint8_t) override
    {
        static constexpr const char* selectorNames[SelectorSum] = {"MSB", "LSB", "Type", "Category",
                                                                   "Preset"};
        return index < SelectorSum ? selectorNames[index] : row(index).name;
    }

    uint32_t sum(uint16_t index) override
    {
        switch (index) {
        case Msb:
        case Lsb:
            return 255;
        case Type:
            return TypeSum;
        case Category:
            return CategorySum;
        case Preset:
            return initialSum();
        default:
            return row(index).count;
        }
    }

    // The selectors start from DefaultType, with the category derived from it so that they agree.
    // An effect parameter starts from the current type's selected template, so its initial value
    // changes with both.
    T initial(uint16_t index) override
    {
        switch (index) {
        case Msb:
            return (*TypeTable)[DefaultType].msb;
        case Lsb:
            return (*TypeTable)[DefaultType].lsb;
        case Type:
            return DefaultType;
        case Category:
            return searchCategory(DefaultType);
        case Preset:
            return 0;
        default:
            return templateValue(types()[currentType()], currentInitial(), index);
        }
    }

    T maximum(uint16_t index) override
    {
        switch (index) {
        case Msb:
        case Lsb:
            return 255;
        case Type:
            return TypeSum - 1;
        case Category:
            return CategorySum - 1;
        case Preset:
            return static_cast<T>(initialSum() - 1);
        default:
            return row(index).maximum;
        }
    }

    T minimum(uint16_t index) override { return index < SelectorSum ? 0 : row(index).minimum; }
    T center(uint16_t index) override { return index < SelectorSum ? 0 : row(index).center; }

    // The bank numbers are shown as plain numbers, the other selectors by name. An effect
    // parameter needs a text when it is a time or has a name list.
    bool isNeedConvertName(uint16_t index) override
    {
        if (index < SelectorSum)
            return index >= Type;
        const EffectParameterSpec& spec = row(index);
        return spec.displayForm == EffectDisplay_Time || spec.valueNames != nullptr;
    }

    // Names of the selectors and of the current type's values; a time is a
    // constant text, so an answer stays valid whatever is asked next.
    const char* nameFromIndex(uint16_t index, uint8_t variant, uint8_t, uint32_t position) override
    {
        // Positions count from the row's minimum, while the name lists are asked by value. For a
        // row from 4 to 40, position 0 asks for the name of value 4.
        uint32_t const value = static_cast<uint32_t>(this->minimum(index)) + position;
        switch (index) {
        case Msb:
        case Lsb:
            return "";
        case Type:
            return this->typeName(static_cast<uint16_t>(value), 0);
        case Category:
            return categoryName(static_cast<uint16_t>(value), variant);
        case Preset:
            return this->initialName(static_cast<uint16_t>(value), 0);
        default: {
            const EffectParameterSpec& spec = row(index);
            if (spec.displayForm == EffectDisplay_Time)
                return EffectTimeStrings.nameOf(value);
            return spec.valueNames == nullptr ? "" : spec.valueNames->nameOf(value);
        }
        }
    }

    const char* nameFromValue(uint16_t index, uint8_t variant, uint8_t format, const T& value) override
    {
        return this->nameFromIndex(index, variant, format, this->indexFromValue(index, value));
    }

    bool isEnableUpdate(uint16_t index) override
    {
        // The two special part indices are tested before the row lookup, which would treat them as
        // ordinary indices. An empty slot, or an index past the last slot, has a count of 0 and is
        // not updated.
        if (index == ModelSrv_vst_kelta_keltb::ModelPartIndex_All)
            return true;
        if (index == ModelSrv_vst_kelta_keltb::ModelPartIndex_Void)
            return false;
        return index < SelectorSum || row(index).count != 0;
    }

    // An empty slot has the one value 0 and writes it by its list's name
    // ("----"); that name reads back as position 0, although the slot counts
    // no named values.
    bool indexFromName(uint16_t index, uint8_t variant, uint8_t format, const char* name,
                       uint32_t* position) override
    {
        if (index < SelectorSum || row(index).count != 0)
            return Base::indexFromName(index, variant, format, name, position);
        const char* own = this->nameFromIndex(index, variant, format, 0);
        if (name == nullptr || own == nullptr || std::strcmp(name, own) != 0)
            return false;
        *position = 0;
        return true;
    }

    // When the name is not found, *value is left untouched.
    bool valueFromName(uint16_t index, uint8_t variant, uint8_t format, const char* name, T* value) override
    {
        uint32_t position = 0;
        if (!indexFromName(index, variant, format, name, &position))
            return false;
        *value = this->valueFromIndex(index, position);
        return true;
    }

    // Expects a value not below the minimum, since the unsigned subtraction would wrap round. It
    // is the inverse of valueFromIndex: with minimum 4, value 12 is position 8.
    uint32_t indexFromValue(uint16_t index, const T& value) override
    {
        return static_cast<uint32_t>(value) - static_cast<uint32_t>(this->minimum(index));
    }

    T valueFromIndex(uint16_t index, uint32_t position) override
    {
        return static_cast<T>(static_cast<uint32_t>(this->minimum(index)) + position);
    }

    // A type or category beyond the tables is refused; every other value is
    // limited to its range.
    bool correct(Block& block, uint16_t index, T& value) override
    {
        if (index == Type || index == Category)
            return value <= this->maximum(index);
        return Base::correct(block, index, value);
    }

    virtual uint16_t categorySum() { return CategorySum; }

    virtual uint16_t currentCategory()
    {
        T const category = read(Category);
        return category < CategorySum ? category : 0;
    }

    // The full name for the default variant 255, the short name otherwise.
    virtual const char* categoryName(uint16_t category, uint8_t variant)
    {
        if (category >= CategorySum)
            return "";
        const EffectCategorySpec& spec = (*CategoryTable)[category];
        return variant == 255 ? spec.name : spec.shortName;
    }

    // The initial value of an index for the type of (msb, lsb) and one of its
    // templates.
    virtual T initial(uint16_t index, uint16_t msb, uint16_t lsb, uint16_t preset)
    {
        // The bank and template arguments play no part for a selector. For the other indices they
        // replace the block's current selection, so the values of a type can be asked for without
        // selecting it.
        if (index < SelectorSum)
            return initial(index);
        const EffectTypeSpec& type = types()[searchType(msb, lsb)];
        return templateValue(type, preset < type.templateSum ? preset : 0, index);
    }

    virtual bool isEffective(uint16_t index) { return this->isEnableUpdate(index); }

    // The last category whose first type is not above type.
    virtual uint16_t searchCategory(uint16_t type)
    {
        // Searching downwards works only while firstType rises along the table. For insertion type
        // 13 the search passes 48 down to 17 and stops at 12, which is category 3. Category 0
        // needs no test, being the answer when nothing else fits.
        for (uint16_t category = CategorySum - 1; category >= 1; --category)
            if ((*CategoryTable)[category].firstType <= type)
                return category;
        return 0;
    }

    // The last type from typeSum - 1 down to 1 with these bank numbers, or 0.
    virtual uint16_t searchType(uint16_t msb, uint16_t lsb) { return searchEffectBank(*TypeTable, msb, lsb); }

    virtual uint16_t searchBankMsb(uint16_t type) { return (*TypeTable)[type < TypeSum ? type : 0].msb; }
    virtual uint16_t searchBankLsb(uint16_t type) { return (*TypeTable)[type < TypeSum ? type : 0].lsb; }

private:
    static const auto& types() { return *ParameterTable; }

    // The row of an effect parameter index of the current type.
    const EffectParameterSpec& row(uint16_t index)
    {
        // Static, so that the returned reference stays valid. Its count of 0 makes an index
        // outside the slots behave like an empty slot.
        static constexpr EffectParameterSpec absent{
            "---", 0, 0, 0, 0, 0, &IsntEffectiveStrings, EffectDisplay_Names};
        if (index < SelectorSum || index >= SelectorSum + EffectParameterSum)
            return absent;
        return types()[currentType()].parameters[index - SelectorSum];
    }

    // The caller must pass a template number below templateSum; both callers replace a larger one
    // by 0. Indices without a slot, and types without templates, give 0.
    static T templateValue(const EffectTypeSpec& type, uint16_t preset, uint16_t index)
    {
        if (index < SelectorSum || index >= SelectorSum + EffectParameterSum || type.templateSum == 0)
            return 0;
        return type.templates[preset].values[index - SelectorSum];
    }

    // Selecting a type writes its bank numbers when they differ, which selects
    // it again from the LSB with its first template; else only the template
    // is reset, unless the LSB change that selected the type does it.
    void alignBank(uint16_t type)
    {
        uint16_t const msb = searchBankMsb(type);
        uint16_t const lsb = searchBankLsb(type);
        // The MSB is written first because the LSB change reads it back to find the type. After
        // both writes the bank matches the type, so the next pass takes the other branch and the
        // recursion ends.
        if (read(Msb) != msb || read(Lsb) != lsb) {
            write(Msb, msb, false);
            write(Lsb, lsb, true);
        } else if (!m_inChange) {
            write(Preset, 0, true);
        }
    }

    T read(uint16_t index)
    {
        T value{};
        if (m_block != nullptr)
            m_block->get(value, index, false);
        return value;
    }

    void write(uint16_t index, uint16_t value, bool force)
    {
        if (m_block != nullptr)
            m_block->set(static_cast<T>(value), index, force);
    }

    Block* m_block = nullptr;
    // While false, selecting a type still updates the category, but bank, template and the type
    // belonging to a category are left alone.
    bool m_initAtChangeType = true;
    // True while an LSB change is writing the Type, and only if resets are enabled.
    bool m_inChange = false;
};

} // namespace CMA_vst_kelta_keltb
