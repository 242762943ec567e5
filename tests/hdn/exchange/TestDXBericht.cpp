// The DX message answering one requested document: its elements in order,
// the file's bytes unchanged through Base64, the PDF declared whatever the
// case of its extension, the file name from the moment of building with
// nothing of the request that could leave its folder, the Latin-1 file text
// and the envelope lines of "DX.sbf".

#include "hdn/exchange/documents/DXBericht.h"

#include "core/base/Dates.h"
#include "core/base/Exceptions.h"
#include "hdn/exchange/HDNXml.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace dx_bericht_test {

TDaDocument dxDocument(const QString &anOutMap)
{
    TDaDocument d;
    d.SoortDocument = QStringLiteral("003");
    d.SoortDocumentOmschr = QStringLiteral("Werkgeversverklaring");
    d.Kenmerk = QStringLiteral("K-17");
    d.VerzenderNrHDN = QStringLiteral("86");
    d.VerzenderNaam = QStringLiteral("Oranjebank");
    d.OntvangerNrHDN = QStringLiteral("123456");
    d.OntvangerNaam = QStringLiteral("Adviesbureau De Toekomst");
    d.BerichtSoort = QStringLiteral("DX DocumentBericht");
    d.AanvraagVolgNr = QStringLiteral("A-1");
    d.AanvraagVersie = QStringLiteral("2");
    d.PakketNaam = QStringLiteral("Tarvo");
    d.PakketVersie = QStringLiteral("1.0");
    d.Valuta = QStringLiteral("EUR Euro");
    d.RedenAanleveringDocument = QStringLiteral("01 Beoordeling");
    d.Achternaam = QStringLiteral("Jansen");
    d.Voorletters = QStringLiteral("JP");
    d.Geslacht = QStringLiteral("M mannelijk");
    d.GeboorteDt = QStringLiteral("01-06-1986");
    d.OutMap = anOutMap;
    d.RefPartijNAWData_IDREF = QStringLiteral("client");
    d.DocumentMijNr = QStringLiteral("7");
    return d;
}

// 5 March 2024, 9:05:07.
TDateTime dxMoment() { return MakeDate(5, 3, 2024) + (9 * 3600 + 5 * 60 + 7) / 86400.0; }

QString dxSchrijf(const QTemporaryDir &aMap, const QString &aNaam, const QByteArray &aBytes)
{
    const QString pad = aMap.filePath(aNaam);
    QFile bestand(pad);
    EXPECT_TRUE(bestand.open(QIODevice::WriteOnly));
    bestand.write(aBytes);
    return pad;
}

