// Page LU.1: the annuities being built up and their entries in the
// scenario settings, the survivor's annuity offered only with a death
// cover, the durations of bank annuities by the age at the end of the
// build-up, the payout with and without a transition, and the edits of one
// annuity kept when the adviser turns to another.

#include "pages/products/annuities/LijfrenteUitkeringScenarioPage.h"

#include "calculation/engine/FormatBedrag.h"
#include "calculation/engine/Lijfrente.h"
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelLijfrente.h"
#include "model/ModelScenarioInstellingen.h"
#include "model/ModelVermogen.h"
#include "ui/adapters/ControlAdapters.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kLuTestRente = 0.03;

QStringList luJaren(int aVan, int aTot)
{
    QStringList jaren;
    for (int jaar = aVan; jaar <= aTot; ++jaar)
        jaren << QString::number(jaar);
    return jaren;
}

class LijfrenteUitkeringScenarioTest : public ::testing::Test
{
protected:
    LijfrenteUitkeringScenarioTest()
    {
        algemeen().ClientGegevens.GeboorteDatum.setValue(MakeDate(1, 1, 1970));
    }
    AnalyseAlgemeenDataT &algemeen()
    {
        return dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
    }
    AnalyseBestaandeVoorzieningenDataT &bv()
    {
        return dossier.HuidigeSituatie.getHuidigeSituatie()
            .BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    }
    // An existing annuity being built up, counted.
    LijfrenteDataT &bestaand(const QString &aNaam, double anEindkapitaal, bool aBancair = false,
                             TDateTime anEinde = MakeDate(1, 1, 2035))
    {
        LijfrenteDataT &l = bv().BestaandeLijfrentesNew.addNew();
        l.isOpbouw.setValue(true);
        l.isBancair.setValue(aBancair);
        l.OpbouwGUID.setValue(QStringLiteral("{%1}").arg(aNaam));
        l.OpbouwProductNaam.setValue(aNaam);
        l.OpbouwEindkapitaal.setValue(anEindkapitaal);
        l.OpbouwEindDatum.setValue(anEinde);
        bv().AantalBestaandeLijfrentesNew.setValue(bv().BestaandeLijfrentesNew.getCount());
        return l;
    }
    HypotheekBerekeningVervolgItemDataT &vervolg() { return advies.getScenariosVervolg(); }
    LijfrenteUitkeringViewPlaneT &p() { return pagina.Plane(); }
    void toon()
    {
        pagina.SetData(&dossier.HuidigeSituatie, &advies);
        pagina.Activate();
    }
    void kies(StringControlAdapterT &aLijst, const QString &aTekst)
    {
        aLijst.SetText(aTekst);
        pagina.Changed(&aLijst);
    }

    NewDossierDataT dossier;
    HypotheekBerekeningItemDataT advies;
    LijfrenteUitkeringPageControllerT pagina{[] { return kLuTestRente; }};
};

TEST_F(LijfrenteUitkeringScenarioTest, AnnuitiesWithAnEndCapitalAreListedAndEveryEntryStays)
{
    bestaand(QStringLiteral("Polder Opbouw"), 50000.0);
    bestaand(QStringLiteral("Nog niets"), 0.0);
    LijfrenteDataT &eigen = vervolg().Lijfrente.getLijfrente();
    eigen.OpbouwProductID.setValue(QStringLiteral("TSTLV"));
    eigen.OpbouwGUID.setValue(QStringLiteral("{eigen}"));
    eigen.OpbouwProductNaam.setValue(QStringLiteral("Eigen Opbouw"));
    eigen.OpbouwEindkapitaal.setValue(20000.0);
    toon();
    EXPECT_EQ(p().getPageCode(), QStringLiteral("LU.1"));
    EXPECT_EQ(p().TitleCaption->GetCaption(), QStringLiteral("LijfrenteUitkering"));
    EXPECT_EQ(p().cmbxLijfrenteKeuze->GetItems(),
              (QStringList{QStringLiteral("Polder Opbouw"), QStringLiteral("Eigen Opbouw")}));
    ASSERT_EQ(vervolg().Lijfrentes.getCount(), 3) << "the annuity without end capital keeps its entry";
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(vervolg().Lijfrentes.getLijfrentes(i).Valid.getValue()) << i;
    EXPECT_EQ(p().edtNabestaandeLRaankoopDuur->GetItems(), luJaren(1, 35));

    // The calculation's annuity loses its product: its entry is switched
    // off, not removed.
    eigen.OpbouwProductID.setValue(QString());
    toon();
    EXPECT_EQ(p().cmbxLijfrenteKeuze->GetItems(), QStringList{QStringLiteral("Polder Opbouw")});
    ASSERT_EQ(vervolg().Lijfrentes.getCount(), 3);
    EXPECT_FALSE(vervolg().Lijfrentes.getLijfrentes(2).Valid.getValue());
}

