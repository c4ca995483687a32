#pragma once

#include "framework/utilities/EditorSettings.h"
#include "framework/utilities/LayerBase.h"

#include <QObject>

class QMenu;
class QPoint;

namespace NS_Utilities_vst_kelta_keltb {

using layerBase = ::layerBase_vst_kelta_keltb;

// Where the default masks live in the user's settings: organisation,
// application, and the key below a window's layer group name.
inline constexpr const char* LayerSettingsOrganisation = EditorSettings::kOrganisation;
inline constexpr const char* LayerSettingsApplication = "Quarn Editor Component";
inline constexpr const char* LayerDefaultKey = "/Preferences/LayerDefault";

// Serves the layers of its parent window (the owner, a layerBase): builds
// the layer menu ("Show All", "Fold All", then a checkable "Show <name>" per
// layer), carries out its commands, opens it on a right click when installed
// as an event filter, and stores the owner's default mask. The slots do
// nothing when the parent is no layerBase.
class UTILITIES_EXPORT CLayerHandler : public QObject {
    Q_OBJECT
public:
    explicit CLayerHandler(QObject* parent);

    layerBase* getCurrentLayerBase() const;
    // object or its nearest ancestor that has layers; null when none does.
    static layerBase* findLayer(QObject* object);

    // Fills menu with the layer commands for owner; true when it holds at
    // least one layer entry.
    bool populateLayerMenu(QMenu* menu, layerBase* owner);
    // Runs the layer menu of owner (which must be a widget) at globalPos;
    // false when there is nothing to show.
    bool executeLayerMenu(layerBase* owner, const QPoint& globalPos);

    static void setBitMask(layerBase* owner, unsigned int mask);
    static unsigned int getBitMask(layerBase* owner);

    // Applies owner's stored default mask; nothing when none is stored.
    static void applyDefaultLayering(layerBase* owner);

    // Consumes a context-menu event over a widget with layers by running
    // their menu.
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void changeLayer(int index);
    void showAll();
    void foldAll();
    // Stores the owner's current mask as its default.
    void setDefault();

private:
    bool runLayerMenu(QWidget* widget, layerBase* owner, const QPoint& globalPos);
};

} // namespace NS_Utilities_vst_kelta_keltb
