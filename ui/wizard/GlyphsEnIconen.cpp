#include "ui/wizard/GlyphsEnIconen.h"

#include "core/base/Exceptions.h"
#include "ui/controls/ScreenScaling.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace {

QString glyphPath(const QString &aGlyphName)
{
    return QStringLiteral(":/images/glyphs/%1.svg").arg(aGlyphName);
}

qreal devicePixelRatio()
{
    const auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    return app != nullptr ? app->devicePixelRatio() : 1.0;
}

// One kind of image in its sizes, with its pictures in list order. Pages
// address images by position, so append new pictures at the end.
struct ListKindT
{
    const char *baseName;
    std::vector<int> sizes;
    QStringList glyphs;
};

const std::vector<ListKindT> &listKinds()
{
    static const std::vector<ListKindT> kinds = {
        {"ilBrowseImageList", {16, 24, 32},
         {"document", "document_new", "document_delete", "document_ok", "document_pdf", "folder",
          "folder_new", "folder_open", "person", "person_new", "person_delete", "partner", "child",
          "family", "house", "house_new", "bank", "euro", "coins", "calculator", "calendar",
          "chart_bar", "chart_line", "insurance", "umbrella", "health", "agreement", "send",
          "archive", "import", "export", "mail", "phone", "web", "lock", "unlock", "key", "star",
          "flag", "bell", "clock", "help_book", "search", "filter", "refresh", "print", "save",
          "copy", "delete", "edit", "settings", "exit", "view", "list", "grid", "upload",
          "download", "link", "status_green", "status_orange", "status_red", "status_grey", "info",
          "warning"}},
        {"ilEditImageList", {16, 24}, {"calendar", "calculator"}},
        {"ilNavButtonIconList", {16, 24, 32},
         {"first", "arrow_left", "arrow_right", "last", "save", "exit", "help_book", "refresh"}},
        {"ilWizardImageList", {16, 24, 32},
         {"document_new", "folder_open", "save", "print", "settings", "help_book", "exit", "undo",
          "redo", "search"}},
        {"ilTekens", {16, 24, 32},
         {"info", "question", "warning", "error", "ok", "plus", "minus", "check", "cross", "star",
          "flag", "bell", "lock", "unlock"}},
        {"ilDossierToolbar", {16, 24, 32},
         {"document_new", "folder_open", "save", "print", "delete", "copy", "person_new",
          "person_delete", "house_new", "calculator", "chart_bar", "mail", "send", "archive",
          "refresh", "exit"}},
        {"ilDossierIcons", {32}, {"person", "family", "house", "document", "folder"}},
        {"ilButtonIcons", {16, 24, 32},
         {"plus", "minus", "edit", "delete", "copy", "save", "print", "search", "filter", "refresh",
          "undo", "redo", "check", "cross", "arrow_left", "arrow_right", "arrow_up", "arrow_down",
          "mail", "send", "import", "export", "download", "upload", "view", "link", "calculator",
          "calendar", "settings", "help_book"}},
        {"ilGridIcons", {16, 24, 32}, {"check", "cross"}},
        {"ilGezin", {16, 24, 32}, {"person", "partner", "child", "family"}},
        {"ilMaximaalStatus", {16, 24, 32},
         {"status_grey", "status_green", "status_orange", "status_red", "status_blue"}},
        {"ilSmallButton", {12, 16, 24},
         {"plus", "minus", "edit", "delete", "search", "arrow_up", "arrow_down", "check", "cross",
          "calendar", "calculator"}},
        {"ilIndicators", {16, 24}, {"whole_green", "whole_red"}},
        {"ilFamily", {32, 48}, {"person", "partner", "child", "family"}},
    };
    return kinds;
}

} // namespace

bool GlyphExists(const QString &aGlyphName)
{
    return QFile::exists(glyphPath(aGlyphName));
}

QPixmap GlyphPixmap(const QString &aGlyphName, int aSize)
{
    const qreal ratio = devicePixelRatio();
    const int pixels = qRound(aSize * ratio);
    QPixmap pixmap(pixels, pixels);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(glyphPath(aGlyphName));
    if (renderer.isValid()) {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, pixels, pixels));
    }
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QIcon GlyphIcon(const QString &aGlyphName, int aSize)
{
    QIcon icon;
    icon.addPixmap(GlyphPixmap(aGlyphName, aSize));
    return icon;
}

TImageListT::TImageListT(QString aName, int anImageSize, QStringList aGlyphNames)
    : fName(std::move(aName)), fImageSize(anImageSize), fGlyphNames(std::move(aGlyphNames))
{
}

