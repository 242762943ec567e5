// Where the household lives now and the home it owns after the advice.

#include "tests/reports/tables/TabelTestSupport.h"

#include "calculation/engine/FormatBedrag.h"
#include "calculation/engine/Instellingen.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelOnderpand.h"
#include "reports/tables/WoonsituatieTabellen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using tabel_test::Kolom;
using tabel_test::Rij;

class Woonsituatie : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PersoonsGegevensFieldT &client = algemeen().ClientGegevens;
        client.Straat.setValue(QStringLiteral("Dorpsstraat"));
        client.Huisnummer.setValue(QStringLiteral("12"));
        client.Postcode.setValue(QStringLiteral("1234 AB"));
        client.Plaats.setValue(QStringLiteral("Utrecht"));
        PersoonsGegevensFieldT &partner = algemeen().PartnerGegevens;
        partner.Straat.setValue(QStringLiteral("Kerkweg"));
        partner.Huisnummer.setValue(QStringLiteral("3"));
        partner.Postcode.setValue(QStringLiteral("4321 BA"));
        partner.Plaats.setValue(QStringLiteral("Zeist"));
    }
    HuidigeSituatieDataT &s() { return situatie.getHuidigeSituatie(); }
    AnalyseAlgemeenDataT &algemeen() { return s().AlgemeneGegevens.getAnalyseAlgemeen(); }
    void partner(bool aSamen)
    {
        algemeen().PartnerAanwezig.setValue(true);
        algemeen().PartnerHeeftAdresClient.setValue(aSamen);
    }
    void soort(bool aClient, int aSoort)
    {
        SpecificatieOnderpandFieldT &spec = s().OnderpandGegevens.getSpecificatiegegevens();
        (aClient ? spec.HuidigeWoonSituatieClient : spec.HuidigeWoonSituatiePartner)
            .setValue(aSoort);
    }
    HuidigeWoonsituatieFieldT &woning(bool aClient)
    {
        return (aClient ? s().HuidigeWoonsituatieClient : s().HuidigeWoonsituatiePartner)
            .getHuidigeWoonsituatie();
    }
    // The texts of a column from the row with that label on.
    static QStringList vanaf(const ReportTableT &aTabel, int aKolom, const QString &aLabel,
                             int anAantal)
    {
        const QStringList labels = Kolom(aTabel, 0);
        const int rij = labels.indexOf(aLabel);
        EXPECT_GE(rij, 0) << aLabel.toStdString();
        return Kolom(aTabel, aKolom).mid(rij, anAantal);
    }

    HuidigeSituatieFieldT situatie{QStringLiteral("HuidigeSituatie")};
};

TEST_F(Woonsituatie, TogetherAndTheClientRentingOneColumnAndOnlyTheRentalRows)
{
    partner(true);
    soort(true, 2);
    soort(false, 3); // same home as the client
    woning(true).Huur.Huur.setValue(10800);
    woning(true).Huur.Stijging.setValue(2.5);
    const auto tabel = CreateTabelWoonsituatie(situatie);
    ASSERT_EQ(tabel->getRowCount(), 7);
    EXPECT_TRUE(tabel->basic);
    EXPECT_FALSE(tabel->frame);
    EXPECT_EQ(Rij(*tabel, 0), QStringLiteral("   |Cliënt en partner|"));
    EXPECT_TRUE(tabel->getCellTextsBold(1, 0));
    EXPECT_EQ(Rij(*tabel, 1), QStringLiteral("Adres|Dorpsstraat 12|"));
    EXPECT_EQ(Rij(*tabel, 2), QStringLiteral("|1234 AB  Utrecht|"));
    EXPECT_EQ(Rij(*tabel, 3), QStringLiteral("Soort woning|huurwoning|"));
    EXPECT_EQ(Rij(*tabel, 4), QStringLiteral("   |   |"));
    EXPECT_EQ(Rij(*tabel, 5), QStringLiteral("Huurinformatie|€ 10.800|"));
    EXPECT_EQ(Rij(*tabel, 6), QStringLiteral("Huurindexatie|2,5%|"));
}