TEST_F(LijfrenteUitkeringScenarioTest, TheSurvivorsAnnuityIsOfferedOnlyWithADeathCover)
{
    LijfrenteDataT &l = bestaand(QStringLiteral("Polder Opbouw"), 50000.0);
    vervolg().StartLijfrenteAankoop.setValue(1);
    vervolg().DuurNabestaandeLijfrenteUitkering.setValue(15);
    toon();
    EXPECT_EQ(pagina.OverlijdensKapitaal(), 0.0);
    EXPECT_FALSE(p().cbxNabestaandeLRaankoop->GetEnabled());
    EXPECT_FALSE(p().edtNabestaandeLRaankoopDuur->GetEnabled());
    EXPECT_EQ(p().cbxNabestaandeLRaankoop->GetValue(), 0);
    EXPECT_EQ(p().edtNabestaandeLRaankoopDuur->GetText(), QStringLiteral("1"));

    // A yearly premium of 1000 refunded in full, bought 18 months ago:
    // one and a half terms.
    l.OpbouwDekkingBijOverlijden.setValue(3);
    l.OpbouwAankoopPremie.setValue(1000.0);
    l.OpbouwPercentageBijOverlijden.setValue(100.0);
    l.OpbouwTermijn.setValue(1);
    l.OpbouwAankoopDatum.setValue(AddMonths(-18, Today()));
    toon();
    EXPECT_NEAR(pagina.OverlijdensKapitaal(), 1500.0, 1e-9);
    EXPECT_TRUE(p().cbxNabestaandeLRaankoop->GetEnabled());
    EXPECT_EQ(p().cbxNabestaandeLRaankoop->GetValue(), 1);
    EXPECT_EQ(p().edtNabestaandeLRaankoopDuur->GetText(), QStringLiteral("15"));
}

TEST_F(LijfrenteUitkeringScenarioTest, ABankAnnuitysDurationsFollowTheAgeAtTheEndOfTheBuildUp)
{
    const struct
    {
        int leeftijd;
        int opgeslagen;
        QStringList jaren;
        QString gekozen;
        bool vrij;
    } gevallen[] = {
        {60, 12, luJaren(5, 26), QStringLiteral("25"), false},
        {70, 15, luJaren(5, 20), QStringLiteral("15"), true},
        {70, 30, luJaren(5, 20), QStringLiteral("10"), true},
    };
    LijfrenteDataT &l = bestaand(QStringLiteral("SNS Bank"), 60000.0, true);
    for (const auto &g : gevallen) {
        l.OpbouwEindDatum.setValue(MakeDate(1, 6, 1970 + g.leeftijd));
        toon();
        ASSERT_EQ(vervolg().Lijfrentes.getCount(), 1);
        vervolg().Lijfrentes.getLijfrentes(0).DuurLijfrenteUitkering.setValue(g.opgeslagen);
        toon();
        EXPECT_EQ(p().lblinfo1->GetCaption(), QStringLiteral("Bancaire lijfrente")) << g.leeftijd;
        EXPECT_EQ(p().edtDuurLijfrente->GetItems(), g.jaren) << g.leeftijd;
        EXPECT_EQ(p().edtDuurLijfrente->GetText(), g.gekozen) << g.leeftijd << "/" << g.opgeslagen;
        EXPECT_EQ(p().edtDuurLijfrente->GetEnabled(), g.vrij) << g.leeftijd;
        EXPECT_FALSE(p().cmbxOvergangLijfrente->GetEnabled());
        EXPECT_EQ(p().cmbxOvergangLijfrente->GetValue(), 0);
    }
}

