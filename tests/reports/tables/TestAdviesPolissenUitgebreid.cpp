// The extended advised-policies table: the order of its sections, the
// numbering of its blocks, and the rows of the existing and advised products.

#include "model/ModelAOV.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelLijfrente.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelScenarioInstellingen.h"
#include "reports/tables/AdviesPolissenProducten.h"
#include "reports/tables/AdviesPolissenUitgebreid.h"
#include "reports/tables/DossierTabellen.h"

#include "tests/persistence/QtPrint.h"
#include "tests/reports/tables/AdviesPolissenTestDienst.h"
#include "tests/reports/tables/TabelTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

namespace {

template <class F> void uitgebreidZet(F &aVeld, int aWaarde)
{
    aVeld.setValue(static_cast<decltype(aVeld.getValue())>(aWaarde));
}

// Column 0 of every bold row, in order: the headings of the table.
QStringList uitgebreidKoppen(const ReportTableT &aTabel)
{
    QStringList koppen;
    for (int rij = 0; rij < aTabel.getRowCount(); ++rij)
        if (aTabel.getCellTextsBold(0, rij))
            koppen << aTabel.getCellTexts(0, rij);
    return koppen;
}

QStringList uitgebreidKoppenMet(const ReportTableT &aTabel, const QString &aBegin)
{
    QStringList gekozen;
    for (const QString &kop : uitgebreidKoppen(aTabel))
        if (kop.startsWith(aBegin))
            gekozen << kop;
    return gekozen;
}

int uitgebreidRijVan(const ReportTableT &aTabel, const QString &aLabel, int aVanaf = 0)
{
    for (int rij = aVanaf; rij < aTabel.getRowCount(); ++rij)
        if (aTabel.getCellTexts(0, rij) == aLabel)
            return rij;
    return -1;
}

// Column 1 of the first row labelled so; "(geen rij)" when none.
QString uitgebreidWaarde(const ReportTableT &aTabel, const char *aLabel, int aVanaf = 0)
{
    const int rij = uitgebreidRijVan(aTabel, QString::fromUtf8(aLabel), aVanaf);
    return rij < 0 ? QStringLiteral("(geen rij)") : aTabel.getCellTexts(1, rij);
}

int uitgebreidAantal(const ReportTableT &aTabel, const QString &aLabel)
{
    return int(tabel_test::Kolom(aTabel, 0).count(aLabel));
}

std::vector<AdviesFondsT> uitgebreidDemoFondsen()
{
    return {{QStringLiteral("{A}"), QStringLiteral("Demo Aandelen"), 7.5},
            {QStringLiteral("{B}"), QStringLiteral("Demo Obligaties"), 3}};
}

class AdviesPolissenUitgebreid : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AdviesPolissenProductDienstT dienst = tabel_test::DemoAdviesPolissenDienst();
        dienst.verzekeringFondsen = [](const QString &aCode) {
            return aCode == QLatin1String("GV1") ? uitgebreidDemoFondsen() : std::vector<AdviesFondsT>{};
        };
        dienst.beleggingFondsen = [](const QString &aCode) {
            return aCode == QLatin1String("BEL1") ? uitgebreidDemoFondsen() : std::vector<AdviesFondsT>{};
        };
        SetAdviesPolissenProductDienst(dienst);
    }
    void TearDown() override { SetAdviesPolissenProductDienst({}); }

    AnalyseBestaandeVoorzieningenDataT &vz()
    {
        return situatie.getHuidigeSituatie().BestaandeVoorzieningenGegevens.getObject();
    }
    GemengdeVerzekeringDataT &levenPolis()
    {
        GemengdeVerzekeringDataT &polis = vz().BestaandeLevenPolissen.addNew();
        vz().AantalBestaandeLevenPolissen.setValue(vz().BestaandeLevenPolissen.getCount());
        return polis;
    }
    GemengdeVerzekeringDataT &spaarPolis(bool aSEW)
    {
        GemengdeVerzekeringDataT &polis = vz().BestaandeSpaarPolissen.addNew();
        vz().AantalBestaandeSpaarPolissen.setValue(vz().BestaandeSpaarPolissen.getCount());
        polis.IsBankspaar.setValue(aSEW);
        return polis;
    }
    BeleggingsrekeningDataT &bestaandeRekening()
    {
        BeleggingsrekeningDataT &rekening = vz().BestaandeBeleggingsRekeningen.addNew();
        vz().AantalBestaandeBeleggingsRekeningen.setValue(vz().BestaandeBeleggingsRekeningen.getCount());
        return rekening;
    }
    LijfrenteDataT &bestaandeLijfrente(bool aBancair, bool anOpbouw, bool anUitkering)
    {
        LijfrenteDataT &lijfrente = vz().BestaandeLijfrentesNew.addNew();
        vz().AantalBestaandeLijfrentesNew.setValue(vz().BestaandeLijfrentesNew.getCount());
        lijfrente.isBancair.setValue(aBancair);
        lijfrente.isOpbouw.setValue(anOpbouw);
        lijfrente.isUitkering.setValue(anUitkering);
        return lijfrente;
    }
    HypConstructieItemDataT &constructie() { return item.HypotheekConstructie.getHypConstructie(); }
    LeningdeelDataT &leningdeel(const char *anArrangement, int aSoort = shAnnuiteitenHypotheek)
    {
        LeningdeelDataT &deel = constructie().LeningDelen.addNew();
        deel.Arrangement.setValue(QString::fromUtf8(anArrangement));
        uitgebreidZet(deel.Soort, aSoort);
        return deel;
    }
    GemengdeVerzekeringDataT &gemengde(LeningdeelDataT &aDeel, const char *aProduct = "GV1")
    {
        GemengdeVerzekeringDataT &polis = aDeel.GemengdeVerzekeringen.addNew();
        polis.Product.setValue(QString::fromUtf8(aProduct));
        return polis;
    }
    HypotheekBerekeningVervolgItemDataT &vervolg() { return item.getScenariosVervolg(); }
    ReportT::TablePtr bouw() { return CreateTabelAdviesPolissenUitgebreid(situatie, item); }

    HuidigeSituatieFieldT situatie{QStringLiteral("HuidigeSituatie")};
    HypotheekBerekeningItemDataT item;
};

