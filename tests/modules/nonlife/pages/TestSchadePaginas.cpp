// The non-life pages on a calculation of their own, outside a wizard: a
// host records the warnings the pages show. Each case enters the page as the
// page process does (enterPage, then Activate), changes controls as the
// adviser would (the value, then the page's Changed or exit) and reads the
// controls, the warnings and, after leavePage, the calculation.

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelDossierSchade.h"
#include "model/databases/PostcodeDatabase.h"
#include "modules/nonlife/pages/SchadeAlgemeenPage.h"
#include "modules/nonlife/pages/SchadePage.h"
#include "modules/nonlife/pages/SchadeWhsWaardeMeterExPage.h"
#include "modules/nonlife/pages/SchadeWhsWaardeMeterPage.h"
#include "modules/nonlife/pages/SchadeWoonhuisVerzPage.h"
#include "modules/nonlife/pages/SchadeAfbeeldingen.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QLabel>
#include <QPushButton>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class MeldingenT : public WizardPageHostT
{
public:
    void ShowWarning(const QString &aText) override { meldingen << aText; }
    bool GetRequiredCheck() const override { return false; }
    void BeginWait() override {}
    void EndWait() override {}
    QStringList meldingen;
};

class SchadePaginaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fMap.isValid());
        fPostcodes = std::make_unique<ScopedPostcodeDatabaseT>(PostcodeDatabaseT::install(fMap.path()));
        SchadeAllBasisDataT &b = basis();
        b.OnderpandPostcode.setValue(QStringLiteral("1071 XX"));
        b.SoortWoning.setValue(1);
    }
    SchadeAllBasisDataT &basis() { return schade.SchadeAllBasis.getSchadeAllBasis(); }
    template <class P> void open(P &aPagina)
    {
        aPagina.SetHost(&host);
        aPagina.enterPage(schade);
        aPagina.Activate();
    }
    // The adviser changes a control: its value, then the page hears of it.
    template <class P, class A, class F> void verander(P &aPagina, A *anAdapter, F aZet)
    {
        aZet(*anAdapter);
        aPagina.Changed(anAdapter);
    }

    ScopedClockOverrideT fKlok{46100.5}; // 19-03-2026
    QTemporaryDir fMap;
    std::unique_ptr<ScopedPostcodeDatabaseT> fPostcodes;
    ScriptedDialogServiceT dialogs;
    MeldingenT host;
    SchadeDataT schade;
};

// ---- SC.10 --------------------------------------------------------------------------------------

TEST_F(SchadePaginaTest, TheAccountOfTheCollateralPageOnLeaving)
{
    SchadeAlgemeenPageControllerT pagina;
    open(pagina);
    auto &p = pagina.Plane();
    const struct
    {
        const char *rekening;
        const char *melding; // empty: accepted
    } gevallen[] = {
        {"12345", ""},
        {"123456789", ""},
        {"123456780", "Bankrekeningnummer is onjuist"},
        {"12.34.56.789", ""},
        {"NL91ABNA0417164300", ""},
        {"NL00ABNA0417164300", "Bankrekeningnummer is onjuist"},
        {"", "Het veld [Bank / Gironummer] dient ingevuld te worden."},
    };
    for (const auto &g : gevallen) {
        host.meldingen.clear();
        p.edtGiroBankNr->SetText(QString::fromLatin1(g.rekening));
        const bool verder = pagina.Validate();
        EXPECT_EQ(verder, *g.melding == 0) << g.rekening;
        EXPECT_EQ(host.meldingen.join('|'), QString::fromLatin1(g.melding)) << g.rekening;
    }
}

TEST_F(SchadePaginaTest, ThePostcodeIsPaddedFillsStreetAndTownAndMustHaveAZone)
{
    basis().GiroBankNr.setValue(QStringLiteral("12345"));
    SchadeAlgemeenPageControllerT pagina;
    open(pagina);
    auto &p = pagina.Plane();
    p.edtStraatnaam->SetText(QStringLiteral("Eigen straat"));
    p.edtPlaats->SetText(QStringLiteral("Eigen plaats"));
    p.edtPostcode->SetText(QStringLiteral("1071XX"));
    pagina.ControlExit(p.edtPostcode);
    EXPECT_EQ(p.edtPostcode->GetText(), QStringLiteral("1071XX "));
    EXPECT_EQ(p.edtStraatnaam->GetText(), QStringLiteral("Museumstraat"));
    EXPECT_EQ(p.edtPlaats->GetText(), QStringLiteral("Amsterdam"));

    p.edtStraatnaam->SetText(QStringLiteral("Eigen straat"));
    p.edtPostcode->SetText(QStringLiteral("9999 ZZ"));
    pagina.ControlExit(p.edtPostcode);
    EXPECT_EQ(p.edtStraatnaam->GetText(), QStringLiteral("Eigen straat")) << "an unknown postcode leaves them";

    p.edtPostcode->SetText(QStringLiteral("0999 AB"));
    EXPECT_FALSE(pagina.Validate());
    EXPECT_EQ(host.meldingen.last(), SchadeAlgemeenTeksten::kPostcodeOnjuist);
}

