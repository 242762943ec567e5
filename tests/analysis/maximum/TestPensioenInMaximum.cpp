// Households at and near the state pension in the maximum-mortgage test of
// a dossier, on the shipped product database with the program's own lender
// rules and the shipped 2026 figures: the pension typed on the income page
// and the state pension the reader adds count in the test income, and the
// reduced-income check at a state-pension date sees both persons' later
// incomes.
//
// Hand-worked from the published amounts of 1 January 2026: a person with a
// partner receives 1.122,12 a month and builds up 76,10 holiday allowance a
// month, so (1.122,12 + 76,10) x 12 = 14.378,64 a year; a single person
// 1.637,57 + 106,55, so 20.929,44 a year.

#include "analysis/maximum/MaximaleHypotheekCalculation.h"
#include "analysis/maximum/MaximaalCalculationResult.h"

#include "calculation/engine/FormatBedrag.h"
#include "calculation/engine/Instellingen.h"
#include "calculation/objects/AOWCalculationObject.h"
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "tests/analysis/maximum/MaximaalDossierTestSupport.h"

#include <gtest/gtest.h>

namespace {

constexpr double kAOWPaar = (1122.12 + 76.10) * 12;    // 14.378,64
constexpr double kAOWAlleen = (1637.57 + 106.55) * 12; // 20.929,44
constexpr double kPensioen = 15000;
// 48.148,15 a year with 8 % holiday pay: 52.000 (to the cent: 51.999,99).
constexpr double kJaarsalaris = 48148.15;
constexpr double kSalarisMetVakantiegeld = kJaarsalaris * 1.08;
// The lender's (86) administration cost of 12,50 a month comes off the
// higher test income in the income test, off the partner's when both are
// equal.
constexpr double kAdminkosten = 12.5 * 12;

const QString kAOWTabel = QStringLiteral("De woonquote tabel vanaf AOW-leeftijd wordt gebruikt.");

// One household: who is born when, who is employed and who has a pension.
struct HuishoudenT
{
    const char *naam;
    bool metPartner;
    TDateTime geboorteClient;
    bool clientGepensioneerd; // else employed at the salary above
    TDateTime geboortePartner;
    bool partnerGepensioneerd;
    // Hand-worked test incomes at the start (01-04-2027), before the
    // administration cost, and whether the table from the state-pension age
    // gives the housing ratio.
    double toetsinkomenClient;
    double toetsinkomenPartner;
    bool aowTabel;

    // The incomes of the ratio's lines (Inkomen1, Inkomen2).
    double inkomen1() const { return toetsinkomenClient - (adminBijClient() ? kAdminkosten : 0.0); }
    double inkomen2() const { return toetsinkomenPartner - (adminBijClient() ? 0.0 : kAdminkosten); }
    bool adminBijClient() const { return toetsinkomenPartner == 0 || toetsinkomenClient > toetsinkomenPartner; }
};

// The shipped database and rules; the household replaces the reference
// dossier's single client. Today is 30-12-2026, the loan starts on
// 01-04-2027.
class PensioenInMaximumTest : public VerscheeptReferentieDossierT, public ::testing::Test
{
protected:
    void zetHuishouden(const HuishoudenT &h)
    {
        HuidigeSituatieDataT &hs = H.getHuidigeSituatie();
        AnalyseAlgemeenDataT &a = hs.AlgemeneGegevens.getObject();
        a.BurgerlijkeStaat.setValue(h.metPartner ? 0 : 2);
        a.ClientGegevens.GeboorteDatum.setValue(h.geboorteClient);
        a.PartnerGegevens.GeboorteDatum.setValue(h.metPartner ? h.geboortePartner : 0.0);
        AnalyseInkomenDataT &ink = hs.InkomenGegevens.getAnalyseInkomen();
        zetInkomen(ink.LoonInkomensClient.getItems(0), h.clientGepensioneerd);
        ink.SpecInkomenClient.InkomenLoon.setValue(true);
        if (h.metPartner) {
            zetInkomen(ink.LoonInkomensPartner.getItems(0), h.partnerGepensioneerd);
            ink.SpecInkomenPartner.InkomenLoon.setValue(true);
        }
    }

