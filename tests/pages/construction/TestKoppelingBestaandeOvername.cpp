// What leaving kb.0 carries into the construction: whole copies into the
// placeholder products, the history handed to new products on a fiscal
// continuation or a surrender, the link flags, and the remaining term.

#include "tests/pages/PageTestSupport.h"

#include "core/base/Dates.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelVermogen.h"
#include "pages/construction/KoppelingBestaandeOvername.h"

#include <gtest/gtest.h>

namespace {

using namespace page_test;

class KoppelingBestaandeOvername : public ::testing::Test
{
protected:
    KoppelingBestaandeOvername()
    {
        b().Ingangsdatum.setValue(MakeDate(1, 7, 2026));
        LeningdeelArrayFieldT &delen = b().HypotheekConstructie.getHypConstructie().LeningDelen;
        while (delen.getCount() < 5)
            delen.addNew();
    }
    HypotheekBerekeningItemDataT &b() { return t.dossier().getTijdelijkAdvies(); }
    AnalyseBestaandeVoorzieningenDataT &v()
    {
        return t.hs().BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    }
    LeningdeelDataT &deel(int n)
    {
        return b().HypotheekConstructie.getHypConstructie().LeningDelen.getItems(n - 1);
    }
    GemengdeVerzekeringDataT &polis(int n) { return deel(n).GemengdeVerzekeringen.getItems(0); }

    // An existing life (or savings) policy of 30 years from 1 January 2010.
    GemengdeVerzekeringDataT &bestaandePolis(bool aSpaar = false, bool aBank = false)
    {
        GemengdeVerzekeringArrayFieldT &lijst =
            aSpaar ? v().BestaandeSpaarPolissen : v().BestaandeLevenPolissen;
        auto &p = lijst.addNew();
        (aSpaar ? v().AantalBestaandeSpaarPolissen : v().AantalBestaandeLevenPolissen)
            .setValue(lijst.getCount());
        p.IsBankspaar.setValue(aBank);
        p.BestaandePolisNummer.setValue(QStringLiteral("P-%1").arg(lijst.getCount()));
        p.BestaandePolisDatum.setValue(MakeDate(1, 1, 2010));
        p.Looptijd.setValue(30);
        p.LooptijdInMnd.setValue(0);
        p.LooptijdPremie.setValue(20);
        p.LooptijdPremieInMnd.setValue(6);
        p.KapitaalBijLeven.setValue(80000);
        p.BedragClient.setValue(60000);
        p.BedragPartner.setValue(40000);
        p.Verzekerden.setValue(0);
        p.Premie.setValue(125.5);
        p.Termijn.setValue(static_cast<TermijnT>(1));
        p.BestaandeCumulatievePremie.setValue(24000);
        p.BestaandeBedragBetaaldLopendJaar.setValue(750);
        p.BestaandePolisMaxIngelegdeJaarpremie.setValue(1600);
        p.BestaandePolisMinIngelegdeJaarpremie.setValue(1400);
        p.BestaandeMaatschappijNaam.setValue(QStringLiteral("Verzekeraar Noord"));
        p.BestaandeProduktnaam.setValue(QStringLiteral("Levenplan"));
        p.VrijeProduktnaam.setValue(QStringLiteral("Levenplan vrij"));
        p.HoogLaag.setValue(true);
        p.HoogLaagVerhouding.setValue(3.0);
        return p;
    }
    BeleggingsrekeningDataT &bestaandeRekening()
    {
        auto &r = v().BestaandeBeleggingsRekeningen.addNew();
        v().AantalBestaandeBeleggingsRekeningen.setValue(
            v().BestaandeBeleggingsRekeningen.getCount());
        r.BestaandRekeningNummer.setValue(
            QStringLiteral("R-%1").arg(v().BestaandeBeleggingsRekeningen.getCount()));
        r.IngangsDatum.setValue(MakeDate(1, 1, 2016));
        r.Looptijd.setValue(20);
        r.LooptijdInMnd.setValue(0);
        r.Einddoel.setValue(50000);
        r.IngebrachtVermogen.setValue(12000);
        r.VrijeProductNaam.setValue(QStringLiteral("Beleggingsplan"));
        auto &storting = r.ExtraStortingen.addNew();
        storting.Bedrag.setValue(100);
        return r;
    }
    static KoppelingKeuzesT keuzes(std::initializer_list<std::pair<int, int>> someRijen)
    {
        KoppelingKeuzesT k{};
        for (auto [rij, w] : someRijen)
            k[size_t(rij)] = w;
        return k;
    }
    static int rij(KoppelingSoortT aSoort, int i) { return KoppelingRijIndex(aSoort, i); }

