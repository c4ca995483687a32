#include "addons/about/About.h"

#include "addons/about/AboutPictures.h"

#include "console/host/VstIVstConnect.h"
#include "console/memapi/J7RIMemAPI.h"

#include "framework/utilities/BitmapFonts.h"

#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"

#include <QAction>
#include <QKeySequence>

namespace About_vst_kelta_keltb {

namespace {

const QString EditorName = QStringLiteral("KELTA/KELTB Editor VST");
const QString VersionWord = QStringLiteral("Ver.");
const QString Version = QStringLiteral("1.6.6");
// Light grey, at more than 4.5:1 on the box's dark plate.
const QColor LabelColour(190, 190, 190, 255);

QFont formFont(const char* family, int pointSize)
{
    QFont font(QString::fromLatin1(family));
    font.setPointSize(pointSize);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

CExpress* makeLabel(QWidget* parent, const QRect& geometry, Qt::Alignment horizontal)
{
    auto* label = new CExpress(parent);
    label->setGeometry(geometry);
    label->setAlignment(horizontal | Qt::AlignVCenter);
    label->setForegroundColor(LabelColour);
    return label;
}

} // namespace

QString aboutVersionText(int hostType)
{
    if (hostType == VstIVstConnect_vst_kelta_keltb::kStandaloneHost)
        return QString(EditorName).remove(QStringLiteral("VST")) + VersionWord + Version;
    return EditorName + QLatin1Char(' ') + VersionWord + Version;
}

// A window of its own above the parent, as a dialog.
about::about(QWidget* parent) : QFrame(parent, Qt::Dialog)
{
    setupForm();
    NS_Utilities_vst_kelta_keltb::adjustFont(this);
    installShortcut(QStringLiteral("Escape"), SLOT(close()));
}

void about::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("about"));
    resize(1014, 655);
    setFont(formFont("SOREL VJ font 8", 6));
    setContextMenuPolicy(Qt::NoContextMenu);

    aboutBackground = new CBgFrame_vst_kelta_keltb(this);
    aboutBackground->setGeometry(0, 0, 1014, 655);
    aboutBackground->setFont(formFont("SOREL VJ font 8", 6));
    aboutBackground->setBackgroundPixmap(aboutPicture(BackgroundPicture));

    closeButton = new COnOffButton_vst_kelta_keltb(aboutBackground);
    closeButton->setGeometry(77, 60, 21, 21);
    closeButton->setCheckable(false);
    closeButton->setProperty("nSubImages", 2);
    closeButton->setCombinedImage(aboutPicture(ClosePicture));

    // Lines as high as the font's stand-in needs, inside the plate.
    labelVersion = makeLabel(aboutBackground, QRect(150, 338, 714, 14), Qt::AlignLeft);
    labelCopyright = makeLabel(aboutBackground, QRect(150, 353, 714, 14), Qt::AlignLeft);
    labelPlugInInfo = makeLabel(aboutBackground, QRect(150, 541, 680, 14), Qt::AlignRight);

    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
}

void about::installShortcut(const QString& keys, const char* slot)
{
    auto* action = new QAction(this);
    action->setShortcut(QKeySequence(keys));
    connect(action, SIGNAL(triggered()), this, slot);
    addAction(action);
}

void about::initialize()
{
    labelCopyright->setText(QString::fromLatin1(CopyrightText));
    J7RIMemAPI_vst_kelta_keltb* instrument = memapi();
    if (instrument == nullptr)
        return;
    const int hostType = instrument->MAPI_getVSTHostType();
    labelVersion->setText(aboutVersionText(hostType));
    if (hostType == VstIVstConnect_vst_kelta_keltb::kStandaloneHost) {
        aboutBackground->setBackgroundPixmap(aboutPicture(StandaloneBackgroundPicture));
        labelPlugInInfo->setText(QString());
    } else {
        labelPlugInInfo->setText(QString::fromLatin1(TrademarkText));
    }
}

} // namespace About_vst_kelta_keltb
