#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

// Glyphs are SVG resources (":/images/glyphs/<name>.svg") drawn on a 24-pixel
// grid; they are rendered at the size a list needs, sharp on high-density
// screens as well.
QPixmap GlyphPixmap(const QString &aGlyphName, int aSize);
QIcon GlyphIcon(const QString &aGlyphName, int aSize);
bool GlyphExists(const QString &aGlyphName);

// One image list: images of one size, addressed by position. The images are
// rendered on first use and kept.
class TImageListT
{
public:
    TImageListT(QString aName, int anImageSize, QStringList aGlyphNames);

    const QString &name() const { return fName; }
    int imageSize() const { return fImageSize; }
    int count() const { return int(fGlyphNames.size()); }
    // The glyph at a position; EListError outside the list.
    const QString &glyphName(int anIndex) const;
    QIcon icon(int anIndex) const;
    QPixmap pixmap(int anIndex) const;

private:
    QString fName;
    int fImageSize;
    QStringList fGlyphNames;
    mutable std::map<int, QIcon> fIcons;
};

// Every image list of the program, each kind in two or three sizes. The
// getters hand out the larger list while screen scaling is active and the
// smaller one otherwise; they return the same list object on every call.
class TdmGlyphsEnIconen
{
public:
    static TdmGlyphsEnIconen &getInstance();

    // A list by its name ("ilBrowseImageList16"); EConvertError for an unknown name.
    const TImageListT &imageList(const QString &aName) const;
    QStringList listNames() const;

    const TImageListT &GetLargeBrowseImages() const;
    const TImageListT &GetBrowseImages() const;
    const TImageListT &GetButtonIcons() const;
    const TImageListT &GetLargeButtonIcons() const;
    const TImageListT &GetDossierToolbarImages() const;
    const TImageListT &GetLargeDossierToolbarImages() const;
    const TImageListT &GetEditImages() const;
    const TImageListT &GetGridIcons() const;
    const TImageListT &GetIndicatorImages() const;
    const TImageListT &GetMaximaalStatusImages() const;
    const TImageListT &GetNavButtonIcons() const;
    const TImageListT &GetSmallButtonImages() const;
    const TImageListT &GetMediumButtonImages() const;
    const TImageListT &GetLargeSignImages() const;
    const TImageListT &GetSignImages() const;
    const TImageListT &GetWizardImages() const;

private:
    TdmGlyphsEnIconen();
    const TImageListT &scaled(const char *aWithScaling, const char *aWithout) const;

    std::map<QString, std::unique_ptr<TImageListT>> fLists;
};

// The program's single instance, as forms refer to it.
TdmGlyphsEnIconen &dmGlyphsEnIconen();
