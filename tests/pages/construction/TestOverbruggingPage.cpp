// Page OB.1, the bridging loan, reached in the construction after the loan
// parts when the overview's "Overbrugging" is ticked: the home choice and
// the maximum on it, the lender's rate, the proposed duration and costs,
// the checks with their texts, and storing on leaving.

#include "tests/pages/construction/ConstructieTestSupport.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Clock.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelOnderpand.h"
#include "pages/construction/ConstructieOverzicht.h"
#include "pages/construction/ConstructieProcess.h"
#include "pages/construction/ConstructieValidatiePage.h"
#include "pages/construction/OverbruggingPage.h"
#include "ui/adapters/ControlAdapters.h"

namespace {

using namespace page_test;
using namespace constructie_test;

// The lender's rule as the test gives it: unsold, the forced-sale value less
// the mortgage (code -1); sold, 90 percent of the market value less the
// mortgage.
class ProefOverbruggingsRegelT : public OverbruggingsRegelT
{
public:
    double getMaximaleOverbrugging(bool aDefinitief, double &aWaarde1, double &aWaarde2, double aBedrag, TDateTime,
                                   double aHypotheek, double aMarktwaarde) const override
    {
        aWaarde1 = 1;
        if (aDefinitief) {
            aWaarde2 = 0.9;
            return 0.9 * aMarktwaarde - aHypotheek;
        }
        aWaarde2 = -1;
        return aBedrag - aHypotheek;
    }
};

class OverbruggingPagina : public ::testing::Test
{
protected:
    OverbruggingPagina()
        : fKlok(TDateTime(kTestVandaag))
        , fVorigeBron(OverbruggingsRegelT::setBron(
              [](int) { return std::make_shared<const ProefOverbruggingsRegelT>(); }))
    {
        berekening().SoortScenario.setValue(1);
        berekening().MaximaalRenteVastPeriode.setValue(11);
        berekening().MaximaalhypLooptijd.setValue(30);
        berekening().AankoopBestaandeBouw.getBestaandeBouw().NHG.setValue(false);
        berekening().HypotheekConstructie.getHypConstructie().Overbrugging.setValue(true);
        zetHypotheek(berekening(), 250000);
        // The surplus of the client's home comes in as own funds, as a
        // bridging loan needs; the mortgage stays 250,000.
        BestaandeBouwDataT &aankoop = berekening().AankoopBestaandeBouw.getBestaandeBouw();
        aankoop.EigenWoningReserve.setValue(50000);
        aankoop.ExtraBedrag.setValue(aankoop.ExtraBedrag.getValue() + 50000);
        // The client's mortgaged home; the partner rents.
        woning(false, 300000, 350000, 200000);
        specificatie().HuidigeWoonSituatieClient.setValue(1);
        specificatie().HuidigeWoonSituatiePartner.setValue(2);
        t.extraStappen = [this](HuidigeSituatieProcessControllerT &aSituatie) {
            LeningdeelProcessServicesT services;
            services.producten = &producten();
            services.beleggingModule = [](const QString &, LeningdeelProcessServicesT::BeleggingModuleT &) {
                return false;
            };
            services.restschuldWoonlast = [](HuidigeSituatieFieldT &, HypotheekBerekeningItemDataT &, int) {
                return std::optional<RestschuldWoonlastT>();
            };
            aSituatie.AddTab(tabConstructie, std::make_unique<ConstructieProcessControllerT>(services));
        };
    }
    ~OverbruggingPagina() override { OverbruggingsRegelT::setBron(fVorigeBron); }

