// Page H.2 on its own: bound to a dossier's purchase, shown offscreen with a
// host that records the page's messages, and driven through its controls as
// the adviser would (typing an amount and leaving the field, ticking a box).

#include "pages/mortgage/financing/purchase/AankoopBestaandeBouwPage.h"

#include "calculation/engine/FormatBedrag.h"
#include "calculation/engine/HypInstellingen.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelOnderpand.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "pages/mortgage/financing/common/SituatieTeksten.h"
#include "ui/wizard/WizardPageController.h"

#include <QWidget>

#include <QApplication>

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace aankoop;

class MeldingenHostT : public WizardPageHostT
{
public:
    void ShowWarning(const QString &aText) override { meldingen << aText; }
    bool GetRequiredCheck() const override { return false; }
    void BeginWait() override {}
    void EndWait() override {}
    QStringList meldingen;
};

class AankoopPagina : public ::testing::Test
{
protected:
    AankoopPagina()
    {
        HypInstellingenT::setProductWaardeLookup({});
        HypInstellingenT::vergeet();
        AankoopBestaandeBouwGegevensPageControllerT::ResetKoopsubsidieWaarschuwing();
        pand().VVW.setValue(450000);
        pand().Executiewaarde.setValue(400000);
        item().SoortScenario.setValue(1);
        item().getScenariosVervolg().LinkedOnderpand.setOnderpandItem(&pand());
        AankoopBestaandeBouwDienstenT d;
        d.waarde = [this](int anId) {
            const auto it = waarden.find(anId);
            return it != waarden.end() ? it->second : situatie::Standaard(anId);
        };
        d.nhgReden = [](double, double, double, double, double, double, double) { return QString(); };
        // NHG's limits of 2026 as the product database has them.
        d.nhgGrenzen = [] { return NHGGrenzenT{}; };
        d.inschrijvingVerhogen = [] { return false; };
        d.inschrijvingOpslag = [] { return 0.0; };
        d.rondAf = [](bool anOmhoog, double aBedrag) {
            return anOmhoog ? std::ceil(aBedrag / 1000) * 1000 : std::floor(aBedrag / 1000) * 1000;
        };
        pagina = std::make_unique<AankoopBestaandeBouwGegevensPageControllerT>(d);
        pagina->SetHost(&host);
    }
    OnderpandItemDataT &pand()
    {
        return dossier.HuidigeSituatie.getHuidigeSituatie()
            .OnderpandGegevens.getAnalyseOnderpand()
            .Onderpand.getOnderpandItem();
    }
    HypotheekBerekeningItemDataT &item() { return dossier.getTijdelijkAdvies(); }
    BestaandeBouwDataT &aankoop() { return item().AankoopBestaandeBouw.getObject(); }
    AankoopBestaandeBouwViewPlaneT &p() { return pagina->Plane(); }

    void open()
    {
        pagina->SetData(&aankoop(), &dossier.HuidigeSituatie, &item());
        pagina->Activate();
        host.meldingen.clear();
    }
    // Typing an amount and leaving the field.
    static void typ(FloatControlAdapterT &anEdit, double aWaarde)
    {
        anEdit.SetValue(aWaarde);
        anEdit.DoExit();
    }
    // Every cost that follows the amounts is fixed.
    void vasteKosten()
    {
        for (FloatControlAdapterT *edit : {p().edtNotariskostenHypotheek, p().edtNotariskostenLevering,
                                           p().edtTaxatiekosten, p().edtOverdrachtsbelasting})
            typ(*edit, 0);
        typ(*p().edtHypothecaireinschrijving, 1000000);
    }

    NewDossierDataT dossier;
    std::map<int, double> waarden;
    MeldingenHostT host;
    std::unique_ptr<AankoopBestaandeBouwGegevensPageControllerT> pagina;
};

