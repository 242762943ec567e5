// The investment-account pages of a loan part: the deposits page (AB.2)
// with its list, rules and item check, the costs-and-returns page (AB.1)
// with its kind rule, checks and the result of a run of the one account,
// and the process around them.

#include "tests/pages/PageTestSupport.h"

#include "analysis/factory/HypotheekCalculator.h"
#include "calculation/engine/CalculationResults.h"
#include "calculation/engine/CalculationYearResults.h"
#include "core/base/Numbers.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelRisicoVerzekering.h"
#include "pages/products/investment/BeleggenItemProcess.h"
#include "ui/adapters/ControlAdapters.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>

namespace {

using namespace page_test;

class BeleggenMeldingenT : public WizardPageHostT
{
public:
    void ShowWarning(const QString &aText) override { teksten << aText; }
    bool GetRequiredCheck() const override { return false; }
    void BeginWait() override {}
    void EndWait() override {}
    QStringList teksten;
};

// The process with its rules open to the test.
class BeleggenProcesT : public BeleggenItemProcessControllerT
{
public:
    using BeleggenItemProcessControllerT::BeleggenItemProcessControllerT;
    using BeleggenItemProcessControllerT::EnterChild;
    using BeleggenItemProcessControllerT::LeaveChild;
    using BeleggenItemProcessControllerT::SkipChild;
};

constexpr int kAbStorting = 0;
constexpr int kAbOpname = 1;

class BeleggenItemPages : public ::testing::Test
{
protected:
    BeleggenItemPages()
    {
        LeningdeelArrayFieldT &delen = berekening().HypotheekConstructie.getHypConstructie().LeningDelen;
        while (delen.getCount() < 2)
            delen.addNew();
        deel(1).Arrangement.setValue(QStringLiteral("BELEG"));
        rekening().Product.setValue(QStringLiteral("BRALG"));
        deel(2).Arrangement.setValue(QStringLiteral("LEVEN"));
        auto &polis = static_cast<GemengdeVerzekeringDataT &>(deel(2).GemengdeVerzekeringen.addNew());
        polis.Product.setValue(QStringLiteral("GEMX"));
        polis.Premie.setValue(120.0);
        polis.Termijn.setValue(TermijnT(3));
        polis.LooptijdPremie.setValue(10);
        polis.LooptijdPremieInMnd.setValue(6);
        RisicoVerzekeringDataT &risico = deel(2).RisicoVerzekering.getObject();
        risico.Product.setValue(QStringLiteral("RISX"));
        risico.Premie.setValue(25.5);
        risico.Termijn.setValue(TermijnT(1));
        risico.LooptijdPremie.setValue(20);
        risico.LooptijdPremieInMnd.setValue(0);
        ExtraStortingServicesT stortingen;
        stortingen.productNaam = [](const QString &aCode) {
            return aCode == QLatin1String("GEMX") ? QStringLiteral("Gemengd Plan") : QString();
        };
        proces = std::make_unique<BeleggenProcesT>(stortingen);
        proces->StortingenPagina().SetHost(&host);
        proces->RekeningPagina().SetHost(&host);
        proces->SetData(&rekening(), &berekening(), &t.dossier().HuidigeSituatie);
    }

    HypotheekBerekeningItemDataT &berekening() { return t.dossier().getTijdelijkAdvies(); }
    LeningdeelDataT &deel(int aNummer)
    {
        return berekening().HypotheekConstructie.getHypConstructie().LeningDelen.getItems(aNummer - 1);
    }
    BeleggingsrekeningDataT &rekening() { return deel(1).BelegingsRekening.getBeleggingsrekening(); }
    GemengdeVerzekeringDataT &polis()
    {
        return static_cast<GemengdeVerzekeringDataT &>(deel(2).GemengdeVerzekeringen.getObjects(0));
    }
    ExtraStortingDataT &storting(int i) { return rekening().ExtraStortingen.getExtraStortingen(i); }
    ExtraStortingDataT &nieuweStorting(int aSoort, double aBedrag, int aTermijn, TDateTime aBegin)
    {
        auto &s = static_cast<ExtraStortingDataT &>(rekening().ExtraStortingen.addNew());
        s.Omschrijving.setValue(QStringLiteral("Inleg"));
        s.OpnameStorting.setValue(aSoort);
        s.Bedrag.setValue(aBedrag);
        s.Termijn.setValue(TermijnT(aTermijn));
        s.BeginDatum.setValue(aBegin);
        s.EindDatum.setValue(AddMonths(60, aBegin));
        return s;
    }

