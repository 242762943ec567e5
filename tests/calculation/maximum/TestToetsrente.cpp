#include "calculation/maximum/BlackboxMaximaal.h"
#include "calculation/maximum/INGRenteService.h"
#include "calculation/maximum/MaximaalProductDb.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "tests/calculation/maximum/MaximaalTestSupport.h"

#include <gtest/gtest.h>

namespace {

constexpr int kKort = 99;
constexpr int kLang = 100;
constexpr int kLangAan = 101;
constexpr int kKortAan = 102;
constexpr int kKortTot = 122;
constexpr int kGedragscodeRegel = 139;
constexpr double kKapitaal = 5.0;

TLeningDeel toetsDeel(double aBedrag, int aRVP, double aRente, int aMaanden)
{
    TLeningDeel d;
    d.Bedrag = aBedrag;
    d.RVPMaanden = aRVP;
    d.Rente = aRente;
    d.LooptijdMaanden = aMaanden;
    return d;
}

MaximaalProductDbBouwerT &gedeeldeDb()
{
    static MaximaalProductDbBouwerT theDb;
    return theDb;
}

class ToetsrenteTest : public ::testing::Test
{
protected:
    ToetsrenteTest()
    {
        test.Kapitaalrente = kKapitaal;
        test.Ingangsdatum = MakeDate(1, 3, 2026);
        mij.GUID = 50;
        mij.HeeftValidatieInfo = true;
    }

    void metDelen(std::vector<TLeningDeel> aDelen)
    {
        test.Leningdelen = std::move(aDelen);
        test.HeeftLeningdelen = true;
    }

    double toets(bool aGedragscode, double anOpslag = 0)
    {
        return test.BepaalToetsrente(mij, aGedragscode, rente, anOpslag, 70, 70);
    }

    ScopedClockOverrideT klok{MakeDate(15, 1, 2026)};
    MaximaalProductDbT productDb{gedeeldeDb().db()};
    RegelFactoryT factory;
    BlackboxMaximaalT test{&productDb};
    BlackboxMaatschappijT mij;
    double rente = -99;
};

} // namespace

TEST_F(ToetsrenteTest, UnderTheCodeOfConductShortPeriodsTestAtTheCapitalRate)
{
    metDelen({toetsDeel(100000, 60, 3.5, 360), toetsDeel(50000, 12, 4.0, 360)});
    EXPECT_DOUBLE_EQ(toets(true), kKapitaal);
    EXPECT_DOUBLE_EQ(rente, kKapitaal);
    for (const TLeningDeel &d : test.Leningdelen)
        EXPECT_DOUBLE_EQ(d.Toetsrente, kKapitaal);

    // A period of ten years keeps its own rate; the average weighs amount and
    // remaining months: (100000 × 4.2 × 360 + 100000 × 5 × 120) / (100000 × 480).
    metDelen({toetsDeel(100000, 120, 4.2, 360), toetsDeel(100000, 119, 3.0, 120)});
    EXPECT_DOUBLE_EQ(toets(true), 4.4);
    EXPECT_DOUBLE_EQ(test.Leningdelen[1].Toetsrente, kKapitaal);
}

TEST_F(ToetsrenteTest, WithoutWeightTheTestRateIs6OutsideTheCode)
{
    metDelen({toetsDeel(0, 60, 3.5, 360), toetsDeel(100000, 120, 4.0, 0)});
    EXPECT_DOUBLE_EQ(toets(false), 6.0);
    EXPECT_DOUBLE_EQ(rente, 6.0);
}