TEST_F(SchadePaginaTest, TheBuildingYearOnLeavingTheFieldAndForANewBuild)
{
    basis().GiroBankNr.setValue(QStringLiteral("12345"));
    SchadeAlgemeenPageControllerT pagina;
    open(pagina);
    auto &p = pagina.Plane();
    p.edtBouwJaarHuis->SetValue(1799);
    pagina.ControlExit(p.edtBouwJaarHuis);
    EXPECT_EQ(host.meldingen, QStringList{SchadeAlgemeenTeksten::kBouwjaar1800});
    host.meldingen.clear();
    p.edtBouwJaarHuis->SetValue(0);
    pagina.ControlExit(p.edtBouwJaarHuis);
    EXPECT_TRUE(host.meldingen.isEmpty());

    p.chckbxNieuwbouw->SetValue(true);
    p.edtBouwJaarHuis->SetValue(2025);
    EXPECT_FALSE(pagina.Validate());
    EXPECT_EQ(host.meldingen.last(), SchadeAlgemeenTeksten::kNieuwbouwVerleden);
    p.edtBouwJaarHuis->SetValue(2026);
    EXPECT_TRUE(pagina.Validate()) << host.meldingen.join('|').toStdString();
}

TEST_F(SchadePaginaTest, AnApartmentShowsTheOwnersAssociationBox)
{
    SchadeAlgemeenPageControllerT pagina;
    open(pagina);
    auto &p = pagina.Plane();
    EXPECT_FALSE(p.chkGeenVVE->GetVisible());
    verander(pagina, p.cmbxSoortWoning, [](auto &a) { a.SetValue(3); }); // Flat/Appartement
    EXPECT_TRUE(p.chkGeenVVE->GetVisible());
    p.chkGeenVVE->SetValue(true);
    verander(pagina, p.cmbxSoortWoning, [](auto &a) { a.SetValue(1); }); // Eengezinswoning
    EXPECT_FALSE(p.chkGeenVVE->GetVisible());
    EXPECT_FALSE(p.chkGeenVVE->GetValue());
    pagina.leavePage(schade);
    EXPECT_FALSE(basis().GeenVVE.getValue());
    EXPECT_EQ(basis().SoortWoning.getValue(), 1);
}

// ---- SC.12 --------------------------------------------------------------------------------------

TEST_F(SchadePaginaTest, ASinglePremiumFixesDurationsMetersAndDates)
{
    schade.ConnectedHypotheekId.setValue(QStringLiteral("HYP1"));
    schade.VerzTypeBetaling.setValue(1);
    schade.UniDatums.setValue(true);
    SchadePageControllerT pagina;
    open(pagina);
    auto &p = pagina.Plane();
    EXPECT_TRUE(p.chkWoonHuisWaardeWaardeMeterGoudse->GetValue());
    EXPECT_TRUE(p.chkInboedelWaardeMeterGoudse->GetValue());
    EXPECT_EQ(p.cboVerzDuur->GetValue(), 2);
    EXPECT_FALSE(p.cboVerzDuur->GetEnabled());
    EXPECT_EQ(p.cboUniVerzDuur->GetValue(), 2);
    EXPECT_FALSE(p.cboUniVerzDuur->GetEnabled());
    EXPECT_FALSE(p.cboVerzTermijn->GetVisible());
    EXPECT_FALSE(p.cboUniVerzTermijn->GetVisible());
    EXPECT_FALSE(p.chkAutoIncasso->GetVisible());
    EXPECT_FALSE(p.chkUniDatums->GetValue());
    EXPECT_FALSE(p.chkUniDatums->GetEnabled());
    EXPECT_FALSE(p.cboVerzTypeBetaling->GetEnabled()) << "a linked calculation keeps its payment kind";
}