    const WizardChildT &kind(int i) const { return proces->getPages(i); }
    ExtraStortingenPageControllerT &stortingen()
    {
        proces->EnterChild(kind(0));
        ExtraStortingenPageControllerT &p = proces->StortingenPagina();
        p.Activate();
        return p;
    }
    ExtraStortingDetailViewPlaneT &d() { return proces->StortingenPagina().Detail(); }
    BeleggenItemPageControllerT &rekeningPagina()
    {
        proces->EnterChild(kind(1));
        BeleggenItemPageControllerT &p = proces->RekeningPagina();
        p.Activate();
        return p;
    }
    BeleggenViewPlaneT &r() { return proces->RekeningPagina().Plane(); }
    static void kies(EnumerationControlAdapterT &aKeuze, int aWaarde)
    {
        aKeuze.SetValue(aWaarde);
        aKeuze.DoChange();
    }
    static void datum(DateTimeControlAdapterT &aDatum, TDateTime aWaarde)
    {
        aDatum.SetValue(aWaarde);
        aDatum.DoChange();
    }
    // A filled-in account for the result page.
    void vulRekening()
    {
        BeleggingsrekeningDataT &a = rekening();
        a.Soort.setValue(0);
        a.Eigenaar.setValue(0);
        a.Looptijd.setValue(10);
        a.BeleggingProfiel.setValue(4);
        a.Koerswinst.setValue(5.0);
        a.Dividend.setValue(1.0);
        a.JaarlijkseKosten.setValue(0.5);
        a.DividendHerbeleggen.setValue(true);
        nieuweStorting(kAbStorting, 10000.0, 0, Today());
        nieuweStorting(kAbStorting, 100.0, 1, Today());
        // What the run of a plain account reads.
        a.Aanvangststorting.setValue(10000.0);
        a.StortingPerTermijn.setValue(100.0);
        a.StortingTermijn.setValue(TermijnT(1));
    }