TEST_F(AankoopPagina, ThePurchasePriceDefaultsToTheHomesValueAndTheCostsFollow)
{
    open();
    EXPECT_EQ(p().edtKoopsom->GetValue(), 450000) << "the collateral's market value";
    EXPECT_EQ(p().edtOverdrachtsbelasting->GetValue(), 27000);
    EXPECT_GT(p().edtNotariskostenLevering->GetValue(), 0);
    EXPECT_GT(p().edtTaxatiekosten->GetValue(), 0);
    typ(*p().edtKoopsom, 300000);
    EXPECT_EQ(p().edtOverdrachtsbelasting->GetValue(), 18000) << "the default follows the price";
    EXPECT_TRUE(p().edtKoopsom->DeviatesFromDefault()) << "the override shows its reset button";
}

TEST_F(AankoopPagina, TheTotalShowsItsCentsAsExtraContributionAndTheNeedInWholeEuros)
{
    open();
    vasteKosten();
    typ(*p().edtKoopsom, 250000);
    // The NHG fee is the one amount in cents.
    p().chckbxNHG->SetValue(true);
    p().chckbxNHG->DoChange();
    typ(*p().edtBorgtochtprovisieNHG, 123.47);
    EXPECT_EQ(p().lblTotaalBedrag->GetCaption(), QStringLiteral("€ 250.123,47"));
    EXPECT_EQ(p().lblAfronding->GetCaption(), QStringLiteral("€ 0,47"));
    EXPECT_EQ(p().edtBehoefte->GetValue(), 250123);
}

// A first visit with the fee of 2.500 paid through EDR Works: the line
// "Gefinancieerd via EDR works" shows the fee the need below it left out,
// from the first totals on, and follows the fee when it changes.
TEST_F(AankoopPagina, TheFeeEDRWorksPaysShowsWhatTheNeedLeavesOut)
{
    AdviesVergoedingDataT &fee = item().Adviesvergoedingen.addNew();
    fee.VastBedrag.setValue(2500);
    HypotheekBerekeningVervolgItemDataT &v = item().getScenariosVervolg();
    v.EDRfinanciering.setValue(true);
    v.EDRHeleBedrag.setValue(true);
    open();
    vasteKosten();
    typ(*p().edtKoopsom, 300000);
    EXPECT_TRUE(p().lblEDRbedrag->IsVisibleField());
    EXPECT_EQ(p().lblEDRbedrag->GetCaption(), FormatBedragKaal(-2500.0, true));
    EXPECT_EQ(p().edtBehoefte->GetValue(), 300000) << "the price, with the fee paid by EDR Works";
    EXPECT_DOUBLE_EQ(item().getHypotheekbedrag(), 300000);

    fee.VastBedrag.setValue(3000);
    typ(*p().edtKoopsom, 300000);
    EXPECT_EQ(p().lblEDRbedrag->GetCaption(), FormatBedragKaal(-3000.0, true));
    EXPECT_EQ(p().edtBehoefte->GetValue(), 300000);
}

TEST_F(AankoopPagina, ARegistrationBelowTheNeedIsRaisedToIt)
{
    open();
    vasteKosten();
    typ(*p().edtKoopsom, 250000);
    typ(*p().edtHypothecaireinschrijving, 100000);
    EXPECT_EQ(p().edtHypothecaireinschrijving->GetValue(), 250000);
}

TEST_F(AankoopPagina, TheSolverMovesOwnMoneyToReachTheDesiredNeed)
{
    open();
    vasteKosten();
    typ(*p().edtKoopsom, 250000);
    typ(*p().edtExtraBedrag, 2000);
    const double berekend = p().edtBehoefte->GetValue();
    typ(*p().edtBehoefte, berekend - 5000);
    EXPECT_EQ(p().edtExtraBedrag->GetValue(), 0);
    EXPECT_EQ(p().edtEigenGeld->GetValue(), 3000);
    EXPECT_EQ(p().edtBehoefte->GetValue(), berekend - 5000);
    EXPECT_TRUE(host.meldingen.isEmpty());
}