TEST(DXBericht, TheElementsFollowTheRequestAndTheMoment)
{
    QTemporaryDir map;
    const QByteArray pdf("%PDF\x00\xff\x80\r\n", 9);
    const QString bestand = dxSchrijf(map, QStringLiteral("X.PDF"), pdf);
    const DXBerichtT bericht = BouwDXBericht(dxDocument(map.path()), bestand, dxMoment());
    EXPECT_EQ(bericht.bestandsnaam, QStringLiteral("DX_client_003_20240305_090507.xml"));
    EXPECT_TRUE(bericht.inhoud.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>"));

    QDomDocument document;
    ASSERT_TRUE(document.setContent(bericht.inhoud));
    const QDomElement wortel = document.documentElement();
    EXPECT_EQ(wortel.tagName(), QStringLiteral("DocumentBericht"));
    const std::pair<const char *, const char *> verwacht[] = {
        {"Header/VerzenderNrHDN", "123456"},
        {"Header/OntvangerNrHDN", "86"},
        {"Header/OntvangerNaam", "Oranjebank"},
        {"Header/BerichtVersie", "14.3"},
        {"Header/VerzendDt/Dag", "5"},
        {"Header/VerzendDt/Maand", "3"},
        {"Header/VerzendDt/Jaar", "2024"},
        {"Header/VerzendTijd/Uur", "9"},
        {"Header/VerzendTijd/Minuten", "5"},
        {"Header/VerzendTijd/Seconden", "7"},
        {"DocumentData/Kenmerk", "K-17"},
        {"DocumentKenmerk/SoortDocument", "003"},
        {"DocumentKenmerk/OriginelenAanleverenJN", "N Nee"},
        {"DocumentKenmerk/Hypotheekgever/GeboorteDt/Jaar", "1986"},
        {"PrintDoc/BestandType", "PDF PDF-file"},
        {"PrintDoc/Encoding", "B64 Base64-codering"},
        {"PartijNAWData/AchterNaam", "Jansen"},
        {"PartijNAWData/Geslacht", "M mannelijk"},
    };
    for (const auto &[pad, waarde] : verwacht)
        EXPECT_EQ(hdn_xml::tekst(wortel, QString::fromLatin1(pad)), QString::fromLatin1(waarde)) << pad;
    EXPECT_TRUE(hdn_xml::element(wortel, QStringLiteral("Header/OntvangerCode")).isNull());
    EXPECT_TRUE(hdn_xml::element(wortel, QStringLiteral("PartijNAWData/TussenVoegsels")).isNull());
    EXPECT_EQ(hdn_xml::element(wortel, QStringLiteral("DocumentKenmerk/Hypotheekgever/RefPartijNAWData"))
                  .attribute(QStringLiteral("IDREF")),
              QStringLiteral("client"));
    EXPECT_EQ(wortel.firstChildElement(QStringLiteral("PartijNAWData")).attribute(QStringLiteral("ID")),
              QStringLiteral("client"));
    // The bytes come back as they were.
    EXPECT_EQ(QByteArray::fromBase64(hdn_xml::tekst(wortel, QStringLiteral("PrintDoc/EncodedData")).toLatin1()), pdf);

    const QString tiff = dxSchrijf(map, QStringLiteral("scan.tif"), "II*");
    ASSERT_TRUE(document.setContent(BouwDXBericht(dxDocument(map.path()), tiff, dxMoment()).inhoud));
    EXPECT_EQ(hdn_xml::tekst(document.documentElement(), QStringLiteral("PrintDoc/BestandType")),
              QStringLiteral("TIFF TIFF-file"));
}

TEST(DXBericht, WithoutPartyNoPartyElementsAndTheNameKeepsItsFolder)
{
    QTemporaryDir map;
    const QString bestand = dxSchrijf(map, QStringLiteral("a.pdf"), "%PDF");
    TDaDocument document = dxDocument(map.path());
    document.RefPartijNAWData_IDREF.clear();
    document.SoortDocument = QStringLiteral("../0/3?&");
    const DXBerichtT bericht = BouwDXBericht(document, bestand, dxMoment());
    EXPECT_EQ(bericht.bestandsnaam, QStringLiteral("DX__.._0_3_&amp;_20240305_090507.xml"));
    QDomDocument xml;
    ASSERT_TRUE(xml.setContent(bericht.inhoud));
    EXPECT_TRUE(hdn_xml::element(xml.documentElement(), QStringLiteral("DocumentKenmerk/Hypotheekgever")).isNull());
    EXPECT_TRUE(xml.documentElement().firstChildElement(QStringLiteral("PartijNAWData")).isNull());

    document.RefPartijNAWData_IDREF = QStringLiteral("a\\b\nc");
    EXPECT_EQ(DXBestandsnaam(document, dxMoment()).left(9), QStringLiteral("DX_a_b_c_"));
}

TEST(DXBericht, TextBeyondLatin1IsACharacterReferenceAndABadBirthDateRefuses)
{
    QTemporaryDir map;
    const QString bestand = dxSchrijf(map, QStringLiteral("a.pdf"), "%PDF");
    TDaDocument document = dxDocument(map.path());
    // Initials are written as they are (names are HTML-encoded first).
    document.Voorletters = QStringLiteral("É–Ŝ");
    const DXBerichtT bericht = BouwDXBericht(document, bestand, dxMoment());
    EXPECT_TRUE(bericht.inhoud.contains("<VoorLetters>\xc9&#8211;&#348;</VoorLetters>")) << bericht.inhoud.constData();
    QDomDocument xml;
    ASSERT_TRUE(xml.setContent(bericht.inhoud));
    EXPECT_EQ(hdn_xml::tekst(xml.documentElement(), QStringLiteral("PartijNAWData/VoorLetters")),
              QStringLiteral("É–Ŝ"));

    document.GeboorteDt = QStringLiteral("geen datum");
    EXPECT_THROW(BouwDXBericht(document, bestand, dxMoment()), ETarvoError);
    EXPECT_THROW(BouwDXBericht(dxDocument(map.path()), map.filePath(QStringLiteral("weg.pdf")), dxMoment()),
                 ETarvoError);
}

TEST(DXBericht, TwoUploadsArePlacedKeptAndAddFourEnvelopeLines)
{
    QTemporaryDir map;
    const QString out = map.filePath(QStringLiteral("outdir"));
    const QString dossier = map.filePath(QStringLiteral("uitvoer/H1/HDN"));
    const QString bestand = dxSchrijf(map, QStringLiteral("a.pdf"), "%PDF");
    const QString eerste = MaakDXBericht(dxDocument(out), bestand, dossier, dxMoment());
    const QString tweede = MaakDXBericht(dxDocument(out), bestand, dossier, dxMoment() + 1.0 / 86400);
    EXPECT_NE(eerste, tweede);
    for (const QString &naam : {eerste, tweede}) {
        EXPECT_TRUE(QFile::exists(QDir(out).filePath(naam))) << naam.toStdString();
        EXPECT_TRUE(QFile::exists(QDir(dossier).filePath(naam))) << naam.toStdString();
    }
    QFile envelop(QDir(out).filePath(QStringLiteral("DX.sbf")));
    ASSERT_TRUE(envelop.open(QIODevice::ReadOnly));
    const QStringList regels = QString::fromUtf8(envelop.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(regels.size(), 4);
    EXPECT_EQ(regels[0], QStringLiteral("NAME=") + QDir::toNativeSeparators(QDir(out).filePath(eerste)));
    EXPECT_EQ(regels[1], QStringLiteral("DEST=86"));
    EXPECT_EQ(regels[3], QStringLiteral("DEST=86"));
}

} // namespace dx_bericht_test