TEST_F(Woonsituatie, ClientOwningPartnerApartRentingBothBlocksEachColumnItsOwn)
{
    partner(false);
    soort(true, 1);
    soort(false, 2);
    HSKoopFieldT &koop = woning(true).Koop;
    koop.VVW.setValue(350000);
    koop.WOZwaarde.setValue(320000);
    koop.OZB.setValue(410);
    koop.Bouwjaar.setValue(0);
    woning(false).Huur.Huur.setValue(9000);
    const auto tabel = CreateTabelWoonsituatie(situatie);
    ASSERT_EQ(tabel->getRowCount(), 4 + 3 + 10);
    EXPECT_EQ(Rij(*tabel, 0), QStringLiteral("   |Cliënt|Partner"));
    EXPECT_TRUE(tabel->getCellTextsBold(2, 0));
    EXPECT_EQ(Rij(*tabel, 2), QStringLiteral("|1234 AB  Utrecht|4321 BA  Zeist"));
    EXPECT_EQ(Rij(*tabel, 3), QStringLiteral("Soort woning|koopwoning|huurwoning"));
    // Rental rows: column 1 empty.
    EXPECT_EQ(Rij(*tabel, 5), QStringLiteral("Huurinformatie||€ 9.000"));
    EXPECT_EQ(Rij(*tabel, 6), QStringLiteral("Huurindexatie||0%"));
    // Owner rows: column 2 empty.
    EXPECT_EQ(Kolom(*tabel, 0).mid(7),
              QStringList({"   ", "Woningtype", "Marktwaarde", "WOZ-waarde", "Ophoging WOZ", "OZB",
                           "Servicekosten", "Bouwjaar", "   ", "Erfpacht aanwezig"}));
    koop.OZBNotDefault.setValue(true);
    // The WOZ raise is a percentage, never an amount.
    EXPECT_EQ(Kolom(*CreateTabelWoonsituatie(situatie), 1).mid(9, 5),
              QStringList({"€ 350.000", "€ 320.000", "0%", "€ 410", "geen"}));
    koop.OphogingWOZ.setValue(2.5);
    EXPECT_EQ(Kolom(*CreateTabelWoonsituatie(situatie), 1).at(11), QStringLiteral("2,5%"));
    koop.OphogingWOZ.setValue(0.0);
    EXPECT_EQ(vanaf(*tabel, 1, QStringLiteral("Bouwjaar"), 1),
              QStringList{QStringLiteral("onbekend")});
    EXPECT_EQ(vanaf(*tabel, 1, QStringLiteral("Erfpacht aanwezig"), 1),
              QStringList{QStringLiteral("Nee")});
    EXPECT_EQ(Kolom(*tabel, 2).mid(7), QStringList(10, QString()));
}

// The property tax the run takes: the amount the adviser typed over the
// page's default, else the default of the WOZ value (of the market value
// without one), whatever stale amount the field still holds. Service
// charges are a month's.
TEST_F(Woonsituatie, TheOwnersRowsGiveThePropertyTaxTheCalculationUsesAndServiceChargesPerMonth)
{
    const double per2500 = InstellingenObjectT::getInstance().getWaarde(QStringLiteral("_OZBPer2500Default"));
    ASSERT_GT(per2500, 0.0) << "the yearly figures give a default rate";
    struct GevalT
    {
        const char *naam;
        bool getypt;
        double woz;
        double serviceKosten;
        QString ozb;
        QString service;
    };
    const auto standaard = [per2500](double aWaarde) {
        return FormatBedragKaal(std::trunc(aWaarde / 2500.0 * per2500), true);
    };
    const GevalT gevallen[] = {
        {"the page's default, a stale amount in the field", false, 320000, 0, standaard(320000), "geen"},
        {"typed over the default", true, 320000, 125, "€ 410", "€ 125 per maand"},
        {"service charges with cents", true, 320000, 87.5, "€ 410", "€ 87,50 per maand"},
        {"no WOZ value: the market value's default", false, 0, 0, standaard(350000), "geen"},
    };
    partner(false);
    soort(true, 1);
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        HSKoopFieldT &koop = woning(true).Koop;
        koop.VVW.setValue(350000);
        koop.WOZwaarde.setValue(g.woz);
        koop.OZB.setValue(410);
        koop.OZBNotDefault.setValue(g.getypt);
        koop.ServiceKosten.setValue(g.serviceKosten);
        const auto tabel = CreateTabelWoonsituatie(situatie);
        EXPECT_EQ(vanaf(*tabel, 1, QStringLiteral("OZB"), 2), (QStringList{g.ozb, g.service}));

        // The home after the advice, the current one kept, and the new
        // property: the same rule.
        HypotheekBerekeningItemDataT item;
        item.SoortScenario.setValue(4);
        EXPECT_EQ(vanaf(*CreateTabelWoonsituatieToekomst(situatie, item), 1, QStringLiteral("OZB"), 2),
                  (QStringList{g.ozb, g.service}));
        OnderpandItemDataT &onderpand = s().OnderpandGegevens.getObject().Onderpand.getOnderpandItem();
        onderpand.VVW.setValue(350000);
        onderpand.WOZwaarde.setValue(g.woz);
        onderpand.OZB.setValue(410);
        onderpand.OZBNotDefault.setValue(g.getypt);
        onderpand.ServiceKosten.setValue(g.serviceKosten);
        item.SoortScenario.setValue(1);
        EXPECT_EQ(vanaf(*CreateTabelWoonsituatieToekomst(situatie, item), 1, QStringLiteral("OZB"), 2),
                  (QStringList{g.ozb, g.service}));
    }
}

