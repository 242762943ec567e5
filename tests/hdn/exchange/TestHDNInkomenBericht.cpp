// The incomes of a mortgage application, end to end: the reference couple
// at the shipped product database's ING arrangement ("OB"), whose lender
// takes the incomes entity instead of work situations, prepared and written
// as the send page does. The client has two employments, alimony and a
// gift; the partner her business. Each income goes out under its own
// applicant, filled by the income resolvers.

#include "calculation/objects/AOWCalculationObject.h"
#include "model/ModelAOV.h"
#include "model/ModelBijAfVer.h"
#include "model/ModelZelfstandigInkomen.h"
#include "tests/hdn/exchange/HDNReferentieBerichten.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

QDomElement inkEerste(const QDomElement &anOuder, const QString &aNaam)
{
    return anOuder.firstChildElement(aNaam);
}

QStringList inkTeksten(const QDomElement &anOuder, const QString &aKind, const QString &aVeld)
{
    QStringList teksten;
    for (QDomElement e = anOuder.firstChildElement(aKind); !e.isNull(); e = e.nextSiblingElement(aKind))
        teksten << e.firstChildElement(aVeld).text();
    return teksten;
}

class HDNInkomenBerichtTest : public ::testing::Test
{
public:
    HDNInkomenBerichtTest()
    {
        b.berekening().ArrangementId.setValue(QStringLiteral("OB"));
        AnalyseInkomenDataT &inkomen =
            b.dossier->HuidigeSituatie.getHuidigeSituatie().InkomenGegevens.getAnalyseInkomen();
        // The client's jobs paid monthly.
        inkomen.LoonInkomensClient.getItems(0).Inkomen.setValue(3000.0);
        inkomen.LoonInkomensClient.getItems(0).InkomenTermijn.setValue(1);
        inkomen.LoonInkomensClient.getItems(1).InkomenTermijn.setValue(1);
        // The client: alimony received and a gift beside his two jobs.
        inkomen.SpecInkomenClient.BijtellingAlimentatie.setValue(true);
        BijAfVerItemDataT &client = inkomen.BijAfVersClient.getBijAfVerItem();
        client.AlimentatieOntvangsten.Bedrag.setValue(4800.0);
        client.AlimentatieOntvangsten.Duur.setValue(60);
        inkomen.SpecInkomenClient.InkomenOverig.setValue(true);
        client.OverigInkomen1.Soort.setValue(21);
        client.OverigInkomen1.Bedrag.setValue(2500.0);
        client.OverigInkomen1.Duur.setValue(12);
        // The partner: her business alone.
        inkomen.SpecInkomenPartner.InkomenLoon.setValue(false);
        inkomen.SpecInkomenPartner.InkomenZelfstandige.setValue(true);
        ZelfstandigInkomenGegevensFieldT &zaak =
            inkomen.ZelfstandigInkomenGegevens.getAnalyseZelfstandigInkomen().PartnerGegevens;
        zaak.Bedrag1.setValue(30000.0);
        zaak.Bedrag2.setValue(36000.0);
        zaak.Bedrag3.setValue(42000.0);
        zaak.RechtsVorm.setValue(1);
        zaak.StartDatumOnderneming.setValue(MakeDate(1, 1, 2018));
    }

    GeschrevenBerichtT b{QStringLiteral("XX")};
};

} // namespace

