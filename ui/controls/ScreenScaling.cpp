#include "ui/controls/ScreenScaling.h"

#include "core/base/Numbers.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLayout>
#include <QScreen>
#include <QStatusBar>
#include <QTableView>
#include <QWidget>

namespace {

constexpr int kDesignDPI = 96;

// Read once per process: a change of the screen's resolution while the
// program runs would leave forms half scaled.
int gAppliedDPI = -1;
int gAppliedDPIOverride = 0;
QString gMarkerFolder;

bool markerFilePresent()
{
    const QString folder = gMarkerFolder.isEmpty() ? QDir::currentPath() : gMarkerFolder;
    return QFileInfo::exists(QDir(folder).filePath(QStringLiteral("DefaultDPI.ini")));
}

bool scalingOff()
{
    return GetAppliedDPI() == kDesignDPI || markerFilePresent();
}

QSize scaledSize(const QSize &aSize)
{
    return QSize(ScaleToDPI(aSize.width()), ScaleToDPI(aSize.height()));
}

// A size limit at Qt's "no limit" value stays unlimited.
int scaledLimit(int aValue)
{
    return aValue >= QWIDGETSIZE_MAX ? aValue : ScaleToDPI(aValue);
}

// Whether a layout (or one nested in it) places the widget; its geometry is
// then the layout's business, like a control aligned to its parent's client area.
bool layoutHolds(const QLayout *aLayout, const QWidget *aWidget)
{
    if (aLayout == nullptr)
        return false;
    for (int i = 0; i < aLayout->count(); ++i) {
        QLayoutItem *item = aLayout->itemAt(i);
        if (item->widget() == aWidget)
            return true;
        if (layoutHolds(item->layout(), aWidget))
            return true;
    }
    return false;
}

bool insideStatusBar(const QWidget *aWidget, const QWidget *aForm)
{
    for (const QWidget *w = aWidget; w != nullptr && w != aForm; w = w->parentWidget()) {
        if (qobject_cast<const QStatusBar *>(w) != nullptr)
            return true;
    }
    return false;
}

void scaleOwnFont(QWidget *aWidget)
{
    // Point sizes are turned into pixels by Qt with the screen's resolution
    // already; only pixel sizes are fixed to the design.
    if (!aWidget->testAttribute(Qt::WA_SetFont))
        return;
    QFont font = aWidget->font();
    if (font.pixelSize() > 0) {
        font.setPixelSize(ScaleToDPI(font.pixelSize()));
        aWidget->setFont(font);
    }
}

void scaleWidget(QWidget *aWidget)
{
    QWidget *parent = aWidget->parentWidget();
    if (!aWidget->isWindow() && (parent == nullptr || !layoutHolds(parent->layout(), aWidget))) {
        const QRect r = aWidget->geometry();
        aWidget->setGeometry(ScaleToDPI(r.x()), ScaleToDPI(r.y()), ScaleToDPI(r.width()),
                             ScaleToDPI(r.height()));
    }
    const QMargins m = aWidget->contentsMargins();
    aWidget->setContentsMargins(ScaleToDPI(m.left()), ScaleToDPI(m.top()), ScaleToDPI(m.right()),
                                ScaleToDPI(m.bottom()));
    const QSize maxSize = aWidget->maximumSize();
    aWidget->setMaximumSize(scaledLimit(maxSize.width()), scaledLimit(maxSize.height()));
    aWidget->setMinimumSize(scaledSize(aWidget->minimumSize()));
    scaleOwnFont(aWidget);
    if (auto *table = qobject_cast<QTableView *>(aWidget); table != nullptr
        && aWidget->testAttribute(Qt::WA_SetFont)) {
        table->verticalHeader()->setDefaultSectionSize(
            ScaleToDPI(table->verticalHeader()->defaultSectionSize()));
        table->horizontalHeader()->setDefaultSectionSize(
            ScaleToDPI(table->horizontalHeader()->defaultSectionSize()));
    }
}

} // namespace

int GetAppliedDPI()
{
    if (gAppliedDPIOverride > 0)
        return gAppliedDPIOverride;
    if (gAppliedDPI != -1)
        return gAppliedDPI;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return kDesignDPI; // no screen yet: ask again once there is one
    const int dpi = static_cast<int>(RoundHalfEven(screen->logicalDotsPerInch()));
    gAppliedDPI = dpi > 0 ? dpi : kDesignDPI;
    return gAppliedDPI;
}

bool IsDPIScalingActive()
{
    return !scalingOff();
}

int ScaleToDPI(int aValue)
{
    if (scalingOff())
        return aValue;
    return static_cast<int>(RoundHalfEven(GetAppliedDPI() / double(kDesignDPI) * aValue));
}

void ScaleFormToDPI(QWidget *aForm, bool anIncludeForm)
{
    if (aForm == nullptr || !IsDPIScalingActive())
        return;
    if (anIncludeForm) {
        scaleOwnFont(aForm);
        aForm->resize(scaledSize(aForm->size()));
    }
    const QList<QWidget *> children = aForm->findChildren<QWidget *>();
    for (QWidget *child : children) {
        if (!insideStatusBar(child, aForm))
            scaleWidget(child);
    }
    FixFormFonts(aForm);
}

void FixFontFace(QFont &aFont, QFont::StyleStrategy aQuality)
{
    aFont.setStyleStrategy(aQuality);
    if (aFont.family() == QLatin1String("MS Sans Serif"))
        aFont.setFamily(QStringLiteral("Tahoma"));
}

void FixFormFonts(QWidget *aForm, QFont::StyleStrategy aQuality)
{
    if (aForm == nullptr)
        return;
    auto fix = [aQuality](QWidget *aWidget) {
        QFont font = aWidget->font();
        FixFontFace(font, aQuality);
        if (font != aWidget->font())
            aWidget->setFont(font);
    };
    fix(aForm);
    const QList<QWidget *> children = aForm->findChildren<QWidget *>();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if ((*it)->testAttribute(Qt::WA_SetFont))
            fix(*it);
    }
}

void SetDefaultDPIMarkerFolder(const QString &aFolder)
{
    gMarkerFolder = aFolder;
}

void SetAppliedDPIOverride(int aDPI)
{
    gAppliedDPIOverride = aDPI > 0 ? aDPI : 0;
}