TEST_F(Woonsituatie, AGroundLeaseAddsThreeRowsFilledForItsHolderOnly)
{
    partner(false);
    soort(true, 1);
    soort(false, 1);
    HSKoopFieldT &client = woning(true).Koop;
    client.Bouwjaar.setValue(1998);
    HSKoopFieldT &partnerKoop = woning(false).Koop;
    partnerKoop.Erfpacht.setValue(true);
    partnerKoop.Erfpachtcanon.setValue(1250);
    partnerKoop.Erfpachteinddatum.setValue(54788); // 31-12-2049
    const auto tabel = CreateTabelWoonsituatie(situatie);
    ASSERT_EQ(tabel->getRowCount(), 4 + 13);
    EXPECT_EQ(vanaf(*tabel, 1, QStringLiteral("Bouwjaar"), 1), QStringList{QStringLiteral("1998")});
    EXPECT_EQ(vanaf(*tabel, 1, QStringLiteral("Erfpacht aanwezig"), 4),
              QStringList({"Nee", "", "", ""}));
    EXPECT_EQ(vanaf(*tabel, 0, QStringLiteral("Erfpacht aanwezig"), 4),
              QStringList(
                  {"Erfpacht aanwezig", "Canon per jaar", "Afgekocht tot", "Einddatum contract"}));
    // The bought-off date is empty: an empty cell.
    EXPECT_EQ(vanaf(*tabel, 2, QStringLiteral("Erfpacht aanwezig"), 4),
              QStringList({"Ja", "€ 1.250", "", "31-12-2049"}));
}

TEST_F(Woonsituatie, WithoutPartnerOnlyTheClientCounts)
{
    soort(true, 0);
    soort(false, 2); // a partner's kind left from before: no partner, no rows
    const auto tabel = CreateTabelWoonsituatie(situatie);
    ASSERT_EQ(tabel->getRowCount(), 4);
    EXPECT_EQ(Rij(*tabel, 0), QStringLiteral("   |Cliënt|"));
    EXPECT_EQ(Rij(*tabel, 3), QStringLiteral("Soort woning|inwonend|"));
}

class WoonsituatieToekomst : public Woonsituatie
{
protected:
    HypotheekBerekeningItemDataT item;
};

