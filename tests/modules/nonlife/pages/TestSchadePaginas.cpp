// The non-life pages on a calculation of their own, outside a wizard: a
// host records the warnings the pages show. Each case enters the page as the
// page process does (enterPage, then Activate), changes controls as the
// adviser would (the value, then the page's Changed or exit) and reads the
// controls, the warnings and, after leavePage, the calculation.

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelDossierSchade.h"
#include "model/databases/PostcodeDatabase.h"
#include "modules/nonlife/pages/SchadeAansprakelijkheidsVerzPage.h"
#include "modules/nonlife/pages/SchadeAlgemeenPage.h"
#include "pages/inventory/PostcodeMeldingRegel.h"
#include "modules/nonlife/pages/SchadeEndPage.h"
#include "modules/nonlife/pages/SchadeExtraPage.h"
#include "modules/nonlife/pages/SchadeInbWaardeMeterPage.h"
#include "modules/nonlife/pages/SchadeInboedelVerzPage.h"
#include "modules/nonlife/pages/SchadePaginaRegels.h"
#include "modules/nonlife/pages/SchadePage.h"
#include "modules/nonlife/pages/SchadeWhsWaardeMeterExPage.h"
#include "modules/nonlife/pages/SchadeWhsWaardeMeterPage.h"
#include "modules/nonlife/pages/SchadeWoonhuisVerzPage.h"
#include "modules/nonlife/pages/SchadeAfbeeldingen.h"
#include "ui/controls/TarvoShowMessage.h"
#include "ui/controls/VoorIngevuld.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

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

// The look-up asks nothing while the adviser types: with postcode and
// house number left it fills an empty street and town, and what it has to
// say stands in the line under the postcode, never in a dialog.
TEST_F(SchadePaginaTest, ThePostcodeIsPaddedLookedUpWithTheNumberAndMustHaveAZone)
{
    basis().GiroBankNr.setValue(QStringLiteral("12345"));
    SchadeAlgemeenPageControllerT pagina;
    open(pagina);
    auto &p = pagina.Plane();
    const QLabel &regel = p.PostcodeMelding().Regel();
    p.edtStraatnaam->SetText(QString());
    p.edtPlaats->SetText(QString());
    p.edtPostcode->SetText(QStringLiteral("1071XX"));
    pagina.ControlExit(p.edtPostcode);
    // Seven places, the blank the mask's.
    EXPECT_EQ(p.edtPostcode->GetText(), QStringLiteral("1071 XX"));
    EXPECT_EQ(p.edtStraatnaam->GetText(), QString()) << "not before the house number";
    p.edtHuisnummer->SetText(QStringLiteral("1"));
    pagina.ControlExit(p.edtHuisnummer);
    EXPECT_EQ(p.edtStraatnaam->GetText(), QStringLiteral("Museumstraat"));
    EXPECT_EQ(p.edtPlaats->GetText(), QStringLiteral("Amsterdam"));

    p.edtStraatnaam->SetText(QStringLiteral("Eigen straat"));
    p.edtPostcode->SetText(QStringLiteral("9999 ZZ"));
    pagina.ControlExit(p.edtPostcode);
    EXPECT_EQ(p.edtStraatnaam->GetText(), QStringLiteral("Eigen straat")) << "an unknown postcode leaves them";
    EXPECT_FALSE(regel.isHidden());
    EXPECT_FALSE(regel.text().isEmpty());
    EXPECT_TRUE(dialogs.requests().isEmpty()) << dialogs.texts().join('|').toStdString();

    p.edtPostcode->SetText(QStringLiteral("0999 AB"));
    EXPECT_FALSE(pagina.Validate());
    EXPECT_EQ(host.meldingen.last(), SchadeAlgemeenTeksten::kPostcodeOnjuist);
}