TEST_F(SchadePaginaTest, AnApartmentWithoutOwnersAssociationEntersWithoutGoudseCover)
{
    basis().SoortWoning.setValue(3);
    basis().GeenVVE.setValue(true);
    schade.WoonhuisVerzGoudse.setValue(true);
    schade.InboedelVerzGoudse.setValue(true);
    schade.AansprakelijkheidsVerzGoudse.setValue(true);
    SchadePageControllerT pagina;
    open(pagina);
    auto &p = pagina.Plane();
    EXPECT_FALSE(p.chkWoonhuisVerzGoudse->GetValue());
    EXPECT_FALSE(p.chkWoonhuisVerzGoudse->GetEnabled());
    EXPECT_FALSE(p.chkInboedelVerzGoudse->GetValue());
    EXPECT_FALSE(p.chkAansprakelijkheidsVerzGoudse->GetValue());
    EXPECT_TRUE(p.chkInboedelVerzGoudse->GetEnabled()) << "contents can be ticked again by hand";
}

TEST_F(SchadePaginaTest, DeviatingDatesOnlyForTickedPackageCovers)
{
    const TDateTime morgen = Today() + 1;
    schade.UniVerzDatum.setValue(morgen);
    SchadePageControllerT pagina;
    open(pagina);
    auto &p = pagina.Plane();
    verander(pagina, p.chkUnigarant[0], [](auto &a) { a.SetValue(true); });
    verander(pagina, p.chkUnigarant[1], [](auto &a) { a.SetValue(true); });
    EXPECT_TRUE(p.chkHerbouwwaardemeter->GetEnabled());
    verander(pagina, p.chkUniDatums, [](auto &a) { a.SetValue(true); });
    EXPECT_TRUE(p.dtpUniVerzDatumDekking[0]->GetEnabled());
    EXPECT_TRUE(p.dtpUniVerzDatumDekking[1]->GetEnabled());
    for (int i = 2; i < 5; ++i)
        EXPECT_FALSE(p.dtpUniVerzDatumDekking[size_t(i)]->GetEnabled()) << i;
    p.dtpUniVerzDatumDekking[0]->SetValue(morgen + 30);
    verander(pagina, p.chkUniDatums, [](auto &a) { a.SetValue(false); });
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(p.dtpUniVerzDatumDekking[size_t(i)]->GetValue(), morgen) << i;
        EXPECT_FALSE(p.dtpUniVerzDatumDekking[size_t(i)]->GetEnabled()) << i;
    }
    // Unticking the package's home cover takes its meter away.
    p.chkHerbouwwaardemeter->SetValue(true);
    verander(pagina, p.chkUnigarant[0], [](auto &a) { a.SetValue(false); });
    EXPECT_FALSE(p.chkHerbouwwaardemeter->GetValue());
    EXPECT_FALSE(p.chkHerbouwwaardemeter->GetEnabled());
}

TEST_F(SchadePaginaTest, AMonthlyTermLocksDirectDebit)
{
    SchadePageControllerT pagina;
    open(pagina);
    auto &p = pagina.Plane();
    p.chkAutoIncasso->SetValue(false);
    verander(pagina, p.cboUniVerzTermijn, [](auto &a) { a.SetValue(0); }); // Maand
    EXPECT_TRUE(p.chkAutoIncasso->GetValue());
    EXPECT_FALSE(p.chkAutoIncasso->GetEnabled());
    verander(pagina, p.cboUniVerzTermijn, [](auto &a) { a.SetValue(3); }); // Jaar
    EXPECT_TRUE(p.chkAutoIncasso->GetEnabled());
    EXPECT_TRUE(p.chkAutoIncasso->GetValue()) << "the tick stays as it was";
}

TEST_F(SchadePaginaTest, APackageStartDateOfTodayIsRefusedTomorrowAccepted)
{
    SchadePageControllerT pagina;
    open(pagina);
    auto &p = pagina.Plane();
    EXPECT_TRUE(pagina.Validate()) << "no package cover: no date is checked";
    verander(pagina, p.chkUnigarant[4], [](auto &a) { a.SetValue(true); });
    verander(pagina, p.dtpUniVerzDatum, [](auto &a) { a.SetValue(Today()); });
    EXPECT_FALSE(pagina.Validate());
    EXPECT_EQ(host.meldingen.last(), SchadePageTeksten::kIngangsdatumVerleden);
    verander(pagina, p.dtpUniVerzDatum, [](auto &a) { a.SetValue(Today() + 1); });
    EXPECT_TRUE(pagina.Validate());
}

