// The incomes of a mortgage application, end to end: the reference couple
// at the shipped product database's ING arrangement ("OB"), whose lender
// takes the incomes entity instead of work situations, prepared and written
// as the send page does. The client has two employments, alimony and a
// gift; the partner her business. Each income goes out under its own
// applicant, filled by the income resolvers.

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
