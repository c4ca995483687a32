#pragma once

// The five effect parameter panels, one per effect block: the block prefix
// of their named addresses, their pictures and their add-on tables.

#include "addons/maineditor/effect/EffectParamSuperClass.h"

namespace MainEditor_vst_kelta_keltb {

// A part's insertion block ("FC"), re-addressed by the part effect page.
class MAIN_EDITOR_ADDON_EXPORT EffectParamPartInsertion : public EffectParamSuperClass {
    Q_OBJECT
public:
    explicit EffectParamPartInsertion(QWidget* parent);

    // Re-addresses the panel to the part and its insertion block (0 A, 1 B;
    // any other block is refused) and opens the add-on editor anew. The
    // same part and block again does nothing.
    void setPartBlock(int part, int block);

    int part() const { return m_part; }
    int block() const { return m_block; }

protected:
    void assignAddOn() override;

private:
    int m_part = -1;
    int m_block = -1;
};

// An insertion block of the audio-input part ("FD").
class MAIN_EDITOR_ADDON_EXPORT EffectParamADInsertion : public EffectParamSuperClass {
    Q_OBJECT
public:
    explicit EffectParamADInsertion(QWidget* parent);

    // Re-addresses the panel to insertion block 0 (A) or 1 (B); any other
    // block is refused. The embedded editor stays unless the type changed.
    void setBlock(int block);

    int block() const { return m_block; }

protected:
    void assignAddOn() override;

private:
    int m_block = -1;
};

// The chorus and reverb of the multi ("00"), pictured for voice or mixing mode.
class MAIN_EDITOR_ADDON_EXPORT EffectParamChorus : public EffectParamSuperClass {
    Q_OBJECT
public:
    explicit EffectParamChorus(QWidget* parent);
    void voiceMode(bool on);
};

class MAIN_EDITOR_ADDON_EXPORT EffectParamReverb : public EffectParamSuperClass {
    Q_OBJECT
public:
    explicit EffectParamReverb(QWidget* parent);
    void voiceMode(bool on);
};

// The master effect ("00"): never embeds an add-on editor.
class MAIN_EDITOR_ADDON_EXPORT EffectParamMaster : public EffectParamSuperClass {
    Q_OBJECT
public:
    explicit EffectParamMaster(QWidget* parent);
};

} // namespace MainEditor_vst_kelta_keltb