    // As the income page stores them: a pension only in its own field (the
    // page hides and empties the salary fields), a salary a year with holiday
    // pay.
    static void zetInkomen(InkomenItemDataT &anItem, bool aGepensioneerd)
    {
        anItem.UrenPerWeek.setValue(aGepensioneerd ? 0 : 40);
        anItem.DatumInDienst.setValue(aGepensioneerd ? MakeDate(1, 12, 2024) : MakeDate(1, 1, 2015));
        anItem.SoortDienstverband.setValue(decltype(anItem.SoortDienstverband.getValue())(aGepensioneerd ? 7 : 0));
        anItem.Inkomen.setValue(aGepensioneerd ? 0.0 : kJaarsalaris);
        anItem.InkomenTermijn.setValue(5);
        anItem.Vakantiegeld.setValue(aGepensioneerd ? 0.0 : 8.0);
        anItem.Pensioen.setValue(aGepensioneerd ? kPensioen : 0.0);
    }
};

} // namespace

TEST_F(PensioenInMaximumTest, TheShippedStatePensionAmountsAreThoseOfJanuary2026)
{
    const InstellingenObjectT &cijfers = InstellingenObjectT::getInstance();
    EXPECT_EQ(cijfers.getWaarde(QString::fromLatin1(Cijfer::AOWJaarbedragSamenwonend)), 13465.44);
    EXPECT_EQ(cijfers.getWaarde(QString::fromLatin1(Cijfer::AOWVakantiegeldSamenwonend)), 913.20);
    EXPECT_EQ(cijfers.getWaarde(QString::fromLatin1(Cijfer::AOWJaarbedragAlleenstaand)), 19650.84);
    EXPECT_EQ(cijfers.getWaarde(QString::fromLatin1(Cijfer::AOWVakantiegeldAlleenstaand)), 1278.60);
    EXPECT_NEAR(12 * AOWCalculationObjectT::getAOWPerMaand(0, true), kAOWPaar, 1e-6);
    EXPECT_NEAR(12 * AOWCalculationObjectT::getAOWPerMaand(0, false), kAOWAlleen, 1e-6);
}

// The household of the walk: the client employed, the partner retired with
// a pension of 15.000 typed on his income page.
TEST_F(PensioenInMaximumTest, TheRetiredPartnersPensionAndStatePensionCountInTheTestIncome)
{
    zetHuishouden({"paar", true, MakeDate(3, 2, 1966), false, MakeDate(21, 7, 1958), true, 0, 0, false});
    const std::unique_ptr<MaximaleHypotheekCalculationT> c = bereken();
    const BlackboxMaximaalT &t = c->Blackbox();
    const QString inkomen = tekst(t.InkomenUitleg);
    // 15.000 + 14.378,64 = 29.378,64, shown in whole euros.
    EXPECT_TRUE(inkomen.contains(QStringLiteral("Totaal toetsinkomen partner: € 29.379"))) << inkomen.toStdString();
    EXPECT_TRUE(inkomen.contains(QStringLiteral("Totaal toetsinkomen cliënt: € 52.000"))) << inkomen.toStdString();
    EXPECT_TRUE(inkomen.contains(QStringLiteral("Pensioen incl AOW"))) << inkomen.toStdString();
    EXPECT_NEAR(t.ToetsinkomenTotaal, kSalarisMetVakantiegeld - kAdminkosten + kPensioen + kAOWPaar, 0.01);
    // The client's 52.000 less the administration cost of 150.
    EXPECT_TRUE(tekst(t.Uitleg).contains(QStringLiteral("Inkomen1 = € 51.850"))) << tekst(t.Uitleg).toStdString();
    EXPECT_TRUE(tekst(t.Uitleg).contains(QStringLiteral("Inkomen2 = € 29.379"))) << tekst(t.Uitleg).toStdString();
}