const QString &TImageListT::glyphName(int anIndex) const
{
    if (anIndex < 0 || anIndex >= count())
        throw EListError(anIndex);
    return fGlyphNames.at(anIndex);
}

QIcon TImageListT::icon(int anIndex) const
{
    const QString &glyph = glyphName(anIndex);
    auto it = fIcons.find(anIndex);
    if (it == fIcons.end())
        it = fIcons.emplace(anIndex, GlyphIcon(glyph, fImageSize)).first;
    return it->second;
}

QPixmap TImageListT::pixmap(int anIndex) const
{
    return icon(anIndex).pixmap(fImageSize, fImageSize);
}

TdmGlyphsEnIconen::TdmGlyphsEnIconen()
{
    for (const ListKindT &kind : listKinds()) {
        for (int size : kind.sizes) {
            const QString name = QString::fromLatin1(kind.baseName) + QString::number(size);
            fLists.emplace(name, std::make_unique<TImageListT>(name, size, kind.glyphs));
        }
    }
}

TdmGlyphsEnIconen &TdmGlyphsEnIconen::getInstance()
{
    static TdmGlyphsEnIconen instance;
    return instance;
}

TdmGlyphsEnIconen &dmGlyphsEnIconen()
{
    return TdmGlyphsEnIconen::getInstance();
}

const TImageListT &TdmGlyphsEnIconen::imageList(const QString &aName) const
{
    const auto it = fLists.find(aName);
    if (it == fLists.end())
        throw EConvertError(QStringLiteral("Onbekende afbeeldingenlijst: %1").arg(aName));
    return *it->second;
}

QStringList TdmGlyphsEnIconen::listNames() const
{
    QStringList names;
    for (const auto &entry : fLists)
        names.append(entry.first);
    return names;
}

const TImageListT &TdmGlyphsEnIconen::scaled(const char *aWithScaling, const char *aWithout) const
{
    return imageList(QString::fromLatin1(IsDPIScalingActive() ? aWithScaling : aWithout));
}

// clang-format off
const TImageListT &TdmGlyphsEnIconen::GetLargeBrowseImages() const { return scaled("ilBrowseImageList32", "ilBrowseImageList24"); }
const TImageListT &TdmGlyphsEnIconen::GetBrowseImages() const { return scaled("ilBrowseImageList24", "ilBrowseImageList16"); }
const TImageListT &TdmGlyphsEnIconen::GetButtonIcons() const { return scaled("ilButtonIcons24", "ilButtonIcons16"); }
const TImageListT &TdmGlyphsEnIconen::GetLargeButtonIcons() const { return scaled("ilButtonIcons32", "ilButtonIcons24"); }
const TImageListT &TdmGlyphsEnIconen::GetDossierToolbarImages() const { return scaled("ilDossierToolbar24", "ilDossierToolbar16"); }
const TImageListT &TdmGlyphsEnIconen::GetLargeDossierToolbarImages() const { return scaled("ilDossierToolbar32", "ilDossierToolbar24"); }
const TImageListT &TdmGlyphsEnIconen::GetEditImages() const { return scaled("ilEditImageList24", "ilEditImageList16"); }
const TImageListT &TdmGlyphsEnIconen::GetGridIcons() const { return scaled("ilGridIcons24", "ilGridIcons16"); }
const TImageListT &TdmGlyphsEnIconen::GetIndicatorImages() const { return scaled("ilIndicators24", "ilIndicators16"); }
const TImageListT &TdmGlyphsEnIconen::GetMaximaalStatusImages() const { return scaled("ilMaximaalStatus24", "ilMaximaalStatus16"); }
const TImageListT &TdmGlyphsEnIconen::GetNavButtonIcons() const { return scaled("ilNavButtonIconList32", "ilNavButtonIconList24"); }
const TImageListT &TdmGlyphsEnIconen::GetSmallButtonImages() const { return scaled("ilSmallButton16", "ilSmallButton12"); }
const TImageListT &TdmGlyphsEnIconen::GetMediumButtonImages() const { return scaled("ilSmallButton24", "ilSmallButton16"); }
const TImageListT &TdmGlyphsEnIconen::GetLargeSignImages() const { return scaled("ilTekens32", "ilTekens24"); }
const TImageListT &TdmGlyphsEnIconen::GetSignImages() const { return scaled("ilTekens24", "ilTekens16"); }
const TImageListT &TdmGlyphsEnIconen::GetWizardImages() const { return scaled("ilWizardImageList24", "ilWizardImageList16"); }
// clang-format on