// ---- frame and order

TEST_F(AdviesPolissenUitgebreid, NothingToShowGivesTitleSpacerAndThatThereAreNoneInTwoEqualLeftColumns)
{
    const auto tabel = bouw();
    ASSERT_EQ(tabel->getRowCount(), 4);
    ASSERT_EQ(tabel->getColumnCount(), 2);
    EXPECT_TRUE(tabel->basic);
    EXPECT_EQ(tabel->getCellTexts(0, 0), QString());
    EXPECT_EQ(tabel->getCellTexts(0, 1), QStringLiteral("Polissen Overzicht na Advies"));
    EXPECT_TRUE(tabel->getCellTextsBold(0, 1));
    EXPECT_EQ(tabel->getCellFontSizeAdjustment(0, 1), 3);
    EXPECT_EQ(tabel->getCellTexts(0, 2), QStringLiteral(" "));
    EXPECT_EQ(tabel->getCellTexts(0, 3), kGeenAdviesPolissen);
    EXPECT_EQ(tabel->getColumnWidthInPercentage(0), 50);
    EXPECT_EQ(tabel->getColumnWidthInPercentage(1), 50);
    EXPECT_EQ(tabel->getColumnWidthInPercentage(2), 0);
    EXPECT_EQ(tabel->getCellAlignments(1, 2), catLeftJustify);
    EXPECT_EQ(tabel->getCellAlignments(2, 0), catRightJustify);
    // The bookmark of the advice report has this builder.
    const DossierTabelT *rij = ZoekDossierTabel(QStringLiteral("TabelAdviesPolissenUitgebreid"));
    ASSERT_NE(rij, nullptr);
    EXPECT_NE(rij->Bouwer.index(), 0u);
}

// A loan part without a product of its own gets no heading: "Leningdeel 1"
// over nothing would promise a policy there is not. A part with one keeps
// its own number between spacers.
TEST_F(AdviesPolissenUitgebreid, OnlyALoanPartWithAProductShowsItsHeadingBetweenSpacers)
{
    leningdeel("ARR1");
    EXPECT_EQ(tabel_test::Kolom(*bouw(), 0),
              (QStringList{QString(), QStringLiteral("Polissen Overzicht na Advies"), QStringLiteral(" "),
                           kGeenAdviesPolissen}));

    gemengde(leningdeel("ARR2"));
    const auto tabel = bouw();
    const QStringList kolom = tabel_test::Kolom(*tabel, 0);
    ASSERT_GE(kolom.size(), 8);
    EXPECT_EQ(kolom.mid(0, 8),
              (QStringList{QString(), QStringLiteral("Polissen Overzicht na Advies"), QStringLiteral(" "), QString(),
                           QStringLiteral("Polissen in de opgevoerde constructie"), QStringLiteral(" "),
                           QStringLiteral("Leningdeel 2"), QStringLiteral(" ")}));
    EXPECT_EQ(tabel->getCellFontSizeAdjustment(0, 4), 2);
    EXPECT_EQ(tabel->getCellFontSizeAdjustment(0, 6), 1);
    EXPECT_FALSE(kolom.contains(QStringLiteral("Leningdeel 1")));
    EXPECT_FALSE(kolom.contains(kGeenAdviesPolissen));
}

