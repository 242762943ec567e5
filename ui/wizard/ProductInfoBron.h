#pragma once

// Where a page header finds the picture and the web page of a product. The
// product layer knows them (table ProductInfo of the product database); the
// program installs its lookups at start-up, so the wizard framework does not
// depend on the product layer. Without a source no page shows a picture.

#include <QString>

#include <functional>

class QUrl;

struct ProductInfoBronT
{
    // The picture file name of a product key; empty when unknown.
    std::function<QString(const QString &)> bitmap;
    // The address of the product's web page; empty when unknown.
    std::function<QString(const QString &)> url;
};

// Installs the lookups; an empty source switches the pictures off.
void SetProductInfoBron(ProductInfoBronT aBron);
// The lookups never fail outward: no source, or one that raises, gives "".
QString GetProductBitmap(const QString &aProductKey);
QString GetProductURL(const QString &aProductKey);

// Opens a web page in the user's browser; an empty opener restores the
// default (QDesktopServices::openUrl).
using UrlOpenerT = std::function<void(const QUrl &)>;
void SetUrlOpener(UrlOpenerT anOpener);
// Only http and https addresses are opened; anything else (a local file, a
// program) is refused and false is returned.
bool OpenWebPage(const QString &anAddress);