    HypotheekBerekeningItemDataT &berekening() { return t.dossier().getTijdelijkAdvies(); }
    SpecificatieOnderpandFieldT &specificatie() { return t.hs().OnderpandGegevens.getAnalyseOnderpand().Specificatiegegevens; }
    HSKoopFieldT &koop(bool aPartner)
    {
        AnalyseOnderpandFieldT &w = aPartner ? t.hs().HuidigeWoonsituatiePartner : t.hs().HuidigeWoonsituatieClient;
        return w.getAnalyseOnderpand().HuidigeWoonsituatie.Koop;
    }
    void woning(bool aPartner, double anExecutiewaarde, double aMarktwaarde, double aHypotheek)
    {
        HSKoopFieldT &k = koop(aPartner);
        k.Executiewaarde.setValue(anExecutiewaarde);
        k.VVW.setValue(aMarktwaarde);
        k.Deel1.BedragBox1->setValue(aHypotheek);
    }
    // C.1, the loan part's C.2, then OB.1.
    void open(const QString &aProduct = QStringLiteral("KLANN"))
    {
        const QString arrangement = aProduct == QLatin1String("AEGAN")      ? QStringLiteral("AEG")
                                    : aProduct == QLatin1String("SNSPB_AN") ? QStringLiteral("SNSPB")
                                    : aProduct == QLatin1String("OBAN")     ? QStringLiteral("OB")
                                                                            : QStringLiteral("KL");
        berekening().ArrangementId.setValue(arrangement);
        berekening().HypotheekConstructie.getHypConstructie().LeningDelen.getItems(0).Arrangement.setValue(aProduct);
        t.openAndEnter(dmHypotheekberekening);
        ASSERT_NE(t.page<ConstructieLeningDeelPageControllerT>(), nullptr) << meldingen();
        t.forward();
        auto *c2 = t.page<LeningdeelPageControllerT>();
        ASSERT_NE(c2, nullptr) << meldingen();
        // The table has no rate for the SNS staff product: the adviser gives one.
        if (c2->Plane().edtRente->GetValue() <= 0)
            PageWizardT::type(*c2->Plane().edtRente, 4.5);
        t.forward();
        voorbijNormtoets(t);
    }
    OverbruggingPageControllerT *pagina() { return t.page<OverbruggingPageControllerT>(); }
    OverbruggingViewPlaneT &plane() { return pagina()->Plane(); }
    std::string meldingen() const { return t.dialogs.texts().join('|').toStdString(); }
    // Fills what the checks ask, within the maximum.
    void vulIn(double aBedrag, int aDuur)
    {
        OverbruggingViewPlaneT &p = plane();
        PageWizardT::type(*p.edtOverbruggingBedrag, aBedrag);
        p.edtOverbruggingDuur->SetValue(aDuur);
        p.edtOverbruggingDuur->DoChange();
    }
    // Goes forward; true when the page passed its checks (it is the
    // construction's last page: the wizard then asks to close).
    bool verder()
    {
        t.dialogs.clear();
        t.forward();
        return pagina() == nullptr || t.leftTheLastStep();
    }