// The own money is greyed: the field says where it is put together, since
// an adviser cannot type it there.
TEST_F(AankoopPagina, TheGreyedOwnMoneySaysWhereItIsEntered)
{
    open();
    ASSERT_NE(p().edtEigenGeld->GetControl(), nullptr);
    EXPECT_FALSE(p().edtEigenGeld->GetControl()->isEnabled());
    EXPECT_EQ(p().edtEigenGeld->GetControl()->toolTip(), situatietekst::kEigenGeldUitleg);
    EXPECT_TRUE(situatietekst::kEigenGeldUitleg.contains(QStringLiteral("tabblad \"Vermogen\"")));
}

TEST_F(AankoopPagina, AnUnreachableNeedWarnsAndKeepsTheDesiredAmount)
{
    open();
    vasteKosten();
    typ(*p().edtKoopsom, 250000);
    typ(*p().edtBehoefte, -1000);
    ASSERT_FALSE(host.meldingen.isEmpty());
    EXPECT_EQ(host.meldingen.first(), kBehoefteNietBereikt);
}

TEST_F(AankoopPagina, FreeOfBuyersCostsTakesTransferTaxAndDeedOut)
{
    open();
    typ(*p().edtKoopsom, 300000);
    p().rdgrpKoopvoorwaarde->SetValue(1);
    p().rdgrpKoopvoorwaarde->DoChange();
    EXPECT_EQ(p().edtOverdrachtsbelasting->GetValue(), 0);
    EXPECT_FALSE(p().edtOverdrachtsbelasting->GetEnabled());
    EXPECT_FALSE(p().edtNotariskostenLevering->GetEnabled());
    EXPECT_FALSE(p().btnNotariskostenLevering->GetEnabled());
    EXPECT_EQ(p().lblAankoopBedrag->GetCaption(), QStringLiteral("€ 0")) << "only the other purchase costs count";
}

TEST_F(AankoopPagina, ASpentSubsidyBudgetClearsAndDisablesTheBox)
{
    waarden[situatie::KoopsubsidieBudgetOp] = 1;
    aankoop().NHG.setValue(true);
    aankoop().HeeftKoopsubsidie.setValue(true);
    open();
    pagina->ControleerKoopsubsidie();
    EXPECT_FALSE(p().ChkbxKoopsubsidie->GetValue());
    EXPECT_FALSE(p().ChkbxKoopsubsidie->GetEnabled());
    EXPECT_EQ(p().lblGeenKoopsubsidie->GetCaption(), QStringLiteral("Het beschikbare budget voor koopsubsidie is op."));
    EXPECT_TRUE(pagina->KoopsubsidieRedenTekst().contains(
        QStringLiteral("Er kan tot nader bericht geen koopsubsidie meer worden aangevraagd.")));
}

TEST_F(AankoopPagina, APurchasePriceOfZeroFailsFirstNamingTheField)
{
    open();
    typ(*p().edtKoopsom, 0);
    EXPECT_FALSE(pagina->Validate());
    ASSERT_FALSE(host.meldingen.isEmpty());
    EXPECT_EQ(host.meldingen.first(), QStringLiteral("Het veld [Koopsom] moet groter dan nul zijn."));
}

TEST_F(AankoopPagina, TheEnergySavingLimitFollowsTheLabel)
{
    const struct
    {
        int label;
        bool geldig;
    } gevallen[] = {{7, false}, {12, true}, {13, true}};
    for (const auto &g : gevallen) {
        pand().EnergieLabel.DataEnumerationFieldT::setValue(g.label);
        open();
        typ(*p().edtVerbouwingskosten, 20000);
        typ(*p().edtEnergieBesparend, 10000);
        host.meldingen.clear();
        EXPECT_EQ(pagina->Validate(), g.geldig) << g.label << " " << host.meldingen.join('|').toStdString();
        if (!g.geldig) {
            EXPECT_EQ(host.meldingen.value(0),
                      QStringLiteral("De energiebesparende voorzieningen kunnen maximaal € 8.000 zijn.\r De grens is "
                                     "€ 8.000 bij niet energieneutrale woningen en € 13.500 bij energieneutrale "
                                     "woningen."));
        }
    }
}

