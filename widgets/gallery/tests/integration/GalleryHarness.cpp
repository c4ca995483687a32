/*
 * Builds gallery pages over a fake memory API, shows them and hands back their pictures for tests
 * to probe. showPage finds a maker in the table and calls it with the ShownPage's own memory; a
 * maker can use that memory to name addresses and bind widgets. Only after the window is exposed
 * is the page grabbed and written to disk. The returned object then answers questions about
 * colours and positions by widget object name.
 */
#include "widgets/gallery/tests/integration/GalleryHarness.h"

#include "widgets/gallery/ButtonsGalleryPage.h"
#include "widgets/gallery/DialsGalleryPage.h"
#include "widgets/gallery/EqGalleryPage.h"
#include "widgets/gallery/FramesGalleryPage.h"
#include "widgets/gallery/GraphsGalleryPage.h"
#include "widgets/gallery/KeyboardsGalleryPage.h"
#include "widgets/gallery/LinesGalleryPage.h"
#include "widgets/gallery/ListsGalleryPage.h"
#include "widgets/gallery/PopupsGalleryPage.h"
#include "widgets/gallery/SlidersGalleryPage.h"

#include "framework/memapi/TMemProxy.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

namespace GalleryTest {

using namespace Widgets_vst_kelta_keltb;

// The table is a function-local static, built at the first call, so it does not depend on the
// order in which other globals are initialised.
const std::vector<GalleryPage>& galleryPages()
{
    static const std::vector<GalleryPage> pages = {
        {"Frames", makeFramesGalleryPage},
        {"Buttons", makeButtonsGalleryPage},
        {"Lists", makeListsGalleryPage},
        {"Eq", makeEqGalleryPage},
        {"Graphs", makeGraphsGalleryPage},
        {"Keyboards", makeKeyboardsGalleryPage},
        {"Lines", makeLinesGalleryPage},
        {"Sliders", Gallery::makeSlidersGalleryPage},
        {"Dials", WidgetGallery::makeDialsGalleryPage},
        {"Popups", makePopupsGalleryPage},
    };
    return pages;
}

void FakeGalleryMemory::name(const QString& address, short element, short param, int value)
{
    // The value is filed under element, param and the address's first two characters read as hex:
    // a prefix "1F" gives 31. A prefix that is not hex gives 0.
    api.name(address, element, param);
    api.values[{element, param, static_cast<short>(address.left(2).toShort(nullptr, 16))}] = value;
}

// Innermost proxies first, as the page's server assignment binds them; then
// every one gets its initial refresh, so a widget that hears its values
// through notifiers is bound when they speak.
void FakeGalleryMemory::assign(QObject& root)
{
    // findChildren lists a parent before its own children, so the reversed list reaches
    // descendants first; root is not in that list and goes last.
    QList<QObject*> objects = root.findChildren<QObject*>();
    std::reverse(objects.begin(), objects.end());
    objects.append(&root);
    QList<MemAPI_vst_kelta_keltb::TMemProxy*> proxies;
    for (QObject* object : objects) {
        auto* proxy = dynamic_cast<MemAPI_vst_kelta_keltb::TMemProxy*>(object);
        if (proxy != nullptr && !proxy->namedAddress().isEmpty()) {
            api.MAPI_assignServerChannel(proxy, 0);
            proxies.append(proxy);
        }
    }
    for (auto* proxy : proxies) {
        // The silent count is raised only for this refresh and lowered again after it, so a count
        // the proxy already held is kept.
        ++proxy->m_silent;
        proxy->process(nullptr, MemAPI_vst_kelta_keltb::kProcessModelChanged, 1);
        --proxy->m_silent;
    }
}

QColor ShownPage::colourAt(const char* widget, QPoint point) const
{
    // The point is relative to the widget's top left corner: {30, 10} in a widget at (100, 50)
    // reads picture pixel (130, 60). For an unknown name the rectangle is null and the point
    // counts from the page's corner.
    return picture.pixelColor(geometryOf(widget).topLeft() + point);
}

QRect ShownPage::geometryOf(const char* widget) const
{
    const auto* child = page->findChild<QWidget*>(QString::fromLatin1(widget));
    return child != nullptr ? QRect(child->mapTo(page.get(), QPoint()), child->size()) : QRect();
}

// Returns null when no table entry has the name or the window is not exposed in time, so callers
// check the result before using it.
std::unique_ptr<ShownPage> showPage(const char* name)
{
    // The page is built over this object's memory, so both live in one heap object; page is
    // declared after memory and is therefore destroyed first.
    auto shown = std::make_unique<ShownPage>();
    for (const auto& entry : galleryPages()) {
        if (qstrcmp(entry.name, name) == 0)
            shown->page.reset(entry.make(shown->memory));
    }
    if (shown->page == nullptr)
        return nullptr;
    shown->page->setWindowTitle(QString::fromLatin1(name));
    shown->page->show();
    if (!QTest::qWaitForWindowExposed(shown->page.get()))
        return nullptr;
    // Pending events are handled before the grab, so that updates already queued reach the
    // picture.
    QCoreApplication::processEvents();
    shown->picture = shown->page->grab().toImage();
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/../gallery"));
    folder.mkpath(QStringLiteral("."));
    shown->file = folder.filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
    shown->picture.save(shown->file);
    return shown;
}

} // namespace GalleryTest
