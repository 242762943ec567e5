// The element writer of a filled entity: numbering, party identifiers,
// references and text lines, left-out and untouched fields, the order of the
// children and the sub-entities that are left out.

#include "hdn/definitions/HDNElementSchrijver.h"
#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/definitions/MyXML.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

HDNVeldT &nieuwVeld(HDNEntiteitT &anEntiteit, const QString &aNaam, int aPositie)
{
    auto nieuw = std::make_unique<HDNVeldT>();
    nieuw->Naam = aNaam;
    nieuw->Positie = aPositie;
    return anEntiteit.Velden.Voegtoe(aNaam, std::move(nieuw));
}

HDNEntiteitT &nieuweSub(HDNEntiteitT &anEntiteit, const QString &aNaam, int aPositie)
{
    auto nieuw = std::make_unique<HDNEntiteitT>();
    nieuw->Naam = aNaam;
    nieuw->Positie = aPositie;
    return anEntiteit.Entiteiten.Voegtoe(aNaam, std::move(nieuw));
}

// The entity written under a root, as compact XML.
QString schrijfXml(const HDNEntiteitT &anEntiteit)
{
    hdn::MyXMLT xml(QString(), {});
    QDomElement root = xml.Document().createElement(QStringLiteral("OfferteAanvraag"));
    xml.Document().appendChild(root);
    xml.WriteEntiteit(anEntiteit, root);
    return xml.Document().toString(-1);
}

// The attributes of the entity's element, sorted by name (the document keeps
// no order among attributes).
QStringList attributen(const HDNEntiteitT &anEntiteit)
{
    hdn::MyXMLT xml(QString(), {});
    QDomElement root = xml.Document().createElement(QStringLiteral("OfferteAanvraag"));
    xml.Document().appendChild(root);
    const QDomElement element = xml.WriteEntiteit(anEntiteit, root);
    QStringList uit;
    const QDomNamedNodeMap lijst = element.attributes();
    for (int i = 0; i < lijst.count(); ++i)
        uit << lijst.item(i).nodeName() + QLatin1Char('=') + lijst.item(i).nodeValue();
    uit.sort();
    return uit;
}

TEST(HDNElementSchrijver, PartijKrijgtVolgnummerEnID)
{
    HDNEntiteitT partij;
    partij.Naam = QStringLiteral("PartijNAWData");
    partij.Genummerd = true;
    partij.Volgnummer = 3;
    nieuwVeld(partij, QStringLiteral("Achternaam"), 0).Waarde = QStringLiteral("Jansen");
    EXPECT_EQ(attributen(partij), QStringList({QStringLiteral("ID=ref3"), QStringLiteral("Volgnummer=3")}));
    EXPECT_TRUE(schrijfXml(partij).contains(QLatin1String("<Achternaam>Jansen</Achternaam></PartijNAWData>")));

    // Another numbered entity gets no identifier; an unnumbered one neither.
    partij.Naam = QStringLiteral("Inkomsten");
    EXPECT_EQ(schrijfXml(partij), QStringLiteral("<OfferteAanvraag><Inkomsten Volgnummer=\"3\">"
                                                 "<Achternaam>Jansen</Achternaam></Inkomsten></OfferteAanvraag>"));
    partij.Naam = QStringLiteral("PartijNAWData");
    partij.Genummerd = false;
    EXPECT_EQ(schrijfXml(partij), QStringLiteral("<OfferteAanvraag><PartijNAWData>"
                                                 "<Achternaam>Jansen</Achternaam></PartijNAWData></OfferteAanvraag>"));
}

TEST(HDNElementSchrijver, VerwijzingEnTekstregel)
{
    HDNEntiteitT aanvrager;
    aanvrager.Naam = QStringLiteral("Hypotheekgever");
    HDNVeldT &ref = nieuwVeld(aanvrager, QStringLiteral("RefPartijNAWData"), 0);
    ref.IsReferentie = true;
    ref.Waarde = QStringLiteral("ref3");
    HDNVeldT &regel = nieuwVeld(aanvrager, QStringLiteral("TekstRegel2"), 1);
    regel.IsReferentie = true;
    regel.Regelnummer = QStringLiteral("2");
    regel.Waarde = QStringLiteral("abc");
    // A text line without the reference mark is an ordinary field.
    nieuwVeld(aanvrager, QStringLiteral("TekstRegel"), 2).Waarde = QStringLiteral("gewoon");

    EXPECT_EQ(schrijfXml(aanvrager), QStringLiteral("<OfferteAanvraag><Hypotheekgever>"
                                                 "<RefPartijNAWData IDREF=\"ref3\"/>"
                                                 "<TekstRegel2 Regelnummer=\"2\">abc</TekstRegel2>"
                                                 "<TekstRegel>gewoon</TekstRegel>"
                                                 "</Hypotheekgever></OfferteAanvraag>"));
}

TEST(HDNElementSchrijver, WeglatenOnaangeroerdEnLeeg)
{
    HDNEntiteitT lening;
    lening.Naam = QStringLiteral("Lening");
    HDNVeldT &weg = nieuwVeld(lening, QStringLiteral("HoofdsomHypotheek"), 0);
    weg.Waarde = QStringLiteral("1000.00");
    weg.Weglaten = true;
    nieuwVeld(lening, QStringLiteral("NietAangeraakt"), 1);
    nieuwVeld(lening, QStringLiteral("Leeg"), 2).Waarde = QString();
    nieuwVeld(lening, QStringLiteral("Geheel"), 3).Waarde = 12;
    nieuwVeld(lening, QStringLiteral("Getal"), 4).Waarde = 67.25;

    EXPECT_EQ(schrijfXml(lening), QStringLiteral("<OfferteAanvraag><Lening><Leeg/><Geheel>12</Geheel>"
                                              "<Getal>67.25</Getal></Lening></OfferteAanvraag>"));
}