    PageWizardT t;
};

TEST_F(KoppelingBestaandeOvername, ALinkedLifePolicyBecomesThePlaceholderPolicy)
{
    GemengdeVerzekeringDataT &S = bestaandePolis();
    polis(2).Product.setValue(QStringLiteral("XXXXLEV"));
    polis(2).HoogLaag.setValue(true);
    polis(2).Aanvangsstorting.setValue(5000);
    CarryIntoConstructie(b(), v(), keuzes({{rij(KoppelingSoortT::Leven, 1), 3}}));
    GemengdeVerzekeringDataT &P = polis(2);
    EXPECT_EQ(P.UitgangsSituatie.getValue(), 21);
    EXPECT_FALSE(P.HoogLaag.getValue());
    EXPECT_DOUBLE_EQ(P.HoogLaagVerhouding.getValue(), 1.0);
    EXPECT_DOUBLE_EQ(P.Aanvangsstorting.getValue(), 0);
    EXPECT_DOUBLE_EQ(P.KapitaalBijLeven.getValue(), 80000);
    // 1 January 2040 from 1 July 2026; the premium until 1 July 2030.
    EXPECT_EQ(P.Looptijd.getValue(), 13);
    EXPECT_EQ(P.LooptijdInMnd.getValue(), 6);
    EXPECT_EQ(P.LooptijdPremie.getValue(), 4);
    EXPECT_EQ(P.LooptijdPremieInMnd.getValue(), 0);
    EXPECT_EQ(P.BestaandOrigineleLooptijd.getValue(), 30);
    EXPECT_DOUBLE_EQ(P.Premie.getValue(), 125.5);
    EXPECT_EQ(P.BestaandePolisNummer.getValue(), QStringLiteral("P-1"));
    EXPECT_EQ(P.VrijeProduktnaam.getValue(), QStringLiteral("Levenplan vrij"));
    EXPECT_DOUBLE_EQ(P.BedragPartner.getValue(), 40000);
    EXPECT_TRUE(P.GekoppeldeBestaandeVerzekering.getValue());
    EXPECT_TRUE(S.GekoppeldAanConstructie.getValue());
    EXPECT_EQ(P.Product.getValue(), QStringLiteral("XXXXLEV"));

    // The link removed: the copy stays, both flags go.
    CarryIntoConstructie(b(), v(), keuzes({{rij(KoppelingSoortT::Leven, 1), 26}}));
    EXPECT_FALSE(P.GekoppeldeBestaandeVerzekering.getValue());
    EXPECT_FALSE(S.GekoppeldAanConstructie.getValue());
    EXPECT_EQ(P.BestaandePolisNummer.getValue(), QStringLiteral("P-1"));
}

TEST_F(KoppelingBestaandeOvername, TheSameLinkToANewProductCopiesNothing)
{
    GemengdeVerzekeringDataT &S = bestaandePolis();
    polis(2).Product.setValue(QStringLiteral("NNLEV"));
    CarryIntoConstructie(b(), v(), keuzes({{rij(KoppelingSoortT::Leven, 1), 3}}));
    EXPECT_TRUE(polis(2).BestaandePolisNummer.getValue().isEmpty());
    EXPECT_EQ(polis(2).Looptijd.getValue(), 0);
    EXPECT_FALSE(polis(2).GekoppeldeBestaandeVerzekering.getValue());
    EXPECT_FALSE(S.GekoppeldAanConstructie.getValue());
}

TEST_F(KoppelingBestaandeOvername,
       AFiscalContinuationIntoAnEmptyPolicyWritesOnlyTotalsCoverAndTarget)
{
    bestaandePolis();
    polis(1); // the loan part's policy exists, without a product
    CarryIntoConstructie(b(), v(), keuzes({{rij(KoppelingSoortT::Leven, 1), 7}}));
    GemengdeVerzekeringDataT &P = polis(1);
    EXPECT_DOUBLE_EQ(P.BestaandeCumulatievePremie.getValue(), 24000);
    EXPECT_DOUBLE_EQ(P.BestaandeBedragBetaaldLopendJaar.getValue(), 750);
    EXPECT_DOUBLE_EQ(P.BestaandeLopendeDekkingClient.getValue(), 60000);
    EXPECT_TRUE(P.BestaandeLopendeDekkingPartner.isNull());
    EXPECT_DOUBLE_EQ(P.BestaandePolisDoelvermogen.getValue(), 80000);
    EXPECT_TRUE(P.BestaandePolisNummer.isNull());
    EXPECT_TRUE(P.BestaandePolisMaxIngelegdeJaarpremie.isNull());
    EXPECT_TRUE(P.BestaandeMaatschappijNaam.isNull());
    EXPECT_FALSE(P.GekoppeldeBestaandeVerzekering.getValue());
}

TEST_F(KoppelingBestaandeOvername, ASurrenderedSavingsPolicyKeepsItsPremiumTotalsALifePolicyDoesNot)
{
    struct GevalT
    {
        const char *naam;
        bool spaar;
        double cumulatief;
        double ditJaar;
    };
    const GevalT gevallen[] = {{"savings", true, 24000, 750}, {"life", false, 0, 0}};
    GemengdeVerzekeringDataT &P = polis(3);
    P.Product.setValue(QStringLiteral("NNSP"));
    BeleggingsrekeningDataT &R = deel(3).BelegingsRekening.getBeleggingsrekening();
    R.Product.setValue(QStringLiteral("NNBEL"));
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        v().BestaandeLevenPolissen.clear();
        v().BestaandeSpaarPolissen.clear();
        v().AantalBestaandeLevenPolissen.setValue(0);
        v().AantalBestaandeSpaarPolissen.setValue(0);
        P.BestaandePolisNummer.setNull();
        P.BestaandeCumulatievePremie.setValue(-1);
        P.BestaandeBedragBetaaldLopendJaar.setValue(-1);
        const GemengdeVerzekeringDataT &S = bestaandePolis(g.spaar);
        CarryIntoConstructie(
            b(), v(),
            keuzes({{rij(g.spaar ? KoppelingSoortT::Spaar : KoppelingSoortT::Leven, 1), 14}}));
        EXPECT_EQ(P.BestaandePolisNummer.getValue(), S.BestaandePolisNummer.getValue());
        EXPECT_DOUBLE_EQ(P.BestaandeCumulatievePremie.getValue(), g.cumulatief);
        EXPECT_DOUBLE_EQ(P.BestaandeBedragBetaaldLopendJaar.getValue(), g.ditJaar);
        EXPECT_EQ(R.BestaandRekeningNummer.getValue(), S.BestaandePolisNummer.getValue());
        EXPECT_DOUBLE_EQ(R.BestaandePolisMaxIngelegdeJaarpremie.getValue(), 1600);
    }
}