TEST_F(LijfrenteUitkeringScenarioTest, ATransitionToThePartnerCostsTheSurchargeOfItsTerm)
{
    constexpr double kKapitaal = 100000.0;
    // At 65 over five years.
    const double factor = TijdelijkeLijfrenteFactor(65, 5, kLuTestRente);
    const double kaal = std::trunc(kKapitaal / factor);
    ASSERT_GT(kaal, 0.0);
    EXPECT_EQ(LijfrenteScenarioUitkering(false, kKapitaal, 65, 5, 0, kLuTestRente), kaal);
    EXPECT_EQ(LijfrenteScenarioUitkering(false, kKapitaal, 65, 5, 1, kLuTestRente), std::trunc(kaal / 1.02));
    EXPECT_EQ(LijfrenteScenarioUitkering(false, kKapitaal, 65, 0, 0, kLuTestRente), 0.0) << "no duration";

    // The same on the page: an insurance whose client is 65 at its end.
    bestaand(QStringLiteral("Polder Opbouw"), kKapitaal, false, MakeDate(1, 6, 2035));
    toon();
    EXPECT_EQ(p().lblinfo1->GetCaption(), QStringLiteral("Lijfrente verzekering"));
    EXPECT_EQ(p().edtDuurLijfrente->GetItems(), luJaren(1, 35));
    kies(*p().edtDuurLijfrente, QStringLiteral("5"));
    p().cmbxOvergangLijfrente->SetValue(0);
    pagina.Changed(p().cmbxOvergangLijfrente);
    EXPECT_EQ(p().lblUitkering->GetCaption(), FormatBedragKaal(kaal, false));
    EXPECT_EQ(p().lblUitkeringMaand->GetCaption(), FormatBedragKaal(kaal / 12, false));
    p().cmbxOvergangLijfrente->SetValue(1);
    pagina.Changed(p().cmbxOvergangLijfrente);
    EXPECT_EQ(p().lblUitkering->GetCaption(), FormatBedragKaal(std::trunc(kaal / 1.02), false));
}

TEST_F(LijfrenteUitkeringScenarioTest, WithoutAnAnnuityNoPayoutIsCalculated)
{
    toon();
    EXPECT_EQ(p().cmbxLijfrenteKeuze->GetItemCount(), 0);
    EXPECT_FALSE(p().edtDuurLijfrente->GetEnabled());
    EXPECT_FALSE(p().cmbxOvergangLijfrente->GetEnabled());
    EXPECT_EQ(p().lblUitkering->GetCaption(), LijfrenteUitkeringPageControllerT::kGeenUitkering);
    EXPECT_EQ(p().lblUitkeringMaand->GetCaption(), LijfrenteUitkeringPageControllerT::kGeenUitkering);
    pagina.StoreData();
    EXPECT_EQ(vervolg().Lijfrentes.getCount(), 0);
}

// Turning from one annuity to another keeps what was set for the first.
TEST_F(LijfrenteUitkeringScenarioTest, SwitchingBetweenTwoAnnuitiesKeepsTheEditsOfBoth)
{
    bestaand(QStringLiteral("Eerste"), 40000.0);
    bestaand(QStringLiteral("Tweede"), 30000.0);
    toon();
    ASSERT_EQ(pagina.GekozenIndex(), 0);
    kies(*p().edtDuurLijfrente, QStringLiteral("12"));
    p().cmbxOvergangLijfrente->SetValue(2);
    pagina.Changed(p().cmbxOvergangLijfrente);

    p().cmbxLijfrenteKeuze->SetItemIndex(1);
    pagina.Changed(p().cmbxLijfrenteKeuze);
    EXPECT_EQ(pagina.GekozenIndex(), 1);
    EXPECT_EQ(p().edtDuurLijfrente->GetText(), QStringLiteral("10")) << "nothing stored for the second yet";
    kies(*p().edtDuurLijfrente, QStringLiteral("20"));
    p().cmbxOvergangLijfrente->SetValue(3);
    pagina.Changed(p().cmbxOvergangLijfrente);

    p().cmbxLijfrenteKeuze->SetItemIndex(0);
    pagina.Changed(p().cmbxLijfrenteKeuze);
    EXPECT_EQ(p().edtDuurLijfrente->GetText(), QStringLiteral("12"));
    EXPECT_EQ(p().cmbxOvergangLijfrente->GetValue(), 2);
    pagina.StoreData();
    const ScenarioInstellingenLijfrenteDataT &eerste = vervolg().Lijfrentes.getLijfrentes(0);
    const ScenarioInstellingenLijfrenteDataT &tweede = vervolg().Lijfrentes.getLijfrentes(1);
    EXPECT_EQ(eerste.DuurLijfrenteUitkering.getValue(), 12);
    EXPECT_EQ(eerste.OvergangLijfrente.getValue(), 2);
    EXPECT_EQ(tweede.DuurLijfrenteUitkering.getValue(), 20);
    EXPECT_EQ(tweede.OvergangLijfrente.getValue(), 3);
}

} // namespace
