#pragma once

// Shows gallery pages on the X server: each page of the table is made over
// a fake memory API, shown, grabbed as a person sees it and saved as
// gallery/<page>.png in the build folder.
#include "widgets/gallery/GalleryMemory.h"

#include "widgets/binding/tests/PreferencesFakeMemAPI.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace GalleryTest {

using PageMaker = std::function<QWidget*(Widgets_vst_kelta_keltb::GalleryMemory&)>;

struct GalleryPage {
    const char* name;
    PageMaker make;
};

// Every page of the gallery, one line per page.
const std::vector<GalleryPage>& galleryPages();

// The fake memory API behind a page (numbers as display texts), binding as
// a server assignment does.
class FakeGalleryMemory : public Widgets_vst_kelta_keltb::GalleryMemory {
public:
    void name(const QString& address, short element, short param, int value) override;
    void assign(QObject& root) override;

    WidgetTest::PreferencesFakeMemAPI api;
};

// A page shown on the screen, its picture and where it was saved.
struct ShownPage {
    FakeGalleryMemory memory;
    std::unique_ptr<QWidget> page;
    QImage picture;
    QString file;

    QColor colourAt(const char* widget, QPoint point) const;
    QRect geometryOf(const char* widget) const;
};

// Makes the page of the table by name, shows it and saves its picture.
std::unique_ptr<ShownPage> showPage(const char* name);

} // namespace GalleryTest