TEST_F(AankoopPagina, TheSubsidyBudgetWarningShowsOncePerRun)
{
    waarden[situatie::KoopsubsidieBudgetWaarschuwing] = 1;
    open();
    p().ChkbxKoopsubsidie->SetEnabled(true);
    p().ChkbxKoopsubsidie->SetValue(true);
    pagina->Validate();
    const auto budget = [this] {
        return host.meldingen.filter(QStringLiteral("Agentschap NL")).size();
    };
    EXPECT_EQ(budget(), 1);
    host.meldingen.clear();
    p().ChkbxKoopsubsidie->SetValue(true);
    pagina->Validate();
    EXPECT_EQ(budget(), 0) << "not a second time in this run";
}

TEST_F(AankoopPagina, AStarterLoanTicksNHGAndWithoutItThePageFailsWhateverCameBefore)
{
    HypotheekBerekeningVervolgItemDataT &v = item().getScenariosVervolg();
    v.Starterslening.setValue(true);
    v.StartersleningBedrag.setValue(20000);
    pand().VVW.setValue(300000); // under the NHG cost limit
    // Bought below the value, so that the loan with its costs stays within
    // the value NHG guarantees.
    aankoop().Koopsom.setValue(260000);
    aankoop().KoopsomNotDefault.setValue(true);
    open();
    EXPECT_TRUE(p().chckbxNHG->GetValue()) << host.meldingen.join('|').toStdString();
    p().chckbxNHG->SetValue(false);
    p().chckbxNHG->DoChange();
    typ(*p().edtKoopsom, 0);
    host.meldingen.clear();
    EXPECT_FALSE(pagina->Validate());
    EXPECT_TRUE(host.meldingen.contains(QStringLiteral("Bij een starterslening is NHG-garantie verplicht")))
        << "the rule runs after the failed price";
}

TEST_F(AankoopPagina, AResidualDebtFromAHomeWithoutNHGFailsUnderNHG)
{
    HuidigeSituatieDataT &h = dossier.HuidigeSituatie.getHuidigeSituatie();
    h.OnderpandGegevens.getSpecificatiegegevens().HuidigeWoonSituatieClient.setValue(1);
    open();
    // A loan within NHG's cost and value limits, so only the residual debt
    // decides.
    vasteKosten();
    typ(*p().edtKoopsom, 300000);
    p().chckbxNHG->SetValue(true);
    p().chckbxNHG->DoChange();
    typ(*p().edtRestschuld, 15000);
    HSKoopFieldT &koop = const_cast<HSKoopFieldT &>(h.koop(true));
    koop.VVW.setValue(200000);
    koop.VerkoopKosten.setValue(5000);
    koop.deel(1).BedragBox1->setValue(220000);
    host.meldingen.clear();
    EXPECT_FALSE(pagina->ValideerAltijd());
    EXPECT_TRUE(host.meldingen.value(0).startsWith(QStringLiteral("Bij NHG kan alleen restschuld")));
    koop.NHGgarantie.setValue(true);
    host.meldingen.clear();
    EXPECT_TRUE(pagina->ValideerAltijd()) << host.meldingen.join(QStringLiteral(" | ")).toStdString();
}

TEST_F(AankoopPagina, ANeedAboveTheNHGLimitSwitchesNHGOffOnEntry)
{
    aankoop().NHG.setValue(true);
    open();
    EXPECT_FALSE(p().chckbxNHG->GetValue()) << "450,000 is above the limit of 350,000";
    EXPECT_FALSE(p().edtBorgtochtprovisieNHG->GetEnabled());
}