TEST_F(AdviesPolissenUitgebreid, LoanPartsNumberTheirLifeInsurancesAndEveryBuildStartsAtOne)
{
    gemengde(leningdeel("A"));
    gemengde(leningdeel("B"));
    const QStringList verwacht = {QStringLiteral("Leningdeel 1"), QStringLiteral("Nieuwe Levensverzekering 1"),
                                  QStringLiteral("Leningdeel 2"), QStringLiteral("Nieuwe Levensverzekering 2")};
    for (int bouwing = 0; bouwing < 2; ++bouwing) {
        SCOPED_TRACE(bouwing);
        const auto tabel = bouw();
        QStringList koppen;
        for (const QString &kop : uitgebreidKoppen(*tabel))
            if (kop.startsWith(QStringLiteral("Leningdeel")) || kop.startsWith(QStringLiteral("Nieuwe")))
                koppen << kop;
        EXPECT_EQ(koppen, verwacht);
    }
}

TEST_F(AdviesPolissenUitgebreid, LoanPartWithoutArrangementIsSkippedAndLinkedPoliciesAreNotShown)
{
    gemengde(leningdeel("A"));
    gemengde(leningdeel(""));
    LeningdeelDataT &derde = leningdeel("C");
    gemengde(derde).GekoppeldeBestaandeVerzekering.setValue(true);
    derde.RisicoVerzekering.getObject().Product.setValue(QStringLiteral("ORV1"));
    derde.RisicoVerzekering.getObject().GekoppeldeBestaandeVerzekering.setValue(true);
    const auto tabel = bouw();
    EXPECT_EQ(uitgebreidKoppenMet(*tabel, QStringLiteral("Leningdeel")), QStringList{QStringLiteral("Leningdeel 1")})
        << "the third part's policies are linked existing ones, written with those";
    EXPECT_EQ(uitgebreidKoppenMet(*tabel, QStringLiteral("Nieuwe")),
              QStringList{QStringLiteral("Nieuwe Levensverzekering 1")});
}

TEST_F(AdviesPolissenUitgebreid, OnlyTheSecondSeparateIncomeProtectionShowsItsBlockUnderTheHeading)
{
    uitgebreidZet(constructie().WoonAOV2.getAOV().Product, 9);
    const auto tabel = bouw();
    const QStringList koppen = uitgebreidKoppen(*tabel);
    const int kop = int(koppen.indexOf(QStringLiteral("Nieuwe losse verzekeringen in de constructie")));
    ASSERT_GE(kop, 0);
    EXPECT_EQ(koppen.value(kop + 1), QStringLiteral("Tweede losse AOV"));
    EXPECT_TRUE(koppen.filter(QStringLiteral("Eerste")).isEmpty());
}

// A shortfall solution of a scenario switched off is no part of the advice:
// no heading over nothing, the table says there are no products.
TEST_F(AdviesPolissenUitgebreid, ShortfallHeadingOnlyOverTheSolutionOfAScenarioSwitchedOn)
{
    item.ScenarioOverlijden.getScenarioOverlijden().specGaten.ORVConstructieLening1.getObject().Product.setValue(
        QStringLiteral("ORV1"));
    const auto tabel = bouw();
    EXPECT_FALSE(uitgebreidKoppen(*tabel).contains(QStringLiteral("Tekorten in scenario(s) wegwerken")));
    EXPECT_EQ(tabel_test::Kolom(*tabel, 0).last(), kGeenAdviesPolissen);

    item.ScenarioOverlijden.getScenarioOverlijden().specGatenEnabled.setValue(true);
    const auto aan = bouw();
    EXPECT_EQ(uitgebreidKoppen(*aan).mid(1, 3),
              (QStringList{QStringLiteral("Tekorten in scenario(s) wegwerken"),
                           QStringLiteral("Tekorten scenario overlijden wegwerken door:"),
                           QStringLiteral("Eerste nieuwe Overlijdensrisicoverzekering")}));
}

TEST_F(AdviesPolissenUitgebreid, OneExistingAnnuityHasTheExistingSectionAndItsBlock)
{
    bestaandeLijfrente(true, true, false);
    const auto tabel = bouw();
    EXPECT_EQ(uitgebreidKoppen(*tabel).mid(1),
              (QStringList{QStringLiteral("Bestaande voorzieningen"), QStringLiteral("Bestaande Bancaire lijfrente 1")}));
    EXPECT_EQ(tabel->getCellFontSizeAdjustment(0, 3), 2);
    // The block closes with its question and a spacer, and nothing after it.
    const int laatste = tabel->getRowCount() - 1;
    EXPECT_EQ(tabel->getCellTexts(0, laatste), QStringLiteral(" "));
    EXPECT_EQ(tabel->getCellTexts(1, laatste - 1), QStringLiteral("Dit product blijft onveranderd in de nieuwe situatie."));
}

// ---- existing provisions

