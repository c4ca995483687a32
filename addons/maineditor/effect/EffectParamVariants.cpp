/*
 * Fits the common parameter panel to each effect block by giving it pictures, an address prefix
 * and a table of add-on editors, all through setUpVariant in the constructors. The two insertion
 * panels can also be re-addressed later: they store the new target, run the assignment walk inside
 * reassign, then apply a type change where needed. Their assignAddOn overrides read the stored
 * target, so it must be set before typeChange runs.
 */
#include "addons/maineditor/effect/EffectParamVariants.h"

#include "addons/maineditor/effect/EffectPictures.h"

#include "console/memapi/J7RIMemAPI.h"
#include "widgets/frames/CExpress.h"

#include <span>

namespace MainEditor_vst_kelta_keltb {

namespace {

// Links a value of the block's type popup to an add-on and the editor of it to open. Both numbers
// depend on the block: the flanger is type 17 with editor 1 for a part, 17 with editor 3 for the
// audio input, and 16 with editor 2 for the chorus.
struct AddOnRow {
    int type;
    const char* addOn;
    int editorId;
};

// These texts are parsed by QUuid at run time; a mistyped one becomes a null id without any
// compile error.
constexpr const char* FlangerAddOn = "{76d74206-2eaa-3a4a-95d3-9f619a81186e}";
constexpr const char* PhaserMonoAddOn = "{f764630b-0150-4b44-a9dd-8cc020e12a3b}";
constexpr const char* PhaserStereoAddOn = "{7b3777d5-0330-bb49-b0ec-5c01694fbda7}";
constexpr const char* Eq501AddOn = "{6e42f66c-074b-3c45-af0d-f36444049e2f}";
constexpr const char* ReverbHallAddOn = "{3f80c4b0-d3a6-0345-b7ed-5ea18b21ea4a}";
constexpr const char* ReverbRoomAddOn = "{72e76dfe-6c98-8141-aec5-9773aa39ea08}";

constexpr AddOnRow PartInsertionAddOns[] = {
    {17, FlangerAddOn, 1}, {21, PhaserMonoAddOn, 1}, {22, PhaserStereoAddOn, 1}, {48, Eq501AddOn, 1}};
constexpr AddOnRow ADInsertionAddOns[] = {
    {17, FlangerAddOn, 3}, {21, PhaserMonoAddOn, 3}, {22, PhaserStereoAddOn, 3}, {48, Eq501AddOn, 2}};
constexpr AddOnRow ChorusAddOns[] = {{16, FlangerAddOn, 2}, {19, PhaserMonoAddOn, 2}, {20, PhaserStereoAddOn, 2}};
constexpr AddOnRow ReverbAddOns[] = {{1, ReverbHallAddOn, 1}, {4, ReverbRoomAddOn, 1}};

constexpr const char* PartCommon = ":/img/editor/srdn_bak_efc_detail_par_com.png";
constexpr const char* PartKnobs = ":/img/editor/srdn_bak_efc_detail_par_knob.png";
constexpr const char* MultiCommon = ":/img/editor/srdn_bak_efc_detail_mul_com.png";
constexpr const char* MultiKnobs = ":/img/editor/srdn_bak_efc_detail_mul_knob.png";

QPixmap variantPicture(const char* path)
{
    return EffectPictures::picture(QString::fromLatin1(path));
}

// Also turns away -1, the value both insertion panels start with, so the first accepted block
// always differs from the stored one.
bool isInsertionBlock(int block)
{
    return block == 0 || block == 1;
}

const char* insertionTitle(int block)
{
    // Any block but 1 gets the picture of A, which the constructors use while no block is chosen
    // yet.
    return block == 1 ? ":/img/editor/srdn_bar_efc_ins_b.png" : ":/img/editor/srdn_bar_efc_ins_a.png";
}

// Pictures, block prefix and add-on table of a variant.
void setUpVariant(EffectParamSuperClass& panel, const char* background, const char* knobs, const char* title,
                  const char* block, std::span<const AddOnRow> addOns)
{
    // A null background sets an empty pixmap, whereas a null title leaves the title label
    // untouched.
    panel.setBackgroundPixmap(background != nullptr ? variantPicture(background) : QPixmap());
    panel.effectParamBackground->setBackgroundPixmap(variantPicture(knobs));
    if (title != nullptr)
        panel.effectTitleLabel->setBackgroundPixmap(variantPicture(title));
    panel.setElement(QString::fromLatin1(block));
    // Rows are added to the panel's table, not swapped in, so a second set-up with another table
    // would keep the earlier row of any shared type.
    for (const AddOnRow& row : addOns)
        panel.appendAddOn(row.type, QUuid(QString::fromLatin1(row.addOn)), row.editorId);
}

// Changes the two background pictures only; title, addresses and embedded editor stay.
void pictureForMode(EffectParamSuperClass& panel, bool voiceMode)
{
    panel.setBackgroundPixmap(variantPicture(voiceMode ? PartCommon : MultiCommon));
    panel.effectParamBackground->setBackgroundPixmap(variantPicture(voiceMode ? PartKnobs : MultiKnobs));
}

} // namespace

EffectParamPartInsertion::EffectParamPartInsertion(QWidget* parent) : EffectParamSuperClass(parent)
{
    setUpVariant(*this, PartCommon, PartKnobs, insertionTitle(0), "FCkVoiceInsertionBlockParam16",
                 PartInsertionAddOns);
}

// Going from part 3, block 0 to part 4, block 0 keeps the title picture and walks the addresses
// again; going to block 1 changes the title too. The part is not range-checked.
void EffectParamPartInsertion::setPartBlock(int part, int block)
{
    if (!isInsertionBlock(block) || (part == m_part && block == m_block))
        return;
    if (block != m_block) {
        m_block = block;
        effectTitleLabel->setBackgroundPixmap(variantPicture(insertionTitle(block)));
    }
    m_part = part;
    // The result of reassign is not needed, because typeChange follows in every case and asks for
    // the editor of the new target.
    if (m_memapi != nullptr)
        reassign([this] { m_memapi->MAPI_assignServerPartBlock(this, m_part, m_block); });
    typeChange();
}

// typeChange calls this after embedding the editor, which then gets the same part and block as the
// panel around it.
void EffectParamPartInsertion::assignAddOn()
{
    if (m_memapi != nullptr && addOnEditor() != nullptr)
        m_memapi->MAPI_assignServerPartBlock(addOnEditor(), m_part, m_block);
}

EffectParamADInsertion::EffectParamADInsertion(QWidget* parent) : EffectParamSuperClass(parent)
{
    setUpVariant(*this, MultiCommon, MultiKnobs, insertionTitle(0), "FDkMultiInsertionBlockParam16",
                 ADInsertionAddOns);
}

// Unlike setPartBlock, this applies typeChange only if the walk reported a new type, so switching
// between A and B with equal types does not reopen the editor.
void EffectParamADInsertion::setBlock(int block)
{
    if (!isInsertionBlock(block) || block == m_block)
        return;
    m_block = block;
    effectTitleLabel->setBackgroundPixmap(variantPicture(insertionTitle(block)));
    // Without a memapi the block and title are still stored, but nothing is walked. A change noted
    // during the walk is applied at once, without the timer's delay.
    if (m_memapi != nullptr && reassign([this] { m_memapi->MAPI_assignServerBlock(this, m_block); }))
        typeChange();
}

void EffectParamADInsertion::assignAddOn()
{
    if (m_memapi != nullptr && addOnEditor() != nullptr)
        m_memapi->MAPI_assignServerBlock(addOnEditor(), m_block);
}

// Starts with the multi pictures; voiceMode(true) exchanges them for the part ones.
EffectParamChorus::EffectParamChorus(QWidget* parent) : EffectParamSuperClass(parent)
{
    setUpVariant(*this, MultiCommon, MultiKnobs, ":/img/editor/srdn_bar_efc_cho.png", "00kMultiChorusParam16",
                 ChorusAddOns);
}

void EffectParamChorus::voiceMode(bool on)
{
    pictureForMode(*this, on);
}

EffectParamReverb::EffectParamReverb(QWidget* parent) : EffectParamSuperClass(parent)
{
    setUpVariant(*this, MultiCommon, MultiKnobs, ":/img/editor/srdn_bar_efc_rev.png", "00kMultiReverbParam16",
                 ReverbAddOns);
}

void EffectParamReverb::voiceMode(bool on)
{
    pictureForMode(*this, on);
}

// The empty table means openAddOnEditor finds no row, so typeChange ends in the generic cells
// unless appendAddOn is called from elsewhere. This panel has neither a background nor a title
// picture of its own.
EffectParamMaster::EffectParamMaster(QWidget* parent) : EffectParamSuperClass(parent)
{
    setUpVariant(*this, nullptr, MultiKnobs, nullptr, "00kMultiMasterEffectParam16", {});
    effectAddOnBackground->setBackgroundPixmap(variantPicture(":/img/editor/srdn_bak_efc_detail_mul_hvm.png"));
}

} // namespace MainEditor_vst_kelta_keltb