TEST_F(ToetsrenteTest, OutsideTheCodeTheLendersLowestRatesApply)
{
    factory.perMaatschappij[50]
        .integer(kKortTot, 119)
        .bedrag(kKort, 5.0)
        .ja(kKortAan, true)
        .bedrag(kLang, 4.0)
        .ja(kLangAan, true);
    TLeningDeel variabel = toetsDeel(100000, 1, 3.0, 360);
    variabel.Variabel = true;
    variabel.RenteVast = 5.5;
    metDelen({toetsDeel(100000, 60, 3.5, 360), toetsDeel(100000, 120, 3.5, 360), toetsDeel(100000, 120, 4.5, 360), variabel});
    toets(false);
    EXPECT_DOUBLE_EQ(test.Leningdelen[0].Toetsrente, 5.0); // short: raised to rule 99
    EXPECT_DOUBLE_EQ(test.Leningdelen[1].Toetsrente, 4.0); // long: raised to rule 100
    EXPECT_DOUBLE_EQ(test.Leningdelen[2].Toetsrente, 4.5); // above the lowest rate
    EXPECT_DOUBLE_EQ(test.Leningdelen[3].Toetsrente, 5.5); // a variable part: at least its fixed rate

    // Without the switches the part's own rate counts.
    factory.perMaatschappij[50].ja(kKortAan, false).ja(kLangAan, false);
    test.VergeetVorigeInvoer();
    BlackboxMaximaalT ander(&productDb);
    ander.Kapitaalrente = kKapitaal;
    ander.Leningdelen = {toetsDeel(100000, 60, 3.5, 360)};
    ander.HeeftLeningdelen = true;
    BlackboxMaatschappijT andereMij;
    andereMij.GUID = 50;
    andereMij.HeeftValidatieInfo = true;
    EXPECT_DOUBLE_EQ(ander.BepaalToetsrente(andereMij, false, rente, 0, 70, 70), 3.5);

    // The lender's code-of-conduct rule acts as the code itself.
    factory.perMaatschappij[50].ja(kGedragscodeRegel, true);
    BlackboxMaximaalT metRegel(&productDb);
    metRegel.Kapitaalrente = kKapitaal;
    metRegel.Leningdelen = {toetsDeel(100000, 60, 3.5, 360)};
    metRegel.HeeftLeningdelen = true;
    EXPECT_DOUBLE_EQ(metRegel.BepaalToetsrente(andereMij, false, rente, 0, 70, 70), kKapitaal);
}

TEST_F(ToetsrenteTest, LongPeriodsOfLenders167And283CarryTheirSurcharge)
{
    metDelen({toetsDeel(100000, 120, 4.0, 360)});
    test.Hypotheekbedrag = 200000;
    mij.GUID = 167;
    // Today plus three months (value 165's default) lies after the start date.
    EXPECT_DOUBLE_EQ(toets(true), 4.1);
    // A start date further off: no surcharge.
    test.Ingangsdatum = MakeDate(1, 6, 2026);
    EXPECT_DOUBLE_EQ(toets(true), 4.0);

    mij.GUID = 283;
    EXPECT_DOUBLE_EQ(toets(true, 0.2), 4.2);
    // Any other lender ignores the surcharge argument.
    mij.GUID = 50;
    EXPECT_DOUBLE_EQ(toets(true, 0.2), 4.0);
}

TEST_F(ToetsrenteTest, ExistingPartsJoinForAnIncreaseButNotForAConversion)
{
    HuidigeWoonsituatieT huidig;
    huidig.Delen[0].BedragBox1 = 100000;
    huidig.Delen[0].Rente = 3.0;
    huidig.Delen[0].RVP = 120;
    huidig.Delen[0].IngangsDatum = test.Ingangsdatum;
    huidig.Delen[0].Looptijd = 360; // 10957 days: 359 whole months
    test.HuidigeWoonsituatie = huidig;
    metDelen({toetsDeel(100000, 120, 4.0, 359)});

    test.SoortTransactie = 4;
    EXPECT_DOUBLE_EQ(toets(false), 3.5);
    test.SoortTransactie = 7;
    EXPECT_DOUBLE_EQ(toets(false), 4.0);
    // Moving along with the mortgage: the part's future rate.
    test.HypotheekMeeverhuizen = true;
    test.HuidigeWoonsituatie->Delen[0].Meeverhuizen = true;
    test.HuidigeWoonsituatie->Delen[0].ToekomstRente = 5.0;
    EXPECT_DOUBLE_EQ(toets(false), 4.5);
}