TEST_F(AankoopPagina, TheStoreKeepsTheValuesAndTheirOverrideMarks)
{
    open();
    typ(*p().edtKoopsom, 300000);
    typ(*p().edtMakelaarscourtage, 3100);
    pagina->StoreData();
    EXPECT_EQ(aankoop().Koopsom.getValue(), 300000);
    EXPECT_TRUE(aankoop().KoopsomNotDefault.getValue());
    EXPECT_EQ(aankoop().Makelaarscourtage.getValue(), 3100);
    EXPECT_TRUE(aankoop().MakelaarscourtageNotDefault.getValue());
    EXPECT_FALSE(aankoop().OverdrachtsbelastingNotDefault.getValue());
    EXPECT_EQ(aankoop().Overdrachtsbelasting.getValue(), 18000);
}

// The starter exemption on the page, at the 2026 rate of 2 % for a home the
// buyers will live in (value 369). The transfer is the day the mortgage
// starts, 1 February 2027.
class AankoopStarters : public AankoopPagina
{
protected:
    void koppel(TDateTime aClient, TDateTime aPartner, double aPrijs, int aBewoning = 0)
    {
        HypInstellingenT::getInstance().Overdrachtsbelasting = 0.02;
        AnalyseAlgemeenDataT &a = dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
        a.BurgerlijkeStaat.setValue(0);
        a.ClientGegevens.GeboorteDatum.setValue(aClient);
        a.PartnerGegevens.GeboorteDatum.setValue(aPartner);
        item().Ingangsdatum.setValue(MakeDate(1, 2, 2027));
        pand().VVW.setValue(aPrijs);
        pand().Eigendomspercentage.setValue(50);
        pand().Bewoning.DataEnumerationFieldT::setValue(aBewoning);
        open();
        typ(*p().edtKoopsom, aPrijs);
    }
    void vink(BooleanControlAdapterT &aVak, bool aAan)
    {
        aVak.SetValue(aAan);
        aVak.DoChange();
    }
};

TEST_F(AankoopStarters, TheCoupleOf29And31PayNoTransferTaxOnTheirFirstHome)
{
    // Born 15-03-1997 and 10-05-1995: 29 and 31 on 01-02-2027, both
    // starters; the home of € 320.000 is under € 555.000. 2 % x 320.000 =
    // 6.400, all of it exempt.
    koppel(MakeDate(15, 3, 1997), MakeDate(10, 5, 1995), 320000);
    EXPECT_TRUE(p().chckbxStartersvrijstellingClient->GetValue()) << "proposed from the birth date";
    EXPECT_TRUE(p().chckbxStartersvrijstellingPartner->GetValue());
    EXPECT_EQ(p().edtOverdrachtsbelasting->GetValue(), 0);
    EXPECT_EQ(p().lblOverdrachtsbelastingUitleg->GetCaption(),
              QStringLiteral("Startersvrijstelling: € 6.400 minder overdrachtsbelasting."));

    // The partner used it before: her half is taxed, 2 % x 160.000 = 3.200,
    // and the answer is kept as the adviser's.
    vink(*p().chckbxStartersvrijstellingPartner, false);
    EXPECT_EQ(p().edtOverdrachtsbelasting->GetValue(), 3200);
    pagina->StoreData();
    EXPECT_TRUE(aankoop().StartersvrijstellingNotDefault.getValue());
    EXPECT_TRUE(aankoop().StartersvrijstellingClient.getValue());
    EXPECT_FALSE(aankoop().StartersvrijstellingPartner.getValue());
    EXPECT_EQ(aankoop().Overdrachtsbelasting.getValue(), 3200);
}

TEST_F(AankoopStarters, OfACoupleOf34And36OnlyTheYoungersShareIsExempt)
{
    // Born 01-06-1992 and 01-12-1990: 34 and 36 on 01-02-2027. 2 % x
    // 400.000 = 8.000; the 34-year-old's half (4.000) exempt, 4.000 due.
    koppel(MakeDate(1, 6, 1992), MakeDate(1, 12, 1990), 400000);
    EXPECT_TRUE(p().chckbxStartersvrijstellingClient->GetValue());
    EXPECT_FALSE(p().chckbxStartersvrijstellingPartner->GetValue()) << "36 at the transfer";
    EXPECT_EQ(p().edtOverdrachtsbelasting->GetValue(), 4000);
}

