// The schema made from a definition and the check of a written message
// against it.

#include "hdn/definitions/HDNSchema.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QByteArray kSchemaDefinitie = R"(<HDNBusinessRules bericht="AX" versie="150">
  <Entiteit naam="Header" minAantal="1" maxAantal="1">
    <Veld naam="BerichtSoort" type="code" lengte="2" verplicht="ja"/>
    <Veld naam="AanvraagVolgNr" type="tekst" lengte="10" verplicht="ja"/>
    <Entiteit naam="VerzendDt" maxAantal="1">
      <Veld naam="Dag" type="datumdeel" verplicht="ja"/>
      <Veld naam="Maand" type="datumdeel" verplicht="ja"/>
      <Veld naam="Jaar" type="datumdeel" verplicht="ja"/>
    </Entiteit>
    <Veld naam="TekstRegel" type="tekstregel" lengte="5"/>
  </Entiteit>
  <Entiteit naam="Hypotheekgever" maxAantal="2">
    <Veld naam="RefPartijNAWData" type="referentie" verplicht="ja"/>
    <Veld naam="HoofdAanspr" type="jn"/>
    <Veld naam="PensioenLeeftijd" type="tekst" lengte="6"/>
  </Entiteit>
  <Entiteit naam="PartijNAWData" maxAantal="5">
    <Veld naam="Achternaam" type="tekst" lengte="10"/>
    <Veld naam="KinderenAantal" type="geheel"/>
  </Entiteit>
  <Entiteit naam="Lening" maxAantal="1">
    <Veld naam="HoofdsomHypotheek" type="bedrag" verplicht="ja"/>
    <Veld naam="RentePct" type="percentage"/>
    <!-- a check never written -->
    <Controle naam="C1" foutConditie="x"/>
  </Entiteit>
</HDNBusinessRules>)";

QByteArray schema()
{
    QDomDocument document;
    EXPECT_TRUE(document.setContent(kSchemaDefinitie));
    return MaakHDNSchema(document.documentElement(), HDNBerichtSoortT::AX);
}

const char *kGoed = R"(<?xml version="1.0" encoding="utf-8"?>
<OfferteAanvraag>
 <Header><BerichtSoort>AX</BerichtSoort><AanvraagVolgNr>A-1</AanvraagVolgNr>
  <VerzendDt><Dag>3</Dag><Maand>2</Maand><Jaar>2026</Jaar></VerzendDt>
  <TekstRegel Regelnummer="1">regel</TekstRegel></Header>
 <Hypotheekgever><RefPartijNAWData IDREF="ref2"/><HoofdAanspr>J Ja</HoofdAanspr><PensioenLeeftijd>67.25</PensioenLeeftijd></Hypotheekgever>
 <Hypotheekgever><RefPartijNAWData IDREF="ref3"/></Hypotheekgever>
 <PartijNAWData Volgnummer="1" ID="ref1"><Achternaam>Advies</Achternaam></PartijNAWData>
 <PartijNAWData Volgnummer="2" ID="ref2"><Achternaam>Jansen</Achternaam><KinderenAantal>2</KinderenAantal></PartijNAWData>
 <PartijNAWData Volgnummer="3" ID="ref3"><Achternaam>Jansen</Achternaam></PartijNAWData>
 <Lening><HoofdsomHypotheek>250000.00</HoofdsomHypotheek><RentePct>3.850</RentePct></Lening>
 <WFD><Organisatie naam="x"><Iets/></Organisatie></WFD>
</OfferteAanvraag>)";

TEST(HDNSchema, GezondBerichtGeeftNiets)
{
    EXPECT_EQ(ControleerHDNBericht(QByteArray(kGoed), schema()), QStringList());
}

TEST(HDNSchema, OudereKopMetSchemaAttributen)
{
    QByteArray bericht(kGoed);
    bericht.replace("<OfferteAanvraag>", "<OfferteAanvraag xmlns:xsi=\"http://www.w3.org/2000/10/XMLSchema-instance\" "
                                         "xsi:noNamespaceSchemaLocation=\"AX.xsd\">");
    EXPECT_EQ(ControleerHDNBericht(bericht, schema()), QStringList());
    bericht.replace("2000/10/XMLSchema-instance", "2001/XMLSchema-instance");
    EXPECT_EQ(ControleerHDNBericht(bericht, schema()), QStringList());
}

std::string regels(const QStringList &aLijst)
{
    return aLijst.join(QLatin1Char('\n')).toStdString();
}

