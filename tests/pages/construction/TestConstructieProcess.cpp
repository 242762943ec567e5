// The construction overview's view and the construction step: its children
// in their slots, the loan products of the calculation's arrangement (or the
// message that M.1 has set none), the income protection of client and partner,
// the loan parts entered in order with their loan-to-value percentages, the
// totals the loan-part pages ask for.

#include "tests/pages/construction/ConstructieTestSupport.h"

#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelOnderpand.h"

#include "core/enum/Enumerations.h"
#include "model/ModelAOV.h"
#include "pages/construction/ConstructieOverzicht.h"
#include "pages/construction/ConstructieProcess.h"
#include "pages/construction/ConstructieSpecifiekPage.h"
#include "pages/construction/ConstructieValidatiePage.h"
#include "pages/construction/LeningdeelVerdelingPage.h"
#include "pages/products/incomeprotection/AOVKoopsomOverigPage.h"
#include "pages/products/incomeprotection/AOVProcess.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using namespace page_test;
using namespace constructie_test;

TEST(ConstructieOverzichtView, HandsOutTheControlsByLoanPart)
{
    ConstructieLeningDeelViewPlaneT view;
    TfrmConstructieLeningDeel &f = view.getForm();
    EXPECT_EQ(view.getPageCode(), QStringLiteral("C.1"));
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(view.GetPanel(i), nullptr);
        EXPECT_EQ(view.GetPanel(i)->GetCaption(), QStringLiteral("Leningdeel %1").arg(i + 1));
        EXPECT_EQ(view.GetLening(i)->Name, QStringLiteral("cmbxLening%1").arg(i + 1));
        EXPECT_EQ(view.GetGemVerz(i)->Name, QStringLiteral("cmbxVerz%1").arg(i + 1));
        EXPECT_EQ(view.GetRis(i)->Name, QStringLiteral("cmbxRis%1").arg(i + 1));
        EXPECT_EQ(view.GetBelRek(i)->Name, QStringLiteral("cmbxBelRek%1").arg(i + 1));
    }
    ASSERT_NE(view.GetPanel(5), nullptr);
    EXPECT_EQ(view.GetPanel(5)->Name, QStringLiteral("pnlLosseVerz"));
    EXPECT_EQ(view.GetPanel(6), nullptr);
    EXPECT_EQ(view.GetPanel(-1), nullptr);
    EXPECT_EQ(view.GetLening(5), nullptr);
    EXPECT_EQ(view.GetGemVerz(5), nullptr);
    EXPECT_EQ(view.GetBelRek(5), nullptr);
    ASSERT_NE(view.GetRis(5), nullptr);
    EXPECT_EQ(view.GetRis(5)->Name, QStringLiteral("cmbxRis"));
    EXPECT_EQ(view.GetRis(6), nullptr);
    // Loan parts 1 to 3 and the two remarks on the left, 4, 5 and the
    // mortgage-wide panel on the right.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(f.Panel2->isAncestorOf(f.pnlLeningDeel[size_t(i)]));
    EXPECT_TRUE(f.Panel3->isAncestorOf(f.pnlLeningDeel[3]));
    EXPECT_TRUE(f.Panel3->isAncestorOf(f.pnlLosseVerz));
    EXPECT_TRUE(f.Panel2->isAncestorOf(f.lblMeeverhuizenTip));
    EXPECT_EQ(f.lblMeeverhuizenTip->text(),
              QStringLiteral("De meeverhuisde leningdelen NIET opvoeren in dit scherm ! Dit wordt automatisch gedaan."));
    EXPECT_EQ(f.chkOverbrug->text(), QStringLiteral("Overbrugging"));
    EXPECT_EQ(f.lblRestschuldHelp->text(),
              QStringLiteral("Het laatste leningdeel dient de GEHELE en ENKEL de financiering van de restschuld te bevatten !"));
}