TEST_F(AdviesPolissenUitgebreid, CapitalInsuranceCoverRowsFollowTheInsured)
{
    struct GevalT
    {
        int verzekerden;
        int client;
        int partner;
    };
    for (const GevalT geval : {GevalT{0, 4, 0}, GevalT{1, 0, 4}, GevalT{2, 4, 4}, GevalT{3, 0, 0}, GevalT{4, 0, 0}}) {
        SCOPED_TRACE(geval.verzekerden);
        vz().BestaandeLevenPolissen.clear();
        GemengdeVerzekeringDataT &polis = levenPolis();
        uitgebreidZet(polis.Verzekerden, geval.verzekerden);
        polis.BedragClient.setValue(100000);
        polis.DekkingsmethodeClient.setValue(QStringLiteral("Gelijkblijvend"));
        polis.BedragClientDaaltNaar.setValue(50000);
        polis.PercentageClient.setValue(3.5);
        polis.BedragPartner.setValue(80000);
        polis.BedragPartnerDaaltNaar.setValue(40000);
        polis.PercentagePartner.setValue(2);
        const auto tabel = bouw();
        const QStringList kolom = tabel_test::Kolom(*tabel, 0);
        EXPECT_EQ(kolom.filter(QStringLiteral("Cliënt")).size(), geval.client);
        EXPECT_EQ(kolom.filter(QStringLiteral("partner")).size(), geval.partner);
        if (geval.client > 0) {
            EXPECT_EQ(uitgebreidWaarde(*tabel, "Kapitaal Cliënt bij overlijden"),
                      QStringLiteral("€ 100.000,-(Gelijkblijvend)"));
            EXPECT_EQ(uitgebreidWaarde(*tabel, "Percentage van annuitaire daling, Cliënt"), QStringLiteral("3,5%"));
        }
    }
}

TEST_F(AdviesPolissenUitgebreid, CapitalInsuranceFormatsDurationReturnsAndItsProcessing)
{
    struct GevalT
    {
        double rendement;
        const char *tekst;
    };
    for (const GevalT geval : {GevalT{0, "Onbekend / niet ingevuld"}, GevalT{4, "4%"}, GevalT{3.5, "3,5%"}}) {
        SCOPED_TRACE(geval.tekst);
        vz().BestaandeLevenPolissen.clear();
        GemengdeVerzekeringDataT &polis = levenPolis();
        polis.Looptijd.setValue(10);
        polis.LooptijdInMnd.setValue(6);
        polis.BestaandBrutoRendement.setValue(geval.rendement);
        polis.Garantiekapitaalgedeelte.setValue(25000);
        uitgebreidZet(polis.BestaandePolisVerwerking, 1);
        const auto tabel = bouw();
        EXPECT_EQ(uitgebreidWaarde(*tabel, "Volledige looptijd in maanden"), QStringLiteral("126"));
        EXPECT_EQ(uitgebreidWaarde(*tabel, "Beoogd bruto rendement volgens offerte"), QString::fromUtf8(geval.tekst));
        EXPECT_EQ(uitgebreidWaarde(*tabel, " - hiervan is gegarandeerd"),
                  QStringLiteral("€ 25.000,- (alléén op einddatum)"));
        EXPECT_EQ(uitgebreidWaarde(*tabel, "Wat is er met deze verzekering in de nieuwe situatie gebeurt?"),
                  KoppelingBestaandEnumerationT::getOmschrijving(1));
        EXPECT_EQ(uitgebreidWaarde(*tabel, "Ingangsdatum"), QString()); // not filled: no day 0
        EXPECT_EQ(uitgebreidKoppen(*tabel).value(2), QStringLiteral("Bestaande kapitaalverzekering 1"));
    }
}

TEST_F(AdviesPolissenUitgebreid, SavingsPoliciesAreNumberedPerKind)
{
    spaarPolis(true).BedragClient.setValue(1000);
    spaarPolis(false);
    spaarPolis(true);
    const auto tabel = bouw();
    EXPECT_EQ(uitgebreidKoppenMet(*tabel, QStringLiteral("Bestaande S")) +
                  uitgebreidKoppenMet(*tabel, QStringLiteral("Bestaande s")),
              (QStringList{QStringLiteral("Bestaande SEW 1"), QStringLiteral("Bestaande SEW 2"),
                           QStringLiteral("Bestaande spaarverzekering 1")}));
    EXPECT_EQ(uitgebreidKoppen(*tabel).mid(2),
              (QStringList{QStringLiteral("Bestaande SEW 1"), QStringLiteral("Bestaande spaarverzekering 1"),
                           QStringLiteral("Bestaande SEW 2")}));
    // A bank-savings policy has no death cover; the plain one (Cliënt) has.
    EXPECT_EQ(uitgebreidAantal(*tabel, QStringLiteral("Kapitaal Cliënt bij overlijden")), 1);
}

