#include "framework/utilities/LayerHandler.h"

#include "framework/utilities/DialogHooks.h"
#include "framework/utilities/SettingsFiles.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QWidget>

layerBase_vst_kelta_keltb::~layerBase_vst_kelta_keltb() = default;

namespace NS_Utilities_vst_kelta_keltb {

namespace {

UserSettings layerSettings()
{
    return UserSettings(QString::fromLatin1(LayerSettingsOrganisation), QString::fromLatin1(LayerSettingsApplication));
}

QString defaultKey(const layerBase& owner)
{
    return owner.layerGroupName + LayerDefaultKey;
}

} // namespace

CLayerHandler::CLayerHandler(QObject* parent) : QObject(parent) {}

layerBase* CLayerHandler::getCurrentLayerBase() const
{
    return dynamic_cast<layerBase*>(parent());
}

layerBase* CLayerHandler::findLayer(QObject* object)
{
    for (; object; object = object->parent())
        if (auto* owner = dynamic_cast<layerBase*>(object))
            return owner;
    return nullptr;
}

bool CLayerHandler::populateLayerMenu(QMenu* menu, layerBase* owner)
{
    if (!menu)
        return false;
    menu->clear();
    if (!owner)
        return false;
    QAction* showAllAction = menu->addAction("Show All", this, &CLayerHandler::showAll);
    QAction* foldAllAction = menu->addAction("Fold All", this, &CLayerHandler::foldAll);
    menu->addSeparator();

    int index = 0;
    const char* name = owner->layerName(index);
    if (!name) {
        showAllAction->setEnabled(false);
        foldAllAction->setEnabled(false);
        return false;
    }
    for (; name; name = owner->layerName(++index)) {
        QAction* entry = menu->addAction(QString("Show %1").arg(QString::fromUtf8(name).replace('_', '-')));
        entry->setCheckable(true);
        entry->setChecked(!owner->isFolded(index));
        connect(entry, &QAction::triggered, this, [this, index] { changeLayer(index); });
    }
    return true;
}

bool CLayerHandler::runLayerMenu(QWidget* widget, layerBase* owner, const QPoint& globalPos)
{
    QMenu menu(widget);
    if (!populateLayerMenu(&menu, owner))
        return false;
    DialogHooks::runMenu(menu, globalPos);
    return true;
}

bool CLayerHandler::executeLayerMenu(layerBase* owner, const QPoint& globalPos)
{
    auto* widget = dynamic_cast<QWidget*>(owner);
    return widget && runLayerMenu(widget, owner, globalPos);
}

bool CLayerHandler::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ContextMenu)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    layerBase* owner = findLayer(watched);
    return widget && owner &&
           runLayerMenu(widget, owner, static_cast<QContextMenuEvent*>(event)->globalPos());
}

void CLayerHandler::changeLayer(int index)
{
    if (layerBase* owner = getCurrentLayerBase())
        owner->setFolded(index, !owner->isFolded(index));
}

void CLayerHandler::showAll()
{
    setBitMask(getCurrentLayerBase(), 0xFFFFFFFF);
}

void CLayerHandler::foldAll()
{
    setBitMask(getCurrentLayerBase(), 0);
}

void CLayerHandler::setBitMask(layerBase* owner, unsigned int mask)
{
    if (owner)
        owner->setLayerMask(mask);
}

unsigned int CLayerHandler::getBitMask(layerBase* owner)
{
    return owner ? owner->layerMask() : 0;
}

void CLayerHandler::setDefault()
{
    if (layerBase* owner = getCurrentLayerBase())
        layerSettings().setValue(defaultKey(*owner), static_cast<int>(owner->layerMask()));
}

void CLayerHandler::applyDefaultLayering(layerBase* owner)
{
    if (!owner)
        return;
    const UserSettings settings = layerSettings();
    if (settings.contains(defaultKey(*owner)))
        owner->setLayerMask(static_cast<unsigned int>(settings.value(defaultKey(*owner), 0).toInt()));
}

} // namespace NS_Utilities_vst_kelta_keltb