TEST(ConstructieSlots, OwnChildrenAndTheProgramsFillersTakeTheirSlotsInOrder)
{
    ConstructieProcessControllerT proces;
    const std::vector<int> gevuld = {slotConstructieOverzicht, slotKoppelingLeningdelen, slotLeningdeelVerdeling,
                                     slotKoppelingBestaande, slotConstructieSpecifiek, slotLeningdeel1,
                                     slotLeningdeel2, slotLeningdeel3, slotLeningdeel4,
                                     slotLeningdeel5, slotAOVClient, slotAOVPartner,
                                     slotLosseRisicoverzekering, slotHuidigeLeningdelen, slotCHF, slotOverbrugging,
                                     slotBeleggen, slotKoopsubsidie, slotCompliance,
                                     slotConstructieValidatie, slotNatHypBond, slotAandachtsPunten, slotDisclaimer,
                                     slotKeurmerk, slotRapportageAdvies};
    int vorige = -1;
    for (int slot = 1; slot <= kConstructieSlots; ++slot) {
        const bool verwacht = std::find(gevuld.begin(), gevuld.end(), slot) != gevuld.end();
        const WizardChildT *kind = proces.Slot(slot);
        EXPECT_EQ(kind != nullptr, verwacht) << "slot " << slot;
        if (!kind)
            continue;
        EXPECT_EQ(proces.SlotVan(*kind), slot);
        EXPECT_GT(proces.IndexOfChild(*kind), vorige) << "slot " << slot << " keeps the navigation order";
        vorige = proces.IndexOfChild(*kind);
    }
    EXPECT_EQ(proces.ChildCount(), int(gevuld.size()));
    auto *client = dynamic_cast<AOVProcessControllerT *>(proces.Slot(slotAOVClient)->process());
    auto *partner = dynamic_cast<AOVProcessControllerT *>(proces.Slot(slotAOVPartner)->process());
    ASSERT_NE(client, nullptr);
    ASSERT_NE(partner, nullptr);
    EXPECT_EQ(client->PolisNummer(), 1);
    EXPECT_EQ(partner->PolisNummer(), 2);
    EXPECT_EQ(proces.Slot(0), nullptr);
    EXPECT_EQ(proces.Slot(26), nullptr);
}

TEST(ConstructieSlots, AFillerCannotTakeAnOwnSlot)
{
    ConstructieKinderenT kinderen;
    kinderen.zetPagina(slotConstructieOverzicht, [] { return std::unique_ptr<WizardPageControllerT>(); });
    kinderen.zetProces(slotLeningdeel2, [] { return std::unique_ptr<WizardProcessControllerT>(); });
    EXPECT_TRUE(kinderen.heeft(slotConstructieOverzicht)) << "its own";
    EXPECT_FALSE(kinderen.heeft(slotKoopsubsidie));
    EXPECT_FALSE(kinderen.heeft(0));
    ConstructieProcessControllerT proces(LeningdeelProcessServicesT{}, LeningdeelKinderenT::programma(),
                                         ConstructieSpecifiekServicesT{}, ConstructieValidatieServicesT{}, kinderen);
    EXPECT_EQ(proces.Slot(slotAOVClient), nullptr) << "an empty list fills nothing";
    EXPECT_EQ(proces.ChildCount(), 9);
}

class ConstructieStap : public ::testing::Test
{
protected:
    ConstructieStap()
    {
        berekening().SoortScenario.setValue(1);
        berekening().MaximaalRenteVastPeriode.setValue(11);
        berekening().MaximaalhypLooptijd.setValue(30);
        t.extraStappen = [this](HuidigeSituatieProcessControllerT &aSituatie) {
            auto stap = std::make_unique<ConstructieProcessControllerT>(constructieServices(producten()));
            constructie = stap.get();
            aSituatie.AddTab(tabConstructie, std::move(stap));
        };
    }
    HypotheekBerekeningItemDataT &berekening() { return t.dossier().getTijdelijkAdvies(); }
    LeningdeelDataT &deel(int aNummer)
    {
        return berekening().HypotheekConstructie.getHypConstructie().LeningDelen.getItems(aNummer - 1);
    }
    ConstructieLeningDeelPageControllerT *overzicht() { return t.page<ConstructieLeningDeelPageControllerT>(); }
    std::string meldingen() const { return t.dialogs.texts().join('|').toStdString(); }

    PageWizardT t;
    ConstructieProcessControllerT *constructie = nullptr;
};