TEST_F(WoonsituatieToekomst, ARefinancingShowsTheCurrentHome)
{
    item.SoortScenario.setValue(4); // refinancing
    HSKoopFieldT &koop = woning(true).Koop;
    koop.VVW.setValue(400000);
    koop.TaxatieRapportAanwezig.setValue(true);
    koop.Bouwjaar.setValue(1975);
    const auto tabel = CreateTabelWoonsituatieToekomst(situatie, item);
    ASSERT_EQ(tabel->getRowCount(), 19);
    ASSERT_EQ(tabel->getColumnCount(), 2);
    EXPECT_TRUE(tabel->basic);
    EXPECT_FALSE(tabel->frame);
    EXPECT_EQ(Rij(*tabel, 0), QStringLiteral("   |Toekomstig"));
    EXPECT_TRUE(tabel->getCellTextsBold(1, 0));
    EXPECT_EQ(Kolom(*tabel, 1).mid(1, 3),
              QStringList({"Dorpsstraat 12", "1234 AB  Utrecht", "koopwoning"}));
    EXPECT_EQ(Rij(*tabel, 6), QStringLiteral("Marktwaarde|€ 400.000"));
    EXPECT_EQ(Rij(*tabel, 11), QStringLiteral("Bouwjaar|1975"));
    EXPECT_EQ(Rij(*tabel, 13), QStringLiteral("Erfpacht aanwezig|Nee"));
    EXPECT_EQ(Rij(*tabel, 14), QStringLiteral("   |   "));
    EXPECT_EQ(Rij(*tabel, 15), QStringLiteral("Energielabel|onbekend"));
    EXPECT_EQ(Rij(*tabel, 16), QStringLiteral("Bankgarantie|"));
    EXPECT_EQ(Rij(*tabel, 17), QStringLiteral("Eigen bewoning|Ja"));
    EXPECT_EQ(Rij(*tabel, 18), QStringLiteral("Taxatierapport aanwezig|Ja"));
    // The label typed with the current home is the future home's.
    koop.EnergieLabel.setValue(4);
    EXPECT_EQ(Rij(*CreateTabelWoonsituatieToekomst(situatie, item), 15), QStringLiteral("Energielabel|D"));
}

// A renovation the advice finances: the home after the advice is worth what
// the page gives after the renovation; without one, its value today.
TEST_F(WoonsituatieToekomst, ARenovationShowsTheValueAfterIt)
{
    HSKoopFieldT &koop = woning(true).Koop;
    koop.VVW.setValue(365000);
    OnderpandItemDataT &onderpand = s().OnderpandGegevens.getObject().Onderpand.getOnderpandItem();
    onderpand.VVW.setValue(372500);
    const struct
    {
        const char *naam;
        int soort;
        double verbouwing;
        const char *marktwaarde;
    } gevallen[] = {{"increase for a renovation", ssVerhogen, 40000, "Marktwaarde|€ 405.000"},
                    {"increase without one", ssVerhogen, 0, "Marktwaarde|€ 365.000"},
                    {"purchase with a renovation", ssAankoopBestaandeBouw, 40000, "Marktwaarde|€ 405.000"},
                    {"purchase without one", ssAankoopBestaandeBouw, 0, "Marktwaarde|€ 372.500"}};
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.naam);
        item.SoortScenario.setValue(g.soort);
        item.Verhogen.getVerhogen().Verbouwingsbedrag.setValue(g.verbouwing);
        item.Verhogen.getVerhogen().VOVWaardeNaVerbouwing.setValue(405000);
        item.AankoopBestaandeBouw.getBestaandeBouw().Verbouwingskosten.setValue(g.verbouwing);
        item.AankoopBestaandeBouw.getBestaandeBouw().VOVWaardeNaVerbouwing.setValue(405000);
        const auto tabel = CreateTabelWoonsituatieToekomst(situatie, item);
        EXPECT_EQ(Rij(*tabel, 6), QString::fromUtf8(g.marktwaarde));
    }
}