TEST(HDNSchema, VierFoutenVierBevindingen)
{
    QByteArray bericht(kGoed);
    bericht.replace("IDREF=\"ref3\"", "IDREF=\"ref9\"");
    bericht.replace("<HoofdsomHypotheek>250000.00<", "<HoofdsomHypotheek>0<");
    bericht.replace("<Jaar>2026<", "<Jaar>1899<");
    bericht.replace("<Achternaam>Advies<", "<Achternaam>Adviesbureau Jansen<");

    EXPECT_EQ(regels(ControleerHDNBericht(bericht, schema())),
              regels({
                  QStringLiteral("OfferteAanvraag/Header/VerzendDt/Jaar: de waarde \"1899\" is kleiner dan 1900"),
                  QStringLiteral("OfferteAanvraag/PartijNAWData[1]/Achternaam: de tekst \"Adviesbureau Jansen\" is "
                                 "langer dan 10 tekens"),
                  QStringLiteral("OfferteAanvraag/Lening/HoofdsomHypotheek: het bedrag \"0\" heeft niet de vorm 0.00"),
                  QStringLiteral("OfferteAanvraag/Hypotheekgever[2]/RefPartijNAWData: verwijst naar \"ref9\", maar het "
                                 "bericht heeft geen partij met dat ID"),
              }));
}

TEST(HDNSchema, VolgordeSoortenEnDubbeleID)
{
    QByteArray bericht(kGoed);
    // Past an element out of place the rest of that entity is not examined.
    bericht.replace("<AanvraagVolgNr>A-1</AanvraagVolgNr>", "");
    bericht.replace("<KinderenAantal>2</KinderenAantal>", "<KinderenAantal>twee</KinderenAantal><Extra/>");
    bericht.replace("<HoofdAanspr>J Ja<", "<HoofdAanspr>J<");
    bericht.replace("<RentePct>3.850<", "<RentePct>3.85<");
    bericht.replace("ID=\"ref3\"", "ID=\"ref2\"");
    bericht.replace("<Maand>2</Maand>", "<Maand>13</Maand>");

    EXPECT_EQ(regels(ControleerHDNBericht(bericht, schema())),
              regels({
                  QStringLiteral("OfferteAanvraag/Header/VerzendDt: dit element hoort hier niet (verwacht: "
                                 "AanvraagVolgNr)"),
                  QStringLiteral("OfferteAanvraag/Hypotheekgever[1]/HoofdAanspr: de waarde \"J\" is geen \"J Ja\" of "
                                 "\"N Nee\""),
                  QStringLiteral("OfferteAanvraag/PartijNAWData[2]/KinderenAantal: de waarde \"twee\" is geen geldig getal"),
                  QStringLiteral("OfferteAanvraag/PartijNAWData[2]/Extra: dit element hoort hier niet"),
                  QStringLiteral("OfferteAanvraag/Lening/RentePct: het percentage \"3.85\" heeft niet de vorm 0.000"),
                  QStringLiteral("OfferteAanvraag/PartijNAWData[3]: het ID \"ref2\" komt meer dan eens voor"),
                  QStringLiteral("OfferteAanvraag/Hypotheekgever[2]/RefPartijNAWData: verwijst naar \"ref3\", maar het "
                                 "bericht heeft geen partij met dat ID"),
              }));
}

TEST(HDNSchema, GeenXMLOfVerkeerdeRoot)
{
    const QStringList kapot = ControleerHDNBericht(QByteArray("<OfferteAanvraag><Header>"), schema());
    ASSERT_EQ(kapot.size(), 1);
    EXPECT_TRUE(kapot[0].startsWith(QStringLiteral("Het HDN-bericht is geen geldige XML: ")));

    const QStringList root = ControleerHDNBericht(QByteArray("<LevenAanvraag/>"), schema());
    ASSERT_EQ(root.size(), 1);
    EXPECT_EQ(root[0], QStringLiteral("LevenAanvraag: het bericht heeft niet het verwachte hoofdelement"));
}

TEST(HDNSchema, ExterneEntiteitWordtNietGelezen)
{
    const QByteArray bericht = "<?xml version=\"1.0\"?><!DOCTYPE OfferteAanvraag [<!ENTITY e SYSTEM "
                               "\"http://127.0.0.1:9/x\"><!ENTITY f SYSTEM \"file:///etc/passwd\">]>"
                               "<OfferteAanvraag><Header><BerichtSoort>&f;</BerichtSoort></Header></OfferteAanvraag>";
    const QStringList bevindingen = ControleerHDNBericht(bericht, schema());
    EXPECT_FALSE(bevindingen.join(QString()).contains(QLatin1String("root:")));
}

