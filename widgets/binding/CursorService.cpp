/*
 * Sends pointer and cursor requests to the installed service, or to the Qt one while none is
 * installed. The service is looked up at each call, so installing one takes effect for the next
 * request.
 */
#include "widgets/binding/CursorService.h"

#include <QGuiApplication>
#include <QWidget>

#include <atomic>

namespace Widgets_vst_kelta_keltb {

namespace {

class QtCursorService final : public CursorService {
public:
    QPoint pointerPosition() const override { return QCursor::pos(); }
    void warpPointer(const QPoint& global) override { QCursor::setPos(global); }
    void setBlankCursor(QWidget& widget, bool blank) override
    {
        if (blank)
            widget.setCursor(Qt::BlankCursor);
        else
            widget.unsetCursor();
    }
    void pushOverrideCursor(const QCursor& cursor) override { QGuiApplication::setOverrideCursor(cursor); }
    void popOverrideCursor() override { QGuiApplication::restoreOverrideCursor(); }
};

QtCursorService qtCursorService;
std::atomic<CursorService*> installedService{nullptr};

} // namespace

CursorService& cursorService()
{
    CursorService* installed = installedService.load();
    return installed != nullptr ? *installed : qtCursorService;
}

// Keeps the service it replaces, null for the default, so nested scopes must end in reverse order
// to restore the right one.
ScopedCursorService::ScopedCursorService(CursorService& service)
    : m_previous(installedService.exchange(&service))
{
}

ScopedCursorService::~ScopedCursorService()
{
    installedService.store(m_previous);
}

void OverrideCursor::push(const QCursor& cursor)
{
    if (m_pushed)
        return;
    // A second push with another cursor is ignored: the first shape stays until pop().
    cursorService().pushOverrideCursor(cursor);
    m_pushed = true;
}

void OverrideCursor::pop()
{
    if (!m_pushed)
        return;
    m_pushed = false;
    cursorService().popOverrideCursor();
}

} // namespace Widgets_vst_kelta_keltb
