#include "widgets/pictures/PictureMaker.h"

#include "widgets/pictures/CommonPictures.h"
#include "widgets/pictures/PictureCaptions.h"
#include "widgets/pictures/PictureDrawing.h"

#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>

namespace Pictures_vst_kelta_keltb {

namespace {

using PictureKey = std::pair<QString, qreal>;

// Every picture made in this process, loaded or drawn, by path and the
// device pixel ratio it was drawn at.
// The pictures belong to the Qt application they were made under: a new
// application finds the store empty. Any thread may ask; the mutex guards
// the map, the counts and the owner.
class PictureStore {
public:
    QPixmap find(const PictureKey& path, bool& known)
    {
        const QMutexLocker lock(&m_mutex);
        adoptApplication();
        const auto found = m_pictures.constFind(path);
        known = found != m_pictures.constEnd();
        return known ? *found : QPixmap();
    }

    void insert(const PictureKey& path, const QPixmap& picture, bool drawn)
    {
        const QMutexLocker lock(&m_mutex);
        adoptApplication();
        if (m_pictures.contains(path))
            return;
        m_pictures.insert(path, picture);
        if (drawn) {
            ++m_drawn.count;
            m_drawn.bytes += qint64(picture.width()) * picture.height() * 4;
        }
    }

    DrawnPictures drawn()
    {
        const QMutexLocker lock(&m_mutex);
        return m_drawn;
    }

private:
    // Called with the mutex held.
    void adoptApplication()
    {
        QCoreApplication* application = QCoreApplication::instance();
        if (application == m_owner.data())
            return;
        m_pictures.clear();
        m_owner = application;
        if (application != nullptr)
            QObject::connect(application, &QObject::destroyed, [this] { forget(); });
    }

    void forget()
    {
        const QMutexLocker lock(&m_mutex);
        m_pictures.clear();
    }

    QMutex m_mutex;
    QHash<PictureKey, QPixmap> m_pictures;
    QPointer<QCoreApplication> m_owner;
    DrawnPictures m_drawn;
};

PictureStore& store()
{
    // Never destroyed: pictures may be asked for while other statics go.
    static PictureStore* const pictures = new PictureStore;
    return *pictures;
}

const PictureRow* rowIn(PictureTable table, const QString& path)
{
    for (const PictureRow& row : table)
        if (path == QLatin1String(row.path))
            return &row;
    return nullptr;
}

} // namespace

QString resourcePath(const QString& path)
{
    if (path.startsWith(QLatin1Char(':')) && !path.startsWith(QLatin1String(":/")))
        return QStringLiteral(":/") + path.mid(1);
    return path;
}

const PictureRow* findRow(const QString& path, PictureTable table)
{
    const QString resource = resourcePath(path);
    if (const PictureRow* row = rowIn(table, resource))
        return row;
    return rowIn(commonPictures(), resource);
}

QString pictureCaption(const QString& path, PictureTable table)
{
    const PictureRow* row = findRow(path, table);
    return row != nullptr ? captionOf(*row) : QString();
}

qreal pictureRatio()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr
               ? qGuiApp->devicePixelRatio()
               : 1.0;
}

QPixmap picture(const QString& path, PictureTable table)
{
    const QString resource = resourcePath(path);
    const PictureKey key(resource, pictureRatio());
    bool known = false;
    QPixmap shared = store().find(key, known);
    if (known)
        return shared;
    QPixmap loaded(resource);
    if (!loaded.isNull()) {
        store().insert(key, loaded, false);
        return loaded;
    }
    // A path this table does not know stays unknown: another caller's
    // table may know it.
    const PictureRow* row = findRow(resource, table);
    if (row == nullptr)
        return {};
    const QPixmap drawn = QPixmap::fromImage(drawPicture(*row, key.second));
    store().insert(key, drawn, true);
    return drawn;
}

DrawnPictures drawnPictures()
{
    return store().drawn();
}

} // namespace Pictures_vst_kelta_keltb
