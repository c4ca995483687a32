#include "addons/maineditor/tree/TreeSupport.h"

#include "addons/maineditor/pages/CEditor.h"

#include "widgets/frames/CExpress.h"

#include <QRegularExpression>
#include <QWidget>

namespace MainEditor_vst_kelta_keltb::TreeSupport {

HeldUpdates::HeldUpdates(QWidget* widget) : m_widget(widget), m_held(widget->updatesEnabled())
{
    if (m_held)
        m_widget->setUpdatesEnabled(false);
}

HeldUpdates::~HeldUpdates()
{
    if (m_held)
        m_widget->setUpdatesEnabled(true);
}

void installFilterBelow(QWidget* widget, QObject* filter)
{
    for (QWidget* child : widget->findChildren<QWidget*>())
        child->installEventFilter(filter);
    widget->installEventFilter(filter);
}

void removeFilterBelow(QWidget* widget, QObject* filter)
{
    widget->removeEventFilter(filter);
    for (QWidget* child : widget->findChildren<QWidget*>())
        child->removeEventFilter(filter);
}

QString stateImageName(QString name, bool on)
{
    static const QRegularExpression Off(QStringLiteral("_off"));
    static const QRegularExpression On(QStringLiteral("_on"));
    return on ? name.replace(Off, QStringLiteral("_on")) : name.replace(On, QStringLiteral("_off"));
}

void showEditFlags(CEditor& page, int all, int global, int multi, bool voiceMode)
{
    page.fileEditFlag()->setVisible(all != 0);
    page.globalEditFlag()->setVisible(global != 0);
    page.multiEditFlag()->setVisible(!voiceMode && multi != 0);
}

} // namespace MainEditor_vst_kelta_keltb::TreeSupport