TEST_F(AankoopStarters, AHomeTheyWillNotLiveInPaysEightPercentWithoutExemption)
{
    // "2e woning,verhuurd": 8 % x 320.000 = 25.600, no exemption.
    koppel(MakeDate(15, 3, 1997), MakeDate(10, 5, 1995), 320000, 2);
    EXPECT_EQ(p().edtOverdrachtsbelasting->GetValue(), 25600);
    EXPECT_EQ(p().lblOverdrachtsbelastingUitleg->GetCaption(),
              QStringLiteral("Geen startersvrijstelling: alleen bij een woning die de koper als hoofdverblijf gaat "
                             "gebruiken."));
}

TEST_F(AankoopStarters, ALoanOverTheHomesValueCannotGetNHGAndThePageSaysByHowMuch)
{
    // The couple without the exemption (both answered no): 2 % x 320.000 =
    // 6.400 of tax on top of the price; whatever the other costs, the loan
    // is over 100 % of the value of € 320.000: NHG is not possible, and the
    // page says so under the fee and on leaving with the excess, loan -
    // 320.000.
    koppel(MakeDate(15, 3, 1997), MakeDate(10, 5, 1995), 320000);
    // The fields under the fee stay where they were when the message comes:
    // the adviser's next click lands where she aimed.
    QWidget &form = p().Form();
    form.resize(1000, 900);
    form.show();
    QApplication::processEvents();
    QWidget *onder = p().edtOverigeFinancieringskosten->GetControl();
    ASSERT_NE(onder, nullptr);
    const QPoint plaats = onder->mapTo(&form, QPoint());
    vink(*p().chckbxStartersvrijstellingClient, false);
    vink(*p().chckbxStartersvrijstellingPartner, false);
    vink(*p().chckbxNHG, true);
    QApplication::processEvents();
    EXPECT_EQ(onder->mapTo(&form, QPoint()), plaats) << "the NHG message moved the fields below it";
    ASSERT_EQ(p().edtOverdrachtsbelasting->GetValue(), 6400);
    const double lening = std::trunc(pagina->financieringsbehoefte());
    ASSERT_GT(lening, 320000);
    const QString melding = QStringLiteral("NHG is niet mogelijk: de lening van ") + FormatBedragKaal(lening, true) +
                            QStringLiteral(" is ") + FormatBedragKaal(lening - 320000, true) +
                            QStringLiteral(" hoger dan 100% van de marktwaarde (€ 320.000). Verlaag de lening met "
                                           "ten minste ") +
                            FormatBedragKaal(lening - 320000, true) +
                            QStringLiteral(" (meer \"Inbreng eigen vermogen\" of lagere kosten op deze pagina) of "
                                           "zet NHG uit.");
    EXPECT_EQ(p().lblNHGMelding->GetCaption(), melding) << "said under the fee, not only in red";
    host.meldingen.clear();
    pagina->ValideerAltijd();
    EXPECT_TRUE(host.meldingen.contains(melding)) << host.meldingen.join(QStringLiteral(" | ")).toStdString();

    // With the exemption back the tax is € 0 again.
    vink(*p().chckbxStartersvrijstellingClient, true);
    vink(*p().chckbxStartersvrijstellingPartner, true);
    EXPECT_EQ(p().edtOverdrachtsbelasting->GetValue(), 0);
}