TEST_F(AdviesPolissenUitgebreid, InvestmentAccountFundsAreHeadedOnlyWhenTheFirstIsNamed)
{
    BeleggingsrekeningDataT &eerste = bestaandeRekening();
    eerste.BestaandeRekeningFondsNaam1.setValue(QStringLiteral("Mix"));
    eerste.BestaandeRekeningFondsPerc1.setValue(60);
    eerste.BestaandeRekeningFondsNaam3.setValue(QStringLiteral("Aandelen"));
    eerste.BestaandeRekeningFondsPerc3.setValue(40);
    BeleggingsrekeningDataT &tweede = bestaandeRekening();
    tweede.isBEW.setValue(true);
    tweede.BestaandeRekeningFondsNaam2.setValue(QStringLiteral("Obligaties"));
    tweede.BestaandeRekeningFondsPerc2.setValue(100);
    const auto tabel = bouw();
    const int fondsen = uitgebreidRijVan(*tabel, QStringLiteral("Fondsen"));
    ASSERT_GT(fondsen, 0);
    EXPECT_EQ(tabel_test::Rij(*tabel, fondsen + 1), QStringLiteral("Mix|60%"));
    EXPECT_EQ(tabel_test::Rij(*tabel, fondsen + 2), QStringLiteral("Aandelen|40%"));
    EXPECT_EQ(uitgebreidAantal(*tabel, QStringLiteral("Fondsen")), 1);
    const int bew = uitgebreidRijVan(*tabel, QStringLiteral("Bestaande BEW 1"));
    ASSERT_GT(bew, fondsen);
    EXPECT_EQ(uitgebreidWaarde(*tabel, "Obligaties", bew), QStringLiteral("100%"));
    EXPECT_EQ(uitgebreidWaarde(*tabel, "Inlegtermijn"), QString());
    EXPECT_EQ(uitgebreidKoppen(*tabel).value(2), QStringLiteral("Bestaande Beleggings hypotheek 1"));
}

TEST_F(AdviesPolissenUitgebreid, ExistingAnnuitiesAreNumberedPerPassWhateverTheirPosition)
{
    bestaandeLijfrente(false, true, false);
    LijfrenteDataT &bank = bestaandeLijfrente(true, true, false);
    bank.OpbouwAankoopPremie.setValue(100);
    uitgebreidZet(bank.OpbouwTermijn, 4);
    bestaandeLijfrente(true, true, true).OpbouwAankoopBedrag.setValue(5000);
    const auto tabel = bouw();
    EXPECT_EQ(uitgebreidKoppen(*tabel).mid(2),
              (QStringList{QStringLiteral("Bestaande Bancaire lijfrente 1"),
                           QStringLiteral("Bestaande Bancaire lijfrente 2"),
                           QStringLiteral("Bestaande Lijfrente verzekering 1"),
                           QStringLiteral("Bestaande uitgestelde lijfrente uitkering 1")}));
    EXPECT_EQ(uitgebreidWaarde(*tabel, "Inleg"), QStringLiteral("€ 100,- per maand"));
    EXPECT_EQ(uitgebreidWaarde(*tabel, "Fiscaal regime"), QStringLiteral("box1"));
    const int tweede = uitgebreidRijVan(*tabel, QStringLiteral("Bestaande Bancaire lijfrente 2"));
    EXPECT_EQ(uitgebreidRijVan(*tabel, QStringLiteral("Koopsom")), uitgebreidRijVan(*tabel, QStringLiteral("Koopsom"), tweede));
    EXPECT_EQ(uitgebreidWaarde(*tabel, "Koopsom"), QStringLiteral("€ 5.000,- eenmalig"));
}

TEST_F(AdviesPolissenUitgebreid, DeferredPaymentShowsItsEndDateOnlyWhenFilled)
{
    LijfrenteDataT &lijfrente = bestaandeLijfrente(false, false, true);
    lijfrente.UitkeringStijging.setValue(2);
    EXPECT_EQ(uitgebreidRijVan(*bouw(), QStringLiteral("Einddatum uitkering")), -1);
    lijfrente.UitkeringEindeDatum.setValue(TDateTime(46000));
    const auto tabel = bouw();
    EXPECT_EQ(uitgebreidWaarde(*tabel, "Einddatum uitkering"), TabelDatum(TDateTime(46000)));
    EXPECT_EQ(uitgebreidWaarde(*tabel, "Stijging uitkering"), QStringLiteral("2%"));
    EXPECT_EQ(uitgebreidRijVan(*tabel, QStringLiteral("Overgang op leven Cliënt")), -1);
}

TEST_F(AdviesPolissenUitgebreid, ExistingIncomeProtectionForBothShowsTheSameUnemploymentAmountTwice)
{
    AOVDataT &polis = vz().BestaandeAOVPolissen.addNew();
    vz().AantalBestaandeAOVPolissen.setValue(1);
    uitgebreidZet(polis.Verzekerden, 2);
    polis.BestaandVerzekerdBedragClient.setValue(1500);
    polis.BestaandVerzekerdBedragPartner.setValue(900);
    polis.VerzekerdBedragWW.setValue(700);
    polis.UitkeringsduurAO.setValue(24);
    const auto tabel = bouw();
    const int client = uitgebreidRijVan(*tabel, QStringLiteral("Risicodekking cliënt:"));
    const int partner = uitgebreidRijVan(*tabel, QStringLiteral("Risicodekking partner:"));
    ASSERT_GT(client, 0);
    ASSERT_GT(partner, client);
    EXPECT_EQ(uitgebreidWaarde(*tabel, "Verzekerd maandbedrag AO", client), QStringLiteral("€ 1.500,-"));
    EXPECT_EQ(uitgebreidWaarde(*tabel, "Verzekerd maandbedrag AO", partner), QStringLiteral("€ 900,-"));
    EXPECT_EQ(uitgebreidWaarde(*tabel, "Verzekerd maandbedrag WW", partner), QStringLiteral("€ 700,-"));
    EXPECT_EQ(uitgebreidWaarde(*tabel, "Uitkeringsduur bij AO", client), QStringLiteral("24 maanden"));
    EXPECT_EQ(uitgebreidKoppen(*tabel).value(2), QStringLiteral("Bestaande Woonlast- en AO-verzekerring 1"));
}