TEST_F(KoppelingBestaandeOvername, ABankSavingsAccountContinuedFiscallyIsMarkedBancair)
{
    GemengdeVerzekeringDataT &S = bestaandePolis(true, true);
    polis(1).Product.setValue(QStringLiteral("NNBSP"));
    polis(1).BestaandeLopendeDekkingClient.setValue(999);
    CarryIntoConstructie(b(), v(), keuzes({{rij(KoppelingSoortT::Spaar, 1), 7}}));
    EXPECT_DOUBLE_EQ(polis(1).BestaandeLopendeDekkingClient.getValue(), 0);
    EXPECT_TRUE(polis(1).BestaandeSpaarIsBancair.getValue());
    EXPECT_DOUBLE_EQ(polis(1).BestaandePolisDoelvermogen.getValue(), 80000);
    EXPECT_EQ(polis(1).BestaandePolisNummer.getValue(), S.BestaandePolisNummer.getValue());

    S.IsBankspaar.setValue(false);
    CarryIntoConstructie(b(), v(), keuzes({{rij(KoppelingSoortT::Spaar, 1), 7}}));
    EXPECT_FALSE(polis(1).BestaandeSpaarIsBancair.getValue());
    EXPECT_DOUBLE_EQ(polis(1).BestaandeLopendeDekkingClient.getValue(), 60000);
}

