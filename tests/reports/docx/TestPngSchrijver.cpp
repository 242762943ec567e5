// The document pictures' PNG writer: every pixel comes back as it was drawn
// (straight and premultiplied alpha, opaque and transparent, odd sizes),
// the resolution goes along, and the Word package stores pictures without
// deflating them again while its XML parts stay compressed.

#include "reports/docx/DocxPakket.h"
#include "reports/docx/PngSchrijver.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <zip.h>
#include <zlib.h>

#include <functional>

namespace {

QImage leesPng(const QByteArray &aPng)
{
    QBuffer buffer;
    buffer.setData(aPng);
    QImageReader lezer(&buffer, "png");
    return lezer.read();
}

// A chart-like drawing: antialiased lines and text on a transparent ground.
QImage grafiek(QSize aMaat)
{
    QImage beeld(aMaat, QImage::Format_ARGB32_Premultiplied);
    beeld.fill(Qt::transparent);
    QPainter schilder(&beeld);
    schilder.setRenderHint(QPainter::Antialiasing);
    schilder.setPen(QPen(QColor(20, 90, 160, 200), 3));
    schilder.drawLine(0, aMaat.height() - 1, aMaat.width() - 1, 0);
    schilder.setBrush(QColor(240, 120, 0, 90));
    schilder.drawEllipse(QRect(QPoint(2, 2), aMaat / 2));
    schilder.setPen(Qt::black);
    schilder.drawText(QRect(QPoint(0, 0), aMaat), Qt::AlignCenter, QStringLiteral("€ 1.234"));
    return beeld;
}

struct PlaatjeGevalT
{
    const char *naam;
    std::function<QImage()> maak;
};

const PlaatjeGevalT kPlaatjes[] = {
    {"grafiek_met_doorzichtige_grond", [] { return grafiek(QSize(301, 157)); }},
    {"ondoorzichtig_rgb32",
     [] {
         QImage b = grafiek(QSize(64, 33)).convertToFormat(QImage::Format_RGB32);
         return b;
     }},
    {"half_doorzichtig_recht_alfa",
     [] {
         QImage b(17, 9, QImage::Format_ARGB32);
         for (int y = 0; y < b.height(); ++y)
             for (int x = 0; x < b.width(); ++x)
                 b.setPixel(x, y, qRgba(x * 15, y * 28, 255 - x * 15, (x * 37 + y * 11) % 256));
         return b;
     }},
    {"een_pixel", [] {
         QImage b(1, 1, QImage::Format_ARGB32_Premultiplied);
         b.fill(QColor(1, 2, 3, 4));
         return b;
     }},
    // Bands of rows that repeat the row above, between rows that do not,
    // and runs of one colour longer than one match.
    {"herhaalde_rijen_en_lange_reeksen",
     [] {
         QImage b(700, 40, QImage::Format_ARGB32_Premultiplied);
         b.fill(Qt::transparent);
         QPainter schilder(&b);
         schilder.fillRect(QRect(0, 3, 700, 10), QColor(200, 30, 30, 128));
         schilder.fillRect(QRect(100, 0, 3, 40), QColor(10, 120, 10));
         schilder.fillRect(QRect(0, 20, 350, 1), QColor(0, 0, 255, 60));
         schilder.setPen(QColor(0, 0, 0, 200));
         schilder.drawText(QRect(0, 25, 700, 15), Qt::AlignLeft, QStringLiteral("Maandlasten 2026"));
         return b;
     }},
    // Wider than a row back may reach in the stream: repeats to the left only.
    {"breder_dan_het_venster", [] { return grafiek(QSize(8200, 6)); }},
    {"ruis_zonder_herhaling",
     [] {
         QImage b(97, 31, QImage::Format_ARGB32);
         quint32 toestand = 12345;
         for (int y = 0; y < b.height(); ++y)
             for (int x = 0; x < b.width(); ++x) {
                 toestand = toestand * 1664525u + 1013904223u;
                 b.setPixel(x, y, toestand);
             }
         return b;
     }},
    {"rgbx",
     [] { return grafiek(QSize(50, 30)).convertToFormat(QImage::Format_RGBX8888); }},
    {"16_bits_kleur", [] { return grafiek(QSize(45, 23)).convertToFormat(QImage::Format_RGB16); }},
    {"al_rgba", [] { return grafiek(QSize(33, 21)).convertToFormat(QImage::Format_RGBA8888); }},
};

TEST(PngSchrijver, EveryPixelComesBackAsDrawn)
{
    for (const PlaatjeGevalT &geval : kPlaatjes) {
        SCOPED_TRACE(geval.naam);
        const QImage beeld = geval.maak();
        const QByteArray png = SnellePng(beeld);
        ASSERT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n"));
        const QImage terug = leesPng(png);
        ASSERT_EQ(terug.size(), beeld.size());
        // Compared in the format the picture was drawn in: the alpha of a
        // premultiplied pixel is exact, its colour as Qt's own writer gives it.
        EXPECT_EQ(terug.convertToFormat(beeld.format()), beeld);
        // What Qt's own writer makes of it reads back the same.
        QByteArray qtPng;
        QBuffer buffer(&qtPng);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(beeld.save(&buffer, "PNG"));
        EXPECT_EQ(terug.convertToFormat(QImage::Format_ARGB32), leesPng(qtPng).convertToFormat(QImage::Format_ARGB32));
    }
}

// Read without Qt: every chunk's CRC holds, and the image data inflates, its
// Adler-32 checked, to a filter byte and four bytes per pixel per row.
TEST(PngSchrijver, ChunksAndStreamHoldUnderZlib)
{
    for (const PlaatjeGevalT &geval : kPlaatjes) {
        SCOPED_TRACE(geval.naam);
        const QImage beeld = geval.maak();
        const QByteArray png = SnellePng(beeld);
        const auto getal = [&](qsizetype aPositie) {
            const auto *p = reinterpret_cast<const uchar *>(png.constData()) + aPositie;
            return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
        };
        QByteArray idat;
        QStringList soorten;
        for (qsizetype i = 8; i + 12 <= png.size();) {
            const quint32 lengte = getal(i);
            ASSERT_LE(i + 12 + qsizetype(lengte), png.size());
            const QByteArray soort = png.mid(i + 4, 4);
            const uLong crc = crc32(0L, reinterpret_cast<const Bytef *>(png.constData() + i + 4), uInt(lengte + 4));
            EXPECT_EQ(getal(i + 8 + lengte), quint32(crc)) << soort.constData();
            if (soort == "IDAT")
                idat += png.mid(i + 8, lengte);
            soorten << QString::fromLatin1(soort);
            i += 12 + lengte;
        }
        EXPECT_EQ(soorten.first(), QStringLiteral("IHDR"));
        EXPECT_EQ(soorten.last(), QStringLiteral("IEND"));
        const uLong verwacht = uLong(beeld.height()) * (1 + 4 * uLong(beeld.width()));
        QByteArray rijen(qsizetype(verwacht) + 1, '\0');
        uLongf lengte = uLongf(rijen.size());
        ASSERT_EQ(uncompress(reinterpret_cast<Bytef *>(rijen.data()), &lengte,
                             reinterpret_cast<const Bytef *>(idat.constData()), uLong(idat.size())),
                  Z_OK);
        EXPECT_EQ(lengte, verwacht);
    }
}

TEST(PngSchrijver, TheResolutionGoesAlong)
{
    QImage beeld = grafiek(QSize(40, 20));
    beeld.setDotsPerMeterX(5906);
    beeld.setDotsPerMeterY(3937);
    const QImage terug = leesPng(SnellePng(beeld));
    EXPECT_EQ(terug.dotsPerMeterX(), 5906);
    EXPECT_EQ(terug.dotsPerMeterY(), 3937);
}

TEST(PngSchrijver, ANullPictureGivesNoBytes)
{
    EXPECT_TRUE(SnellePng(QImage()).isEmpty());
}

TEST(DocxPakketPlaatjes, PicturesAreStoredAndTheXmlIsDeflated)
{
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    const QString pad = map.filePath(QStringLiteral("p.docx"));
    const QByteArray png = SnellePng(grafiek(QSize(200, 100)));
    const QByteArray xml = QByteArray("<?xml version=\"1.0\"?><w:document>") + QByteArray(4000, ' ') + "</w:document>";
    DocxPakketT pakket;
    pakket.zet(QStringLiteral("[Content_Types].xml"), QByteArray("<Types/>"));
    pakket.zet(QStringLiteral("word/document.xml"), xml);
    pakket.zet(QStringLiteral("word/media/tarvo_1.png"), png);
    pakket.zet(QStringLiteral("word/media/foto.JPEG"), QByteArray("\xff\xd8\xff\xe0 not really a jpeg", 24));
    pakket.schrijf(pad);

    int fout = 0;
    zip_t *zip = zip_open(pad.toLocal8Bit().constData(), ZIP_RDONLY, &fout);
    ASSERT_NE(zip, nullptr);
    auto methode = [&](const char *aNaam) {
        zip_stat_t info;
        EXPECT_EQ(zip_stat(zip, aNaam, 0, &info), 0) << aNaam;
        return info.comp_method;
    };
    EXPECT_EQ(methode("word/media/tarvo_1.png"), ZIP_CM_STORE);
    EXPECT_EQ(methode("word/media/foto.JPEG"), ZIP_CM_STORE);
    EXPECT_EQ(methode("word/document.xml"), ZIP_CM_DEFLATE);
    zip_close(zip);

    const DocxPakketT terug = DocxPakketT::lees(pad);
    EXPECT_EQ(terug.deel(QStringLiteral("word/media/tarvo_1.png")), png);
    EXPECT_EQ(terug.deel(QStringLiteral("word/document.xml")), xml);
    EXPECT_EQ(terug.namen().first(), QStringLiteral("[Content_Types].xml"));
}

} // namespace