// A couple porting the € 205.000 of their current mortgage: the page's need
// is the new money beside it, but NHG guarantees the whole loan on the home.
// A price of 465.000 (within the cost limit, the home worth 480.000) and
// 10.000 borrowed on top make a loan of 475.000 (the costs fixed at 0), over the
// € 470.000 of 2026 although the new money alone is far below it: NHG is
// not proposed ticked, and ticked it says by how much, on the whole loan.
TEST_F(AankoopPagina, TheNHGLimitsWeighThePortedPartsWithTheNewMoney)
{
    pand().VVW.setValue(480000);
    HuidigeSituatieDataT &hs = dossier.HuidigeSituatie.getHuidigeSituatie();
    hs.OnderpandGegevens.getAnalyseOnderpand().Specificatiegegevens.HuidigeWoonSituatieClient.setValue(1);
    HSKoopFieldT &koop = hs.HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop;
    koop.VVW.setValue(205000);
    koop.Deel1.BedragBox1->setValue(205000);
    koop.Deel1.Meeverhuizen->setValue(true);
    item().getScenariosVervolg().HypotheekMeeverhuizen.setValue(true);
    open();
    vasteKosten();
    typ(*p().edtKoopsom, 465000);
    typ(*p().edtExtraBedrag, 10000);
    open();
    EXPECT_FALSE(p().chckbxNHG->GetValue()) << "the whole loan is over the cost limit";
    const double lening = std::trunc(pagina->financieringsbehoefte()) + 205000;
    ASSERT_LT(pagina->financieringsbehoefte(), 470000 - 150000) << "the new money alone";
    ASSERT_EQ(lening, 475000) << "465.000 + 10.000, the costs fixed at 0, no NHG fee";
    p().chckbxNHG->SetValue(true);
    p().chckbxNHG->DoChange();
    // Ticked, the NHG fee joins the loan.
    const double metFee = std::trunc(pagina->financieringsbehoefte()) + 205000;
    ASSERT_GT(metFee, lening);
    const QString melding = QStringLiteral("NHG is niet mogelijk: de lening van ") + FormatBedragKaal(metFee, true) +
                            QStringLiteral(" is ") + FormatBedragKaal(metFee - 470000, true) +
                            QStringLiteral(" hoger dan de kostengrens van NHG (€ 470.000). Verlaag de lening met "
                                           "ten minste ") +
                            FormatBedragKaal(metFee - 470000, true) +
                            QStringLiteral(" (meer \"Inbreng eigen vermogen\" of lagere kosten op deze pagina) of "
                                           "zet NHG uit.");
    EXPECT_EQ(p().lblNHGMelding->GetCaption().toStdString(), melding.toStdString());
    host.meldingen.clear();
    pagina->ValideerAltijd();
    // Said once on leaving, with the limit, the excess and what to change.
    EXPECT_EQ(host.meldingen.count(melding), 1) << host.meldingen.join(QStringLiteral(" | ")).toStdString();
    EXPECT_FALSE(host.meldingen.join(QLatin1Char('|')).contains(QStringLiteral("Het maximaal te lenen bedrag")))
        << host.meldingen.join(QStringLiteral(" | ")).toStdString();
}

// The page stores itself with its totals: an amount typed and left, and the
// choices beside the sheet, are in the object at once and the page counts
// as unchanged, so another tab clicked loses nothing and asks nothing; an
// amount still being typed is the page's own until its field is left.
TEST_F(AankoopPagina, WhatIsTypedAndLeftOrTickedIsInTheObjectAndThePageUnchanged)
{
    open();
    ASSERT_FALSE(pagina->Modified());
    typ(*p().edtVerbouwingskosten, 15000);
    EXPECT_EQ(aankoop().Verbouwingskosten.getValue(), 15000);
    EXPECT_FALSE(pagina->Modified());
    ASSERT_FALSE(aankoop().VerkrijgenInEigendom.getValue());
    p().chkbxEigendom->SetValue(true);
    p().chkbxEigendom->DoChange();
    EXPECT_TRUE(aankoop().VerkrijgenInEigendom.getValue());
    EXPECT_FALSE(pagina->Modified());
    p().edtVerbouwingskosten->SetValue(20000);
    p().edtVerbouwingskosten->DoChange();
    EXPECT_TRUE(pagina->Modified()) << "typed, not yet left";
}

} // namespace