TEST_F(SchadePaginaTest, AStandAloneCalculationChoosesItsPaymentKind)
{
    for (const QString &koppeling : {QString(), QStringLiteral("HYP1")}) {
        SchadeDataT los;
        los.ConnectedHypotheekId.setValue(koppeling); // "": the stand-alone start
        SchadePageControllerT pagina;
        pagina.SetHost(&host);
        pagina.enterPage(los);
        pagina.Activate();
        EXPECT_EQ(pagina.Plane().cboVerzTypeBetaling->GetEnabled(), koppeling.isEmpty()) << koppeling.toStdString();
    }
}

// ---- SC.1 ---------------------------------------------------------------------------------------

TEST_F(SchadePaginaTest, TheHomePagesKindsMeterAndStartDate)
{
    schade.WoonhuisVerzGoudse.setValue(true);
    basis().OnderpandNieuwbouw.setValue(true);
    {
        SchadeWoonhuisVerzPageControllerT pagina;
        open(pagina);
        EXPECT_EQ(pagina.Plane().cboTypeVerzekering->GetAllowedValues().count(), 2);
        EXPECT_TRUE(pagina.Plane().cboTypeVerzekering->GetAllowedValues().contains(1));
        EXPECT_TRUE(pagina.Plane().cboTypeVerzekering->GetAllowedValues().contains(3));
    }
    basis().OnderpandNieuwbouw.setValue(false);
    schade.WoonhuisWaardeMeterGoudse.setValue(true);
    schade.Herbouwwaardemeter.getHerbouwwaardemeter().HerbouwWaarde.setValue(210000);
    SchadeWoonhuisVerzPageControllerT pagina;
    open(pagina);
    auto &p = pagina.Plane();
    EXPECT_EQ(p.cboTypeVerzekering->GetAllowedValues().count(), 3);
    EXPECT_DOUBLE_EQ(p.edtHerbouwWaarde->GetValue(), 210000);
    EXPECT_TRUE(p.edtHerbouwWaarde->IsReadOnly());
    EXPECT_FALSE(p.chkFunderingMeeverzekeren->GetVisible());
    EXPECT_GT(p.edtBedrag->GetValue(), 0) << host.meldingen.join('|').toStdString();
    EXPECT_EQ(p.TitleCaption->GetCaption(), SchadeWoonhuisTeksten::kTitelPremie);

    verander(pagina, p.dtpVerzIngangsdatum, [](auto &a) { a.SetValue(Today() - 10); });
    EXPECT_DOUBLE_EQ(p.dtpVerzIngangsdatum->GetValue(), Today());
    pagina.leavePage(schade);
    EXPECT_DOUBLE_EQ(schade.GhsWhs.getGhsWhs().Bedrag.getValue(), p.edtBedrag->GetValue()) << "stored as shown";
}

TEST_F(SchadePaginaTest, TheAcceptanceLimitAtOnceAndOnLeaving)
{
    schade.WoonhuisVerzGoudse.setValue(true);
    SchadeWoonhuisVerzPageControllerT pagina;
    open(pagina);
    auto &p = pagina.Plane();
    verander(pagina, p.edtHerbouwWaarde, [](auto &a) { a.SetValue(300000); });
    EXPECT_GT(p.edtBedrag->GetValue(), 0);
    host.meldingen.clear();
    verander(pagina, p.edtHerbouwWaarde, [](auto &a) { a.SetValue(450001); });
    EXPECT_EQ(host.meldingen, QStringList{SchadePaginaTeksten::kAcceptatieLimiet});
    EXPECT_DOUBLE_EQ(p.edtBedrag->GetValue(), 0);
    EXPECT_FALSE(pagina.Validate());
    EXPECT_EQ(host.meldingen.last(), SchadePaginaTeksten::kAcceptatieLimiet);
    verander(pagina, p.edtHerbouwWaarde, [](auto &a) { a.SetValue(0); });
    EXPECT_FALSE(pagina.Validate());
    EXPECT_EQ(host.meldingen.last(), SchadeWoonhuisTeksten::kHerbouwwaardeNul);
}

