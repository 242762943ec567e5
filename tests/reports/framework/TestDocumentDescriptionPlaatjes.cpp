// The pictures of a document description: their values are written after
// the rest of the description, whatever order they were added in, as base64
// lines that read back to the same bytes.

#include "reports/framework/DocumentDescription.h"

#include <QBuffer>
#include <QDomDocument>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray pngVan(const QSize &aMaat, Qt::GlobalColor aKleur)
{
    QImage beeld(aMaat, QImage::Format_RGB32);
    beeld.fill(aKleur);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    beeld.save(&buffer, "PNG");
    return png;
}

QString waardeVan(const QDomElement &aSectie, const QString &aNaam)
{
    for (QDomElement e = aSectie.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if (e.firstChildElement(QStringLiteral("name")).text() == aNaam)
            return e.firstChildElement(QStringLiteral("value")).text();
    return {};
}

TEST(DocumentDescriptionPlaatjes, EveryPictureIsWrittenWhateverTheOrderOfAdding)
{
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    const QString logo = map.filePath(QStringLiteral("logo.png"));
    {
        QFile f(logo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(pngVan(QSize(40, 20), Qt::blue));
    }
    // The bitmap's section comes after the metafiles' in the description;
    // it is added first.
    const QByteArray grafiek = pngVan(QSize(600, 230), Qt::green);
    DocumentDescriptionT beschrijving(map.filePath(QStringLiteral("docvar.xml")));
    beschrijving.addBitmap(QStringLiteral("LogoMain"), logo);
    beschrijving.addMetafile(QStringLiteral("Grafiek1"), grafiek);
    beschrijving.addMetafile(QStringLiteral("Grafiek2"), pngVan(QSize(10, 10), Qt::red));
    beschrijving.addBookmark(QStringLiteral("Tekst"), QStringLiteral("<!--tarvo-plaatje 1-->"));

    const QByteArray xml = beschrijving.toXml();
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(xml));
    const QDomElement root = doc.documentElement();
    const QString waarde = waardeVan(root.firstChildElement(QStringLiteral("Metafiles")), QStringLiteral("Grafiek1"));
    EXPECT_EQ(QByteArray::fromBase64(waarde.toLatin1()), grafiek);
    const QStringList regels = waarde.split(QStringLiteral("\r\n"));
    EXPECT_GT(regels.size(), 1);
    for (const QString &regel : regels)
        EXPECT_LE(regel.size(), 76);
    EXPECT_EQ(QImage::fromData(QByteArray::fromBase64(
                  waardeVan(root.firstChildElement(QStringLiteral("Metafiles")), QStringLiteral("Grafiek2")).toLatin1()))
                  .size(),
              QSize(10, 10));
    EXPECT_EQ(QImage::fromData(QByteArray::fromBase64(
                  waardeVan(root.firstChildElement(QStringLiteral("Bitmaps")), QStringLiteral("LogoMain")).toLatin1()))
                  .size(),
              QSize(40, 20));
    // A text that looks like a marker stays a text.
    EXPECT_FALSE(xml.contains("<!--")) << xml.left(2000).toStdString();
    EXPECT_EQ(waardeVan(root.firstChildElement(QStringLiteral("Bookmarks")), QStringLiteral("Tekst")).isEmpty(), false);

    // Saved and read again, the description keeps the pictures.
    beschrijving.save();
    DocumentDescriptionT opnieuw(map.filePath(QStringLiteral("docvar.xml")));
    QDomDocument weer;
    ASSERT_TRUE(weer.setContent(opnieuw.toXml()));
    EXPECT_EQ(QByteArray::fromBase64(waardeVan(weer.documentElement().firstChildElement(QStringLiteral("Metafiles")),
                                               QStringLiteral("Grafiek1"))
                                         .toLatin1()),
              grafiek);
}

} // namespace
