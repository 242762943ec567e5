// Page SC.5 on a package calculation of its own, entered as the page process
// enters it: the owner and tenant rules, the single premium's legal aid and
// co-insurance, the disabled inputs of a cover not chosen, the extra amounts
// offered and the premium overview of a home and contents package.

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelDossierSchade.h"
#include "modules/nonlife/pages/SchadeUnigarantPage.h"
#include "ui/controls/TarvoShowMessage.h"

#include <gtest/gtest.h>

namespace {

class UnigarantPaginaMeldingenT : public WizardPageHostT
{
public:
    void ShowWarning(const QString &aText) override { meldingen << aText; }
    bool GetRequiredCheck() const override { return false; }
    void BeginWait() override {}
    void EndWait() override {}
    QStringList meldingen;
};

class UnigarantPaginaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        schade.SchadeAllBasis.getSchadeAllBasis().OnderpandPostcode.setValue(QStringLiteral("2000 AB"));
        schade.VerzTypeBetaling.setValue(0);
        schade.UniVerzDuur.setValue(0);
        schade.UniVerzTermijn.setValue(3); // Jaar
        schade.WhsVerzUnigarant.setValue(true);
        schade.InbVerzUnigarant.setValue(true);
        schade.Unigarant.getUnigarant().HuisEigenaar.setValue(true);
        schade.Unigarant.getUnigarant().VloerBeton.setValue(true);
    }
    void open()
    {
        pagina.SetHost(&host);
        pagina.enterPage(schade);
        pagina.Activate();
    }
    template <class A, class F> void verander(A *anAdapter, F aZet)
    {
        aZet(*anAdapter);
        pagina.Changed(anAdapter);
    }
    SchadeUnigarantViewPlaneT &p() { return pagina.Plane(); }

    ScopedClockOverrideT fKlok{46100.5};
    ScriptedDialogServiceT dialogs;
    UnigarantPaginaMeldingenT host;
    SchadeDataT schade;
    SchadeUnigarantPageControllerT pagina;
};

TEST_F(UnigarantPaginaTest, ATenantInsuresOnlyTheTenantsInterestAndAnOwnerGetsTwoHundredThousandBack)
{
    open();
    EXPECT_EQ(p().cboHerbouwwaarde->GetValue(), 3) << "an empty rebuild value starts at t/m € 200.000";
    EXPECT_TRUE(p().lblHerbouwwaardeVoorstel->GetCaption().isEmpty()) << "nothing was known of the home";
    EXPECT_FALSE(p().cboHerbouwwaarde->GetAllowedValues().contains(0));

    verander(p().chkHuisEigenaar, [](BooleanControlAdapterT &c) { c.SetValue(false); });
    EXPECT_EQ(p().cboHerbouwwaarde->GetAllowedValues(), ValueSetT{0});
    EXPECT_EQ(p().cboHerbouwwaarde->GetValueName(), QStringLiteral("Huurdersbelang (€ 25.000)"));
    EXPECT_TRUE(p().chkHuurdersBelang->GetValue());
    EXPECT_FALSE(p().chkCoAssWhs->GetEnabled());
    EXPECT_FALSE(p().chkCoAssInb->GetEnabled());

    verander(p().chkHuisEigenaar, [](BooleanControlAdapterT &c) { c.SetValue(true); });
    EXPECT_FALSE(p().cboHerbouwwaarde->GetAllowedValues().contains(0));
    EXPECT_TRUE(p().cboHerbouwwaarde->GetAllowedValues().contains(11));
    EXPECT_EQ(p().cboHerbouwwaarde->GetValueName(), QStringLiteral("t/m € 200.000"));
    EXPECT_FALSE(p().chkHuurdersBelang->GetValue());
    EXPECT_TRUE(p().chkCoAssWhs->GetEnabled());

    pagina.leavePage(schade);
    EXPECT_EQ(schade.Unigarant.getUnigarant().Herbouwwaarde.getValue(), 3);
}