TEST_F(HDNInkomenBerichtTest, DeInkomensStaanBijHunEigenAanvrager)
{
    ASSERT_TRUE(b.object.PrepareMessage(b.opties)) << b.meldingen.join(QLatin1Char('|')).toStdString();
    // Ready to send: nothing found by the preparation or the schema check.
    const HDNGecontroleerdBerichtT gecontroleerd = SchrijfGecontroleerdHDNBericht(b.object);
    EXPECT_EQ(gecontroleerd.bevindingen.join(QLatin1Char('\n')).toStdString(), "");
    const QByteArray &bericht = gecontroleerd.bytes;
    QDomDocument d;
    ASSERT_TRUE(d.setContent(bericht));
    QList<QDomElement> aanvragers;
    for (QDomElement e = d.documentElement().firstChildElement(QStringLiteral("Hypotheekgever")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("Hypotheekgever")))
        aanvragers << e;
    ASSERT_EQ(aanvragers.size(), 2);

    // The lender takes the incomes entity instead of work situations.
    for (const QDomElement &a : aanvragers)
        EXPECT_TRUE(inkEerste(a, QStringLiteral("Werksituatie")).isNull());

    const QDomElement jan = inkEerste(aanvragers[0], QStringLiteral("Inkomsten"));
    ASSERT_FALSE(jan.isNull()) << bericht.toStdString();
    EXPECT_EQ(inkEerste(jan, QStringLiteral("LandBelastingVerplichting")).text(), QStringLiteral("NL Nederland"));
    EXPECT_EQ(inkTeksten(jan, QStringLiteral("DienstBetrekking"), QStringLiteral("Werkgever")),
              (QStringList{QStringLiteral("Demonstratie Werkgever"), QStringLiteral("Demonstratie Hogeschool")}));
    EXPECT_EQ(inkTeksten(jan, QStringLiteral("DienstBetrekking"), QStringLiteral("BrutoJaarSalaris")),
              (QStringList{QStringLiteral("36000.00"), QStringLiteral("14400.00")}));
    EXPECT_EQ(inkTeksten(jan, QStringLiteral("DienstBetrekking"), QStringLiteral("Beroep")),
              (QStringList{QStringLiteral("9999 overig"), QStringLiteral("9999 overig")}));
    // ING is a lender of the newer rules: the land of taxation goes along.
    EXPECT_EQ(inkTeksten(jan, QStringLiteral("DienstBetrekking"), QStringLiteral("LandBelastingVerplichting")),
              (QStringList{QStringLiteral("NL Nederland"), QStringLiteral("NL Nederland")}));
    EXPECT_EQ(inkTeksten(jan, QStringLiteral("Overige"), QStringLiteral("SoortOverigeInkomsten")),
              (QStringList{QStringLiteral("01 Alimentatie"), QStringLiteral("02 Schenking")}));
    EXPECT_EQ(inkTeksten(jan, QStringLiteral("Overige"), QStringLiteral("BrutoJaarBedragOverigeInkomsten")),
              (QStringList{QStringLiteral("4800.00"), QStringLiteral("2500.00")}));
    // The alimony ends after its 60 months, the gift after its 12 (from the
    // clock's 15 June 2026).
    QStringList einden;
    for (QDomElement o = jan.firstChildElement(QStringLiteral("Overige")); !o.isNull();
         o = o.nextSiblingElement(QStringLiteral("Overige")))
        einden << o.firstChildElement(QStringLiteral("EindDtOverigeInkomsten")).firstChildElement(QStringLiteral("Jaar")).text();
    EXPECT_EQ(einden, (QStringList{QStringLiteral("2031"), QStringLiteral("2027")}));
    // The alimony's own end date goes with the alimony alone.
    const QDomElement gift = jan.firstChildElement(QStringLiteral("Overige")).nextSiblingElement(QStringLiteral("Overige"));
    EXPECT_TRUE(gift.firstChildElement(QStringLiteral("AlimenOntvEindDt")).isNull());
    EXPECT_FALSE(jan.firstChildElement(QStringLiteral("Overige")).firstChildElement(QStringLiteral("AlimenOntvEindDt")).isNull());
    EXPECT_TRUE(inkEerste(jan, QStringLiteral("Onderneming")).isNull());

    const QDomElement anna = inkEerste(aanvragers[1], QStringLiteral("Inkomsten"));
    ASSERT_FALSE(anna.isNull());
    EXPECT_TRUE(inkEerste(anna, QStringLiteral("DienstBetrekking")).isNull());
    EXPECT_TRUE(inkEerste(anna, QStringLiteral("Overige")).isNull());
    const QDomElement zaak = inkEerste(anna, QStringLiteral("Onderneming"));
    ASSERT_FALSE(zaak.isNull());
    EXPECT_EQ(inkEerste(zaak, QStringLiteral("RechtsVorm")).text(), QStringLiteral("01 Eenmanszaak"));
    EXPECT_EQ(inkEerste(zaak, QStringLiteral("Inkomenzelfstandige")).text(), QStringLiteral("36000.00"));
    EXPECT_EQ(inkEerste(zaak, QStringLiteral("Inkomen1jr")).text(), QStringLiteral("42000.00"));
    EXPECT_EQ(inkEerste(inkEerste(zaak, QStringLiteral("IngangsDtOnderneming")), QStringLiteral("Jaar")).text(),
              QStringLiteral("2018"));
    EXPECT_TRUE(inkEerste(zaak, QStringLiteral("EindDtOnderneming")).isNull());
}