TEST_F(ToetsrenteTest, WithoutLoanPartsTheLendersRateForThePeriod)
{
    BlackboxMaatschappijP kust = productDb.maatschappij(86);
    ASSERT_TRUE(kust);
    const double referentie = kust->getReferentieRente(120, false, 0, QString(), 70, 70);
    ASSERT_GT(referentie, 0);

    test.ToetsRVPMaanden = 120;
    EXPECT_DOUBLE_EQ(test.BepaalToetsrente(*kust, false, rente, 0, 70, 70), referentie);
    EXPECT_DOUBLE_EQ(rente, referentie);
    EXPECT_DOUBLE_EQ(test.RenteMaatschappij, referentie);
    EXPECT_EQ(test.RenteIngangsdatum, kust->RenteIngangsdatum);

    // A surcharge goes onto the rate and into the lender's rate shown.
    EXPECT_DOUBLE_EQ(test.BepaalToetsrente(*kust, false, rente, 0.3, 70, 70), referentie + 0.3);
    EXPECT_DOUBLE_EQ(test.RenteMaatschappij, referentie + 0.3);

    // The lender's lowest rate for long periods.
    factory.perMaatschappij[86].bedrag(kLang, 6.25);
    test.MaatschappijId = 86;
    test.LaadRegels();
    EXPECT_DOUBLE_EQ(test.BepaalToetsrente(*kust, false, rente, 0, 70, 70), 6.25);
    EXPECT_DOUBLE_EQ(test.BepaalToetsrente(*kust, true, rente, 0, 70, 70), referentie);

    // A short period under the code: the capital rate.
    test.ToetsRVPMaanden = 60;
    EXPECT_DOUBLE_EQ(test.BepaalToetsrente(*kust, true, rente, 0, 70, 70), kKapitaal);

    // A period the lender does not offer.
    test.ToetsRVPMaanden = 7;
    EXPECT_DOUBLE_EQ(test.BepaalToetsrente(*kust, false, rente, 0, 70, 70), -1);
    EXPECT_DOUBLE_EQ(test.RenteMaatschappij, 0);
}

TEST_F(ToetsrenteTest, AnEnteredRateCountsUnlessTheLenderLacksThePeriod)
{
    BlackboxMaatschappijP kust = productDb.maatschappij(86);
    ASSERT_TRUE(kust);
    test.ToetsrenteVast = true;
    test.ToetsrenteOpgegeven = 4.75;
    EXPECT_DOUBLE_EQ(test.getRenteVoorPeriode(*kust, 120, 70, 70), 4.75);
    EXPECT_DOUBLE_EQ(test.getRenteVoorPeriode(*kust, 7, 70, 70), -1);
}

namespace {

class NepINGRenteT : public INGRenteWST
{
public:
    explicit NepINGRenteT(std::optional<double> anAntwoord) : fAntwoord(anAntwoord) {}
    std::optional<double> rente(int aMaanden, bool aKort) override
    {
        gevraagd.push_back({aMaanden, aKort});
        return fAntwoord;
    }
    static inline std::vector<std::pair<int, bool>> gevraagd;
    static inline INGRenteVraagT laatsteVraag;

private:
    std::optional<double> fAntwoord;
};

class INGDienstT
{
public:
    explicit INGDienstT(std::optional<double> anAntwoord)
    {
        NepINGRenteT::gevraagd.clear();
        fVorige = INGRenteWST::setFactory([anAntwoord](const INGRenteVraagT &aVraag) {
            NepINGRenteT::laatsteVraag = aVraag;
            return std::make_unique<NepINGRenteT>(anAntwoord);
        });
    }
    ~INGDienstT()
    {
        INGRenteWST::setFactory(std::move(fVorige));
        INGRenteWST::setInGebruik(true);
    }

private:
    INGRenteWST::FactoryT fVorige;
};

} // namespace