TEST_F(SchadePaginaTest, ASinglePremiumWithCoversMoreThanThreeYearsApartIsRefused)
{
    schade.VerzTypeBetaling.setValue(1);
    schade.WoonhuisVerzGoudse.setValue(true);
    schade.InboedelVerzGoudse.setValue(true);
    const TDateTime start = Today() + 30;
    schade.GhsInb.getGhsInb().VerzIngangsDatum.setValue(start - 1130); // 37 months earlier (days / 30.4375)
    schade.GhsWhs.getGhsWhs().VerzIngangsDatum.setValue(start);
    schade.GhsWhs.getGhsWhs().HerbouwWaarde.setValue(250000);
    SchadeWoonhuisVerzPageControllerT pagina;
    open(pagina);
    auto &p = pagina.Plane();
    EXPECT_EQ(p.TitleCaption->GetCaption(), SchadeWoonhuisTeksten::kTitelKoopsom);
    EXPECT_DOUBLE_EQ(p.edtBedrag->GetValue(), 0);
    EXPECT_FALSE(pagina.Validate());
    EXPECT_EQ(host.meldingen.last(), SchadeWoonhuisTeksten::kDrieJaar);

    schade.GhsInb.getGhsInb().VerzIngangsDatum.setValue(start);
    pagina.recalculate();
    EXPECT_GT(p.edtBedrag->GetValue(), 0);
    EXPECT_TRUE(pagina.Validate()) << host.meldingen.join('|').toStdString();
}

// ---- SC.3 and SC.2 ------------------------------------------------------------------------------

TEST_F(SchadePaginaTest, TheMeterTotalsTheContentsAndChecksEachPart)
{
    SchadeWhsWaardeMeterPageControllerT pagina;
    open(pagina);
    auto &p = pagina.Plane();
    verander(pagina, p.edtInhoud[0], [](auto &a) { a.SetValue(300); });
    verander(pagina, p.edtInhoud[1], [](auto &a) { a.SetValue(250); });
    verander(pagina, p.edtInhoud[2], [](auto &a) { a.SetValue(0); });
    EXPECT_EQ(p.edtInhoudTot->GetValue(), 550);
    EXPECT_FALSE(pagina.Validate()) << "0 on the second floor is neither empty nor above 0";
    EXPECT_EQ(host.meldingen.last(), QStringLiteral("Het veld [Inhoud 2e  verdieping] dient leeg dan wel groter dan nul te zijn."));
    for (IntegerControlAdapterT *deel : p.edtInhoud)
        verander(pagina, deel, [](auto &a) { a.Clear(); });
    EXPECT_TRUE(p.edtInhoudTot->IsEmpty());
    EXPECT_FALSE(pagina.Validate());
    EXPECT_EQ(host.meldingen.last(), QStringLiteral("Het veld [inhoud totaal] moet groter dan nul zijn."));
    verander(pagina, p.edtInhoud[0], [](auto &a) { a.SetValue(400); });
    verander(pagina, p.edtInhoud[4], [](auto &a) { a.SetValue(-5); });
    EXPECT_FALSE(pagina.Validate());
    EXPECT_EQ(host.meldingen.last(), QStringLiteral("Het veld [Inhoud Kelder] dient leeg dan wel groter dan nul te zijn."));
}

TEST_F(SchadePaginaTest, TheGoudseMeterHoldsTheEstimateToTheLimit)
{
    for (const bool goudse : {true, false}) {
        schade.WoonhuisWaardeMeterGoudse.setValue(goudse);
        SchadeWhsWaardeMeterPageControllerT pagina;
        open(pagina);
        auto &p = pagina.Plane();
        EXPECT_EQ(p.Form().lblOpmerking()->isVisibleTo(&p.Form()), goudse);
        verander(pagina, p.cboTypeWoning, [](auto &a) { a.SetValue(3); });
        verander(pagina, p.edtInhoud[0], [](auto &a) { a.SetValue(770); });
        host.meldingen.clear();
        EXPECT_EQ(pagina.Validate(), !goudse);
        if (goudse)
            EXPECT_EQ(host.meldingen.last(), SchadePaginaTeksten::kAcceptatieLimiet);
        verander(pagina, p.edtInhoud[0], [](auto &a) { a.SetValue(769); });
        EXPECT_TRUE(pagina.Validate());
    }
}