TEST_F(ConstructieStap, TheArrangementsLoanProductsAreOfferedAndTheChoiceLeadsToC2)
{
    berekening().ArrangementId.setValue(QStringLiteral("KL"));
    // A bridging loan needs an owned home whose surplus comes in as own funds.
    t.hs().OnderpandGegevens.getAnalyseOnderpand().Specificatiegegevens.HuidigeWoonSituatieClient.setValue(1);
    berekening().AankoopBestaandeBouw.getBestaandeBouw().EigenGeld.setValue(10000);
    t.openAndEnter(dmHypotheekberekening);
    ASSERT_NE(overzicht(), nullptr) << meldingen();
    EXPECT_EQ(t.wizard->View()->GetSelectedTab(), tabConstructie);
    ConstructieLeningDeelViewPlaneT &p = overzicht()->Plane();
    EXPECT_EQ(overzicht()->LeningCodes(),
              (QStringList{QStringLiteral("KLANN"), QStringLiteral("KLAF"), QStringLiteral("KLLIN")}));
    EXPECT_EQ(p.GetLening(0)->GetItems(),
              (QStringList{ConstructieLeningDeelPageControllerT::kGeenSelectie,
                           QStringLiteral("Kustlicht Annuïteitenhypotheek"),
                           QStringLiteral("Kustlicht Aflossingsvrije hypotheek"),
                           QStringLiteral("Kustlicht Lineaire hypotheek")}));
    overzicht()->KiesLening(0, QStringLiteral("KLANN"));
    PageWizardT::tick(*p.chkOverbrug, true);
    t.forward();
    auto *c2 = t.page<LeningdeelPageControllerT>();
    ASSERT_NE(c2, nullptr) << meldingen();
    EXPECT_EQ(c2->Nummer(), 1);
    EXPECT_EQ(deel(1).Arrangement.getValue(), QStringLiteral("KLANN"));
    EXPECT_TRUE(deel(2).isLeeg());
    EXPECT_TRUE(berekening().HypotheekConstructie.getHypConstructie().Overbrugging.getValue());
    EXPECT_FALSE(c2->RentelijstTeksten().isEmpty());
    EXPECT_GE(t.saves, 1) << "leaving C.1 saved the dossier";
}

TEST_F(ConstructieStap, WithoutArrangementThePageSaysSoOffersNoChoiceAndKeepsTheLoanParts)
{
    // A construction made before, and a calculation whose arrangement M.1
    // has not (or no longer) set.
    deel(1).Arrangement.setValue(QStringLiteral("KLANN"));
    deel(1).BedragBox1.setValue(200000.0);
    t.openAndEnter(dmHypotheekberekening);
    ASSERT_NE(overzicht(), nullptr) << meldingen();
    EXPECT_EQ(t.dialogs.texts(), QStringList{ConstructieLeningDeelPageControllerT::kGeenArrangement});
    EXPECT_TRUE(overzicht()->LeningCodes().isEmpty());
    ConstructieLeningDeelViewPlaneT &p = overzicht()->Plane();
    EXPECT_EQ(p.getForm().findChild<QComboBox *>(QStringLiteral("cmbxArrangement")), nullptr)
        << "the arrangement is M.1's choice, not this page's";
    t.dialogs.clear();
    t.forward();
    EXPECT_NE(overzicht(), nullptr) << "no arrangement: the page stays";
    EXPECT_EQ(t.dialogs.texts(), QStringList{ConstructieLeningDeelPageControllerT::kGeenArrangement});
    // Leaving backwards stores nothing of the unfilled page.
    t.back();
    EXPECT_EQ(overzicht(), nullptr);
    EXPECT_TRUE(berekening().ArrangementId.getValue().isEmpty());
    EXPECT_EQ(deel(1).Arrangement.getValue(), QStringLiteral("KLANN"));
    EXPECT_DOUBLE_EQ(deel(1).BedragBox1.getValue(), 200000.0);
}