// At the client's state-pension date (67 years and 3 months: 03-05-2033, the
// first of May; the course starts on 01-12-2026, so month 77 is May 2033 and
// its record applies from month 78) she keeps her state pension as a person
// with a partner, he keeps his pension and state pension.
TEST_F(PensioenInMaximumTest, TheReducedIncomeAtTheClientsStatePensionDateHoldsBothLaterIncomes)
{
    zetHuishouden({"paar", true, MakeDate(3, 2, 1966), false, MakeDate(21, 7, 1958), true, 0, 0, false});
    const std::unique_ptr<MaximaleHypotheekCalculationT> c = bereken();
    const BlackboxMaximaalT &t = c->Blackbox();
    EXPECT_EQ(t.MaandenTotVerminderdInkomen, 78);
    EXPECT_NEAR(t.VerminderdInkomenClient, kAOWPaar, 0.01);
    EXPECT_NEAR(t.VerminderdInkomenPartner, kPensioen + kAOWPaar, 0.01);
    EXPECT_GT(t.MaxHypotheekVerminderdInkomen, 0);
    const QString uitleg = tekst(t.Uitleg);
    EXPECT_TRUE(uitleg.contains(QStringLiteral("Voor de cliënt geldt op dat moment een inkomen van € 14.379")))
        << uitleg.toStdString();
    EXPECT_TRUE(uitleg.contains(QStringLiteral("Voor de partner geldt op dat moment een inkomen van € 29.379")))
        << uitleg.toStdString();
}

// Single and couple, one or both past the state-pension age, one reaching it
// within ten years of the loan. The ratio comes from the table from the
// state-pension age when the person with the higher test income is past it.
TEST_F(PensioenInMaximumTest, TheTestIncomePerPersonAndTheRatioTableOverHouseholds)
{
    const TDateTime voorAOW = MakeDate(3, 2, 1966);    // 61 at the start, AOW in 2033
    const TDateTime naAOW = MakeDate(21, 7, 1958);     // 68 at the start
    const TDateTime ookNaAOW = MakeDate(10, 10, 1957); // 69 at the start
    const HuishoudenT huishoudens[] = {
        // A single pensioner: his pension and the single state pension.
        {"alleen, gepensioneerd", false, naAOW, true, 0, false, kPensioen + kAOWAlleen, 0, true},
        // A single employee reaching the state-pension age within ten years.
        {"alleen, werkend", false, voorAOW, false, 0, false, kSalarisMetVakantiegeld, 0, false},
        // Both retired: each a pension and the state pension of a couple.
        {"paar, beiden gepensioneerd", true, naAOW, true, ookNaAOW, true, kPensioen + kAOWPaar, kPensioen + kAOWPaar,
         true},
        // The client retired with the higher income, the partner employed.
        {"paar, cliënt gepensioneerd", true, naAOW, true, voorAOW, false, kPensioen + kAOWPaar,
         kSalarisMetVakantiegeld, false},
        // The partner retired, the client employed (the walk's household).
        {"paar, partner gepensioneerd", true, voorAOW, false, naAOW, true, kSalarisMetVakantiegeld,
         kPensioen + kAOWPaar, false},
    };
    for (const HuishoudenT &h : huishoudens) {
        SCOPED_TRACE(h.naam);
        zetHuishouden(h);
        const std::unique_ptr<MaximaleHypotheekCalculationT> c = bereken();
        const BlackboxMaximaalT &t = c->Blackbox();
        EXPECT_NEAR(t.ToetsinkomenTotaal, h.inkomen1() + h.inkomen2(), 0.01);
        const QString uitleg = tekst(t.Uitleg);
        EXPECT_TRUE(uitleg.contains(QStringLiteral("Inkomen1 = ") + FormatBedragKaal(h.inkomen1(), true)))
            << uitleg.toStdString();
        if (h.metPartner) {
            EXPECT_TRUE(uitleg.contains(QStringLiteral("Inkomen2 = ") + FormatBedragKaal(h.inkomen2(), true)))
                << uitleg.toStdString();
        }
        EXPECT_EQ(uitleg.contains(kAOWTabel), h.aowTabel) << uitleg.toStdString();
        EXPECT_GT(t.MaxHypotheek, 0);
    }
}