TEST_F(ToetsrenteTest, TheINGRateServiceAnswersForINGLendersWhileItIsInUse)
{
    BlackboxMaatschappijP oranje = productDb.maatschappij(272);
    ASSERT_TRUE(oranje);
    const double tabel = oranje->getReferentieRente(120, false, 0, QString(), 70, 70);
    // The program installs no binding: the service is not available.
    EXPECT_FALSE(INGRenteWST::isBeschikbaar());
    EXPECT_DOUBLE_EQ(test.getRenteVoorPeriode(*oranje, 120, 70, 70), tabel);

    INGDienstT dienst(3.33);
    ASSERT_TRUE(INGRenteWST::isBeschikbaar());
    test.Hypotheekbedrag = 250000;
    test.NHG = true;
    test.ProductKenmerk75 = false;
    EXPECT_DOUBLE_EQ(test.getRenteVoorPeriode(*oranje, 6, 70, 70), 3.33);
    EXPECT_EQ(NepINGRenteT::gevraagd.back(), std::make_pair(6, true));
    EXPECT_TRUE(NepINGRenteT::laatsteVraag.zonderKenmerk75);
    EXPECT_TRUE(NepINGRenteT::laatsteVraag.nhg);
    EXPECT_DOUBLE_EQ(NepINGRenteT::laatsteVraag.hypotheekbedrag, 250000);
    // getRente asks the service first, even with an entered rate.
    test.ToetsrenteVast = true;
    test.ToetsrenteOpgegeven = 9;
    test.ToetsRVPMaanden = 120;
    EXPECT_DOUBLE_EQ(test.getRente(*oranje, 70, 70), 3.33);
    EXPECT_EQ(NepINGRenteT::gevraagd.back(), std::make_pair(120, false));
    // Other lenders never ask it.
    const std::size_t vragen = NepINGRenteT::gevraagd.size();
    BlackboxMaatschappijP kust = productDb.maatschappij(86);
    test.getRente(*kust, 70, 70);
    EXPECT_EQ(NepINGRenteT::gevraagd.size(), vragen);

    // Switched off after a connection failure: the product database's rate.
    INGRenteWST::setInGebruik(false);
    test.ToetsrenteVast = false;
    test.NHG = false;
    EXPECT_DOUBLE_EQ(test.getRenteVoorPeriode(*oranje, 120, 70, 70), tabel);
}

TEST_F(ToetsrenteTest, AServiceWithoutAnAnswerLeavesTheDatabaseRate)
{
    BlackboxMaatschappijP oranje = productDb.maatschappij(272);
    ASSERT_TRUE(oranje);
    const double tabel = oranje->getReferentieRente(120, false, 0, QString(), 70, 70);
    INGDienstT dienst(std::nullopt);
    EXPECT_DOUBLE_EQ(test.getRenteVoorPeriode(*oranje, 120, 70, 70), tabel);
}

// The maximum adds the surcharges the rate tool's answer holds exactly when
// the lender's rate did not come from the tool: LenerRente says which.
TEST_F(ToetsrenteTest, TheLendersRateSaysWhetherItCameFromTheRateTool)
{
    BlackboxMaatschappijP oranje = productDb.maatschappij(272);
    BlackboxMaatschappijP kust = productDb.maatschappij(86);
    ASSERT_TRUE(oranje && kust);
    const double tabel = oranje->getReferentieRente(120, false, 0, QString(), 70, 70);
    const struct
    {
        const char *naam;
        std::optional<std::optional<double>> dienst; // none: no tool installed
        bool oranjebank;
        double rente; // < 0: the sheet's
        bool uitRentetool;
    } gevallen[] = {
        {"geen rentetool", std::nullopt, true, -1, false},
        {"rentetool antwoordt", std::optional<double>(3.33), true, 3.33, true},
        {"rentetool antwoordt niet", std::optional<double>(), true, -1, false},
        {"andere geldverstrekker", std::optional<double>(3.33), false, -1, false},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.naam);
        std::optional<INGDienstT> dienst;
        if (g.dienst)
            dienst.emplace(*g.dienst);
        BlackboxMaatschappijT &mij = g.oranjebank ? *oranje : *kust;
        bool uitRentetool = !g.uitRentetool;
        const double rente = test.LenerRente(mij, 120, 0, 70, 70, &uitRentetool);
        EXPECT_DOUBLE_EQ(rente, g.rente >= 0 ? g.rente
                                             : (g.oranjebank ? tabel
                                                             : kust->getReferentieRente(120, false, 0, QString(), 70, 70)));
        EXPECT_EQ(uitRentetool, g.uitRentetool);
    }
}