TEST_F(ConstructieStap, AGapInTheLoanPartsClosesOnLeavingC1AndTheTotalsCountFilledOnes)
{
    berekening().ArrangementId.setValue(QStringLiteral("KL"));
    deel(1).Arrangement.setValue(QStringLiteral("KLANN"));
    deel(1).BedragBox1.setValue(100000.0);
    deel(1).BedragBox3.setValue(5000.0);
    deel(2).BedragBox1.setValue(7777.0); // no arrangement: not counted
    deel(3).Arrangement.setValue(QStringLiteral("KLAF"));
    deel(3).BedragBox1.setValue(50000.0);
    // The mortgage the filled parts make up, 5000 of it in box 3, so that
    // C.2 lets each of them go.
    berekening().AankoopBestaandeBouw.getBestaandeBouw().ExtraBedrag.setValue(155000.0);
    berekening().BijzondereFiscaleSituatie.setValue(true);
    berekening().OverruledBox3.setValue(5000.0);
    // Old-regime room for the interest-only part, so that the distribution
    // lets it go.
    t.hs().HypVerledenClient.getAnalyseHypotheekverleden().OudRegimeSaldo.setValue(50000.0);
    t.openAndEnter(dmHypotheekberekening);
    ASSERT_NE(overzicht(), nullptr) << meldingen();
    EXPECT_EQ(constructie->getSomBox1(), 150000);
    EXPECT_EQ(constructie->getSomBox3(), 5000);
    t.forward();
    // The overview closed the gap: loan part 3 with its amount is part 2
    // now, the empty part after it.
    EXPECT_EQ(deel(2).Arrangement.getValue(), QStringLiteral("KLAF"));
    EXPECT_EQ(deel(2).BedragBox1.getValue(), 50000.0);
    EXPECT_TRUE(deel(3).isLeeg());
    EXPECT_EQ(constructie->getSomBox1(), 150000);
    EXPECT_TRUE(constructie->isLaatsteLeningdeel(deel(2)));
    EXPECT_FALSE(constructie->isLaatsteLeningdeel(deel(1)));
    // Two loan parts: their amounts are divided on C.1a first.
    auto *verdeling = t.page<LeningdeelVerdelingPageControllerT>();
    ASSERT_NE(verdeling, nullptr) << meldingen();
    EXPECT_EQ(verdeling->AantalDelen(), 2);
    EXPECT_DOUBLE_EQ(verdeling->Plane().edtBedragBox1[1]->GetValue(), 50000);
    t.forward();
    auto *c2 = t.page<LeningdeelPageControllerT>();
    ASSERT_NE(c2, nullptr) << meldingen();
    EXPECT_EQ(c2->Nummer(), 1);
    t.forward();
    c2 = t.page<LeningdeelPageControllerT>();
    ASSERT_NE(c2, nullptr) << meldingen();
    EXPECT_EQ(c2->Nummer(), 2);
    EXPECT_TRUE(c2->IsLaatsteLeningdeel());
    t.forward();
    EXPECT_EQ(t.page<LeningdeelPageControllerT>(), nullptr) << "loan part 3 is empty and passed over";
}

TEST_F(ConstructieStap, TheLastLoanPartEndsAtTheFirstEmptyOneAndTheClientsIncomeProtectionFollows)
{
    berekening().ArrangementId.setValue(QStringLiteral("KL"));
    deel(1).Arrangement.setValue(QStringLiteral("KLANN"));
    deel(1).BedragBox1.setValue(155000.0);
    berekening().AankoopBestaandeBouw.getBestaandeBouw().ExtraBedrag.setValue(155000.0);
    berekening().HypotheekConstructie.getHypConstructie().WoonAOV.getAOV().Product.setValue(8);
    t.openAndEnter(dmHypotheekberekening);
    ASSERT_NE(overzicht(), nullptr) << meldingen();
    deel(3).Arrangement.setValue(QStringLiteral("KLAF"));
    EXPECT_TRUE(constructie->IsLaatsteLeningdeel(deel(1))) << "loan part 2 is empty";
    EXPECT_FALSE(constructie->IsLaatsteLeningdeel(deel(3)));
    deel(3).Arrangement.setValue(QString());
    t.forward();
    ASSERT_NE(t.page<LeningdeelPageControllerT>(), nullptr) << meldingen();
    t.forward();
    EXPECT_NE(t.page<AOVKoopsomOverigPageControllerT>(), nullptr)
        << "the client's free-input income protection follows the loan part; " << meldingen();
}