TEST_F(SchadePaginaTest, AnUnknownPostcodeIsToldOncePerValueInTheLine)
{
    basis().GiroBankNr.setValue(QStringLiteral("12345"));
    SchadeAlgemeenPageControllerT pagina;
    open(pagina);
    auto &p = pagina.Plane();
    const QLabel &regel = p.PostcodeMelding().Regel();
    p.edtHuisnummer->SetText(QStringLiteral("1"));
    p.edtPostcode->SetText(QStringLiteral("9999ZZ"));
    pagina.ControlExit(p.edtPostcode);
    const QString melding = regel.text();
    EXPECT_FALSE(melding.isEmpty());
    // Each "Volgende" checks the page again: still the one line, no dialog.
    pagina.Validate();
    pagina.Validate();
    EXPECT_EQ(regel.text(), melding);
    p.edtPostcode->SetText(QStringLiteral("9998ZZ"));
    pagina.ControlExit(p.edtPostcode);
    EXPECT_FALSE(regel.isHidden());
    for (const DialogRequestT &r : dialogs.requests())
        EXPECT_NE(r.caption, QStringLiteral("Postcode onbekend"));
}

// The dossier holds the client's IBAN: the page does not ask it again.
TEST_F(SchadePaginaTest, TheAccountIsTheClientsIBANOfTheDossier)
{
    schade.Algemeen.getAnalyseAlgemeen().ClientGegevens.IBAN.setValue(QStringLiteral("NL91ABNA0417164300"));
    SchadeAlgemeenPageControllerT pagina;
    open(pagina);
    EXPECT_EQ(pagina.Plane().edtGiroBankNr->GetText(), QStringLiteral("NL91ABNA0417164300"));
    // One the adviser typed stays.
    basis().GiroBankNr.setValue(QStringLiteral("12345"));
    SchadeAlgemeenPageControllerT tweede;
    open(tweede);
    EXPECT_EQ(tweede.Plane().edtGiroBankNr->GetText(), QStringLiteral("12345"));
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
    EXPECT_EQ(host.meldingen.last(), QStringLiteral("Het veld [Inhoud 2e verdieping] dient leeg dan wel groter dan nul te zijn."));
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
        if (goudse) {
            EXPECT_EQ(host.meldingen.last(), SchadePaginaTeksten::kAcceptatieLimiet);
        }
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

// ---- SC.6 ---------------------------------------------------------------------------------------

TEST_F(SchadePaginaTest, JewelleryIsHeldToAFifthOfTheContentsAlsoWhenTheContentsAreLowered)
{
    SchadeInboedelVerzPageControllerT pagina;
    open(pagina);
    auto &p = pagina.Plane();
    EXPECT_EQ(p.cboTypeVerzekering->GetValue(), 0) << "Uitgebreid-Plus (excl. glas)";
    verander(pagina, p.edtVerzSomInboedel, [](auto &a) { a.SetValue(50000); });
    host.meldingen.clear();
    verander(pagina, p.edtVerzSomLijfSieraden, [](auto &a) { a.SetValue(12000); });
    EXPECT_EQ(host.meldingen, QStringList{QStringLiteral("Het bedrag lijfsieraden mag maximaal 20% van € 50.000 zijn.")});
    EXPECT_DOUBLE_EQ(p.edtVerzSomLijfSieraden->GetValue(), 10000);
    EXPECT_DOUBLE_EQ(p.edtVerzSomTotaal->GetValue(), 60000);
    EXPECT_GT(p.edtBedrag->GetValue(), 0);

    // Lowering the contents keeps what is insurable instead of dropping it.
    host.meldingen.clear();
    verander(pagina, p.edtVerzSomInboedel, [](auto &a) { a.SetValue(40000); });
    EXPECT_DOUBLE_EQ(p.edtVerzSomLijfSieraden->GetValue(), 8000);
    EXPECT_EQ(host.meldingen, QStringList{QStringLiteral("Het bedrag lijfsieraden mag maximaal 20% van € 40.000 zijn.")});

    verander(pagina, p.edtVerzSomAudio, [](auto &a) { a.SetValue(9000); });
    EXPECT_DOUBLE_EQ(p.edtVerzSomAudio->GetValue(), 8000);
    EXPECT_EQ(host.meldingen.last(),
              QStringLiteral("Het bedrag audiovisuele en computerapparatuur mag maximaal 20% van € 40.000 zijn."));
    pagina.leavePage(schade);
    EXPECT_DOUBLE_EQ(schade.GhsInb.getGhsInb().VerzSomLijfSieraden.getValue(), 8000);
    EXPECT_DOUBLE_EQ(schade.GhsInb.getGhsInb().VerzSomInboedel.getValue(), 40000);
}

TEST_F(SchadePaginaTest, TheMeterTakesItsAllowancesOffTheSpecialSums)
{
    schade.InboedelWaardeMeterGoudse.setValue(true);
    schade.InboedelWaardemeter.getInboedelwaardemeter().InboedelWaarde.setValue(60000);
    SchadeInboedelVerzPageControllerT pagina;
    open(pagina);
    auto &p = pagina.Plane();
    EXPECT_DOUBLE_EQ(p.edtVerzSomInboedel->GetValue(), 60000) << "the meter's value";
    EXPECT_TRUE(p.edtVerzSomInboedel->IsReadOnly());
    verander(pagina, p.edtVerzSomLijfSieraden, [](auto &a) { a.SetValue(8000); });
    verander(pagina, p.edtVerzSomAudio, [](auto &a) { a.SetValue(10000); });
    verander(pagina, p.edtVerzSomHuurdersbelang, [](auto &a) { a.SetValue(0); });
    verander(pagina, p.edtVerzSomKunstAntiek, [](auto &a) { a.SetValue(20000); });
    EXPECT_DOUBLE_EQ(p.edtVerzSomTotaal->GetValue(), 67000); // 60000 + 2000 + 0 + 0 + 5000
    EXPECT_TRUE(host.meldingen.isEmpty()) << host.meldingen.join('|').toStdString();
    EXPECT_TRUE(pagina.Validate()) << host.meldingen.join('|').toStdString();
}

TEST_F(SchadePaginaTest, ContentsAboveTheLimitOrNothingAreRefused)
{
    SchadeInboedelVerzPageControllerT pagina;
    open(pagina);
    auto &p = pagina.Plane();
    EXPECT_FALSE(pagina.Validate());
    EXPECT_EQ(host.meldingen.last(), QStringLiteral("De verzekerde som van de inboedel moet groter zijn dan € 0,-"));
    verander(pagina, p.edtVerzSomInboedel, [](auto &a) { a.SetValue(90000); });
    host.meldingen.clear();
    verander(pagina, p.edtVerzSomKunstAntiek, [](auto &a) { a.SetValue(20000); });
    const QString limiet =
        QStringLiteral("Acceptatie limiet van € 100.000 is bereikt,\r\nneem s.v.p. contact op met De Goudse Verzekeringen");
    EXPECT_EQ(host.meldingen.value(0), limiet);
    EXPECT_DOUBLE_EQ(p.edtBedrag->GetValue(), 0);
    host.meldingen.clear();
    EXPECT_FALSE(pagina.Validate());
    EXPECT_EQ(host.meldingen.last(), limiet);
}

TEST_F(SchadePaginaTest, TheBigCityBoxFollowsThePostcodeAndOtherFloorsShowTheirText)
{
    const struct
    {
        const char *postcode;
        bool groteStad;
    } gevallen[] = {{"3012 AB", true}, {"7500 AB", false}};
    for (const auto &g : gevallen) {
        basis().OnderpandPostcode.setValue(QString::fromLatin1(g.postcode));
        SchadeInboedelVerzPageControllerT pagina;
        open(pagina);
        EXPECT_EQ(pagina.Plane().chkRisicoGroteStedenAfkopen->IsEnabledField(), g.groteStad) << g.postcode;
    }
    SchadeInboedelVerzPageControllerT pagina;
    open(pagina);
    auto &p = pagina.Plane();
    EXPECT_FALSE(p.edtMateriaalVloerenAnders->IsVisibleField());
    verander(pagina, p.cboMateriaalVloeren, [](auto &a) { a.SetValue(2); }); // Anders
    EXPECT_TRUE(p.edtMateriaalVloerenAnders->IsVisibleField());
    verander(pagina, p.cboMateriaalVloeren, [](auto &a) { a.SetValue(1); }); // Hout
    EXPECT_FALSE(p.edtMateriaalVloerenAnders->IsVisibleField());
    pagina.showHelp(0);
    EXPECT_TRUE(host.meldingen.last().startsWith(QStringLiteral("Lijfsieraden zijn sieraden")));
}

// ---- SC.11 --------------------------------------------------------------------------------------

TEST_F(SchadePaginaTest, ASingleClientIsOfferedTwoDeductiblesAndWithChildrenPricesAsAFamily)
{
    SchadeAansprakelijkheidsVerzPageControllerT pagina;
    open(pagina);
    auto &p = pagina.Plane();
    EXPECT_EQ(p.cboGezinssamenstelling->GetValue(), 0) << "Alleenstaand";
    EXPECT_EQ(p.cboEigenRisico->GetAllowedValues(), (ValueSetT{0, 1}));
    EXPECT_EQ(p.cboVerzekerdBedrag->GetAllowedValues(), (ValueSetT{0, 1}));
    EXPECT_EQ(p.cboVerzekerdBedrag->GetValue(), 1);
    const double alleen = p.edtBedrag->GetValue();
    EXPECT_GT(alleen, 0);
    verander(pagina, p.chkKinderen, [](auto &a) { a.SetValue(true); });
    EXPECT_EQ(p.cboEigenRisico->GetAllowedValues(), (ValueSetT{0, 1, 2}));
    EXPECT_GT(p.edtBedrag->GetValue(), alleen) << "priced as a family";
}

TEST_F(SchadePaginaTest, HuntingFixesTheInsuredAmountAndPanelsFollowTheNumbers)
{
    SchadeAansprakelijkheidsVerzPageControllerT pagina;
    open(pagina);
    auto &p = pagina.Plane();
    verander(pagina, p.cboVerzekerdBedrag, [](auto &a) { a.SetValue(0); });
    verander(pagina, p.chkJachtrisico, [](auto &a) { a.SetValue(true); });
    EXPECT_EQ(p.cboVerzekerdBedrag->GetValue(), 1) << "€ 1.000.000,-";
    EXPECT_FALSE(p.cboVerzekerdBedrag->IsEnabledField());
    EXPECT_TRUE(p.jager[0].pnlJachtrisico->IsVisibleField());
    EXPECT_FALSE(p.jager[1].pnlJachtrisico->IsVisibleField());
    verander(pagina, p.chkJachtrisico, [](auto &a) { a.SetValue(false); });
    EXPECT_TRUE(p.cboVerzekerdBedrag->IsEnabledField());
    EXPECT_FALSE(p.jager[0].pnlJachtrisico->IsVisibleField());

    verander(pagina, p.chkWoonHuizenEx, [](auto &a) { a.SetValue(true); });
    verander(pagina, p.edtAantalWoonhuizen, [](auto &a) { a.SetValue(2); });
    EXPECT_TRUE(p.adres[0].pnlExtrawoonhuis->IsVisibleField());
    EXPECT_TRUE(p.adres[1].pnlExtrawoonhuis->IsVisibleField());
    verander(pagina, p.edtAantalWoonhuizen, [](auto &a) { a.SetValue(1); });
    EXPECT_TRUE(p.adres[0].pnlExtrawoonhuis->IsVisibleField());
    EXPECT_FALSE(p.adres[1].pnlExtrawoonhuis->IsVisibleField());
}

TEST_F(SchadePaginaTest, TheExtraHousePostcodeIsStoredAsSevenCharactersWithItsAddress)
{
    EXPECT_EQ(SchadeAvpPostcode(QStringLiteral("1234ab")), QStringLiteral("1234 AB"));
    EXPECT_EQ(SchadeAvpPostcode(QStringLiteral("1234 ab_")), QStringLiteral("1234 AB"));
    EXPECT_EQ(SchadeAvpPostcode(QStringLiteral("12")), QStringLiteral("12     "));
    SchadeAansprakelijkheidsVerzPageControllerT pagina;
    open(pagina);
    auto &p = pagina.Plane();
    // Typed key by key nothing is written back or looked up; leaving the
    // postcode puts it in shape, leaving the house number looks it up
    // without a question.
    verander(pagina, p.adres[1].edtPostcode, [](auto &a) { a.SetText(QStringLiteral("1071xx")); });
    EXPECT_EQ(p.adres[1].edtPostcode->GetText(), QStringLiteral("1071xx"));
    pagina.ControlExit(p.adres[1].edtPostcode);
    EXPECT_EQ(p.adres[1].edtPostcode->GetText(), QStringLiteral("1071 XX"));
    EXPECT_EQ(p.adres[1].edtStraat->GetText(), QString()) << "not before the house number";
    verander(pagina, p.adres[1].edtHuisNr, [](auto &a) { a.SetValue(1); });
    pagina.ControlExit(p.adres[1].edtHuisNr);
    EXPECT_EQ(p.adres[1].edtStraat->GetText(), QStringLiteral("Museumstraat"));
    EXPECT_EQ(p.adres[1].edtPlaats->GetText(), QStringLiteral("Amsterdam"));
    // An unknown postcode is told in the address's own line, not in a dialog.
    verander(pagina, p.adres[0].edtHuisNr, [](auto &a) { a.SetValue(5); });
    verander(pagina, p.adres[0].edtPostcode, [](auto &a) { a.SetText(QStringLiteral("9999ZZ")); });
    pagina.ControlExit(p.adres[0].edtPostcode);
    EXPECT_FALSE(p.adres[0].postcodeMelding->Regel().text().isEmpty());
    EXPECT_TRUE(dialogs.requests().isEmpty()) << dialogs.texts().join('|').toStdString();
    pagina.leavePage(schade);
    EXPECT_EQ(schade.GhsAvp.getGhsAvp().Postcode2.getValue(), QStringLiteral("1071 XX"));
}

// What the lookup writes into the non-life addresses is its proposal, as on
// the other address blocks: her first click selects it so her typing
// replaces it; her own keys make the text hers. Of the extra house's
// address the same holds.
TEST_F(SchadePaginaTest, WhatTheLookUpFillsIsAProposalUntilSheTypes)
{
    SchadeAlgemeenPageControllerT algemeen;
    open(algemeen);
    auto &p = algemeen.Plane();
    const PageFormControlsT &c = p.Form().Controls();
    p.edtStraatnaam->SetText(QString());
    p.edtPlaats->SetText(QString());
    p.edtPostcode->SetText(QStringLiteral("1071XX"));
    algemeen.ControlExit(p.edtPostcode);
    p.edtHuisnummer->SetText(QStringLiteral("1"));
    algemeen.ControlExit(p.edtHuisnummer);
    QLineEdit &straat = *c.get<QLineEdit>(QStringLiteral("edtStraatnaam"));
    QLineEdit &plaats = *c.get<QLineEdit>(QStringLiteral("edtPlaats"));
    ASSERT_EQ(plaats.text(), QStringLiteral("Amsterdam"));
    EXPECT_TRUE(IsVoorIngevuld(straat));
    EXPECT_TRUE(IsVoorIngevuld(plaats));
    plaats.setFocus();
    plaats.end(false);
    QTest::keyClicks(&plaats, QStringLiteral("-Zuid"));
    EXPECT_FALSE(IsVoorIngevuld(plaats)) << "her keys make the text hers";
    EXPECT_TRUE(IsVoorIngevuld(straat));

    SchadeAansprakelijkheidsVerzPageControllerT avp;
    open(avp);
    auto &a = avp.Plane().adres[1];
    verander(avp, a.edtPostcode, [](auto &anAdapter) { anAdapter.SetText(QStringLiteral("1071xx")); });
    avp.ControlExit(a.edtPostcode);
    verander(avp, a.edtHuisNr, [](auto &anAdapter) { anAdapter.SetValue(1); });
    avp.ControlExit(a.edtHuisNr);
    const PageFormControlsT &v = avp.Plane().Form().Controls();
    ASSERT_EQ(a.edtStraat->GetText(), QStringLiteral("Museumstraat"));
    EXPECT_TRUE(IsVoorIngevuld(*v.get<QLineEdit>(QStringLiteral("edtStraat2"))));
    EXPECT_TRUE(IsVoorIngevuld(*v.get<QLineEdit>(QStringLiteral("edtPlaats2"))));
}

TEST_F(SchadePaginaTest, AHunterMustBeBornTodayOrBefore)
{
    SchadeAansprakelijkheidsVerzPageControllerT pagina;
    open(pagina);
    auto &p = pagina.Plane();
    verander(pagina, p.chkJachtrisico, [](auto &a) { a.SetValue(true); });
    const struct
    {
        double datum; // 0: none
        bool verder;
    } gevallen[] = {{Today(), true}, {Today() + 1, false}, {0, false}};
    for (const auto &g : gevallen) {
        host.meldingen.clear();
        if (g.datum == 0)
            p.jager[0].edtGeboortedatum->Clear();
        else
            p.jager[0].edtGeboortedatum->SetValue(g.datum);
        EXPECT_EQ(pagina.Validate(), g.verder) << g.datum;
        EXPECT_EQ(host.meldingen.join('|'), g.verder ? QString() : QStringLiteral("De geboortedatum is onjuist"));
    }
}

TEST_F(SchadePaginaTest, ALiabilityPremiumOfNothingRefusesThePage)
{
    // A single premium for a cover starting more than three years after
    // the first has no price.
    schade.VerzTypeBetaling.setValue(1);
    schade.WoonhuisVerzGoudse.setValue(true);
    schade.AansprakelijkheidsVerzGoudse.setValue(true);
    schade.GhsWhs.getGhsWhs().VerzIngangsDatum.setValue(Today());
    SchadeAansprakelijkheidsVerzPageControllerT pagina;
    open(pagina);
    auto &p = pagina.Plane();
    EXPECT_GT(p.edtBedrag->GetValue(), 0);
    verander(pagina, p.dtpVerzIngangsdatum, [](auto &a) { a.SetValue(Today() + 4 * 366); });
    EXPECT_DOUBLE_EQ(p.edtBedrag->GetValue(), 0);
    EXPECT_FALSE(pagina.Validate());
    EXPECT_EQ(host.meldingen.last(), SchadeWoonhuisTeksten::kDrieJaar);
}

// ---- contents meter -----------------------------------------------------------------------------

TEST_F(SchadePaginaTest, TheContentsMeterCountsPointsAndFixesTheTenantsInterest)
{
    const struct
    {
        InboedelMeterAntwoordenT antwoorden;
        int punten;
        double waarde;
    } gevallen[] = {
        {{3, 3, 4, 3, 4}, 71, 80940}, // couple with children, 46-50, 2.601-3.100, 270.001-320.000, owner
        {{0, 0, 0, 0, 4}, 21, 23940}, // the single lowest case
    };
    for (const auto &g : gevallen) {
        EXPECT_EQ(InboedelMeterPunten(g.antwoorden), g.punten);
        SchadeDataT eigen;
        auto &m = eigen.InboedelWaardemeter.getInboedelwaardemeter();
        m.HuurdersBelang.setValue(1); // stored before: a tenant
        SchadeInbWaardeMeterPageControllerT pagina;
        pagina.SetHost(&host);
        pagina.enterPage(eigen);
        pagina.Activate();
        auto &p = pagina.Plane();
        EXPECT_FALSE(p.cboHuurdersBelang->IsEnabledField());
        p.cboHuishouden->SetValue(g.antwoorden.huishouden);
        p.cboLeeftijd->SetValue(g.antwoorden.leeftijd);
        p.cboInkomen->SetValue(g.antwoorden.inkomen);
        p.cboWoz->SetValue(g.antwoorden.woz);
        EXPECT_TRUE(pagina.Validate()) << host.meldingen.join('|').toStdString();
        pagina.leavePage(eigen);
        EXPECT_EQ(m.HuurdersBelang.getValue(), 4) << "Koopwoning";
        EXPECT_DOUBLE_EQ(m.InboedelWaarde.getValue(), g.waarde);
    }
}

TEST_F(SchadePaginaTest, TheContentsMeterAsksItsAnswersInOrder)
{
    SchadeInbWaardeMeterPageControllerT pagina;
    open(pagina);
    auto &p = pagina.Plane();
    EXPECT_FALSE(pagina.Validate());
    EXPECT_EQ(host.meldingen.last(), QStringLiteral("Het veld [Samenstelling huishouden] dient ingevuld te worden."));
    p.cboHuishouden->SetValue(0);
    p.cboLeeftijd->SetValue(0);
    EXPECT_FALSE(pagina.Validate());
    EXPECT_EQ(host.meldingen.last(), QStringLiteral("Het veld [Maand inkomen huishouden] dient ingevuld te worden."));
}

// ---- SC.7 ---------------------------------------------------------------------------------------

TEST_F(SchadePaginaTest, ExistingCoverIsCheckedPerChosenCoverLiabilityFirst)
{
    schade.WoonhuisVerzGoudse.setValue(true);
    schade.AansprakelijkheidsVerzGoudse.setValue(true);
    schade.GhsInb.getGhsInb().VerzElders.setValue(true); // not chosen: cleared
    SchadeExtraPageControllerT pagina;
    open(pagina);
    auto &p = pagina.Plane();
    auto &whs = p.groep[SchadeExtraViewPlaneT::kWoonhuis];
    auto &inb = p.groep[SchadeExtraViewPlaneT::kInboedel];
    auto &avp = p.groep[SchadeExtraViewPlaneT::kAansprakelijkheid];
    EXPECT_FALSE(inb.chkVerzElders->IsEnabledField());
    EXPECT_FALSE(inb.chkVerzElders->GetValue());
    EXPECT_FALSE(avp.chkCoAss->IsVisibleField());
    EXPECT_FALSE(whs.edtMaatschappij->IsEnabledField()) << "only when elsewhere";
    EXPECT_TRUE(pagina.Validate()) << "nothing elsewhere: no details";

    verander(pagina, whs.chkVerzElders, [](auto &a) { a.SetValue(true); });
    verander(pagina, avp.chkVerzElders, [](auto &a) { a.SetValue(true); });
    EXPECT_TRUE(whs.edtMaatschappij->IsEnabledField());
    EXPECT_FALSE(pagina.Validate());
    EXPECT_EQ(host.meldingen.last(), QStringLiteral("Het veld [Maatschappij] dient ingevuld te worden."));
    avp.edtMaatschappij->SetText(QStringLiteral("Elders N.V."));
    EXPECT_FALSE(pagina.Validate());
    EXPECT_EQ(host.meldingen.last(), QStringLiteral("Het veld [Polisnumer] dient ingevuld te worden."));
    avp.edtPolisNummer->SetText(QStringLiteral("P-1"));
    EXPECT_FALSE(pagina.Validate());
    EXPECT_EQ(host.meldingen.last(), SchadeExtraTeksten::kBedragLeeg);
    avp.edtVerzBedrag->SetValue(1000000);
    avp.dtpVervalDatum->SetValue(Today() - 1);
    EXPECT_FALSE(pagina.Validate());
    EXPECT_EQ(host.meldingen.last(), QStringLiteral("De contractdatum is onjuist"));
    avp.dtpVervalDatum->SetValue(Today());
    EXPECT_FALSE(pagina.Validate()) << "now the home group";
    EXPECT_EQ(host.meldingen.last(), QStringLiteral("Het veld [Maatschappij] dient ingevuld te worden."));
    pagina.leavePage(schade);
    EXPECT_EQ(schade.GhsAvp.getGhsAvp().PolisNummer.getValue(), QStringLiteral("P-1"));
    EXPECT_FALSE(schade.GhsInb.getGhsInb().VerzElders.getValue());
}

// ---- SC.8 ---------------------------------------------------------------------------------------

TEST_F(SchadePaginaTest, TheSummaryAddsCostsAndTaxToTheChosenCovers)
{
    const struct
    {
        bool whs, inb, avp;
        int betaling; // -1: none stored
        double korting, kosten, totaal;
        const char *titel;
    } gevallen[] = {
        // (100 + 0.57) × 0.21 = 21.1197 tax, 121.6897 in all.
        {true, false, false, 0, 0, 21.1197, 121.6897, "Schade overzicht (premie)"},
        // (200 + 5.00) × 0.21 = 43.05 tax, 248.05 in all.
        {true, true, false, 1, 3, 43.05, 248.05, "Schade overzicht (koopsom)"},
        {true, true, true, -1, 5, (300 + 0.57) * 0.21, (300 + 0.57) * 1.21, "Schade overzicht (premie)"},
    };
    for (const auto &g : gevallen) {
        SchadeDataT eigen;
        eigen.WoonhuisVerzGoudse.setValue(g.whs);
        eigen.InboedelVerzGoudse.setValue(g.inb);
        eigen.AansprakelijkheidsVerzGoudse.setValue(g.avp);
        if (g.betaling >= 0)
            eigen.VerzTypeBetaling.setValue(g.betaling);
        eigen.GhsWhs.getGhsWhs().Bedrag.setValue(100);
        eigen.GhsInb.getGhsInb().Bedrag.setValue(100);
        eigen.GhsAvp.getGhsAvp().Bedrag.setValue(100); // shown as 0 when the cover is off
        SchadeEndPageControllerT pagina;
        pagina.SetHost(&host);
        pagina.enterPage(eigen);
        pagina.Activate();
        auto &p = pagina.Plane();
        EXPECT_DOUBLE_EQ(p.edtKorting->GetValue(), g.korting) << g.titel;
        EXPECT_NEAR(p.edtKostenBel->GetValue(), g.kosten, 1e-9);
        EXPECT_NEAR(p.edtTotaal->GetValue(), g.totaal, 1e-9);
        EXPECT_DOUBLE_EQ(p.edtAvpBedrag->GetValue(), g.avp ? 100 : 0);
        EXPECT_EQ(p.TitleCaption->GetCaption(), QString::fromUtf8(g.titel));
        const bool koopsom = g.betaling == 1;
        EXPECT_EQ(p.cboVerzTermijn->IsVisibleField(), !koopsom);
        EXPECT_EQ(p.Form().lblSubTotaal()->text(), koopsom ? QStringLiteral("Koopsom") : QStringLiteral("Premie"));
        EXPECT_EQ(p.Form().lblTotaal()->text(), koopsom ? QStringLiteral("Koopsom Totaal") : QStringLiteral("Premie Totaal"));
        p.edtAvpBedrag->SetValue(999);
        pagina.leavePage(eigen);
        EXPECT_DOUBLE_EQ(eigen.GhsAvp.getGhsAvp().Bedrag.getValue(), 100) << "leaving stores nothing";
        EXPECT_EQ(eigen.VerzTypeBetaling.isNull(), g.betaling < 0);
    }
}
