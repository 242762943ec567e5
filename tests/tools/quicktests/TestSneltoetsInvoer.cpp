// The maximum-mortgage and consumptive-mortgage quick tests without their
// windows: the validation and its messages, the offered rate and the NHG
// limit on the shipped numbered values, the test input of a reference form,
// the settings files, and the box-3 room.

#include "calculation/engine/CalculationLening.h"
#include "calculation/engine/IniBestand.h"
#include "calculation/maximum/BlackboxMaximaal.h"
#include "calculation/maximum/MaximaalAlias.h"
#include "core/base/Dates.h"
#include "products/productdb/ValWaarden.h"
#include "tools/quicktests/ConsumptieveRuimte.h"
#include "tools/quicktests/SneltoetsInstellingen.h"
#include "tools/quicktests/SneltoetsInvoer.h"

#include "tests/products/ProductDbTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>

#include <gtest/gtest.h>

namespace {

constexpr double kNu = kTestVandaag + 0.4;
constexpr double kKapitaalrente = 4.1;

// The numbered values of the shipped product database.
std::function<double(int, double)> verscheeptWaarde()
{
    static ValWaardenT waarden(sharedTestProductDb());
    return [](int anId, double aDefault) { return waarden.GetWaarde(anId, aDefault); };
}

SneltoetsOmgevingT omgeving(std::function<double(int, double)> aWaarde = verscheeptWaarde())
{
    return {[] { return kNu; }, [] { return kKapitaalrente; }, std::move(aWaarde)};
}

// An employed client with overtime, commission, credits and alimony buying
// an existing home of 300,000 in band 3.
SneltoetsWaardenT referentie()
{
    SneltoetsWaardenT w;
    w.client.inkomen = 50000;
    w.client.overwerk = 2000;
    w.client.provisie = 1000;
    w.client.doorlopend = 5000;
    w.client.aflopend = 10000;
    w.client.alimentatie = 200;
    w.premie = 50;
    w.koopsom = 300000;
    w.marktwaarde = 310000;
    w.executiewaarde = 280000;
    w.band = 3;
    w.rvp = 11;
    w.box3 = 15000;
    return w;
}

// ---- validation ----------------------------------------------------------------------------

TEST(SneltoetsControle, MessagesInTheirOrderAndTheTermReset)
{
    using namespace SneltoetsMelding;
    struct GevalT
    {
        const char *naam;
        std::function<void(SneltoetsWaardenT &)> wijzig;
        bool ok;
        QStringList meldingen;
        bool looptijdNaar30;
    };
    const GevalT gevallen[] = {
        {"reference", [](SneltoetsWaardenT &) {}, true, {}, false},
        {"term 31", [](SneltoetsWaardenT &w) { w.looptijd = QStringLiteral("31"); }, false, {kLooptijd}, true},
        {"term 0", [](SneltoetsWaardenT &w) { w.looptijd = QStringLiteral("0"); }, false, {kVerplicht}, false},
        {"all incomes empty with a partner",
         [](SneltoetsWaardenT &w) {
             w.client = {};
             w.heeftPartner = true;
         },
         false,
         {kGezamenlijkInkomen, kVerplicht},
         false},
        {"no income without a partner", [](SneltoetsWaardenT &w) { w.client = {}; }, false, {kInkomen, kVerplicht},
         false},
        {"market value without purchase price", [](SneltoetsWaardenT &w) { w.koopsom.reset(); }, false,
         {kKoopsom, kVerplicht}, false},
        {"a retired partner with a pension and no income",
         [](SneltoetsWaardenT &w) {
             w.heeftPartner = true;
             w.partner.aowPlus = true;
             w.partner.pensioen = 24000;
         },
         true,
         {},
         false},
        {"offered-rate mode without a rate",
         [](SneltoetsWaardenT &w) {
             w.vasteRente = true;
             w.rente.clear();
         },
         false,
         {kVerplicht},
         false},
        {"no band selected", [](SneltoetsWaardenT &w) { w.band = -1; }, false, {kVerplicht}, false},
        {"no fixed-rate period", [](SneltoetsWaardenT &w) { w.rvp = 0; }, false, {kVerplicht}, false},
    };
    for (const GevalT &g : gevallen) {
        SneltoetsWaardenT w = referentie();
        g.wijzig(w);
        const SneltoetsControleT c = ControleerSneltoets(w, SneltoetsSoortT::Maximaal);
        EXPECT_EQ(c.ok, g.ok) << g.naam;
        EXPECT_EQ(c.meldingen, g.meldingen) << g.naam;
        EXPECT_EQ(c.looptijdNaar30, g.looptijdNaar30) << g.naam;
    }
}

TEST(SneltoetsControle, TheNhgDialogNeedsNoPurchasePriceAndNoBand)
{
    SneltoetsWaardenT w = referentie();
    w.koopsom.reset();
    w.band = -1;
    EXPECT_TRUE(ControleerSneltoets(w, SneltoetsSoortT::NHGJuli2015).ok);
    EXPECT_FALSE(ControleerSneltoets(w, SneltoetsSoortT::Maximaal).ok);
}

// ---- the offered rate and the NHG limit -----------------------------------------------------

TEST(SneltoetsRente, OnlyDigitsWithOneSeparatorAreARate)
{
    EXPECT_EQ(LeesSneltoetsRente(QStringLiteral("4,25")), 4.25);
    EXPECT_EQ(LeesSneltoetsRente(QStringLiteral("4.25")), 4.25);
    EXPECT_EQ(LeesSneltoetsRente(QStringLiteral("5")), 5.0);
    for (const char *geen : {"", "4,2,5", "4.2.5", ",", "4a", "-4", "1e2"})
        EXPECT_FALSE(LeesSneltoetsRente(QString::fromLatin1(geen))) << geen;
}

TEST(SneltoetsRente, AnOfferedRateOutsideOneToFifteenOrUnreadableRunsWithTheCapitalRate)
{
    struct GevalT
    {
        const char *tekst;
        double rente;
        bool melding;
    };
    const GevalT gevallen[] = {
        {"4,2", 4.2, false}, {"1", 1, false}, {"15", 15, false}, {"0,5", kKapitaalrente, true},
        {"15,5", kKapitaalrente, true}, {"4,2,5", kKapitaalrente, true},
    };
    for (const GevalT &g : gevallen) {
        SneltoetsWaardenT w = referentie();
        w.vasteRente = true;
        w.rente = QString::fromLatin1(g.tekst);
        ASSERT_TRUE(ControleerSneltoets(w, SneltoetsSoortT::Maximaal).ok) << g.tekst;
        BlackboxMaximaalT test;
        const SneltoetsVullingT v = VulSneltoets(w, SneltoetsSoortT::Maximaal, test, omgeving());
        MaximaalAliasT t(test);
        EXPECT_TRUE(v.doorgaan) << g.tekst;
        EXPECT_DOUBLE_EQ(t.OfferteRente(), g.rente) << g.tekst;
        EXPECT_TRUE(t.VasteRente()) << g.tekst;
        EXPECT_FALSE(t.RenteUitTabel()) << g.tekst;
        const QStringList verwacht =
            g.melding ? QStringList{QStringLiteral("Offerte rente moet liggen tussen 1 en 15%. Er wordt nu met "
                                                   "standaard 4,10% gerekend.")}
                      : QStringList{};
        EXPECT_EQ(v.meldingen, verwacht) << g.tekst;
    }
}

TEST(SneltoetsNHG, AMarketValueAboveTheLimitStopsWithTheMaximumNamed)
{
    SneltoetsWaardenT w = referentie();
    w.nhg = true;
    w.band = kBandNHG;
    // The shipped limit of 2026 and costs: 470,000 / 1.06.
    w.marktwaarde = 450000;
    {
        BlackboxMaximaalT test;
        const SneltoetsVullingT v = VulSneltoets(w, SneltoetsSoortT::Maximaal, test, omgeving());
        EXPECT_FALSE(v.doorgaan);
        ASSERT_EQ(v.meldingen.size(), 1);
        EXPECT_EQ(v.meldingen.first(),
                  QStringLiteral("Om voor NHG-garantie in aanmerking te komen, is de maximale marktwaarde van de aan "
                                 "te kopen woning € 443.396\nDe opgegeven marktwaarde is dus te hoog om voor NHG "
                                 "garantie in aanmerking te komen."));
    }
    // A database without the rows: the same 2026 limit, not 265,000 / 1.06.
    {
        BlackboxMaximaalT test;
        const SneltoetsVullingT v =
            VulSneltoets(w, SneltoetsSoortT::Maximaal, test, omgeving([](int, double aDefault) { return aDefault; }));
        EXPECT_FALSE(v.doorgaan);
        ASSERT_EQ(v.meldingen.size(), 1);
        EXPECT_TRUE(v.meldingen.first().contains(QStringLiteral("€ 443.396"))) << v.meldingen.first().toStdString();
    }
    w.marktwaarde = 443396;
    {
        BlackboxMaximaalT test;
        EXPECT_TRUE(VulSneltoets(w, SneltoetsSoortT::Maximaal, test, omgeving()).doorgaan);
        EXPECT_TRUE(test.NHG);
    }
    // A database that still holds the old limit of 265,000.
    w.marktwaarde = 260000;
    auto oud = [](int anId, double aDefault) { return anId == 383 ? 265000.0 : verscheeptWaarde()(anId, aDefault); };
    BlackboxMaximaalT test;
    const SneltoetsVullingT v = VulSneltoets(w, SneltoetsSoortT::Maximaal, test, omgeving(oud));
    EXPECT_FALSE(v.doorgaan);
    ASSERT_EQ(v.meldingen.size(), 1);
    EXPECT_TRUE(v.meldingen.first().contains(QStringLiteral("woning € 250.000\n"))) << v.meldingen.first().toStdString();
}

// ---- the test input -------------------------------------------------------------------------

TEST(SneltoetsVulling, TheReferenceFormFillsTheTest)
{
    BlackboxMaximaalT test;
    const SneltoetsVullingT v = VulSneltoets(referentie(), SneltoetsSoortT::Maximaal, test, omgeving());
    ASSERT_TRUE(v.doorgaan);
    EXPECT_TRUE(v.meldingen.isEmpty());
    MaximaalAliasT t(test);
    const InkomenPartT &verband = test.InkomenClient.GetInkomenUitVerband(0);
    EXPECT_EQ(test.InkomenClient.AantalDienstverbanden, 1);
    EXPECT_EQ(verband.Salaris, 50000);
    EXPECT_EQ(verband.Overwerk, 2000);
    EXPECT_EQ(verband.Provisie, 1000);
    EXPECT_FALSE(verband.DertiendeMaand);
    EXPECT_TRUE(test.InkomenClient.PensioenIsInclAOW);
    EXPECT_DOUBLE_EQ(test.GeboortedatumClient, kNu - 10950);
    EXPECT_EQ(test.NationaliteitClient, 26);
    EXPECT_EQ(test.AlimentatieClient, 2400);
    EXPECT_TRUE(t.ManClient());
    EXPECT_FALSE(t.HeeftPartner());
    EXPECT_EQ(test.AlimentatiePartner, 0);
    EXPECT_EQ(test.AflopendKredietClient, 10000);
    EXPECT_EQ(t.KredietlimietClient(), 5000);
    EXPECT_DOUBLE_EQ(t.KredietlastClient(), 0.02 * (10000 + 5000));
    EXPECT_TRUE(t.EigenaarClient());
    EXPECT_TRUE(t.EigenaarPartner());
    EXPECT_EQ(test.SoortTransactie, 2);
    EXPECT_EQ(t.Looptijd(), 30);
    EXPECT_EQ(t.RenteVastPeriode(), 120);
    EXPECT_EQ(t.PremieLevensverzekering(), 600);
    EXPECT_EQ(test.Executiewaarde, 280000);
    EXPECT_TRUE(t.GebruikExecutiewaarde());
    EXPECT_TRUE(t.ExecutiewaardeBekend());
    EXPECT_FALSE(t.HeeftKoopsubsidie());
    EXPECT_FALSE(t.VasteRente());
    EXPECT_TRUE(t.RenteUitTabel());
    EXPECT_EQ(t.PercentageEW(), 89);
    EXPECT_EQ(t.PercentageMW(), 65);
    EXPECT_EQ(t.SoortOnderpand(), 1);
    EXPECT_EQ(t.Box3Deel(), 15000);
    EXPECT_EQ(t.Box3Besteding(), 15000);
    EXPECT_EQ(test.Koopsom, 300000);
    EXPECT_EQ(t.Marktwaarde(), 310000);
    EXPECT_EQ(t.MarktwaardeNaVerbouwing(), 310000);
    // The shipped numbered value 369 (transfer tax, 2 %).
    EXPECT_DOUBLE_EQ(t.KostenKoper(), 300000 * 0.02);
    EXPECT_EQ(t.Passeerdatum(), FirstDayOfMonth(kTestVandaag + 31));
    EXPECT_FALSE(test.NHG);
    EXPECT_FALSE(t.AlleenNHGNormen());
}

TEST(SneltoetsVulling, StatePensionNewBuildAndPartner)
{
    SneltoetsWaardenT w = referentie();
    w.client.aowPlus = true;
    w.client.pensioen = 30000;
    w.nieuwbouw = true;
    w.heeftPartner = true;
    w.partner.inkomen = 20000;
    w.partner.doorlopend = 1000;
    w.partner.aflopend = 2000;
    w.rvp = 1; // "Variabel"
    BlackboxMaximaalT test;
    ASSERT_TRUE(VulSneltoets(w, SneltoetsSoortT::Maximaal, test, omgeving()).doorgaan);
    MaximaalAliasT t(test);
    EXPECT_DOUBLE_EQ(test.GeboortedatumClient, kNu - 24455);
    EXPECT_EQ(test.InkomenClient.GetInkomenUitVerband(0).Pensioen, 30000);
    EXPECT_EQ(test.InkomenClient.GetInkomenUitVerband(0).Salaris, 0);
    EXPECT_DOUBLE_EQ(test.GeboortedatumPartner, kNu - 10950);
    EXPECT_EQ(test.InkomenPartner.GetInkomenUitVerband(0).Salaris, 20000);
    EXPECT_DOUBLE_EQ(t.KredietlastPartner(), 0.02 * 3000);
    EXPECT_EQ(t.KredietlimietPartner(), 1000);
    EXPECT_EQ(test.AflopendKredietPartner, 2000);
    EXPECT_FALSE(t.ManPartner());
    EXPECT_EQ(test.SoortTransactie, 1);
    EXPECT_EQ(t.KostenKoper(), 0);
    EXPECT_EQ(t.RenteVastPeriode(), 1);
}

// A student loan's DUO instalment typed in the quick test weighs in its
// maximum as in M.1's (the test grosses it up); the partner's only with a
// partner, and the NHG dialog of 2015 has no such row.
TEST(SneltoetsVulling, TheStudentLoansInstalmentsReachTheTest)
{
    SneltoetsWaardenT w = referentie();
    w.client.studielening = 119.54;
    w.partner.studielening = 64.46;
    {
        BlackboxMaximaalT test;
        ASSERT_TRUE(VulSneltoets(w, SneltoetsSoortT::Maximaal, test, omgeving()).doorgaan);
        EXPECT_DOUBLE_EQ(test.StudieschuldMaandlastClient, 119.54);
        EXPECT_DOUBLE_EQ(test.StudieschuldMaandlastPartner, 0) << "no partner";
    }
    w.heeftPartner = true;
    w.partner.inkomen = 30000;
    {
        BlackboxMaximaalT test;
        ASSERT_TRUE(VulSneltoets(w, SneltoetsSoortT::Maximaal, test, omgeving()).doorgaan);
        EXPECT_DOUBLE_EQ(test.StudieschuldMaandlastPartner, 64.46);
        // The charge at a debit rate of 3,6 % on top of the partner's
        // credits: the instalment a year times the factor of that rate.
        double client = 0;
        double metLening = 0;
        test.getLastenVerplichtingen(client, metLening, 3.6);
        const double factor = test.StudieschuldFactorGebruikt;
        test.StudieschuldMaandlastPartner = 0;
        double zonderLening = 0;
        test.getLastenVerplichtingen(client, zonderLening, 3.6);
        EXPECT_NEAR(metLening - zonderLening, 12 * 64.46 * factor, 0.01);
    }
    {
        BlackboxMaximaalT test;
        ASSERT_TRUE(VulSneltoets(w, SneltoetsSoortT::NHGJuli2015, test, omgeving()).doorgaan);
        EXPECT_DOUBLE_EQ(test.StudieschuldMaandlastClient, 0);
        EXPECT_DOUBLE_EQ(test.StudieschuldMaandlastPartner, 0);
    }
}

TEST(SneltoetsVulling, TheNhgDialogsDifferences)
{
    SneltoetsWaardenT w = referentie();
    w.client.aowPlus = true;
    w.client.pensioen = 30000;
    w.client.verplichting = 4000;
    w.canon = 1200;
    BlackboxMaximaalT test;
    ASSERT_TRUE(VulSneltoets(w, SneltoetsSoortT::NHGJuli2015, test, omgeving()).doorgaan);
    MaximaalAliasT t(test);
    EXPECT_DOUBLE_EQ(test.GeboortedatumClient, kNu - 24090);
    EXPECT_DOUBLE_EQ(t.KredietlastClient(), 0.02 * 4000);
    EXPECT_EQ(test.AflopendKredietClient, 0);
    EXPECT_EQ(t.KredietlimietClient(), 0);
    EXPECT_EQ(test.SoortTransactie, 0);
    EXPECT_EQ(t.PremieLevensverzekering(), 0);
    EXPECT_EQ(test.Executiewaarde, 0);
    EXPECT_FALSE(t.ExecutiewaardeBekend());
    EXPECT_TRUE(t.RenteUitTabel());
    EXPECT_EQ(t.PercentageEW(), 0);
    EXPECT_EQ(t.Canon(), 1200);
    EXPECT_EQ(test.ErfpachtWaarde, 100000);
    EXPECT_EQ(test.Koopsom, 0);
    EXPECT_EQ(t.Marktwaarde(), 0);
    EXPECT_EQ(t.KostenKoper(), 0);
    EXPECT_TRUE(test.NHG);
    EXPECT_TRUE(t.AlleenNHGNormen());

    w.canon.reset();
    BlackboxMaximaalT zonder;
    ASSERT_TRUE(VulSneltoets(w, SneltoetsSoortT::NHGJuli2015, zonder, omgeving()).doorgaan);
    EXPECT_EQ(MaximaalAliasT(zonder).Canon(), 0);
    EXPECT_EQ(zonder.ErfpachtWaarde, 0);
}

// ---- the settings files ---------------------------------------------------------------------

TEST(SneltoetsInstellingen, RatesAmountsAndFlagsComeBackAsTyped)
{
    SneltoetsWaardenT w = referentie();
    w.vasteRente = true;
    w.rente = QStringLiteral("4,25");
    w.heeftPartner = true;
    w.partner.aowPlus = true;
    w.partner.pensioen = 1234.56;
    w.nhg = true;
    w.band = 0;
    w.client.studielening = 120;
    IniBestandT ini;
    SchrijfSneltoets(w, ini);
    EXPECT_EQ(ini.lees(kSneltoetsSectie, QStringLiteral("rente")), QStringLiteral("4250"));
    EXPECT_EQ(ini.lees(kSneltoetsSectie, QStringLiteral("pens_Pa")), QStringLiteral("1234"));
    EXPECT_EQ(ini.lees(kSneltoetsSectie, QStringLiteral("Ink_Pa")), QStringLiteral("-1"));
    EXPECT_EQ(ini.lees(kSneltoetsSectie, QStringLiteral("plus65_Pa")), QStringLiteral("1"));
    EXPECT_EQ(ini.lees(kSneltoetsSectie, QStringLiteral("nieuw")), QStringLiteral("0"));
    const QStringList volgorde = ini.sleutels(kSneltoetsSectie);
    EXPECT_EQ(volgorde.mid(0, 9), (QStringList{"Ink_Cl", "ov_Cl", "pro_Cl", "pens_Cl", "DK_Cl", "AK_Cl", "Ali_Cl",
                                                "plus65_Cl", "HeeftP"}));
    // The file's first form ends at "nieuw"; the DUO instalments follow it.
    EXPECT_EQ(volgorde.mid(volgorde.size() - 3), (QStringList{"nieuw", "Stud_Cl", "Stud_Pa"}));

    SneltoetsWaardenT terug = LeesSneltoets(ini);
    EXPECT_EQ(terug.rente, QStringLiteral("4,25"));
    EXPECT_EQ(terug.partner.pensioen, 1234);
    EXPECT_FALSE(terug.partner.inkomen);
    w.partner.pensioen = 1234;
    EXPECT_EQ(terug, w);

    // An empty rate: -1, and back empty.
    w.rente.clear();
    SchrijfSneltoets(w, ini);
    EXPECT_EQ(ini.lees(kSneltoetsSectie, QStringLiteral("rente")), QStringLiteral("-1"));
    EXPECT_TRUE(LeesSneltoets(ini).rente.isEmpty());
    // 4,1 × 1000 is 4099,99... in binary: it still stores 4100.
    w.rente = QStringLiteral("4,1");
    SchrijfSneltoets(w, ini);
    EXPECT_EQ(ini.lees(kSneltoetsSectie, QStringLiteral("rente")), QStringLiteral("4100"));
    EXPECT_EQ(LeesSneltoets(ini).rente, QStringLiteral("4,1"));
}

TEST(SneltoetsInstellingen, AMissingFileGivesTheDefaults)
{
    QTemporaryDir map;
    const SneltoetsWaardenT w = LaadSneltoetsBestand(map.filePath(QStringLiteral("Service_Niemand.ini")));
    EXPECT_EQ(w.looptijd, QStringLiteral("30"));
    EXPECT_EQ(w.rvp, 11);
    EXPECT_EQ(w.band, 7);
    EXPECT_FALSE(w.vasteRente);
    EXPECT_TRUE(w.rente.isEmpty());
    EXPECT_FALSE(w.client.inkomen);
    const ConsumptieveWaardenT c = LaadConsumptiefBestand(map.filePath(QStringLiteral("ServiceBox3_Niemand.ini")));
    EXPECT_EQ(c.looptijd, QStringLiteral("30"));
    EXPECT_FALSE(c.inkomenClient);
}

TEST(SneltoetsInstellingen, TheFileOfAUserStaysInTheFolderAndSurvivesAReadOnlyMark)
{
    QTemporaryDir map;
    EXPECT_EQ(SneltoetsBestandsnaam(map.path(), kSneltoetsVoorvoegsel, QStringLiteral("Jan")),
              map.path() + QStringLiteral("/Service_Jan.ini"));
    EXPECT_EQ(SneltoetsBestandsnaam(map.path(), kSneltoetsVoorvoegsel, QStringLiteral("../../etc/x")),
              map.path() + QStringLiteral("/Service_______etc_x.ini"));
    EXPECT_EQ(SneltoetsBestandsnaam(map.path(), kConsumptiefVoorvoegsel, QStringLiteral("..")),
              map.path() + QStringLiteral("/ServiceBox3___.ini"));

    const QString bestand = SneltoetsBestandsnaam(map.path(), kConsumptiefVoorvoegsel, QStringLiteral("Jan"));
    ConsumptieveWaardenT c;
    c.inkomenClient = 45000;
    c.heeftPartner = true;
    c.inkomenPartner = 30000;
    c.rente = QStringLiteral("5");
    c.renteBox1 = QStringLiteral("3,5");
    c.box1 = 100000;
    c.looptijd = QStringLiteral("25");
    ASSERT_TRUE(BewaarConsumptiefBestand(c, bestand));
    QFile::setPermissions(bestand, QFileDevice::ReadOwner);
    c.inkomenClient = 46000;
    ASSERT_TRUE(BewaarConsumptiefBestand(c, bestand));
    EXPECT_EQ(LaadConsumptiefBestand(bestand), c);
}

// ---- the box-3 room -------------------------------------------------------------------------

struct WoonquoteVraagT
{
    bool naAOW = false;
    bool metVerhoging = false;
    bool metPartner = false;
    double inkomen = 0;
    double rente = 0;
};

ConsumptieveOmgevingT box3Omgeving(double aWoonquote, WoonquoteVraagT *aVraag = nullptr)
{
    ConsumptieveOmgevingT o;
    o.kapitaalrente = [] { return kKapitaalrente; };
    o.woonquote = [aWoonquote, aVraag](bool a, bool b, bool c, double d, double e) {
        if (aVraag)
            *aVraag = {a, b, c, d, e};
        return aWoonquote;
    };
    o.waarde = verscheeptWaarde();
    return o;
}

TEST(ConsumptieveRuimte, ThePartnerWithTheHigherIncomeCountsInFull)
{
    ConsumptieveWaardenT w;
    w.inkomenClient = 30000;
    w.inkomenPartner = 60000;
    w.aowClient = false;
    w.aowPartner = true;
    w.heeftPartner = true;
    w.rente = QStringLiteral("5");
    WoonquoteVraagT vraag;
    const ConsumptieveUitkomstT u = BerekenConsumptieveRuimte(w, box3Omgeving(20, &vraag));
    EXPECT_DOUBLE_EQ(u.toetsinkomen, 60000 + 30000 / 3.0);
    EXPECT_TRUE(vraag.naAOW);
    EXPECT_TRUE(vraag.metVerhoging);
    EXPECT_TRUE(vraag.metPartner);
    EXPECT_DOUBLE_EQ(vraag.inkomen, 70000);
    EXPECT_DOUBLE_EQ(vraag.rente, 5);
    EXPECT_DOUBLE_EQ(u.jaarruimte, 90000 * 0.2);

    // The client earning more: client + partner / 3 with the client's flag;
    // a partner without income clears the second flag.
    w.inkomenPartner = 0;
    BerekenConsumptieveRuimte(w, box3Omgeving(20, &vraag));
    EXPECT_FALSE(vraag.naAOW);
    EXPECT_FALSE(vraag.metVerhoging);
    EXPECT_DOUBLE_EQ(vraag.inkomen, 30000);
}

TEST(ConsumptieveRuimte, AtFivePercentTheRoomIsScaledByQMinusNineOverQ)
{
    ConsumptieveWaardenT w;
    w.inkomenClient = 60000;
    w.alimentatieClient = 100;
    w.rente = QStringLiteral("5");
    const double q = 24;
    const ConsumptieveUitkomstT u = BerekenConsumptieveRuimte(w, box3Omgeving(q));
    const double f = (60000 - 1200) * q / 100;
    const double r = 0.05 / 12;
    const double p = std::pow(1 + r, 360);
    const double m = (p - 1) / (r * p);
    // With the shipped values 308 and 38 (1.5 each): q - 1.5 × 5 - 1.5 = q - 9.
    EXPECT_EQ(u.resultaat, std::trunc(f * (q - 9) / (12 * q / m)));
    EXPECT_GT(u.resultaat, 100000);
}

TEST(ConsumptieveRuimte, CreditsAboveTheRoomAndARatioBelowNineLeaveNothing)
{
    ConsumptieveWaardenT w;
    w.inkomenClient = 40000;
    w.rente = QStringLiteral("5");
    w.doorlopend = 30000;
    w.aflopend = 10000; // 40,000 × 0.24 = 9,600 a year, above 40,000 × 20 %
    EXPECT_EQ(BerekenConsumptieveRuimte(w, box3Omgeving(20)).resultaat, 0);
    w.doorlopend.reset();
    w.aflopend.reset();
    EXPECT_GT(BerekenConsumptieveRuimte(w, box3Omgeving(20)).resultaat, 0);
    EXPECT_EQ(BerekenConsumptieveRuimte(w, box3Omgeving(8.5)).resultaat, 0);
}

TEST(ConsumptieveRuimte, AnEmptyLowOrUnreadableRateIsTheCapitalRate)
{
    ConsumptieveWaardenT w;
    w.inkomenClient = 60000;
    w.box1 = 100000;
    w.looptijd = QStringLiteral("30");
    const double zonderBox1 = [&] {
        ConsumptieveWaardenT z = w;
        z.box1.reset();
        z.rente = QStringLiteral("5");
        return BerekenConsumptieveRuimte(z, box3Omgeving(20)).jaarruimte;
    }();
    for (const char *tekst : {"", "0,5", "4,2,5"}) {
        w.rente = QString::fromLatin1(tekst);
        w.renteBox1 = QString::fromLatin1(tekst);
        const ConsumptieveUitkomstT u = BerekenConsumptieveRuimte(w, box3Omgeving(20));
        EXPECT_DOUBLE_EQ(u.toetsrente, kKapitaalrente) << tekst;
        EXPECT_DOUBLE_EQ(u.box1Rente, kKapitaalrente) << tekst;
        const AnnuiteitCalculationT annuiteit(360, kKapitaalrente / 1200, 100000);
        EXPECT_NEAR(u.jaarruimte, zonderBox1 - 12 * annuiteit.getBrutoMaandlast(), 1e-6) << tekst;
    }
    w.renteBox1 = QStringLiteral("3,5");
    EXPECT_DOUBLE_EQ(BerekenConsumptieveRuimte(w, box3Omgeving(20)).box1Rente, 3.5);
}

TEST(ConsumptieveRuimte, TheCheckRefusesATermAbove30AndMissingIncome)
{
    using namespace SneltoetsMelding;
    ConsumptieveWaardenT w;
    w.inkomenClient = 40000;
    w.looptijd = QStringLiteral("31");
    ConsumptieveControleT c = ControleerConsumptief(w);
    EXPECT_FALSE(c.ok);
    EXPECT_EQ(c.meldingen, QStringList{kLooptijd});
    EXPECT_TRUE(c.looptijdNaar30);
    w.looptijd = QStringLiteral("30");
    EXPECT_TRUE(ControleerConsumptief(w).ok);
    w.rente = QStringLiteral("0");
    EXPECT_EQ(ControleerConsumptief(w).meldingen, QStringList{kVerplicht});
    w.rente.clear();
    w.inkomenClient.reset();
    w.heeftPartner = true;
    EXPECT_EQ(ControleerConsumptief(w).meldingen, (QStringList{kGezamenlijkInkomen, kVerplicht}));
}

} // namespace