TEST(ConstructieOverzichtRegels, IncomeProtectionPerLenderAndTheFormsSoort)
{
    for (int mij : {167, 383, 2})
        EXPECT_EQ(ConstructieAOVProducten(mij), std::vector<int>{0}) << "lender " << mij;
    EXPECT_EQ(ConstructieAOVProducten(128), (std::vector<int>{0, 2, 8, 12, 13, 14, 23, 24}));
    const std::vector<std::pair<int, int>> vormen = {
        {1, shAflossingsvrijeHypotheek}, {2, shAnnuiteitenHypotheek}, {3, shLineaireHypotheek},
        {4, shSpaarHypotheek},           {5, shLevenHypotheek},       {6, shEffectenHypotheek},
        {7, shLevenHypotheek},           {8, shHybridehypotheek},     {9, shLevenHypotheek},
        {10, shBankspaar},               {11, shBEWhypotheek},        {12, shKredietHypotheek},
        {0, -1},                         {13, -1},
    };
    for (const auto &[vorm, soort] : vormen)
        EXPECT_EQ(ConstructieSoortVoorVorm(vorm), soort) << "form " << vorm;
}

TEST_F(ConstructieStap, ClearingTheClientsIncomeProtectionClearsAndDisablesThePartners)
{
    berekening().ArrangementId.setValue(QStringLiteral("KL"));
    HypConstructieItemDataT &c = berekening().HypotheekConstructie.getHypConstructie();
    c.WoonAOV.getAOV().Product.setValue(8);
    c.WoonAOV2.getAOV().Product.setValue(2);
    t.openAndEnter(dmHypotheekberekening);
    ASSERT_NE(overzicht(), nullptr) << meldingen();
    ConstructieLeningDeelViewPlaneT &p = overzicht()->Plane();
    const auto &producten = overzicht()->AOVProducten();
    ASSERT_EQ(producten.size(), 8u);
    EXPECT_EQ(p.cmbxWoonAOV->GetItemIndex(), 2) << "product 8";
    EXPECT_EQ(p.cmbxWoonAOV2->GetItemIndex(), 1) << "product 2";
    EXPECT_TRUE(p.cmbxWoonAOV2->GetEnabled());
    PageWizardT::choose(*p.cmbxWoonAOV, p.cmbxWoonAOV->GetItems().at(0));
    EXPECT_EQ(p.cmbxWoonAOV2->GetItemIndex(), 0);
    EXPECT_FALSE(p.cmbxWoonAOV2->GetEnabled());
    overzicht()->KiesLening(0, QStringLiteral("KLANN"));
    t.forward();
    ASSERT_NE(t.page<LeningdeelPageControllerT>(), nullptr) << meldingen();
    EXPECT_EQ(c.WoonAOV.getAOV().Product.getValue(), 0);
    EXPECT_EQ(c.WoonAOV2.getAOV().Product.getValue(), 0);
    EXPECT_EQ(deel(1).Soort.getValue(), int(shAnnuiteitenHypotheek)) << "KLANN is of form 2";
}

} // namespace

namespace {

class LegePaginaT : public WizardPageControllerT
{
protected:
    std::unique_ptr<WizardPageViewT> CreateView() override { return nullptr; }
};

// The sending page to the mortgage association follows the office's switch.
class ConstructieSkipT : public ConstructieProcessControllerT
{
public:
    using ConstructieProcessControllerT::ConstructieProcessControllerT;
    using ConstructieProcessControllerT::SkipChild;
};

TEST(ConstructieSlots, TheMortgageAssociationPageFollowsTheOfficesSwitch)
{
    for (bool aan : {true, false}) {
        ConstructieKinderenT kinderen;
        kinderen.zetPagina(slotNatHypBond, [] { return std::make_unique<LegePaginaT>(); });
        kinderen.zetNatHypBond([aan] { return aan; });
        ConstructieSkipT proces(LeningdeelProcessServicesT{}, LeningdeelKinderenT::programma(),
                                ConstructieSpecifiekServicesT{}, ConstructieValidatieServicesT{}, kinderen);
        HypotheekBerekeningItemDataT berekening;
        proces.SetData(&berekening, false, QStringLiteral("KL"), nullptr, 0, 0, 0);
        const WizardChildT *kind = proces.Slot(slotNatHypBond);
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(proces.SkipChild(*kind), !aan) << "NatHypoBondAAN " << aan;
    }
    EXPECT_FALSE(ConstructieKinderenT().natHypBondAan()) << "without a source the office does not send";
}

} // namespace
