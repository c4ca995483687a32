#include "addons/about/AboutAddOn.h"

#include "addons/about/AboutWindow.h"

#include <QCoreApplication>

using MemAPI_vst_kelta_keltb::MemAPI_Failure;
using MemAPI_vst_kelta_keltb::MemAPI_Success;
using SmallAddOns_vst_kelta_keltb::writeStatus;

namespace {

constexpr int AboutEditorId = 1;
const char* const TranslateContext = "aboutAddOn";
const char* const MenuHelp = QT_TRANSLATE_NOOP("aboutAddOn", "&Help");
const char* const MenuItemAbout = QT_TRANSLATE_NOOP("aboutAddOn", "&About");
constexpr uint16_t HelpMenuRank = 500;
constexpr uint16_t AboutItemRank = 200;

} // namespace

int aboutAddOn::GP_initialize(MemAPI_vst_kelta_keltb::IMemAPI*, MemAPI_vst_kelta_keltb::IClientServices* services)
{
    m_services = services;
    return MemAPI_Success;
}

int aboutAddOn::GP_terminate()
{
    return MemAPI_Success;
}

int aboutAddOn::GP_uiEvent(unsigned int)
{
    return MemAPI_Success;
}

int aboutAddOn::GP_editorCount(int* status)
{
    writeStatus(status, MemAPI_Success);
    return 1;
}

GenericEditor_vst_kelta_keltb::TGP_Information* aboutAddOn::GP_inforamtion(int id, int* status)
{
    if (id != AboutEditorId) {
        writeStatus(status, MemAPI_Failure);
        return nullptr;
    }
    auto* record = new TGP_Information;
    record->classId = SmallAddOns_vst_kelta_keltb::addOnUuid(About_vst_kelta_keltb::AboutAddOnId);
    record->title = new QString(QStringLiteral("Help"));
    record->menuPath = new QString(QCoreApplication::translate(TranslateContext, MenuHelp) + QStringLiteral("[/]") +
                                   QCoreApplication::translate(TranslateContext, MenuItemAbout));
    record->menuRank = HelpMenuRank;
    record->itemRank = AboutItemRank;
    writeStatus(status, MemAPI_Success);
    return record;
}

void aboutAddOn::GP_releaseInformation(TGP_Information* info)
{
    SmallAddOns_vst_kelta_keltb::releaseAddOnRecord(info);
}

QWidget* aboutAddOn::GP_create(int id, int* status)
{
    if (id != AboutEditorId) {
        writeStatus(status, MemAPI_Failure);
        return nullptr;
    }
    writeStatus(status, MemAPI_Success);
    return new About_vst_kelta_keltb::aboutIEditorExtensions(SmallAddOns_vst_kelta_keltb::mainWidgetParent(m_services),
                                                             m_services);
}

GenericEditor_vst_kelta_keltb::IEditorExtensions* aboutAddOn::GP_extension(QWidget* window, int* status)
{
    writeStatus(status, MemAPI_Success);
    return dynamic_cast<GenericEditor_vst_kelta_keltb::IEditorExtensions*>(window);
}

GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface* j7r_factory()
{
    return new aboutAddOn;
}