TEST_F(KoppelingBestaandeOvername, TheFourthOfFourAccountsIsCopiedIntoItsPlaceholder)
{
    for (int i = 0; i < 4; ++i)
        bestaandeRekening();
    BeleggingsrekeningDataT &S = v().BestaandeBeleggingsRekeningen.getObjects(3);
    BeleggingsrekeningDataT &R = deel(1).BelegingsRekening.getBeleggingsrekening();
    R.Product.setValue(QStringLiteral("XXXXBEL"));
    R.ExtraStortingen.addNew();
    CarryIntoConstructie(b(), v(), keuzes({{rij(KoppelingSoortT::Rekening, 4), 2}}));
    EXPECT_EQ(R.BestaandRekeningNummer.getValue(), QStringLiteral("R-4"));
    EXPECT_TRUE(R.GekoppeldeBestaandeRekening.getValue());
    EXPECT_TRUE(S.GekoppeldAanConstructie.getValue());
    EXPECT_FALSE(
        v().BestaandeBeleggingsRekeningen.getObjects(0).GekoppeldAanConstructie.getValue());
    // 1 January 2036 from 1 July 2026.
    EXPECT_EQ(R.Looptijd.getValue(), 9);
    EXPECT_EQ(R.LooptijdInMnd.getValue(), 6);
    EXPECT_EQ(R.BestaandOrigineleLooptijd.getValue(), 20);
    EXPECT_DOUBLE_EQ(R.IngebrachtVermogen.getValue(), 12000);
    ASSERT_EQ(R.ExtraStortingen.getCount(), 1) << "the list is replaced";
    EXPECT_DOUBLE_EQ(R.ExtraStortingen.getObjects(0).Bedrag.getValue(), 100);
    EXPECT_EQ(R.VrijeProductNaam.getValue(), QStringLiteral("Beleggingsplan"));
}

TEST_F(KoppelingBestaandeOvername, ALinkedTermLifePolicyIsCopiedWithItsTermUnchanged)
{
    auto &S = v().BestaandeRisicoPolissen.addNew();
    v().AantalBestaandeRisicoPolissen.setValue(1);
    S.Looptijd.setValue(25);
    S.BedragClient.setValue(150000);
    S.BestaandPolisNr.setValue(QStringLiteral("RIS-9"));
    S.BestaandMaatschappij.setValue(QStringLiteral("Verzekeraar West"));
    RisicoVerzekeringDataT &T = deel(3).RisicoVerzekering.getRisicoVerzekering();
    T.Product.setValue(QStringLiteral("XXXXRIS"));
    CarryIntoConstructie(b(), v(), keuzes({{rij(KoppelingSoortT::Risico, 1), 4}}));
    EXPECT_EQ(T.Looptijd.getValue(), 25);
    EXPECT_EQ(T.BestaandOrigineleLooptijd.getValue(), 25);
    EXPECT_DOUBLE_EQ(T.BedragClient.getValue(), 150000);
    EXPECT_EQ(T.BestaandPolisNr.getValue(), QStringLiteral("RIS-9"));
    EXPECT_EQ(T.BestaandMaatschappij.getValue(), QStringLiteral("Verzekeraar West"));
    EXPECT_TRUE(T.GekoppeldeBestaandeVerzekering.getValue());
    EXPECT_TRUE(S.GekoppeldAanConstructie.getValue());
}

TEST(ResterendeLooptijd, PeriodsOfTheAverageMonthFromTheCalculationsStart)
{
    struct GevalT
    {
        const char *naam;
        TDateTime start;
        int jaren;
        int maanden;
        TDateTime vanaf;
        KoppelingLooptijdT rest;
    };
    const GevalT gevallen[] = {
        {"thirty years from 2010", MakeDate(1, 1, 2010), 30, 0, MakeDate(1, 7, 2026), {13, 6}},
        // 1 July 2026 to 30 July 2026 is 29 days: less than one period.
        {"less than a period", MakeDate(30, 7, 2016), 10, 0, MakeDate(1, 7, 2026), {0, 0}},
        // 31 days: one period.
        {"one period", MakeDate(1, 8, 2016), 10, 0, MakeDate(1, 7, 2026), {0, 1}},
        {"ends on the start date", MakeDate(1, 7, 2006), 20, 0, MakeDate(1, 7, 2026), {0, 0}},
        // Ended three years before the start: nothing remains.
        {"ended before the start", MakeDate(1, 1, 2000), 23, 6, MakeDate(1, 7, 2026), {0, 0}},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(ResterendeLooptijd(g.start, g.jaren, g.maanden, g.vanaf), g.rest);
    }
}

} // namespace