    PageWizardT t;
    BeleggenMeldingenT host;
    std::unique_ptr<BeleggenProcesT> proces;
};

// --- the deposits page --------------------------------------------------------------

TEST_F(BeleggenItemPages, TheGoudseAccountGoesStraightToTheAccountPage)
{
    EXPECT_FALSE(proces->SkipChild(kind(0)));
    rekening().Product.setValue(BeleggenItemProcessControllerT::kCodeGoudse);
    EXPECT_TRUE(proces->SkipChild(kind(0)));
    EXPECT_FALSE(proces->SkipChild(kind(1)));
}

TEST_F(BeleggenItemPages, DepositsPageShowsItsTitleCodeAndThePoliciesToPay)
{
    ExtraStortingenPageControllerT &p = stortingen();
    EXPECT_EQ(p.Plane().TitleCaption->GetCaption(), ExtraStortingenPageControllerT::kTitel);
    EXPECT_EQ(p.Plane().getPageCode(), QStringLiteral("AB.2"));
    // The first mixed policy, then the term-life policy, of each loan part
    // with an arrangement; a module name when the product has one.
    EXPECT_EQ(p.Lijst().PolisTeksten(),
              (QStringList{QStringLiteral("Premie: € 120, Gem: Gemengd Plan"),
                           QStringLiteral("Premie: € 26, Ris. verz.")}));
    deel(2).Arrangement.setValue(QString());
    p.Load(&rekening().ExtraStortingen, &berekening());
    EXPECT_TRUE(p.Lijst().PolisTeksten().isEmpty());
}

TEST_F(BeleggenItemPages, OnlyWithdrawalsCannotBeLeftForward)
{
    ExtraStortingenPageControllerT &p = stortingen();
    EXPECT_FALSE(p.Validate());
    EXPECT_EQ(host.teksten.value(0), ExtraStortingenPageControllerT::kMinstensEenStorting);

    host.teksten.clear();
    nieuweStorting(kAbOpname, 50.0, 1, Today());
    p.Load(&rekening().ExtraStortingen, &berekening());
    p.Lijst().SelectRow(0);
    EXPECT_FALSE(p.Validate());
    EXPECT_EQ(host.teksten, QStringList{ExtraStortingenPageControllerT::kMinstensEenStorting});

    host.teksten.clear();
    p.Plane().btnNieuw->Click();
    PageWizardT::type(*d().edtOmschrijving, QStringLiteral("Maandelijkse inleg"));
    PageWizardT::type(*d().edtBedrag, 200.0);
    EXPECT_TRUE(p.Validate()) << host.teksten.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(rekening().ExtraStortingen.getCount(), 2);
    // A new record is a monthly deposit.
    EXPECT_EQ(storting(1).OpnameStorting.getValue(), kAbStorting);
    EXPECT_EQ(int(storting(1).Termijn.getValue()), 1);
    EXPECT_EQ(storting(1).Omschrijving.getValue(), QStringLiteral("Maandelijkse inleg"));
}

TEST_F(BeleggenItemPages, AOneOffDepositEndsOnItsBeginDate)
{
    nieuweStorting(kAbStorting, 500.0, 1, Today() + 10);
    ExtraStortingenPageControllerT &p = stortingen();
    p.Lijst().SelectRow(0);
    EXPECT_TRUE(d().edtEindDatum->GetEnabled());
    kies(*d().cmbxTermijn, 0);
    EXPECT_FALSE(d().edtEindDatum->GetEnabled());
    EXPECT_EQ(d().edtEindDatum->GetValue(), Today() + 10);
    datum(*d().edtBeginDatum, Today() + 40);
    EXPECT_EQ(d().edtEindDatum->GetValue(), Today() + 40);
    kies(*d().cmbxTermijn, 5);
    EXPECT_TRUE(d().edtEindDatum->GetEnabled());
}

TEST_F(BeleggenItemPages, ThePastBecomesTodayInTheItemCheck)
{
    nieuweStorting(kAbStorting, 500.0, 1, Today() - 400);
    storting(0).EindDatum.setValue(Today() - 30);
    ExtraStortingenPageControllerT &p = stortingen();
    p.Lijst().SelectRow(0);
    EXPECT_TRUE(p.Validate());
    EXPECT_TRUE(host.teksten.isEmpty());
    EXPECT_EQ(storting(0).BeginDatum.getValue(), Today());
    EXPECT_EQ(storting(0).EindDatum.getValue(), Today());
}

TEST_F(BeleggenItemPages, TheItemCheckStopsAtTheFirstFailure)
{
    struct GevalT
    {
        std::function<void(ExtraStortingDetailViewPlaneT &)> zet;
        QString melding;
    };
    const GevalT gevallen[] = {
        {[](ExtraStortingDetailViewPlaneT &v) { v.edtOmschrijving->SetText(QString()); },
         QStringLiteral("Het veld [Omschrijving] dient ingevuld te worden.")},
        {[](ExtraStortingDetailViewPlaneT &v) { v.cmbxOpnameStorting->Clear(); },
         QStringLiteral("Er moet aangegeven worden of het een opname of een storting is.")},
        {[](ExtraStortingDetailViewPlaneT &v) { v.edtBedrag->Clear(); },
         QStringLiteral("Het veld [Bedrag] dient ingevuld te worden.")},
        {[](ExtraStortingDetailViewPlaneT &v) { v.edtBedrag->SetValue(0); },
         QStringLiteral("Het veld [Bedrag] moet groter dan nul zijn.")},
        {[](ExtraStortingDetailViewPlaneT &v) { v.cmbxTermijn->Clear(); },
         QStringLiteral("Het veld [Termijn] dient ingevuld te worden.")},
        {[](ExtraStortingDetailViewPlaneT &v) { v.edtEindDatum->SetValue(Today() + 5); v.edtBeginDatum->SetValue(Today() + 9); },
         QStringLiteral("De einddatum kan niet voor de begindatum liggen.")},
    };
    ExtraStortingenPageControllerT &p = stortingen();
    for (const GevalT &geval : gevallen) {
        rekening().ExtraStortingen.clear();
        nieuweStorting(kAbStorting, 500.0, 1, Today() + 10);
        nieuweStorting(kAbStorting, 700.0, 1, Today() + 10);
        p.Load(&rekening().ExtraStortingen, &berekening());
        p.Lijst().SelectRow(0);
        host.teksten.clear();
        geval.zet(d());
        // Another row cannot be chosen while the record fails its check.
        p.Lijst().SelectRow(1);
        EXPECT_EQ(p.Lijst().CurrentIndex(), 0) << geval.melding.toStdString();
        EXPECT_EQ(host.teksten.value(0), geval.melding);
        // The page refuses to go on.
        EXPECT_FALSE(p.Validate());
    }
}

TEST_F(BeleggenItemPages, APolicyPremiumFillsAndLocksTheRecordAndClearingUnlocksIt)
{
    nieuweStorting(kAbOpname, 50.0, 5, Today() + 3);
    ExtraStortingenPageControllerT &p = stortingen();
    p.Lijst().SelectRow(0);
    EXPECT_TRUE(d().cmbxAanwendenVoor->GetEnabled());
    PageWizardT::choose(*d().cmbxAanwendenVoor, QStringLiteral("Premie: € 120, Gem: Gemengd Plan"));
    EXPECT_EQ(d().edtOmschrijving->GetText(), QStringLiteral("Premiebetaling gemengde verzekering"));
    EXPECT_EQ(d().edtBedrag->GetValue(), 120.0);
    EXPECT_EQ(d().cmbxTermijn->GetValue(), 3);
    EXPECT_EQ(d().edtBeginDatum->GetValue(), Today());
    EXPECT_EQ(d().edtEindDatum->GetValue(), AddMonths(126, Today()));
    for (ControlAdapterT *a : {static_cast<ControlAdapterT *>(d().edtOmschrijving),
                               static_cast<ControlAdapterT *>(d().edtBedrag),
                               static_cast<ControlAdapterT *>(d().cmbxTermijn),
                               static_cast<ControlAdapterT *>(d().edtBeginDatum),
                               static_cast<ControlAdapterT *>(d().edtEindDatum)})
        EXPECT_FALSE(a->GetEnabled());
    p.Store();
    EXPECT_EQ(storting(0).OpnameStortingObject.getLinkedObject(), &polis());

    // The term-life premium keeps the record's term.
    PageWizardT::choose(*d().cmbxAanwendenVoor, QStringLiteral("Premie: € 26, Ris. verz."));
    EXPECT_EQ(d().edtOmschrijving->GetText(), QStringLiteral("Premiebetaling risico verzekering"));
    EXPECT_EQ(d().edtBedrag->GetValue(), 25.5);
    EXPECT_EQ(d().cmbxTermijn->GetValue(), 3);
    EXPECT_EQ(d().edtEindDatum->GetValue(), AddMonths(240, Today()));

    PageWizardT::choose(*d().cmbxAanwendenVoor, QString());
    EXPECT_TRUE(d().edtOmschrijving->GetEnabled());
    EXPECT_TRUE(d().edtBedrag->GetEnabled());
    EXPECT_TRUE(d().edtBeginDatum->GetEnabled());
    p.Store();
    EXPECT_EQ(storting(0).OpnameStortingObject.getLinkedObject(), nullptr);
}

TEST_F(BeleggenItemPages, ADepositClearsThePolicyAndLeavesNoLink)
{
    ExtraStortingDataT &s = nieuweStorting(kAbOpname, 120.0, 3, Today());
    s.OpnameStortingObject.setLinkedObject(&polis());
    ExtraStortingenPageControllerT &p = stortingen();
    p.Lijst().SelectRow(0);
    EXPECT_EQ(d().cmbxAanwendenVoor->GetText(), QStringLiteral("Premie: € 120, Gem: Gemengd Plan"));
    kies(*d().cmbxOpnameStorting, kAbStorting);
    EXPECT_TRUE(d().cmbxAanwendenVoor->GetText().isEmpty());
    EXPECT_FALSE(d().cmbxAanwendenVoor->GetEnabled());
    EXPECT_TRUE(d().edtBedrag->GetEnabled());
    p.Store();
    EXPECT_EQ(storting(0).OpnameStortingObject.getLinkedObject(), nullptr);
    EXPECT_EQ(storting(0).OpnameStorting.getValue(), kAbStorting);
}

TEST_F(BeleggenItemPages, ARemovedPolicyLeavesNoDanglingLink)
{
    ExtraStortingDataT &s = nieuweStorting(kAbOpname, 120.0, 3, Today());
    s.OpnameStortingObject.setLinkedObject(&polis());
    deel(2).GemengdeVerzekeringen.removeAt(0);
    EXPECT_EQ(s.OpnameStortingObject.getLinkedObject(), nullptr);
    ExtraStortingenPageControllerT &p = stortingen();
    p.Lijst().SelectRow(0);
    EXPECT_TRUE(d().cmbxAanwendenVoor->GetText().isEmpty());
    EXPECT_EQ(p.Lijst().PolisTeksten(), QStringList{QStringLiteral("Premie: € 26, Ris. verz.")});
}

TEST_F(BeleggenItemPages, TheListShowsDescriptionsAndTheOneBeingTyped)
{
    nieuweStorting(kAbStorting, 100.0, 1, Today());
    storting(0).Omschrijving.setValue(QString());
    nieuweStorting(kAbStorting, 100.0, 1, Today());
    ExtraStortingenPageControllerT &p = stortingen();
    auto *lijst = p.Plane().getForm().lstbxSelecteren();
    ASSERT_EQ(lijst->count(), 2);
    EXPECT_EQ(lijst->item(0)->text(), ExtraStortingListControllerT::kGeenOmschrijving);
    EXPECT_EQ(lijst->item(1)->text(), QStringLiteral("Inleg"));
    p.Lijst().SelectRow(1);
    PageWizardT::type(*d().edtOmschrijving, QStringLiteral("Inleg per maand"));
    EXPECT_EQ(lijst->item(1)->text(), QStringLiteral("Inleg per maand"));
    EXPECT_TRUE(p.Modified());
}

// --- the account page ---------------------------------------------------------------

TEST_F(BeleggenItemPages, BondsSetTheDividendToZeroAndSharesTheInterest)
{
    vulRekening();
    rekening().Rente.setValue(2.0);
    BeleggenItemPageControllerT &p = rekeningPagina();
    EXPECT_EQ(r().getPageCode(), QStringLiteral("AB.1"));
    EXPECT_EQ(r().TitleCaption->GetCaption(), QStringLiteral("Beleggingsrekening (Kosten en Opbrengst)"));
    // Shares: the interest goes to 0 and is locked.
    EXPECT_EQ(r().edtRente->GetValue(), 0.0);
    EXPECT_FALSE(r().edtRente->GetEnabled());
    EXPECT_EQ(r().edtDividend->GetValue(), 1.0);
    kies(*r().cmbxSoort, 1);
    EXPECT_EQ(r().edtDividend->GetValue(), 0.0);
    EXPECT_FALSE(r().edtDividend->GetEnabled());
    EXPECT_FALSE(r().edtStockdividend->GetEnabled());
    EXPECT_FALSE(r().chkbxStockdividendBelast->GetValue());
    EXPECT_TRUE(r().edtKoerswinst->GetEnabled());
    EXPECT_TRUE(r().edtRente->GetEnabled());
    // Only shares and bonds are offered.
    EXPECT_EQ(r().cmbxSoort->GetAllowedValues(), (ValueSetT{0, 1}));
    EXPECT_FALSE(r().edtBeleggingsresultaat->GetEnabled());
    (void)p;
}

TEST_F(BeleggenItemPages, WithoutPartnerTheOwnerIsTheClient)
{
    vulRekening();
    rekening().Eigenaar.setValue(2);
    rekeningPagina();
    EXPECT_EQ(r().cmbxEigenaar->GetValue(), 0);
    EXPECT_FALSE(r().cmbxEigenaar->GetEnabled());
}

TEST_F(BeleggenItemPages, DefaultsOfTheTicksAndTheHiddenPledgeOfABewAccount)
{
    rekening().Eigenaar.setValue(0);
    rekening().isBEW.setValue(true);
    rekening().BestaandePolisNietVerpand.setValue(true);
    rekeningPagina();
    EXPECT_TRUE(r().chkbxDividendHerbeleggen->GetValue());
    EXPECT_FALSE(r().chkbxStockdividendBelast->GetValue());
    EXPECT_FALSE(r().chkbxAankoopkostenHerbeleggen->GetValue());
    EXPECT_FALSE(r().chkbxNietVerpand->GetValue());
    EXPECT_FALSE(r().chkbxNietVerpand->GetVisible());
    EXPECT_EQ(r().edtLooptijd->GetValue(), 0);
}

TEST_F(BeleggenItemPages, TheChecksOfTheAccountPageInOrder)
{
    vulRekening();
    BeleggenItemPageControllerT &p = rekeningPagina();
    EXPECT_TRUE(host.teksten.isEmpty()) << "activation computes silently";
    r().cmbxBeleggingProfiel->SetValue(0);
    EXPECT_FALSE(p.Validate());
    EXPECT_EQ(host.teksten.value(0), QStringLiteral("Het veld [Beleggingsprofiel] dient ingevuld te worden."));
    r().cmbxBeleggingProfiel->SetValue(4);
    PageWizardT::type(*r().edtVerkoopkosten, -1);
    PageWizardT::type(*r().edtJaarlijkseKosten, -1);
    host.teksten.clear();
    EXPECT_FALSE(p.Validate());
    EXPECT_EQ(host.teksten, QStringList{QStringLiteral("Het veld [Verkoopkosten] mag niet kleiner dan nul zijn.")});
    PageWizardT::type(*r().edtVerkoopkosten, 0);
    host.teksten.clear();
    EXPECT_FALSE(p.Validate());
    EXPECT_EQ(host.teksten, QStringList{QStringLiteral("Het veld [Jaarlijkse kosten] mag niet kleiner dan nul zijn.")});
    PageWizardT::type(*r().edtJaarlijkseKosten, 0);
    r().edtBeleggingsresultaat->SetValue(-5);
    host.teksten.clear();
    EXPECT_FALSE(p.Validate());
    EXPECT_EQ(host.teksten, QStringList{BeleggenItemPageControllerT::kNegatiefResultaat});
}

TEST_F(BeleggenItemPages, TheResultIsAssetsInTheLastYearOfTheOneAccountRun)
{
    vulRekening();
    BeleggenItemPageControllerT &p = rekeningPagina();
    ASSERT_NE(p.Resultaten(), nullptr) << host.teksten.join(QLatin1Char('|')).toStdString();

    OnderdeelCalculatorT calculator(t.dossier().HuidigeSituatie, nullptr, berekening());
    calculator.setRekening(&rekening());
    // The account runs from 1 July 2024 for ten years: the last year-end
    // at which it holds its value is that of 2033.
    calculator.Bereken(9);
    const CalculationResultsT &run = calculator.getResults();
    ASSERT_EQ(run.getYearCount(), 10);
    ASSERT_EQ(p.Resultaten()->getYearCount(), 10);
    const double verwacht = run.getYears(9).getAmountForKinds({Categorie::Bezit}, true, true);
    // Ten years of deposits with a return: well above what went in.
    EXPECT_GT(verwacht, 10000.0 + 100.0 * 12 * 9);
    EXPECT_NEAR(p.Resultaten()->getYears(9).getAmountForKinds({Categorie::Bezit}, true, true), verwacht, 0.005);
    // The page shows it in whole euros, rounded.
    EXPECT_EQ(r().edtBeleggingsresultaat->GetValue(), RoundHalfEven(verwacht));
    // Both charts are drawn from the run.
    QChart *vermogen = r().getForm().chrtVermogen()->chart();
    ASSERT_EQ(vermogen->series().size(), 2);
    EXPECT_EQ(vermogen->series()[1]->name(), QStringLiteral("Bezit"));
    EXPECT_EQ(r().getForm().chrtInkomenUitgaven()->chart()->series().size(), 2);

    // The button works it out again after a change.
    PageWizardT::type(*r().edtKoerswinst, 0);
    r().btnBereken->Click();
    EXPECT_LT(r().edtBeleggingsresultaat->GetValue(), verwacht);
    EXPECT_EQ(rekening().Koerswinst.getValue(), 0.0);
}

TEST_F(BeleggenItemPages, LeavingWithAnEmptyResultStillStoresTheEdits)
{
    // No profile: the result cannot be computed.
    rekening().Eigenaar.setValue(0);
    rekening().Aankoopkosten.setValue(1.0);
    BeleggenItemPageControllerT &p = rekeningPagina();
    EXPECT_FALSE(p.HeeftResultaat());
    PageWizardT::type(*r().edtAankoopkosten, 2.5);
    proces->LeaveChild(kind(1), true);
    EXPECT_EQ(rekening().Aankoopkosten.getValue(), 2.5);
    EXPECT_TRUE(rekening().Einddoel.isNull());
    EXPECT_FALSE(p.Modified());
}

TEST_F(BeleggenItemPages, LeavingTheAccountPageComputesAMissingResult)
{
    vulRekening();
    rekeningPagina();
    r().edtBeleggingsresultaat->Clear();
    proces->LeaveChild(kind(1), false);
    EXPECT_FALSE(rekening().Einddoel.isNull());
    EXPECT_GT(rekening().Einddoel.getValue(), 10000.0);
}

} // namespace