TEST(HDNElementSchrijver, PositieVolgordeZonderStopBijEenGat)
{
    HDNEntiteitT header;
    header.Naam = QStringLiteral("Header");
    // Fields at 0, 1 and 3 (nothing at 2), listed out of order; a check at 4
    // is never written; a repeated sub-entity keeps the place of what it
    // repeats and follows it.
    nieuwVeld(header, QStringLiteral("Drie"), 3).Waarde = QStringLiteral("3");
    nieuwVeld(header, QStringLiteral("Nul"), 0).Waarde = QStringLiteral("0");
    nieuwVeld(header, QStringLiteral("Een"), 1).Waarde = QStringLiteral("1");
    auto controle = std::make_unique<HDNControleFoutObjectT>();
    controle->Naam = QStringLiteral("C");
    controle->Positie = 4;
    header.Controles.Voegtoe(QStringLiteral("C"), std::move(controle));
    HDNEntiteitT &eerste = nieuweSub(header, QStringLiteral("Regel"), 1);
    nieuwVeld(eerste, QStringLiteral("Tekst"), 0).Waarde = QStringLiteral("a");
    HDNEntiteitT &tweede = nieuweSub(header, QStringLiteral("Regel"), 1);
    nieuwVeld(tweede, QStringLiteral("Tekst"), 0).Waarde = QStringLiteral("b");
    nieuwVeld(header, QStringLiteral("Vijf"), 5).Waarde = QStringLiteral("5");

    EXPECT_EQ(schrijfXml(header), QStringLiteral("<OfferteAanvraag><Header><Nul>0</Nul><Een>1</Een>"
                                              "<Regel><Tekst>a</Tekst></Regel><Regel><Tekst>b</Tekst></Regel>"
                                              "<Drie>3</Drie><Vijf>5</Vijf></Header></OfferteAanvraag>"));
}

TEST(HDNElementSchrijver, TekensDieXMLNietDraagtVallenWeg)
{
    HDNEntiteitT partij;
    partij.Naam = QStringLiteral("PartijNAWData");
    nieuwVeld(partij, QStringLiteral("AchterNaam"), 0).Waarde = QStringLiteral("Jan\x01sen & <Zn>");
    const QString xml = schrijfXml(partij);
    EXPECT_EQ(xml, QStringLiteral("<OfferteAanvraag><PartijNAWData><AchterNaam>Jansen &amp; &lt;Zn></AchterNaam>"
                                  "</PartijNAWData></OfferteAanvraag>"));
    QDomDocument terug;
    EXPECT_TRUE(terug.setContent(xml));
}

TEST(HDNElementSchrijver, VeldenRondOpmerkingUitHetBestand)
{
    QDomDocument definitie;
    ASSERT_TRUE(definitie.setContent(QByteArray("<Entiteit naam=\"Header\"><Veld naam=\"A\"/>"
                                                "<!-- opmerking --><Veld naam=\"B\"/></Entiteit>")));
    HDNEntiteitT header;
    header.LoadFromNode(definitie.documentElement(), 0);
    header.Velden[0].Waarde = QStringLiteral("a");
    header.Velden[1].Waarde = QStringLiteral("b");
    EXPECT_EQ(schrijfXml(header), QStringLiteral("<OfferteAanvraag><Header><A>a</A><B>b</B></Header></OfferteAanvraag>"));
}

TEST(HDNElementSchrijver, SubentiteitZonderGeschrevenKindOfNietOpgenomen)
{
    HDNEntiteitT object;
    object.Naam = QStringLiteral("Object");
    nieuwVeld(object, QStringLiteral("Koopsom"), 0).Waarde = QStringLiteral("250000.00");
    HDNEntiteitT &leeg = nieuweSub(object, QStringLiteral("BouwDt"), 1);
    HDNVeldT &weg = nieuwVeld(leeg, QStringLiteral("Jaar"), 0);
    weg.Waarde = 0;
    weg.Weglaten = true;
    nieuwVeld(leeg, QStringLiteral("Maand"), 1);
    HDNEntiteitT &nietOpnemen = nieuweSub(object, QStringLiteral("TaxatieDt"), 2);
    nieuwVeld(nietOpnemen, QStringLiteral("Jaar"), 0).Waarde = 2026;
    nietOpnemen.Opnemen = false;
    HDNEntiteitT &binnen = nieuweSub(object, QStringLiteral("Erfpacht"), 3);
    HDNEntiteitT &diep = nieuweSub(binnen, QStringLiteral("IngangsDt"), 0);
    nieuwVeld(diep, QStringLiteral("Jaar"), 0).Waarde = 2020;

    EXPECT_EQ(schrijfXml(object), QStringLiteral("<OfferteAanvraag><Object><Koopsom>250000.00</Koopsom>"
                                              "<Erfpacht><IngangsDt><Jaar>2020</Jaar></IngangsDt></Erfpacht>"
                                              "</Object></OfferteAanvraag>"));

    // The entity handed to the writer is always written.
    HDNEntiteitT tussenpersoon;
    tussenpersoon.Naam = QStringLiteral("TussenPersoon");
    EXPECT_EQ(schrijfXml(tussenpersoon), QStringLiteral("<OfferteAanvraag><TussenPersoon/></OfferteAanvraag>"));
}

} // namespace