TEST_F(SchadePaginaTest, ASerreClearsAndLocksTheSlidingDoor)
{
    SchadeWhsWaardeMeterPageControllerT pagina;
    open(pagina);
    auto &p = pagina.Plane();
    p.chkOpslagSchijfpui->SetValue(true);
    verander(pagina, p.chkOpslagSerre, [](auto &a) { a.SetValue(true); });
    EXPECT_FALSE(p.chkOpslagSchijfpui->GetValue());
    EXPECT_FALSE(p.chkOpslagSchijfpui->GetEnabled());
    verander(pagina, p.chkOpslagSerre, [](auto &a) { a.SetValue(false); });
    EXPECT_TRUE(p.chkOpslagSchijfpui->GetEnabled());
    EXPECT_FALSE(p.chkOpslagSchijfpui->GetValue());
}

TEST_F(SchadePaginaTest, TheHelpButtonShowsHowContentsAreMeasured)
{
    SchadeWhsWaardeMeterPageControllerT pagina;
    QString titel;
    QStringList teksten;
    int plaatjes = 0;
    pagina.toonHulp = [&](QDialog &aVenster) {
        titel = aVenster.windowTitle();
        for (QLabel *label : aVenster.findChildren<QLabel *>()) {
            teksten << label->text();
            if (!label->pixmap().isNull())
                ++plaatjes;
        }
        auto *sluiten = aVenster.findChild<QPushButton *>(QStringLiteral("btnSluiten"));
        ASSERT_NE(sluiten, nullptr);
        EXPECT_EQ(sluiten->text(), QStringLiteral("Sluiten"));
    };
    open(pagina);
    static_cast<QPushButton *>(pagina.Plane().Form().Controls().find(QStringLiteral("btnHelp")))->click();
    EXPECT_EQ(titel, QStringLiteral("Herbouwwaardemeter"));
    EXPECT_TRUE(teksten.contains(QStringLiteral("Inhoudsberekening:")));
    EXPECT_EQ(plaatjes, 2) << "inh1.bmp and inh2.bmp";
}

TEST_F(SchadePaginaTest, TheSecondMeterStoresTheRebuildValueItShows)
{
    auto &meter = schade.Herbouwwaardemeter.getHerbouwwaardemeter();
    meter.InhoudTot.setValue(200);
    meter.TypeWoning.setValue(3);
    SchadeWhsWaardeMeterExPageControllerT pagina;
    open(pagina);
    auto &p = pagina.Plane();
    EXPECT_DOUBLE_EQ(p.edtHerbouwWaarde->GetValue(), 117000 * 1.10) << "all Standaard, a small house";
    for (EnumerationControlAdapterT *afwerking : {static_cast<EnumerationControlAdapterT *>(p.cboAfwerkingKeuken),
                                                  static_cast<EnumerationControlAdapterT *>(p.cboAfwerkingBadKamer),
                                                  static_cast<EnumerationControlAdapterT *>(p.cboAfwerkingWoonKamer)})
        verander(pagina, afwerking, [](auto &a) { a.SetValue(2); });
    EXPECT_DOUBLE_EQ(p.edtHerbouwWaarde->GetValue(), 148590);
    EXPECT_EQ(p.Form().Label(QStringLiteral("lblUitlegWoonkamer"))->text(), SchadeMeterExTeksten::kUitlegLuxe);
    pagina.leavePage(schade);
    EXPECT_DOUBLE_EQ(meter.HerbouwWaarde.getValue(), 148590);
    EXPECT_EQ(meter.AfwerkingKeuken.getValue(), 2);

    meter.InhoudTot.setValue(0);
    pagina.enterPage(schade);
    pagina.Activate();
    pagina.leavePage(schade);
    EXPECT_FALSE(meter.HerbouwWaarde.isNull());
    EXPECT_DOUBLE_EQ(meter.HerbouwWaarde.getValue(), 0);
}

TEST_F(SchadePaginaTest, APictureIsInstalledFromTheProgramsDrawingAndAMissingOneIsEmpty)
{
    const QString map = fMap.filePath(QStringLiteral("layout/algemeen"));
    EXPECT_FALSE(SchadeAfbeelding(QStringLiteral("huisD.bmp"), map).isNull());
    EXPECT_TRUE(QFileInfo::exists(map + QStringLiteral("/huisD.bmp")));
    EXPECT_TRUE(SchadeAfbeelding(QStringLiteral("onbekend.bmp"), map).isNull());
}

} // namespace
