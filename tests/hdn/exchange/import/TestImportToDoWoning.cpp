// The current home, the new home and the loan of imported applications:
// whose home it is, each party's housing situation, price and value, the
// financing with its loan parts, the purchase price by version and the
// start date.

#include "tests/hdn/exchange/import/ImportToDoTestSupport.h"

namespace importtodo_test {

class ImportToDoWoningTest : public ImportToDoFixtureT
{
protected:
    NewDossierDataT &importeerTwee(const QString &aRest)
    {
        DocumentT doc = tweeAanvragers();
        doc.rest = aRest;
        const ImportToDoUitkomstT uitkomst = importeer(doc);
        if (uitkomst != ImportToDoUitkomstT::Geimporteerd)
            throw std::runtime_error(("import failed: " + fFouten.join(QLatin1Char('|'))).toStdString());
        return geimporteerd();
    }
    static QString leningdeel(const char *aBedrag, const char *aPct, const char *aNummer)
    {
        return QStringLiteral("<HuidigLeningdeel><BedragHuidigLeningdeel>%1</BedragHuidigLeningdeel>"
                              "<PctConsumptiefHuidigLeningdeel>%2</PctConsumptiefHuidigLeningdeel>"
                              "<AflossingsVormHuidigLeningdeel>Annuiteit</AflossingsVormHuidigLeningdeel>"
                              "<RenteVastInMndHuidigLeningdeel>120</RenteVastInMndHuidigLeningdeel>"
                              "<DuurInMndHuidigLeningdeel>360</DuurInMndHuidigLeningdeel>"
                              "<RentePctHuidigLeningdeel>3.5</RentePctHuidigLeningdeel>"
                              "<NrHuidigLeningdeel>%3</NrHuidigLeningdeel></HuidigLeningdeel>")
            .arg(QLatin1String(aBedrag), QLatin1String(aPct), QLatin1String(aNummer));
    }
};

TEST_P(ImportToDoWoningTest, WithoutACurrentHomeBothRentAtOneAddress)
{
    NewDossierDataT &d = importeerTwee({});
    EXPECT_EQ(spec(d).HuidigeWoonSituatieClient.getValue(), 2);
    EXPECT_EQ(spec(d).HuidigeWoonSituatiePartner.getValue(), 3);
}

TEST_P(ImportToDoWoningTest, ThePartnersHomeIsBookedToThePartner)
{
    NewDossierDataT &d = importeerTwee(
        QStringLiteral("<HuidigObject><AanvragerBestaandeHypotheek IDREF=\"ref2\"/><CodeObject>02</CodeObject>"
                       "<Postcode>9999ZZ</Postcode><HuisNr>5</HuisNr><VerkoopPrijs>250000</VerkoopPrijs>"
                       "<HuidigeFinancieringJN>J Ja</HuidigeFinancieringJN><HuidigeFinanciering>"
                       "<FinancierBestaandeHyp>Bank</FinancierBestaandeHyp><Garantie>01</Garantie>") +
        leningdeel("100000", "25", "P1") + QStringLiteral("</HuidigeFinanciering></HuidigObject>"));
    EXPECT_EQ(spec(d).HuidigeWoonSituatiePartner.getValue(), 1);
    EXPECT_NE(spec(d).HuidigeWoonSituatieClient.getValue(), 1) << "not the client's home";
    const HSKoopFieldT &partner = koop(d, false);
    EXPECT_EQ(partner.SoortWoning.getValue(), 2);
    EXPECT_DOUBLE_EQ(partner.VVW.getValue(), 250000);
    EXPECT_EQ(partner.Geldverstrekker.getValue(), QStringLiteral("Bank"));
    EXPECT_TRUE(partner.NHGgarantie.getValue());
    EXPECT_DOUBLE_EQ(partner.Deel1.BedragBox3->getValue(), 25000);
    EXPECT_DOUBLE_EQ(partner.Deel1.BedragBox1->getValue(), 75000);
    const HSKoopFieldT &client = koop(d, true);
    EXPECT_TRUE(client.SoortWoning.isNull());
    EXPECT_TRUE(client.VVW.isNull());
}

TEST_P(ImportToDoWoningTest, TheValueIsTheHigherOfPriceAndMarketValue)
{
    const struct
    {
        const char *marktwaarde;
        double vvw;
    } cases[] = {{"240000", 250000}, {"260000", 260000}};
    for (const auto &c : cases) {
        NewDossierDataT &d = importeerTwee(
            QStringLiteral("<HuidigObject><AanvragerBestaandeHypotheek IDREF=\"ref1\"/><CodeObject>01</CodeObject>"
                           "<VerkoopPrijs>250000</VerkoopPrijs><MarktWaarde>%1</MarktWaarde></HuidigObject>")
                .arg(QLatin1String(c.marktwaarde)));
        EXPECT_DOUBLE_EQ(koop(d, true).VVW.getValue(), c.vvw) << c.marktwaarde;
        EXPECT_EQ(spec(d).HuidigeWoonSituatieClient.getValue(), 1);
        EXPECT_EQ(spec(d).HuidigeWoonSituatiePartner.getValue(), 3) << "the partner lives there too";
        EXPECT_EQ(koop(d, true).SoortWoning.getValue(), 1);
    }
}

TEST_P(ImportToDoWoningTest, FourLoanPartsAreKeptAndTheGuaranteeRead)
{
    NewDossierDataT &d = importeerTwee(
        QStringLiteral("<HuidigObject><AanvragerBestaandeHypotheek IDREF=\"ref1\"/><CodeObject>03</CodeObject>"
                       "<HuidigeFinancieringJN>J Ja</HuidigeFinancieringJN><HuidigeFinanciering>"
                       "<NrBestaandeHyp>H-1</NrBestaandeHyp><Garantie>02</Garantie>") +
        leningdeel("100000", "25", "1") + leningdeel("50000", "0", "2") + leningdeel("40000", "0", "3") +
        leningdeel("30000", "10", "4") + leningdeel("20000", "0", "5") +
        QStringLiteral("</HuidigeFinanciering></HuidigObject>"));
    const HSKoopFieldT &k = koop(d, true);
    EXPECT_FALSE(k.NHGgarantie.getValue());
    EXPECT_EQ(k.HypotheekNummer.getValue(), QStringLiteral("H-1"));
    EXPECT_DOUBLE_EQ(k.Deel1.BedragBox3->getValue(), 25000);
    EXPECT_DOUBLE_EQ(k.Deel1.BedragBox1->getValue(), 75000);
    EXPECT_EQ(k.Deel1.SoortHypotheek->getValue(), SoortHypotheekT(1));
    EXPECT_EQ(k.Deel1.OorsprRVP->getValue(), 120);
    EXPECT_EQ(k.Deel1.Looptijd->getValue(), 360);
    EXPECT_DOUBLE_EQ(k.Deel1.Rente->getValue(), 3.5);
    EXPECT_EQ(k.Deel1.Nummer->getValue(), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(k.Deel2.BedragBox1->getValue(), 50000);
    EXPECT_DOUBLE_EQ(k.Deel3.BedragBox1->getValue(), 40000);
    // The fourth part of the home is imported too; a fifth has no place.
    EXPECT_DOUBLE_EQ(k.Deel4.BedragBox1->getValue(), 27000);
    EXPECT_DOUBLE_EQ(k.Deel4.BedragBox3->getValue(), 3000);
    EXPECT_EQ(k.Deel4.Nummer->getValue(), QStringLiteral("4"));
}

TEST_P(ImportToDoWoningTest, ARentedHomeHasNoKindOfHome)
{
    NewDossierDataT &d = importeerTwee(QStringLiteral(
        "<HuidigObject><AanvragerBestaandeHypotheek IDREF=\"ref1\"/><CodeObject>99</CodeObject>"
        "<ObjectOmschr>Huur</ObjectOmschr></HuidigObject>"));
    EXPECT_EQ(spec(d).HuidigeWoonSituatieClient.getValue(), 2);
    EXPECT_EQ(spec(d).HuidigeWoonSituatiePartner.getValue(), 3);
    EXPECT_TRUE(koop(d, true).SoortWoning.isNull());
}

TEST_P(ImportToDoWoningTest, AHomeOfNeitherPartyIsSkipped)
{
    NewDossierDataT &d = importeerTwee(QStringLiteral(
        "<HuidigObject><CodeObject>01</CodeObject><Postcode>5555XX</Postcode><HuisNr>9</HuisNr>"
        "<VerkoopPrijs>300000</VerkoopPrijs></HuidigObject>"));
    EXPECT_TRUE(koop(d, true).VVW.isNull());
    EXPECT_TRUE(koop(d, false).VVW.isNull());
    EXPECT_TRUE(spec(d).HuidigeWoonSituatieClient.isNull());
}

TEST_P(ImportToDoWoningTest, TheNewHomeThePurchasePriceByVersionAndTheLastPassingDate)
{
    const QString objecten = QStringLiteral(
        "<Object><CodeObject>01</CodeObject><StraatNaam>Oudeweg</StraatNaam><Koopsom>1</Koopsom></Object>"
        "<Object><CodeObject>03</CodeObject><StraatNaam>Nieuwelaan</StraatNaam><HuisNr>12</HuisNr>"
        "<Postcode>4321BA</Postcode><PlaatsNaam>Utrecht</PlaatsNaam><MarktWaarde>350000</MarktWaarde>"
        "<Koopsom>340000</Koopsom><WOZWaarde>320000</WOZWaarde></Object>");
    const QString leningen = QStringLiteral("<Lening>") + datum("PasseerDt", 1, 5, 2026) +
                             QStringLiteral("</Lening><Lening>") + datum("PasseerDt", 15, 6, 2026) +
                             QStringLiteral("</Lening>");
    const struct
    {
        const char *versie;
        bool nieuwbouw;
        bool bestaand;
    } cases[] = {{"1", true, false}, {"2", false, true}, {"3", false, false}};
    for (const auto &c : cases) {
        DocumentT doc;
        doc.versie = QStringLiteral("<AanvraagVersie>%1</AanvraagVersie>").arg(QLatin1String(c.versie));
        doc.rest = objecten + leningen;
        ASSERT_EQ(importeer(doc), ImportToDoUitkomstT::Geimporteerd) << fFouten.join(QLatin1Char('|')).toStdString();
        NewDossierDataT &d = geimporteerd();
        const OnderpandItemDataT &o = hs(d).OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem();
        EXPECT_EQ(o.Straat.getValue(), QStringLiteral("Nieuwelaan"));
        EXPECT_EQ(o.SoortWoning.getValue(), 3);
        EXPECT_EQ(o.Plaats.getValue(), QStringLiteral("Utrecht"));
        EXPECT_DOUBLE_EQ(o.VVW.getValue(), 350000);
        EXPECT_DOUBLE_EQ(o.WOZwaarde.getValue(), 320000);
        HypotheekBerekeningItemDataT &b = nieuwste(d);
        EXPECT_EQ(b.AankoopNieuwbouw.getNieuwbouw().Aanneemsom.isNull(), !c.nieuwbouw) << c.versie;
        EXPECT_EQ(b.AankoopBestaandeBouw.getBestaandeBouw().Koopsom.isNull(), !c.bestaand) << c.versie;
        if (c.nieuwbouw) {
            EXPECT_DOUBLE_EQ(b.AankoopNieuwbouw.getNieuwbouw().Aanneemsom.getValue(), 340000);
        }
        if (c.bestaand) {
            EXPECT_DOUBLE_EQ(b.AankoopBestaandeBouw.getBestaandeBouw().Koopsom.getValue(), 340000);
        }
        EXPECT_DOUBLE_EQ(b.Ingangsdatum.getValue(), DateFromQDate(QDate(2026, 6, 15)));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, ImportToDoWoningTest, ::testing::Values(EngineT::SQLite, EngineT::PostgreSQL),
                         engineName);

} // namespace importtodo_test