TEST_F(UnigarantPaginaTest, AnEmptyRebuildValueStartsAtTwoHundredThousandAndSaysWhatIsKnownOfTheHome)
{
    // A new build of € 425.000 whose WOZ value came over from the mortgage.
    schade.SchadeAllBasis.getSchadeAllBasis().OnderpandWOZ.setValue(425000);
    open();
    EXPECT_EQ(p().cboHerbouwwaarde->GetValueName(), QStringLiteral("t/m € 200.000"));
    EXPECT_EQ(p().lblHerbouwwaardeVoorstel->GetCaption(),
              QStringLiteral("Standaard staat hier t/m € 200.000; de WOZ-waarde van de woning is € 425.000 "
                             "(t/m € 450.000). De herbouwwaarde, zonder grond, is vaak lager: kies de klasse die "
                             "daarbij past."));
    // The adviser's own choice needs no word.
    verander(p().cboHerbouwwaarde, [](EnumerationControlAdapterT &c) { c.SetValue(6); });
    EXPECT_TRUE(p().lblHerbouwwaardeVoorstel->GetCaption().isEmpty());
    pagina.leavePage(schade);
    EXPECT_EQ(schade.Unigarant.getUnigarant().Herbouwwaarde.getValue(), 6);

    // A rebuild value the meter computed counts before the WOZ value.
    SchadeDataT metMeter;
    metMeter.SchadeAllBasis.getSchadeAllBasis().OnderpandPostcode.setValue(QStringLiteral("2000 AB"));
    metMeter.SchadeAllBasis.getSchadeAllBasis().OnderpandWOZ.setValue(425000);
    metMeter.Herbouwwaardemeter.getHerbouwwaardemeter().HerbouwWaarde.setValue(312000);
    metMeter.WhsVerzUnigarant.setValue(true);
    metMeter.Unigarant.getUnigarant().HuisEigenaar.setValue(true);
    pagina.enterPage(metMeter);
    pagina.Activate();
    EXPECT_EQ(p().cboHerbouwwaarde->GetValueName(), QStringLiteral("t/m € 200.000"));
    EXPECT_EQ(p().lblHerbouwwaardeVoorstel->GetCaption(),
              QStringLiteral("Standaard staat hier t/m € 200.000; de berekende herbouwwaarde is € 312.000: kies "
                             "t/m € 350.000."));

    // A home the preset already fits needs no word either.
    SchadeDataT klein;
    klein.SchadeAllBasis.getSchadeAllBasis().OnderpandWOZ.setValue(180000);
    klein.WhsVerzUnigarant.setValue(true);
    klein.Unigarant.getUnigarant().HuisEigenaar.setValue(true);
    pagina.enterPage(klein);
    pagina.Activate();
    EXPECT_EQ(p().cboHerbouwwaarde->GetValue(), 3);
    EXPECT_TRUE(p().lblHerbouwwaardeVoorstel->GetCaption().isEmpty());
}

TEST_F(UnigarantPaginaTest, ASinglePremiumShowsLegalAidAndSwitchesCoInsuranceOff)
{
    schade.VerzTypeBetaling.setValue(1);
    schade.RechtVerzUnigarant.setValue(true);
    schade.Unigarant.getUnigarant().HuisEigenaar.setValue(false);
    schade.Unigarant.getUnigarant().CoAssWhs.setValue(true);
    open();
    EXPECT_TRUE(p().grpRechtsbijstand->GetVisible());
    EXPECT_TRUE(p().chkRechtVekeer->GetEnabled());
    EXPECT_TRUE(p().chkHuisEigenaar->GetValue());
    EXPECT_FALSE(p().chkHuisEigenaar->GetEnabled());
    EXPECT_FALSE(p().chkCoAssWhs->GetValue());
    EXPECT_FALSE(p().chkCoAssWhs->GetEnabled());
    EXPECT_FALSE(p().edtCoAssWhsBedrag->GetEnabled());
    EXPECT_FALSE(p().chkCoAssInb->GetEnabled());
    EXPECT_EQ(p().DescriptionCaption->GetCaption(), SchadeUnigarantTeksten::kOmschrijvingKoopsom);

    SchadeUnigarantPageControllerT premie;
    schade.VerzTypeBetaling.setValue(0);
    premie.SetHost(&host);
    premie.enterPage(schade);
    premie.Activate();
    EXPECT_FALSE(premie.Plane().grpRechtsbijstand->GetVisible());
    EXPECT_EQ(premie.Plane().DescriptionCaption->GetCaption(), SchadeUnigarantTeksten::kOmschrijvingPremie);
    // The insurance tax the overview adds: 21 % in 2026.
    EXPECT_EQ(SchadeUnigarantTeksten::kOmschrijvingPremie,
              QStringLiteral("De premies zijn inclusief 21% assurantiebelasting en exclusief eenmalige poliskosten."));
    EXPECT_TRUE(SchadeUnigarantTeksten::kOmschrijvingKoopsom.contains(QStringLiteral(" 21% assurantiebelasting")));
}