// The WOZ value and the property tax after a renovation of the current
// home: the WOZ value the page gives after it and the default tax of that
// value (€ 2,75 per € 2.500: 440.000 → 484), or the tax typed after it;
// today's table keeps the home as typed (398.000 → 437).
TEST_F(WoonsituatieToekomst, ARenovationShowsTheWOZValueAndTaxAfterIt)
{
    soort(true, 1);
    HSKoopFieldT &koop = woning(true).Koop;
    koop.VVW.setValue(425000);
    koop.WOZwaarde.setValue(398000);
    item.SoortScenario.setValue(ssVerhogen);
    VerhogenDataT &v = item.Verhogen.getVerhogen();
    v.Verbouwingsbedrag.setValue(60000);
    v.VOVWaardeNaVerbouwing.setValue(475000);
    v.WOZWaardeNaVerbouwing.setValue(440000);
    const struct
    {
        const char *naam;
        bool getypt;
        const char *ozb;
    } gevallen[] = {{"the default of the new WOZ value", false, "OZB|€ 484"}, {"typed after it", true, "OZB|€ 510"}};
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.naam);
        v.OZBWaardeNaVerbouwing.setValue(510);
        v.OZBWaardeNaVerbouwingNotDefault.setValue(g.getypt);
        const auto tabel = CreateTabelWoonsituatieToekomst(situatie, item);
        EXPECT_EQ(Rij(*tabel, 6), QStringLiteral("Marktwaarde|€ 475.000"));
        EXPECT_EQ(Rij(*tabel, 7), QStringLiteral("WOZ-waarde|€ 440.000"));
        EXPECT_EQ(Rij(*tabel, 9), QString::fromUtf8(g.ozb));
    }
    const auto nu = CreateTabelWoonsituatie(situatie);
    const QStringList kolom = Kolom(*nu, 1);
    EXPECT_TRUE(kolom.contains(QStringLiteral("€ 425.000"))) << kolom.join('|').toStdString();
    EXPECT_TRUE(kolom.contains(QStringLiteral("€ 398.000"))) << kolom.join('|').toStdString();
    EXPECT_TRUE(kolom.contains(QStringLiteral("€ 437"))) << kolom.join('|').toStdString();
}

TEST_F(WoonsituatieToekomst, APurchaseShowsTheNewPropertyWithItsGroundLease)
{
    item.SoortScenario.setValue(1); // purchase of an existing home
    OnderpandItemDataT &onderpand = s().OnderpandGegevens.getObject().Onderpand.getOnderpandItem();
    onderpand.Straat.setValue(QStringLiteral("Nieuwe Gracht"));
    onderpand.Huisnummer.setValue(QStringLiteral("7"));
    onderpand.Postcode.setValue(QStringLiteral("3512 LK"));
    onderpand.Plaats.setValue(QStringLiteral("Utrecht"));
    onderpand.VVW.setValue(475000);
    onderpand.Erfpacht.setValue(true);
    onderpand.Erfpachtcanon.setValue(900);
    onderpand.ErfpachtAfgekochtTot.setValue(51501); // 31-12-2040
    onderpand.Bankgarantie.setValue(true);
    onderpand.Bouwjaar.setValue(0);
    const auto tabel = CreateTabelWoonsituatieToekomst(situatie, item);
    ASSERT_EQ(tabel->getRowCount(), 22);
    EXPECT_EQ(Kolom(*tabel, 1).mid(1, 3),
              QStringList({"Nieuwe Gracht 7", "3512 LK  Utrecht", "koopwoning"}));
    EXPECT_EQ(Rij(*tabel, 6), QStringLiteral("Marktwaarde|€ 475.000"));
    EXPECT_EQ(Rij(*tabel, 11), QStringLiteral("Bouwjaar|onbekend"));
    EXPECT_EQ(Rij(*tabel, 13), QStringLiteral("Erfpacht aanwezig|Ja"));
    EXPECT_EQ(Rij(*tabel, 14), QStringLiteral("Canon per jaar|€ 900"));
    EXPECT_EQ(Rij(*tabel, 15), QStringLiteral("Afgekocht tot|31-12-2040"));
    EXPECT_EQ(Rij(*tabel, 16), QStringLiteral("Einddatum contract|"));
    EXPECT_EQ(Rij(*tabel, 17), QStringLiteral("   |   "));
    EXPECT_EQ(Rij(*tabel, 18).section(QLatin1Char('|'), 0, 0), QStringLiteral("Energielabel"));
    EXPECT_EQ(Rij(*tabel, 19), QStringLiteral("Bankgarantie|Ja"));
    EXPECT_EQ(Rij(*tabel, 20), QStringLiteral("Eigen bewoning|Ja"));
    EXPECT_EQ(Rij(*tabel, 21), QStringLiteral("Taxatierapport aanwezig|Nee"));
}

} // namespace