// A finding about an element the adviser fills in says which field, on
// which page: the element missing (from the names the schema expects), or
// the element whose value is wrong (a date by the date its part belongs
// to). An element the table does not place keeps the finding as it was.
TEST(HDNSchema, BevindingNoemtVeldEnPaginaVanHetElement)
{
    const QByteArray definitie = R"(<HDNBusinessRules bericht="AX" versie="150">
  <Entiteit naam="HuidigObject" maxAantal="2">
    <Veld naam="MarktWaarde" type="bedrag"/>
    <Entiteit naam="HuidigeFinanciering" maxAantal="1">
      <Veld naam="FinancierBestaandeHyp" type="tekst" lengte="35" verplicht="ja"/>
      <Entiteit naam="OorspronkelijkeIngDt" minAantal="1" maxAantal="1">
        <Veld naam="Dag" type="datumdeel" verplicht="ja"/>
        <Veld naam="Maand" type="datumdeel" verplicht="ja"/>
        <Veld naam="Jaar" type="datumdeel" verplicht="ja"/>
      </Entiteit>
      <Veld naam="SaldoBestaandeHyp" type="bedrag" verplicht="ja"/>
    </Entiteit>
  </Entiteit>
</HDNBusinessRules>)";
    QDomDocument document;
    ASSERT_TRUE(document.setContent(definitie));
    const QByteArray xsd = MaakHDNSchema(document.documentElement(), HDNBerichtSoortT::AX);
    const auto bericht = [](const char *aFinanciering) {
        return QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?><OfferteAanvraag><HuidigObject>"
                          "<MarktWaarde>330000.00</MarktWaarde><HuidigeFinanciering>") +
               aFinanciering + "</HuidigeFinanciering></HuidigObject></OfferteAanvraag>";
    };
    const QString datum = QStringLiteral(
        "vul \"Ingangsdatum\" van leningdeel 1 in op tab \"Onderpand\", pagina \"Huidige koopwoning- en "
        "hypotheekgegevens\" (groep \"Gegevens huidige leningdelen\").");
    struct GevalT
    {
        const char *financiering;
        QString bevinding;
    };
    const GevalT gevallen[] = {
        // No remaining debt.
        {"<FinancierBestaandeHyp>Noorderlicht</FinancierBestaandeHyp><OorspronkelijkeIngDt><Dag>1</Dag><Maand>5"
         "</Maand><Jaar>2015</Jaar></OorspronkelijkeIngDt>",
         QStringLiteral("OfferteAanvraag/HuidigObject/HuidigeFinanciering: er ontbreekt een verplicht onderdeel "
                        "(verwacht: SaldoBestaandeHyp): vul \"(resterend) Bedrag Box1\" van de leningdelen in op "
                        "tab \"Onderpand\", pagina \"Huidige koopwoning- en hypotheekgegevens\" (groep \"Gegevens "
                        "huidige leningdelen\").")},
        // A year before 1900 in it.
        {"<FinancierBestaandeHyp>Noorderlicht</FinancierBestaandeHyp><OorspronkelijkeIngDt><Dag>1</Dag><Maand>5"
         "</Maand><Jaar>1899</Jaar></OorspronkelijkeIngDt><SaldoBestaandeHyp>210000.00</SaldoBestaandeHyp>",
         QStringLiteral("OfferteAanvraag/HuidigObject/HuidigeFinanciering/OorspronkelijkeIngDt/Jaar: de waarde "
                        "\"1899\" is kleiner dan 1900: ") + datum},
        // No lender: the field of the current mortgage.
        {"<OorspronkelijkeIngDt><Dag>1</Dag><Maand>5</Maand><Jaar>2015</Jaar></OorspronkelijkeIngDt>"
         "<SaldoBestaandeHyp>210000.00</SaldoBestaandeHyp>",
         QStringLiteral("OfferteAanvraag/HuidigObject/HuidigeFinanciering/OorspronkelijkeIngDt: dit element hoort "
                        "hier niet (verwacht: FinancierBestaandeHyp): vul \"Huidige financier\" in op tab "
                        "\"Onderpand\", pagina \"Huidige koopwoning- en hypotheekgegevens\" (groep "
                        "\"Hypotheekgegevens\").")},
    };
    for (const GevalT &g : gevallen)
        EXPECT_EQ(regels(ControleerHDNBericht(bericht(g.financiering), xsd)), regels({g.bevinding})) << g.financiering;
    // The table knows no place of the message's own header: as it was.
    QByteArray bericht2(kGoed);
    bericht2.replace("<AanvraagVolgNr>A-1</AanvraagVolgNr>", "");
    EXPECT_EQ(ControleerHDNBericht(bericht2, schema()).value(0),
              QStringLiteral("OfferteAanvraag/Header/VerzendDt: dit element hoort hier niet (verwacht: AanvraagVolgNr)"));
}

TEST(HDNSchema, SchemaPerBestandBewaardTotHetVerandert)
{
    QTemporaryDir map;
    const QString pad = QDir(map.path()).filePath(QStringLiteral("HDN150-AX-BR.xml"));
    {
        QFile file(pad);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kSchemaDefinitie);
    }
    const HDNSchemaT eerste = HDNSchemaVoorBestand(pad);
    EXPECT_TRUE(eerste.fout.isEmpty());
    EXPECT_EQ(eerste.xsd, schema());
    EXPECT_EQ(ControleerHDNBericht(QByteArray(kGoed), pad), QStringList());

    {
        QFile file(pad);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<HDNBusinessRules/>");
    }
    const QStringList bevindingen = ControleerHDNBericht(QByteArray(kGoed), pad);
    ASSERT_EQ(bevindingen.size(), 1);
    EXPECT_EQ(bevindingen[0], QStringLiteral("De HDN-definitie %1 noemt geen berichtsoort.").arg(pad));
}

} // namespace