    PageWizardT t;

private:
    ScopedClockOverrideT fKlok;
    OverbruggingsRegelT::BronT fVorigeBron;
};

TEST_F(OverbruggingPagina, FollowsTheLoanPartsOfTheConstructionAndIsStoredOnLeaving)
{
    open();
    ASSERT_NE(pagina(), nullptr) << meldingen();
    OverbruggingViewPlaneT &p = plane();
    EXPECT_EQ(p.getPageCode(), QStringLiteral("OB.1"));
    EXPECT_EQ(p.TitleCaption->GetCaption(), QStringLiteral("Overbruggingskrediet"));
    EXPECT_EQ(p.DescriptionCaption->GetCaption(), QStringLiteral("Hier kunt u het overbruggingskrediet invullen."));
    EXPECT_EQ(pagina()->Maatschappij(), 86);
    // The client's home alone: no choice shown, the client's chosen.
    EXPECT_FALSE(p.cmbxVanWie->GetVisible());
    EXPECT_EQ(p.cmbxVanWie->GetValue(), 0);
    EXPECT_EQ(pagina()->Maximum(), 100000);
    EXPECT_EQ(p.lblmaxbedrag->GetCaption(),
              QStringLiteral("(maximaal bedrag = ") + FormatBedragKaal(true, true, 100000)
                  + QStringLiteral(". Indien het huidige onderpand, definitief, verkocht is, is het maximale bedrag ")
                  + FormatBedragKaal(true, true, 115000) + QStringLiteral(")"));
    // The lender's bridging rate, no notice.
    ASSERT_GT(pagina()->GevondenRente(), 0);
    EXPECT_DOUBLE_EQ(p.edtOverbruggingRente->GetValue(), pagina()->GevondenRente());
    EXPECT_FALSE(p.lblRenteNietBekend->GetVisible());
    vulIn(60000, 18);
    p.cmbxOverbruggingsSoort->SetValue(1);
    const double rente = p.edtOverbruggingRente->GetValue();
    const int saves = t.saves;
    ASSERT_TRUE(verder()) << meldingen();
    EXPECT_GT(t.saves, saves) << "leaving the page saved the dossier";
    HypotheekBerekeningItemDataT &b = berekening();
    EXPECT_EQ(b.OverbruggingBedrag.getValue(), 60000);
    EXPECT_EQ(b.OverbruggingDuur.getValue(), 18);
    EXPECT_EQ(b.OverbruggingKosten.getValue(), 300);
    EXPECT_EQ(b.OverbruggingsSoort.getValue(), 1);
    EXPECT_DOUBLE_EQ(b.OverbruggingRente.getValue(), rente);
    EXPECT_EQ(b.getScenariosVervolg().OverbruggingOpWoning.getValue(), 0);
}

// Costs: half a percent, at least 150, nothing for SNS staff; a cleared
// duration becomes 12 at the next change.
TEST_F(OverbruggingPagina, CostsAndDurationFollowTheAmount)
{
    open();
    ASSERT_NE(pagina(), nullptr) << meldingen();
    OverbruggingViewPlaneT &p = plane();
    const struct
    {
        double bedrag;
        double kosten;
    } gevallen[] = {{10000, 150}, {40000, 200}, {30000, 150}, {30200, 151}};
    for (const auto &g : gevallen) {
        PageWizardT::type(*p.edtOverbruggingBedrag, g.bedrag);
        EXPECT_DOUBLE_EQ(p.edtOverbruggingKosten->GetValue(), g.kosten) << g.bedrag;
    }
    PageWizardT::type(*p.edtOverbruggingBedrag, -5);
    EXPECT_TRUE(p.edtOverbruggingKosten->IsEmpty());
    t.hs().AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens.SNSpersoneelslid.setValue(true);
    PageWizardT::type(*p.edtOverbruggingBedrag, 40000);
    EXPECT_EQ(p.edtOverbruggingKosten->GetValue(), 0);
    p.edtOverbruggingDuur->Clear();
    PageWizardT::type(*p.edtOverbruggingRente, 5.5);
    EXPECT_EQ(p.edtOverbruggingDuur->GetValue(), 12);
}

TEST_F(OverbruggingPagina, TheDurationIsAtMostTwentyFourMonths)
{
    open();
    ASSERT_NE(pagina(), nullptr) << meldingen();
    vulIn(50000, 25);
    EXPECT_FALSE(verder());
    EXPECT_EQ(t.dialogs.texts().value(0), QStringLiteral("Overbruggingsduur is gemaximaliseerd op 24 maanden."));
    vulIn(50000, 24);
    EXPECT_TRUE(verder()) << meldingen();
}

// The checks in their order: the first failing one speaks.
TEST_F(OverbruggingPagina, TheChecksSpeakInTheirOrder)
{
    open();
    ASSERT_NE(pagina(), nullptr) << meldingen();
    OverbruggingViewPlaneT &p = plane();
    vulIn(50000, 12);
    p.edtOverbruggingKosten->Clear();
    p.edtOverbruggingRente->Clear();
    EXPECT_FALSE(verder());
    EXPECT_EQ(t.dialogs.texts().value(0),
              QStringLiteral("De kosten van de overbruggingshypotheek moeten ingevuld zijn en groter of gelijk aan nul."));
    p.edtOverbruggingKosten->SetValue(250);
    EXPECT_FALSE(verder());
    EXPECT_EQ(t.dialogs.texts().value(0), QStringLiteral("Het veld [Overbrugging - Rente] dient ingevuld te worden."));
    p.edtOverbruggingRente->SetValue(0);
    EXPECT_FALSE(verder());
    EXPECT_EQ(t.dialogs.texts().value(0), QStringLiteral("Het veld [Overbrugging - Rente] moet groter dan nul zijn."));
    p.edtOverbruggingRente->SetValue(5);
    p.edtOverbruggingBedrag->SetValue(0);
    EXPECT_FALSE(verder());
    EXPECT_EQ(t.dialogs.texts().value(0), QStringLiteral("Het veld [Overbrugging - Bedrag] moet groter dan nul zijn."));
    p.edtOverbruggingBedrag->SetValue(50000);
    p.edtOverbruggingDuur->SetValue(0);
    EXPECT_FALSE(verder());
    EXPECT_EQ(t.dialogs.texts().value(0), QStringLiteral("Het veld [Overbrugging - Duur] moet groter dan nul zijn."));
    // Above the maximum of 100000 on the unsold home.
    p.edtOverbruggingDuur->SetValue(12);
    p.edtOverbruggingBedrag->SetValue(100001);
    EXPECT_FALSE(verder());
    EXPECT_EQ(t.dialogs.texts().value(0).toStdString(),
              (QStringLiteral("Het maximale bedrag van overbrugging is ") + FormatBedragKaal(true, true, 100000)
               + QStringLiteral("\rDit bedrag is afhankelijk van de geldverstrekker en van het feit dat het "
                                "onderpand nog niet verkocht is.")
               + QStringLiteral("\rDe gekozen geldverstrekker hanteert bij een niet verkocht onderpand deze "
                                "formule: \r de executiewaarde van het huidige onderpand minus 1 maal restant "
                                "hypotheek."))
                  .toStdString());
    p.edtOverbruggingBedrag->SetValue(100000);
    EXPECT_TRUE(verder()) << meldingen();
}

TEST_F(OverbruggingPagina, NoRoomOnAnUnsoldHomeMakesBridgingImpossible)
{
    woning(false, 200000, 220000, 250000);
    open();
    ASSERT_NE(pagina(), nullptr) << meldingen();
    EXPECT_EQ(pagina()->Maximum(), 0);
    vulIn(10000, 12);
    EXPECT_FALSE(verder());
    EXPECT_TRUE(t.dialogs.texts().value(0).startsWith(
        QStringLiteral("Een overbruggingskrediet is niet mogelijk. Er is niet voldoende overwaarde om een "
                       "overbruggingskrediet mee te financieren.\rDe overwaarde is afhankelijk van de "
                       "geldverstrekker en van het feit dat het onderpand nog niet verkocht is.")))
        << meldingen();
}

// SNS lenders charge at least 150, except for their staff.
TEST_F(OverbruggingPagina, AnSNSLenderWantsCostsOfAtLeast150UnlessForStaff)
{
    open(QStringLiteral("SNSPB_AN"));
    ASSERT_NE(pagina(), nullptr) << meldingen();
    ASSERT_EQ(pagina()->Maatschappij(), 283);
    OverbruggingViewPlaneT &p = plane();
    vulIn(20000, 12);
    p.edtOverbruggingKosten->SetValue(149.99);
    EXPECT_FALSE(verder());
    EXPECT_EQ(t.dialogs.texts().value(0),
              QStringLiteral("De kosten van een overbruggingshypotheek bij SNS bank zijn minimaal 150 euro."));
    t.hs().AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens.SNSpersoneelslid.setValue(true);
    EXPECT_TRUE(verder()) << meldingen();
}

// A lender without bridging rate: the notice, and 6 percent when the rate
// was empty; a rate given earlier stays.
TEST_F(OverbruggingPagina, ALenderWithoutBridgingRateShowsTheNoticeAndSix)
{
    open(QStringLiteral("AEGAN"));
    ASSERT_NE(pagina(), nullptr) << meldingen();
    EXPECT_EQ(pagina()->GevondenRente(), -1);
    EXPECT_TRUE(plane().lblRenteNietBekend->GetVisible());
    EXPECT_EQ(plane().lblRenteNietBekend->GetCaption(),
              QStringLiteral("( Van deze maatschappij heeft Tarvo geen overbruggingsrente )"));
    EXPECT_DOUBLE_EQ(plane().edtOverbruggingRente->GetValue(), 6);
    EXPECT_TRUE(plane().edtOverbruggingRente->GetEnabled());
}

// An ING lender asks the rate tool while it is in use.
TEST_F(OverbruggingPagina, AnINGLenderTakesTheRateToolsBridgingRate)
{
    NepINGT::StandT stand;
    stand.antwoord.perioden = {ingPeriode(QStringLiteral("10 jaar vast"), 120, 4.0)};
    stand.overbruggingsRente = 5.15;
    NepINGT::InstallatieT installatie(stand);
    berekening().HypotheekConstructie.getHypConstructie().LeningDelen.getItems(0).RentevastPeriode.setValue(
        QStringLiteral("10 jaar vast"));
    open(QStringLiteral("OBAN"));
    ASSERT_NE(pagina(), nullptr) << meldingen();
    EXPECT_EQ(pagina()->Maatschappij(), 272);
    EXPECT_DOUBLE_EQ(pagina()->GevondenRente(), 5.15);
    EXPECT_DOUBLE_EQ(plane().edtOverbruggingRente->GetValue(), 5.15);
    // The kinds: both for a lender outside the ASR group.
    EXPECT_EQ(plane().cmbxOverbruggingsSoort->GetAllowedValues(), (ValueSetT{0, 1}));
}

TEST_F(OverbruggingPagina, ARateGivenEarlierStaysWithoutBridgingRate)
{
    berekening().OverbruggingRente.setValue(4.25);
    open(QStringLiteral("AEGAN"));
    ASSERT_NE(pagina(), nullptr) << meldingen();
    EXPECT_DOUBLE_EQ(plane().edtOverbruggingRente->GetValue(), 4.25);
    EXPECT_TRUE(plane().lblRenteNietBekend->GetVisible());
}

// Both with a mortgaged home of their own: the choice is shown and a
// switch works the maximum out on the other home.
TEST_F(OverbruggingPagina, BothHomesOfferTheChoiceAndASwitchRecomputesTheMaximum)
{
    specificatie().HuidigeWoonSituatiePartner.setValue(1);
    woning(true, 250000, 260000, 100000);
    open();
    ASSERT_NE(pagina(), nullptr) << meldingen();
    OverbruggingViewPlaneT &p = plane();
    EXPECT_TRUE(p.cmbxVanWie->GetVisible());
    EXPECT_EQ(p.cmbxVanWie->GetAllowedValues(), (ValueSetT{0, 1}));
    EXPECT_EQ(p.cmbxVanWie->GetValue(), 0);
    EXPECT_EQ(pagina()->Maximum(), 100000);
    p.cmbxVanWie->SetValue(1);
    p.cmbxVanWie->DoChange();
    EXPECT_EQ(pagina()->Maximum(), 150000);
    EXPECT_TRUE(p.lblmaxbedrag->GetCaption().startsWith(QStringLiteral("(maximaal bedrag = ")
                                                         + FormatBedragKaal(true, true, 150000)));
}

TEST_F(OverbruggingPagina, AMortgageFreeHomeCarriesNoBridgingLoan)
{
    specificatie().HuidigeWoonSituatiePartner.setValue(1);
    koop(false).HypothecairOnbelast.setValue(true);
    woning(true, 250000, 260000, 100000);
    open();
    ASSERT_NE(pagina(), nullptr) << meldingen();
    EXPECT_FALSE(plane().cmbxVanWie->GetVisible());
    EXPECT_EQ(plane().cmbxVanWie->GetValue(), 1) << "only the partner's home remains";
    EXPECT_EQ(pagina()->Maximum(), 150000);
}

TEST_F(OverbruggingPagina, WithoutTheBoxTheConstructionEndsAfterTheLoanParts)
{
    berekening().HypotheekConstructie.getHypConstructie().Overbrugging.setValue(false);
    open();
    EXPECT_EQ(pagina(), nullptr);
    // After the loan parts only the validation page may follow (when this
    // bare dossier does not fit the lender).
    EXPECT_TRUE(t.leftTheStepOn(tabConstructie) || t.page<ConstructieValidatiePageControllerT>() != nullptr)
        << meldingen();
}

} // namespace