// A couple past the state-pension age at the same arrangement: both receive
// the state pension; the client has a pension statement and the income
// specification's pension, and the calculation finances a housing-cost
// insurance of the disability, unemployment and serious-illness covers.
TEST_F(HDNInkomenBerichtTest, AOWPensioenEnWoonlastenVanEenOuderStel)
{
    AnalyseAlgemeenDataT &algemeen =
        b.dossier->HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
    algemeen.ClientGegevens.GeboorteDatum.setValue(MakeDate(1, 2, 1955));
    algemeen.PartnerGegevens.GeboorteDatum.setValue(MakeDate(1, 3, 1957));
    algemeen.ClientGegevens.KortingsjarenAOW.setValue(2);
    AnalyseInkomenDataT &inkomen =
        b.dossier->HuidigeSituatie.getHuidigeSituatie().InkomenGegevens.getAnalyseInkomen();
    inkomen.SpecInkomenClient.Inkomen.setValue(24000.0);
    UPODataT &upo = inkomen.UPOCL.addNew();
    upo.UpoLeeftijd.setValue(67);
    upo.UpoOP.setValue(14200.0);

    AOVDataT &wlv = b.berekening().WoonAOVKoopsomPolis2.getAOV();
    b.berekening().AOVKoopsomMeeFinancieren.setValue(true);
    wlv.Product.setValue(11);
    wlv.Dekking.setValue(3);
    wlv.Verzekerden.setValue(0);
    wlv.VerzekerdBedrag.setValue(1000.0);
    wlv.VerzekerdBedragWW.setValue(800.0);
    wlv.VerzekerdKapitaalEA.setValue(500.0);
    wlv.Contractduur.setValue(5);
    wlv.ContractduurWW.setValue(2);
    wlv.ContractduurEA.setValue(10);

    const HDNAOWJaarBronT bron(150.0, 0.0);
    ASSERT_TRUE(b.object.PrepareMessage(b.opties)) << b.meldingen.join(QLatin1Char('|')).toStdString();
    const HDNGecontroleerdBerichtT gecontroleerd = SchrijfGecontroleerdHDNBericht(b.object);
    EXPECT_EQ(gecontroleerd.bevindingen.join(QLatin1Char('\n')).toStdString(), "");
    QDomDocument d;
    ASSERT_TRUE(d.setContent(gecontroleerd.bytes));
    const QDomElement jan = inkEerste(inkEerste(d.documentElement(), QStringLiteral("Hypotheekgever")),
                                      QStringLiteral("Inkomsten"));
    ASSERT_FALSE(jan.isNull()) << gecontroleerd.bytes.toStdString();

    // The state pension: 92 % and 8 % of the client's own yearly amount;
    // what a run of the current situation would give for the year does not
    // go into it.
    const QDomElement aow = inkEerste(jan, QStringLiteral("Uitkering"));
    ASSERT_FALSE(aow.isNull()) << gecontroleerd.bytes.toStdString();
    EXPECT_EQ(inkEerste(aow, QStringLiteral("SoortUitkering")).text(), QStringLiteral("09 AOW"));
    const double jaar = 12.0 * AOWCalculationObjectT::getAOWPerMaand(2, true);
    EXPECT_NEAR(inkEerste(aow, QStringLiteral("BrutoJaarUitkering")).text().toDouble(), 0.92 * jaar, 0.006);
    EXPECT_NEAR(inkEerste(aow, QStringLiteral("VakantieToeslag")).text().toDouble(), 0.08 * jaar, 0.006);
    EXPECT_EQ(inkEerste(aow, QStringLiteral("AantalAOWJaren")).text(), QStringLiteral("48"));
    // The specification's pension, then the statement's old-age pension.
    EXPECT_EQ(inkTeksten(jan, QStringLiteral("Pensioen"), QStringLiteral("PensioenInkomen")),
              (QStringList{QStringLiteral("24000.00"), QStringLiteral("14200.00")}));
    EXPECT_EQ(inkTeksten(jan, QStringLiteral("Pensioen"), QStringLiteral("AantalAOWJaren")),
              (QStringList{QStringLiteral("48"), QStringLiteral("48")}));
    // The message needs no run of the current situation for it.
    EXPECT_EQ(bron.aanroepen(0), 0);
    EXPECT_EQ(bron.aanroepen(1), 0);

    // The lender's message carries no housing-cost entity (its writing
    // order leaves it out), but the preparation fills it: one occurrence for
    // the client with the three covers of form 3.
    ASSERT_EQ(b.object.getBRCount(HDNBerichtLijstT::BRWLV), 1);
    const HDNEntiteitT &woonlasten = b.object.getBR(HDNBerichtLijstT::BRWLV, 0);
    ASSERT_TRUE(woonlasten.Opnemen);
    QStringList codes, bedragen;
    for (int i = 0; i < woonlasten.Entiteiten.Count(); ++i) {
        const HDNEntiteitT &sub = woonlasten.Entiteiten[i];
        if (sub.Naam != QLatin1String("VerzekerdeBedragen") || !sub.Opnemen)
            continue;
        codes << sub.Velden.Zoek(QStringLiteral("CodeWoonLastDekking"))->Waarde.tekst();
        bedragen << sub.Velden.Zoek(QStringLiteral("VerzekerdJaarBedrag"))->Waarde.tekst();
    }
    EXPECT_EQ(codes, (QStringList{QStringLiteral("01 Arbeidsongeschiktheid"), QStringLiteral("02 Werkloosheid"),
                                  QStringLiteral("03 Ernstige aandoeningen")}));
    EXPECT_EQ(bedragen, (QStringList{QStringLiteral("12000.00"), QStringLiteral("9600.00"), QStringLiteral("6000.00")}));
    EXPECT_EQ(woonlasten.Velden.Zoek(QStringLiteral("Maatschappij"))->Waarde.tekst(),
              QStringLiteral("AE AEGON Verzekeringen"));
}