// ---- advised products

TEST_F(AdviesPolissenUitgebreid, MixedInsuranceHeadingsFollowTheLoanPartKind)
{
    gemengde(leningdeel("A", shSpaarHypotheek));
    gemengde(leningdeel("B", shSpaarHypotheek));
    gemengde(leningdeel("C", shAnnuiteitenHypotheek));
    gemengde(leningdeel("D", shHybridehypotheek));
    EXPECT_EQ(uitgebreidKoppenMet(*bouw(), QStringLiteral("Nieuwe")),
              (QStringList{QStringLiteral("Nieuwe Spaarverzekering 1"), QStringLiteral("Nieuwe Spaarverzekering 2"),
                           QStringLiteral("Nieuwe Levensverzekering 1"), QStringLiteral("Nieuwe Hybride verzekering 1")}));
}

TEST_F(AdviesPolissenUitgebreid, BankSavingsEndsWithPledgeAndHighPremiumRowsNeedAHighPremium)
{
    GemengdeVerzekeringDataT &polis = gemengde(leningdeel("A", shBankspaar));
    polis.IsBankspaar.setValue(true);
    polis.Premie.setValue(150);
    uitgebreidZet(polis.Verzekerden, 2);
    const auto tabel = bouw();
    const int laatste = tabel->getRowCount() - 1;
    EXPECT_EQ(tabel->getCellTexts(0, laatste), QStringLiteral(" "));
    EXPECT_EQ(tabel->getCellTexts(0, laatste - 1), QStringLiteral("Verpand "));
    EXPECT_EQ(uitgebreidWaarde(*tabel, "Premiebedrag per termijn"), QStringLiteral("€ 150,- ingaand NA hoge premie(s)"));
    EXPECT_EQ(uitgebreidRijVan(*tabel, QStringLiteral("Hoge storting per termijn")), -1);
    EXPECT_EQ(uitgebreidRijVan(*tabel, QStringLiteral("Premie verhouding")), -1);
    // Without a free name the module's product name; the company has its own row.
    EXPECT_EQ(uitgebreidWaarde(*tabel, "Productnaam"), QStringLiteral("Demonstratie Spaar"));

    polis.PremieHoog.setValue(500);
    polis.AantalHoog.setValue(5);
    polis.HoogLaagVerhouding.setValue(2.5);
    const auto hoog = bouw();
    EXPECT_EQ(uitgebreidWaarde(*hoog, "Duur hoogstortingen"), QStringLiteral("5 jaar"));
    EXPECT_EQ(uitgebreidWaarde(*hoog, "Premie verhouding"), QStringLiteral("2,5 : 1"));
    EXPECT_EQ(uitgebreidKoppenMet(*hoog, QStringLiteral("Nieuwe")), QStringList{QStringLiteral("Nieuwe Bankspaarrekening 1")});
}

TEST_F(AdviesPolissenUitgebreid, TermLifeShowsOccupationClassOnlyWithThePremiumWaiver)
{
    RisicoVerzekeringDataT &polis = leningdeel("A").RisicoVerzekering.getObject();
    polis.Product.setValue(QStringLiteral("XYZ"));
    uitgebreidZet(polis.Verzekerden, 0);
    polis.BedragClient.setValue(150000);
    polis.Premie.setValue(12.5);
    const auto tabel = bouw();
    EXPECT_EQ(uitgebreidWaarde(*tabel, "Premievrij bij arbeidsongeschiktheid"), QStringLiteral("Nee"));
    EXPECT_EQ(uitgebreidRijVan(*tabel, QStringLiteral("Beroepsklasse")), -1);
    EXPECT_EQ(uitgebreidWaarde(*tabel, "Verzekeringsmaatschappij"), QStringLiteral("XYZ"));
    EXPECT_EQ(uitgebreidWaarde(*tabel, "Productnaam"), QStringLiteral("Onbekend"));
    EXPECT_EQ(uitgebreidWaarde(*tabel, "Bedrag bij overlijden"), QStringLiteral("€ 150.000,-"));
    EXPECT_EQ(uitgebreidKoppenMet(*tabel, QStringLiteral("Nieuwe")),
              QStringList{QStringLiteral("Nieuwe Overlijdensrisicoverzekering 1")});

    polis.VrijAOClient.setValue(true);
    polis.Product.setValue(QStringLiteral("ORV1"));
    const auto vrij = bouw();
    EXPECT_NE(uitgebreidRijVan(*vrij, QStringLiteral("Beroepsklasse")), -1);
    EXPECT_EQ(uitgebreidWaarde(*vrij, "Verzekeringsmaatschappij"), QStringLiteral("Demo Leven N.V."));
    EXPECT_EQ(uitgebreidWaarde(*vrij, "Productnaam"), QStringLiteral("Demonstratie ORV"));
}

