#pragma once

#include "console_export.h"

class QPixmap;
class QString;

namespace ConsoleDisplay_vst_kelta_keltb {

// What the display texts need of the memory API.
class DisplayModel {
public:
    virtual ~DisplayModel() = default;
    // The current memory-API value of an address.
    virtual int current(short element, short param, short channel) const = 0;
    // Whether the address is the effect type index of an effect block.
    virtual bool isEffectTypeIndex(short element, short param, short channel) const = 0;
    // The name of effect type `value` of such an address: 0, or
    // 0x80000008 without a leaf, a text or with a value out of the leaf's range.
    virtual int effectTypeText(short element, short param, short channel, int value, QString* text) const = 0;
    // The model service's generic text of a value (its value names, inside-value
    // names, plain numbers), with the memory API's arguments as given.
    virtual int genericText(short channel, int first, QString* text, QPixmap* pixmap, int value, int second,
                            short element, short param) const = 0;
};

// The instrument's own display texts: voice categories, controller sources
// with their control numbers, controller and LFO destinations named after
// the current insertion effects, the program number, the master tune and
// effect type names; every other value takes the model service's text,
// rewritten into the mark font for the parameters whose value names use
// the instrument's mark characters.
class CONSOLE_EXPORT DisplayStrings {
public:
    explicit DisplayStrings(const DisplayModel& model) : m_model(model) {}

    // The memory API's MAPI_getDisplayStringForValue: writes the text of
    // `value` at (element, param, channel) into `text`; 0 or 0x80000008.
    int text(short channel, int first, QString* text, QPixmap* pixmap, int value, int second, short element,
             short param) const;

private:
    enum class Own { Written, Refused, NotOwn };

    Own ownText(short element, short param, short channel, int value, QString& text) const;
    Own categoryText(short param, short channel, int value, QString& text) const;
    Own controlSourceText(int value, QString& text) const;
    Own controllerDestinationText(short channel, int value, QString& text) const;
    Own lfoDestinationText(short channel, int value, QString& text) const;
    bool needsMarksFont(short element, short param, short channel) const;

    const DisplayModel& m_model;
};

} // namespace ConsoleDisplay_vst_kelta_keltb