TEST_F(UnigarantPaginaTest, WithoutAHomeCoverItsInputsAreDisabledButKeepTheirValues)
{
    schade.WhsVerzUnigarant.setValue(false);
    SchadeUnigarantDataT &u = schade.Unigarant.getUnigarant();
    u.Herbouwwaarde.setValue(7);
    u.WoningSoort.setValue(2);
    u.CoAssWhs.setValue(true);
    u.CoAssWhsBedrag.setValue(40000);
    open();
    for (ControlAdapterT *c : std::initializer_list<ControlAdapterT *>{p().cboHerbouwwaarde, p().chkVloerBeton,
                                                                       p().cboBouwaard, p().cboWoningSoort,
                                                                       p().chkCoAssWhs, p().edtCoAssWhsBedrag})
        EXPECT_FALSE(c->GetEnabled());
    EXPECT_TRUE(p().cboInboedelwaarde->GetEnabled());
    pagina.leavePage(schade);
    EXPECT_EQ(u.Herbouwwaarde.getValue(), 7);
    EXPECT_EQ(u.WoningSoort.getValue(), 2);
    EXPECT_DOUBLE_EQ(u.CoAssWhsBedrag.getValue(), 40000);
}

TEST_F(UnigarantPaginaTest, ExtraAmountsAAndCReachTwentyThousandBAndDForty)
{
    open();
    EXPECT_EQ(p().cboExtraInb[0]->GetAllowedValues(), ValueSetT::range(0, 20));
    EXPECT_EQ(p().cboExtraInb[2]->GetAllowedValues(), ValueSetT::range(0, 20));
    EXPECT_TRUE(p().cboExtraInb[1]->GetAllowedValues().contains(40));
    EXPECT_TRUE(p().cboExtraInb[3]->GetAllowedValues().contains(40));
    EXPECT_EQ(p().cboExtraInb[1]->GetValueName(), QStringLiteral("Standaard"));
}

TEST_F(UnigarantPaginaTest, TheOverviewOfAHomeAndContentsPackageIsRecomputedOnEveryPremiumInput)
{
    open();
    // Zone 2 (factor 0), one year, yearly: home t/m € 200.000 183 and contents
    // € 30.000 95, each less 5 % for two covers; 21 % tax on their sum.
    const auto tekst = [this](int i) { return p().lblPremie[size_t(i)]->GetCaption(); };
    EXPECT_EQ(tekst(0), FormatBedragCenten(173.85, true));
    EXPECT_EQ(tekst(1), FormatBedragCenten(90.25, true));
    EXPECT_EQ(tekst(2), FormatBedragCenten(0.0, true));
    EXPECT_EQ(tekst(5), FormatBedragCenten(264.10, true));
    EXPECT_EQ(tekst(6), FormatBedragCenten(264.10 * 0.21, true));
    EXPECT_EQ(tekst(7), FormatBedragCenten(264.10 * 1.21, true));
    EXPECT_EQ(tekst(0), QStringLiteral("€ 173,85"));

    // A floor that is not concrete: 10 % on the home.
    verander(p().chkVloerBeton, [](BooleanControlAdapterT &c) { c.SetValue(false); });
    EXPECT_EQ(tekst(0), FormatBedragCenten(183 * 1.1 * 0.95, true));
    // The tenant's interest is no premium input: nothing changes with it.
    const QString voor = tekst(7);
    verander(p().chkHuurdersBelang, [](BooleanControlAdapterT &c) { c.SetValue(true); });
    EXPECT_EQ(tekst(7), voor);
    pagina.leavePage(schade);
    EXPECT_NEAR(schade.Unigarant.getUnigarant().BedragWhs.getValue(), 183 * 1.1 * 0.95, 1e-9);
}

} // namespace