TEST_F(AdviesPolissenUitgebreid, InvestmentAccountOwnerAndEveryExtraDeposit)
{
    BeleggingsrekeningDataT &rekening = leningdeel("A", shBEWhypotheek).BelegingsRekening.getObject();
    rekening.Product.setValue(QStringLiteral("BEL1"));
    for (double bedrag : {100.0, 200.0, 300.0})
        rekening.ExtraStortingen.addNew().Bedrag.setValue(bedrag);
    const auto tabel = bouw();
    EXPECT_EQ(uitgebreidWaarde(*tabel, "Verzekerde(n)"), QStringLiteral("Cliënt"));
    EXPECT_EQ(uitgebreidAantal(*tabel, QStringLiteral("Inlegbedrag per termijn")), 3);
    EXPECT_EQ(uitgebreidAantal(*tabel, QStringLiteral("Inlegtermijn")), 3);
    const int eerste = uitgebreidRijVan(*tabel, QStringLiteral("Inlegbedrag per termijn"));
    EXPECT_EQ(tabel->getCellTexts(1, eerste + 2), QStringLiteral("€ 200,-"));
    EXPECT_EQ(uitgebreidWaarde(*tabel, "Beleggingsmaatschappij"), QStringLiteral("Demo Bank"));
    EXPECT_EQ(uitgebreidKoppenMet(*tabel, QStringLiteral("Nieuwe")),
              QStringList{QStringLiteral("Nieuwe Beleggingsrekening 1")});
}

TEST_F(AdviesPolissenUitgebreid, MixedInsuranceFundsAreFoundByTheirIdNotTheirPosition)
{
    GemengdeVerzekeringDataT &polis = gemengde(leningdeel("A"));
    uitgebreidZet(polis.Verzekerden, 3);
    const std::array<std::pair<const char *, int>, 3> keuzes = {{{"{B}", 70}, {"{X}", 20}, {"{A}", 0}}};
    for (const auto &[id, verdeling] : keuzes) {
        FondsDataT &keuze = polis.Fondskeuze.addNew();
        keuze.FondsId.setValue(QString::fromUtf8(id));
        keuze.Verdeling.setValue(verdeling);
    }
    const auto tabel = bouw();
    EXPECT_EQ(uitgebreidAantal(*tabel, QStringLiteral("Fondsen")), 1);
    EXPECT_EQ(uitgebreidWaarde(*tabel, "Fonds"), QStringLiteral("Demo Obligaties"));
    EXPECT_EQ(uitgebreidWaarde(*tabel, "Fonds verdeling"), QStringLiteral("70%"));

    polis.Product.setValue(QStringLiteral("ONBEKEND"));
    EXPECT_EQ(uitgebreidRijVan(*bouw(), QStringLiteral("Fondsen")), -1);
}

TEST_F(AdviesPolissenUitgebreid, InvestmentFundsHeadedOnceBeforeTheFirstWithAShare)
{
    BeleggingsrekeningDataT &rekening = leningdeel("A").BelegingsRekening.getObject();
    rekening.Product.setValue(QStringLiteral("BEL1"));
    const std::array<std::pair<const char *, int>, 2> keuzes = {{{"{B}", 0}, {"{A}", 100}}};
    for (const auto &[id, verdeling] : keuzes) {
        FondsDataT &keuze = rekening.Fondsenkeuze.addNew();
        keuze.FondsId.setValue(QString::fromUtf8(id));
        keuze.Verdeling.setValue(verdeling);
    }
    const auto tabel = bouw();
    const int kop = uitgebreidRijVan(*tabel, QStringLiteral("Fondsen:"));
    ASSERT_GT(kop, 0);
    EXPECT_EQ(uitgebreidAantal(*tabel, QStringLiteral("Fondsen:")), 1);
    EXPECT_EQ(tabel_test::Rij(*tabel, kop + 1), QStringLiteral("Fondsnaam|Demo Aandelen"));
    EXPECT_EQ(tabel_test::Rij(*tabel, kop + 2), QStringLiteral("Fondsverdeling|100%"));
    EXPECT_EQ(tabel_test::Rij(*tabel, kop + 3), QStringLiteral("Fondspercentage|7,5%"));
    EXPECT_EQ(uitgebreidKoppenMet(*tabel, QStringLiteral("Nieuwe")),
              QStringList{QStringLiteral("Nieuwe Beleggings hypotheek 1")});
}

// ---- income protection, starter loan and annuities

TEST_F(AdviesPolissenUitgebreid, SeparateIncomeProtectionHeadingAndCompanyByCover)
{
    struct GevalT
    {
        int dekking;
        int product;
        const char *kop;
        const char *label;
        const char *maatschappij;
    };
    const GevalT gevallen[] = {
        {0, 9, "Eerste losse AOV", "Maatschapij AOV", "Cardif"},
        {1, 8, "Eerste losse AOV/WLV", "Maatschappij AOV/WLV", "Onbekend"},
    };
    for (const GevalT &geval : gevallen) {
        SCOPED_TRACE(geval.kop);
        AOVDataT &polis = constructie().WoonAOV.getAOV();
        uitgebreidZet(polis.Dekking, geval.dekking);
        uitgebreidZet(polis.Product, geval.product);
        const auto tabel = bouw();
        EXPECT_EQ(uitgebreidKoppen(*tabel).last(), QString::fromUtf8(geval.kop));
        EXPECT_EQ(uitgebreidWaarde(*tabel, geval.label), QString::fromUtf8(geval.maatschappij));
    }
}

TEST_F(AdviesPolissenUitgebreid, IncomeProtectionPremiumAndPurchaseRows)
{
    AOVDataT &polis = constructie().WoonAOV.getAOV();
    uitgebreidZet(polis.Product, 1);
    polis.PremieWW.setValue(25.5);
    polis.ContractduurWW.setValue(5);
    const auto premie = bouw();
    EXPECT_NE(uitgebreidRijVan(*premie, QStringLiteral("Premie WW")), -1);
    EXPECT_EQ(uitgebreidWaarde(*premie, "Contractduur WW"), QStringLiteral("5 in jaren"));
    EXPECT_EQ(uitgebreidRijVan(*premie, QStringLiteral("Premie AO")), -1);
    EXPECT_EQ(uitgebreidRijVan(*premie, QStringLiteral("termijn")), -1);

    polis.PremieWW.setValue(0);
    polis.Koopsom.setValue(4000);
    const auto koopsom = bouw();
    EXPECT_EQ(uitgebreidRijVan(*koopsom, QStringLiteral("Premie WW")), -1);
    EXPECT_EQ(uitgebreidRijVan(*koopsom, QStringLiteral("Premietermijn")), -1);
    EXPECT_EQ(uitgebreidWaarde(*koopsom, "Koopsom bedrag AO"), QStringLiteral("€ 4.000,-"));
    EXPECT_EQ(uitgebreidWaarde(*koopsom, "termijn"), QStringLiteral("Eenmalig"));
}

TEST_F(AdviesPolissenUitgebreid, StarterLoanRows)
{
    vervolg().Starterslening.setValue(true);
    vervolg().StartersleningBedrag.setValue(25000);
    vervolg().StartersleningLooptijd.setValue(20);
    vervolg().StartersleningRente.setValue(2.5);
    const auto tabel = bouw();
    EXPECT_EQ(uitgebreidKoppen(*tabel).last(), QStringLiteral("Starterslening"));
    EXPECT_EQ(uitgebreidWaarde(*tabel, "Toegewezen bedrag"), QStringLiteral("€ 25.000"));
    EXPECT_EQ(uitgebreidWaarde(*tabel, "Toegewezen looptijd"), QStringLiteral("20 jaar"));
    EXPECT_EQ(uitgebreidWaarde(*tabel, "Toegewezen rente"), QStringLiteral("2,5%"));
    EXPECT_EQ(uitgebreidWaarde(*tabel, "Verzekerde(n)"), QStringLiteral("Cliënt"));
}

TEST_F(AdviesPolissenUitgebreid, AnnuityBuiltUpAndPaidOutShowsBothBlocksThenTheSpacer)
{
    vervolg().Heeftlijfrentegaten.setValue(true);
    LijfrenteDataT &l = vervolg().Lijfrente.getLijfrente();
    l.isOpbouw.setValue(true);
    l.isUitkering.setValue(true);
    l.OpbouwProductID.setValue(QStringLiteral("P1"));
    l.UitkeringProductID.setValue(QStringLiteral("P2"));
    l.UitkeringBedrag.setValue(1200);
    const auto tabel = bouw();
    EXPECT_EQ(uitgebreidKoppen(*tabel).mid(1),
              (QStringList{QStringLiteral("Tekorten in scenario(s) wegwerken"),
                           QStringLiteral("tekorten o.a. Scenario pensioen en \"eerder stoppen met werken\" wegwerken door:"),
                           QStringLiteral("Nieuwe Lijfrente opbouw verzekering"),
                           QStringLiteral("Nieuwe Lijfrente uitkering verzekering")}));
    const int n = tabel->getRowCount();
    EXPECT_EQ(tabel->getCellTexts(0, n - 1), QStringLiteral(" "));
    EXPECT_EQ(tabel->getCellTexts(0, n - 2), QStringLiteral(" "));
    EXPECT_NE(uitgebreidRijVan(*tabel, QStringLiteral("Dekking bij overlijden")), -1);
}

} // namespace
