// The funeral wizard and its page process: the start's checks on a dossier
// in a database of its own (incomplete client data, an existing single
// premium removed or kept), the skip rule as a table of cases, the simple
// pages' rules (start date, premium text under the C locale, health
// questions, the Yarden result), and a run of the window from the insurer
// page through the cost pages to the Yarden result with the dossier saved
// after each page.

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelUitvaart.h"
#include "modules/funeral/GemeenteSelectie.h"
#include "modules/funeral/UitvaartCalculatorEindePage.h"
#include "modules/funeral/UitvaartKosten1Page.h"
#include "modules/funeral/UitvaartPremieBerekenRegels.h"
#include "modules/funeral/UitvaartEndPage.h"
#include "modules/funeral/UitvaartProces.h"
#include "modules/funeral/UitvaartRunner.h"
#include "modules/funeral/UitvaartStartPage.h"
#include "modules/funeral/UitvaartVerzekeraarPage.h"
#include "pages/persons/PersoonAdapters.h"
#include "pages/persons/PersoonPage.h"
#include "tests/ui/advice/AdviceTestSupport.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"
#include "ui/wizard/WizardView.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <functional>
#include <vector>

namespace {

using S = UitvaartSlotT;
using namespace UitvaartRunnerTeksten;

constexpr int kJa = 1, kNee = 2;

// A client with the four basic facts.
void vulClient(NewDossierDataT &aDossier, bool aMetGeslacht = true)
{
    PersoonsGegevensFieldT &c =
        aDossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens;
    c.Voornaam.setValue(QStringLiteral("Piet"));
    c.Achternaam.setValue(QStringLiteral("Jansen"));
    c.GeboorteDatum.setValue(MakeDate(1, 3, 1961));
    if (aMetGeslacht)
        c.Geslacht.setValue(0);
    else
        c.Geslacht.setNull();
}

UitvaartVerzekeringDataT &polisVan(NewDossierDataT &aDossier)
{
    return aDossier.LosseProducten.getLosseProducten().getUitvaartVerzekering();
}

HypotheekBerekeningItemDataT &aankoop(NewDossierDataT &aDossier, double aUitvaartKoopsom)
{
    auto &item = static_cast<HypotheekBerekeningItemDataT &>(aDossier.Scenarios.addNew());
    item.SoortScenario.setValue(ssAankoopBestaandeBouw);
    item.AankoopBestaandeBouw.getObject().UitvaartKoopsom.setValue(aUitvaartKoopsom);
    aDossier.setHuidigeBerekening(&item);
    return item;
}

// Runs anAction from the event loop once aVoorwaarde holds.
void wanneer(std::function<bool()> aVoorwaarde, std::function<void()> anAction, int aRonden = 2000)
{
    QTimer::singleShot(0, [=] {
        if (aVoorwaarde() || aRonden <= 0)
            anAction();
        else
            wanneer(aVoorwaarde, anAction, aRonden - 1);
    });
}

struct StartT
{
    advice_test::DossierStoreT store;
    ScriptedDialogServiceT dialogen;
    int gestart = 0;

    bool start(bool aCalculatorStart = false)
    {
        UitvaartStarterT starter;
        starter.SetDraai([this](UitvaartWizardControllerT &) { ++gestart; });
        return starter.Start(*store.storage, kBrowseStart, aCalculatorStart, aCalculatorStart, {}, nullptr);
    }
};

} // namespace

// ---- the start -------------------------------------------------------------------------------

TEST(UitvaartStart, AClientWithoutSexStopsWithTheMessageAndNothingIsCreated)
{
    StartT t;
    vulClient(t.store.dossier(), false);
    EXPECT_FALSE(t.start());
    ASSERT_EQ(t.dialogen.count(), 1);
    EXPECT_EQ(t.dialogen.requests().front().text, kClientOnvolledig);
    EXPECT_EQ(t.dialogen.requests().front().caption, QStringLiteral("Uitvaart"));
    EXPECT_EQ(t.gestart, 0);
}

TEST(UitvaartStart, AnExistingSinglePremiumOfZeroAsksNothing)
{
    StartT t;
    vulClient(t.store.dossier());
    t.store.dossier().heeftUitvaartKoopsom.setValue(true);
    aankoop(t.store.dossier(), 0);
    EXPECT_TRUE(t.start());
    EXPECT_EQ(t.dialogen.count(), 0);
    EXPECT_EQ(t.gestart, 1);
}

TEST(UitvaartStart, NoToTheRemovalQuestionStops)
{
    StartT t;
    vulClient(t.store.dossier());
    t.store.dossier().heeftUitvaartKoopsom.setValue(true);
    aankoop(t.store.dossier(), 2500);
    polisVan(t.store.dossier()).UitvaartCalculator.getUitvaart().Grafkosten.setValue(6000);
    t.dialogen.addAnswer(IDNO);
    EXPECT_FALSE(t.start());
    ASSERT_EQ(t.dialogen.count(), 1);
    EXPECT_EQ(t.dialogen.requests().front().text, kReedsAanwezig);
    EXPECT_EQ(t.dialogen.requests().front().caption, kReedsAanwezigTitel);
    EXPECT_EQ(t.gestart, 0);
    EXPECT_TRUE(t.store.dossier().heeftUitvaartKoopsom.getValue());
    EXPECT_EQ(polisVan(t.store.dossier()).UitvaartCalculator.getUitvaart().Grafkosten.getValue(), 6000);
}

TEST(UitvaartStart, YesEmptiesTheCalculationKeepsTheTermAndTheMortgageNoLongerFinancesIt)
{
    StartT t;
    NewDossierDataT &dossier = t.store.dossier();
    vulClient(dossier);
    dossier.heeftUitvaartKoopsom.setValue(true);
    aankoop(dossier, 2500);
    UitvaartDataT &calc = polisVan(dossier).UitvaartCalculator.getUitvaart();
    calc.Grafkosten.setValue(6000);
    calc.Sup1.setValue(4000);
    calc.UitvaartType.setValue(1);
    calc.CondoleanceBox.setValue(1);
    calc.AantalVolgautoos.setValue(2);
    calc.UitvaartGemeente.setValue(QStringLiteral("Amsterdam   (1500)"));
    calc.Specialist.setValue(kJa);
    calc.UitvaartPremieTermijn.setValue(4);
    calc.UitvaartPremieTotLeeftijd.setValue(2);
    t.store.storage->save();
    t.dialogen.addAnswer(IDYES);

    EXPECT_TRUE(t.start());
    EXPECT_EQ(t.gestart, 1);

    auto gelezen = t.store.readAgain();
    ASSERT_TRUE(gelezen);
    auto &opgeslagen = static_cast<NewDossierDataT &>(*gelezen->getObject());
    EXPECT_FALSE(opgeslagen.heeftUitvaartKoopsom.getValue());
    const UitvaartDataT &c = polisVan(opgeslagen).UitvaartCalculator.getUitvaart();
    EXPECT_EQ(c.Grafkosten.getValue(), 0);
    EXPECT_EQ(c.Sup1.getValue(), 0);
    EXPECT_EQ(int(c.UitvaartType.getValue()), 0);
    EXPECT_EQ(int(c.CondoleanceBox.getValue()), 0);
    EXPECT_EQ(c.AantalVolgautoos.getValue(), 0);
    EXPECT_TRUE(c.UitvaartGemeente.getValue().isEmpty());
    EXPECT_EQ(int(c.Specialist.getValue()), kNee);
    EXPECT_EQ(int(c.UitvaartPremieTermijn.getValue()), 4);
    EXPECT_EQ(int(c.UitvaartPremieTotLeeftijd.getValue()), 2);
    // Mended: the financing object drops the premium too.
    ASSERT_GT(opgeslagen.Scenarios.getCount(), 0);
    EXPECT_EQ(opgeslagen.Scenarios.getHypotheekBerekening(0).getUitvaartKoopsom(), 0);
}

TEST(UitvaartStart, TheCalculatorStartAsksNothingAndSetsTheSinglePremiumMode)
{
    StartT t;
    vulClient(t.store.dossier());
    t.store.dossier().heeftUitvaartKoopsom.setValue(true);
    aankoop(t.store.dossier(), 2500);
    EXPECT_TRUE(t.start(true));
    EXPECT_EQ(t.dialogen.count(), 0);
    EXPECT_TRUE(polisVan(t.store.dossier()).UitvaartCalculator.getUitvaart().koopsomModus);
    EXPECT_TRUE(t.start(false));
    EXPECT_FALSE(polisVan(t.store.dossier()).UitvaartCalculator.getUitvaart().koopsomModus);
}

TEST(UitvaartStart, ACalculatorRunHandsBackTheTotalCutABrowseRunZero)
{
    EXPECT_EQ(UitvaartWizardControllerT::Resultaat(true, 1234.99), 1234);
    EXPECT_EQ(UitvaartWizardControllerT::Resultaat(false, 1234.99), 0);
}

// ---- the skip rule ---------------------------------------------------------------------------

namespace {

struct SkipGevalT
{
    const char *naam;
    std::function<void(UitvaartVerzekeringDataT &, PersoonsGegevensFieldT &)> vul;
    bool calculator;
    std::vector<S> verwacht;
};

std::vector<S> getoond(const UitvaartSkipStandT &aStand)
{
    std::vector<S> r;
    for (int i = 0; i < kUitvaartSlots; ++i)
        if (!UitvaartSlotOvergeslagen(S(i), aStand))
            r.push_back(S(i));
    return r;
}

void compleet(PersoonsGegevensFieldT &c, bool aMetRekening)
{
    c.Voornaam.setValue(QStringLiteral("Piet"));
    c.Achternaam.setValue(QStringLiteral("Jansen"));
    c.GeboorteDatum.setValue(MakeDate(1, 3, 1961));
    c.Geslacht.setValue(0);
    c.Straat.setValue(QStringLiteral("Kerkstraat"));
    c.Huisnummer.setValue(QStringLiteral("1"));
    c.Postcode.setValue(QStringLiteral("1017GA"));
    c.Plaats.setValue(QStringLiteral("Amsterdam"));
    c.HOTelefoonNrPrive.setValue(QStringLiteral("0201234567"));
    c.Sofinummer.setValue(QStringLiteral("111222333"));
    if (aMetRekening)
        c.IBAN.setValue(QStringLiteral("NL91ABNA0417164300"));
}

} // namespace

TEST(UitvaartSkipRegel, ShowsThePagesThatFitTheInsurer)
{
    const auto geschikt = [](UitvaartVerzekeringDataT &p, PersoonsGegevensFieldT &) {
        UitvaartDataT &c = p.UitvaartCalculator.getUitvaart();
        c.Specialist.setValue(kJa);
        c.Kanker.setValue(kNee);
        c.Hartaanval.setValue(kNee);
        c.Grafkosten.setValue(6000);
    };
    const std::vector<SkipGevalT> gevallen = {
        {"calculator met Dela",
         [](UitvaartVerzekeringDataT &p, PersoonsGegevensFieldT &) { p.Maatschappij.setValue(4); },
         true,
         {S::Kosten1, S::Kosten2, S::CalculatorEinde}},
        {"Yarden, specialist maar geen kanker of hartaanval", geschikt, false,
         {S::Verzekeraar, S::Start, S::Kosten1, S::Kosten2, S::Einde, S::Documenten}},
        {"Yarden, geen specialist maar wel kanker",
         [](UitvaartVerzekeringDataT &p, PersoonsGegevensFieldT &) {
             UitvaartDataT &c = p.UitvaartCalculator.getUitvaart();
             c.Specialist.setValue(kNee);
             c.Kanker.setValue(kJa);
             c.Grafkosten.setValue(6000);
         },
         false,
         {S::Verzekeraar, S::Start, S::Kosten1, S::Kosten2, S::Einde, S::Documenten}},
        {"Yarden ongeschikt",
         [](UitvaartVerzekeringDataT &p, PersoonsGegevensFieldT &) {
             UitvaartDataT &c = p.UitvaartCalculator.getUitvaart();
             c.Specialist.setValue(kJa);
             c.Hartaanval.setValue(kJa);
             c.Grafkosten.setValue(6000);
         },
         false,
         {S::Verzekeraar, S::Start, S::Einde}},
        {"Yarden met directe kosten",
         [&](UitvaartVerzekeringDataT &p, PersoonsGegevensFieldT &c) {
             geschikt(p, c);
             p.UitvaartCalculator.getUitvaart().HuidigeUitvaartpremie.setValue(5000);
         },
         false,
         {S::Verzekeraar, S::Start, S::Kosten1, S::Einde, S::Documenten}},
        {"Yarden zonder kosten",
         [](UitvaartVerzekeringDataT &, PersoonsGegevensFieldT &) {},
         false,
         {S::Verzekeraar, S::Start, S::Kosten1, S::Kosten2, S::Einde}},
        {"NorthWest acceptgiro, zonder rekening maar verder compleet",
         [](UitvaartVerzekeringDataT &p, PersoonsGegevensFieldT &c) {
             p.Maatschappij.setValue(1);
             p.betalingswijze.setValue(1);
             compleet(c, false);
         },
         false,
         {S::Verzekeraar, S::Dekking, S::Premie, S::Documenten, S::Verzenden}},
        {"NorthWest incasso zonder rekening",
         [](UitvaartVerzekeringDataT &p, PersoonsGegevensFieldT &c) {
             p.Maatschappij.setValue(1);
             p.betalingswijze.setValue(0);
             compleet(c, false);
         },
         false,
         {S::Verzekeraar, S::Dekking, S::Premie, S::Persoon, S::Documenten, S::Verzenden}},
        {"Onderlinge",
         [](UitvaartVerzekeringDataT &p, PersoonsGegevensFieldT &) { p.Maatschappij.setValue(5); },
         false,
         {S::Verzekeraar, S::Dekking, S::PremieBereken, S::Documenten}},
        {"verzekeraar buiten de lijst",
         [](UitvaartVerzekeringDataT &p, PersoonsGegevensFieldT &) { p.Maatschappij.setValue(6); },
         false,
         {S::Verzekeraar, S::Start, S::Kosten1, S::Kosten2, S::Dekking, S::Premie, S::PremieBereken, S::Einde,
          S::Persoon, S::Documenten, S::Verzenden}},
    };
    for (const SkipGevalT &geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        UitvaartVerzekeringDataT polis;
        HuidigeSituatieDataT situatie;
        geval.vul(polis, situatie.AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens);
        EXPECT_EQ(getoond(UitvaartSkipStandT::van(polis, &situatie, geval.calculator)), geval.verwacht);
    }
}

// ---- the simple rules of the pages -----------------------------------------------------------

TEST(UitvaartPaginas, TheStartDateIsTheFirstOfNextMonthUpToThe20th)
{
    EXPECT_EQ(UitvaartIngangsDatum(MakeDate(20, 6, 2026)), MakeDate(1, 7, 2026));
    EXPECT_EQ(UitvaartIngangsDatum(MakeDate(21, 6, 2026) + 0.9), MakeDate(1, 8, 2026));
    EXPECT_EQ(UitvaartIngangsDatum(MakeDate(14, 3, 2026)), MakeDate(1, 4, 2026));
    EXPECT_EQ(UitvaartIngangsDatum(MakeDate(21, 11, 2026)), MakeDate(1, 1, 2027));
    EXPECT_EQ(UitvaartIngangsDatum(MakeDate(31, 12, 2026)), MakeDate(1, 2, 2027));
}

TEST(UitvaartPaginas, ThePremiumTextIsDutchWhateverTheMachinesLocale)
{
    const QLocale vorige;
    QLocale::setDefault(QLocale::c());
    const char *vorigeC = std::setlocale(LC_NUMERIC, "C");
    const struct
    {
        double premie;
        const char *tekst;
    } gevallen[] = {{7.25, "€ 7,25"}, {7.2, "€ 7,20"}, {12, "€ 12"}, {12.5, "€ 12,50"}, {12.349, "€ 12,34"},
                    {1234.5, "€ 1234,50"}, {0, "€ 0"}};
    for (const auto &g : gevallen)
        EXPECT_EQ(UitvaartPremieTekst(g.premie), QString::fromUtf8(g.tekst)) << g.premie;
    if (vorigeC)
        std::setlocale(LC_NUMERIC, vorigeC);
    QLocale::setDefault(vorige);
}

TEST(UitvaartPaginas, TitlesByInsurer)
{
    EXPECT_EQ(UitvaartPaginaTitel(0), QStringLiteral("Yarden Uitvaartverzekering"));
    EXPECT_EQ(UitvaartPaginaTitel(2), QStringLiteral("Caelesta Uitvaartverzekering"));
    EXPECT_EQ(UitvaartPaginaTitel(5), QStringLiteral("Onderlinge Begrafenisverzekering"));
}

TEST(UitvaartPaginas, HealthQuestionsLoadEmptyAsNeeAndOpenWithSpecialistJa)
{
    UitvaartVerzekeringDataT polis;
    UitvaartStartPageControllerT pagina;
    pagina.SetData(polis);
    const UitvaartDataT &c = polis.UitvaartCalculator.getUitvaart();
    EXPECT_EQ(int(c.Specialist.getValue()), kNee);
    EXPECT_EQ(int(c.Kanker.getValue()), kNee);
    EXPECT_EQ(int(c.Hartaanval.getValue()), kNee);
    UitvaartStartViewPlaneT &plane = pagina.Plane();
    EXPECT_FALSE(plane.Kanker->GetEnabled());
    EXPECT_FALSE(plane.Hartaanval->GetEnabled());
    plane.Specialist->setValue(kJa);
    plane.Specialist->DoChange();
    EXPECT_TRUE(plane.Kanker->GetEnabled());
    EXPECT_TRUE(plane.Hartaanval->GetEnabled());
    plane.Kanker->setValue(kJa);
    pagina.StoreData();
    EXPECT_EQ(int(c.Specialist.getValue()), kJa);
    EXPECT_EQ(int(c.Kanker.getValue()), kJa);
    plane.Specialist->setValue(kNee);
    plane.Specialist->DoChange();
    EXPECT_FALSE(plane.Kanker->GetEnabled());
}

// A policy priced with NorthWest's tariff, then given to Klaverblad: the
// premium page of Klaverblad starts without NorthWest's figures. The same
// insurer chosen again keeps them.
TEST(UitvaartPaginas, AnotherInsurerStartsWithoutTheFormerInsurersPremiums)
{
    for (const auto &[nieuw, gewist] : {std::pair{3, true}, std::pair{1, false}}) {
        UitvaartVerzekeringDataT polis;
        polis.Maatschappij.setValue(1);
        polis.totaalPremie.setValue(23.5);
        polis.hoogsteDekking.setValue(7500);
        auto &d = static_cast<UitvaartDekkingPerVerzekerdeDataT &>(polis.UitvaartDekkingPerVerzekerde.addNew());
        d.TeDoen.setValue(7500);
        d.PremiePM65.setValue(12.25);
        d.Koopsom.setValue(2100);
        d.tot65polis.setValue(true);
        UitvaartVerzekeraarPageControllerT pagina;
        pagina.SetData(polis);
        pagina.Plane().Verzekeraar->setValue(nieuw);
        pagina.Plane().Verzekeraar->DoChange();
        pagina.StoreData();
        EXPECT_EQ(int(polis.Maatschappij.getValue()), nieuw);
        EXPECT_EQ(polis.totaalPremie.getValue(), gewist ? 0 : 23.5) << nieuw;
        EXPECT_EQ(polis.hoogsteDekking.getValue(), gewist ? 0 : 7500) << nieuw;
        EXPECT_EQ(d.PremiePM65.getValue(), gewist ? 0 : 12.25) << nieuw;
        EXPECT_EQ(d.Koopsom.getValue(), gewist ? 0 : 2100) << nieuw;
        EXPECT_EQ(d.tot65polis.getValue(), !gewist) << nieuw;
        EXPECT_EQ(d.TeDoen.getValue(), 7500) << "the cover to insure stays";
        UitvaartBerekenStandT stand;
        (void)LaadPremieBereken(stand, polis);
        EXPECT_EQ(stand.rijen[0].premie, gewist ? 0 : 12.25) << nieuw;
    }
}

namespace {

struct EindeT
{
    ScopedClockOverrideT klok{MakeDate(15, 6, 2026) + 0.4};
    UitvaartVerzekeringDataT polis;
    HuidigeSituatieDataT situatie;
    UitvaartEndPageControllerT pagina;

    EindeT()
    {
        situatie.AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens.GeboorteDatum.setValue(MakeDate(1, 3, 1961));
        polis.Product.setValue(QStringLiteral("YUV"));
        polis.UitvaartCalculator.getUitvaart().Grafkosten.setValue(6000);
    }
    TfrmEndUitvaart &form() { return pagina.Plane().Form(); }
};

} // namespace

TEST(UitvaartEinde, AnUnsuitableCalculationShowsOnlyTheMessage)
{
    EindeT t;
    UitvaartDataT &c = t.polis.UitvaartCalculator.getUitvaart();
    c.Specialist.setValue(kJa);
    c.Kanker.setValue(kJa);
    t.pagina.SetData(t.polis, t.situatie, nullptr);
    EXPECT_EQ(t.form().Label1->text(), UitvaartEndPageControllerT::kOngeschikt);
    EXPECT_FALSE(t.form().Label1->isHidden());
    for (QWidget *w : {static_cast<QWidget *>(t.form().Label7), t.form().pnlKoopsom, t.form().pnlPremie,
                       static_cast<QWidget *>(t.form().grpAftrekbaarheid)})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_EQ(t.pagina.Koopsom(), 0);
}

TEST(UitvaartEinde, TheSinglePremiumInWholeEurosAndStoredInTheFirstInsured)
{
    EindeT t;
    UitvaartDataT &c = t.polis.UitvaartCalculator.getUitvaart();
    c.koopsomModus = true;
    t.pagina.SetData(t.polis, t.situatie, nullptr);
    const double exact = c.berekenKoopsom(MakeDate(1, 3, 1961));
    ASSERT_GT(exact, 0);
    EXPECT_EQ(t.pagina.Koopsom(), std::nearbyint(exact));
    EXPECT_EQ(t.pagina.Koopsom(), std::floor(t.pagina.Koopsom()));
    EXPECT_FALSE(t.form().pnlKoopsom->isHidden());
    EXPECT_TRUE(t.form().pnlPremie->isHidden());
    EXPECT_TRUE(t.form().Label10->text().startsWith(QStringLiteral("€ ")));
    EXPECT_TRUE(t.form().Label1->isHidden());
    // The tax texts close the page, the tax authority's site last.
    const auto *memo = t.form().grpAftrekbaarheid->findChild<QPlainTextEdit *>();
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->toPlainText().endsWith(TfrmEndUitvaart::FiscaleAftrekbaarheid().last()));

    t.pagina.StoreData();
    ASSERT_EQ(t.polis.UitvaartDekkingPerVerzekerde.getCount(), 1);
    const UitvaartDekkingPerVerzekerdeDataT &eerste = t.polis.UitvaartDekkingPerVerzekerde.getUitvaartDekkingPerVerzekerde(0);
    EXPECT_EQ(eerste.Koopsom.getValue(), t.pagina.Koopsom());
    EXPECT_EQ(eerste.Gewenst.getValue(), 6000);
    EXPECT_EQ(eerste.TeDoen.getValue(), 6000);
    EXPECT_EQ(eerste.Geregeld.getValue(), 0);
    EXPECT_EQ(t.polis.totaalKoopsom.getValue(), t.pagina.Koopsom());
    EXPECT_EQ(t.polis.totaalPremie.getValue(), 0);
}

TEST(UitvaartEinde, ThePeriodicPremiumFollowsTheTermAndToAge)
{
    EindeT t;
    UitvaartDataT &c = t.polis.UitvaartCalculator.getUitvaart();
    c.koopsomModus = false;
    c.UitvaartPremieTermijn.setValue(1);
    c.UitvaartPremieTotLeeftijd.setValue(2);
    t.pagina.SetData(t.polis, t.situatie, nullptr);
    const double perMaand = t.pagina.PeriodiekePremie();
    EXPECT_NEAR(perMaand, c.berekenPeriodiekePremie(false, false, MakeDate(1, 3, 1961)), 0.005);
    EXPECT_EQ(t.form().Label8->text(), UitvaartPremieTekst(perMaand));
    EXPECT_TRUE(t.form().pnlKoopsom->isHidden());
    // A year's premium when the term says Jaar.
    t.pagina.Plane().PremieTermijn->setValue(4);
    t.pagina.Plane().PremieTermijn->DoChange();
    EXPECT_NEAR(t.pagina.PeriodiekePremie(), c.berekenPeriodiekePremie(false, true, MakeDate(1, 3, 1961)), 0.005);
    t.pagina.StoreData();
    EXPECT_EQ(int(c.UitvaartPremieTermijn.getValue()), 4);
    EXPECT_EQ(int(t.polis.termijn.getValue()), 4);
    // An existing insured is filled, none added.
    EXPECT_EQ(t.polis.UitvaartDekkingPerVerzekerde.getCount(), 1);
    EXPECT_EQ(t.polis.UitvaartDekkingPerVerzekerde.getUitvaartDekkingPerVerzekerde(0).PremiePM85.getValue(),
              t.pagina.PeriodiekePremie());
    t.pagina.StoreData();
    EXPECT_EQ(t.polis.UitvaartDekkingPerVerzekerde.getCount(), 1);
}

// ---- the window ------------------------------------------------------------------------------

TEST(UitvaartWizard, FromTheInsurerPageToTheYardenResultSavedAfterEachPage)
{
    ScopedClockOverrideT klok(MakeDate(21, 6, 2026) + 0.4);
    StartT t;
    NewDossierDataT &dossier = t.store.dossier();
    vulClient(dossier);
    t.store.storage->save();

    QStringList paginas;
    QString titel;
    QStringList meldingen;
    bool kankerDicht = false;
    QString productNaUV4;
    QString gemeente;
    QString totaal;
    ScopedFormRunnerT gemeenteDialoog([](QDialog &aDialoog) {
        auto &dialoog = dynamic_cast<TfrmGemeenteSelectie &>(aDialoog);
        dialoog.findChild<QCheckBox *>(QStringLiteral("cbFlevoland"))->click();
        dialoog.lbGemeentes->findItems(QStringLiteral("Urk De Vormt"), Qt::MatchExactly).front()->setSelected(true);
        return int(QDialog::Accepted);
    });
    UitvaartStarterT starter;
    starter.SetDraai([&](UitvaartWizardControllerT &aWizard) {
        const auto rustig = [&aWizard] { return aWizard.CurrentPage() && aWizard.PendingCommands() == 0; };
        const auto code = [&aWizard] {
            return aWizard.CurrentPage()->GetView().Plane().getPageCode();
        };
        wanneer(rustig, [&] {
            paginas << code();
            titel = aWizard.View()->windowTitle();
            // No insurer chosen: refused.
            aWizard.PostAction(waForward);
            wanneer(rustig, [&] {
                meldingen = t.dialogen.texts();
                UitvaartVerzekeraarPageControllerT *uv4 = aWizard.Proces().Verzekeraar();
                uv4->Plane().Verzekeraar->setValue(0);
                uv4->Plane().Verzekeraar->DoChange();
                aWizard.PostAction(waForward);
                wanneer([&] { return rustig() && code() != QStringLiteral("UV.4"); }, [&] {
                    paginas << code();
                    kankerDicht = !aWizard.Proces().StartPagina()->Plane().Kanker->GetEnabled();
                    // UV.4 was left: the choice is stored while the window runs.
                    if (auto tussen = t.store.readAgain())
                        productNaUV4 = polisVan(static_cast<NewDossierDataT &>(*tussen->getObject())).Product.getValue();
                    aWizard.PostAction(waForward);
                    wanneer([&] { return rustig() && code() != QStringLiteral("UV.3"); }, [&] {
                        paginas << code();
                        // UV.31: a burial at a Flevoland cemetery chosen in the dialog.
                        aWizard.Proces().Kosten1()->Plane().Selecteer->Click();
                        gemeente = aWizard.Proces().Kosten1()->Plane().UitvaartGemeente->GetText();
                        aWizard.PostAction(waForward);
                        wanneer([&] { return rustig() && code() != QStringLiteral("UV.31"); }, [&] {
                            paginas << code();
                            aWizard.PostAction(waForward);
                            wanneer([&] { return rustig() && code() != QStringLiteral("UV.32"); }, [&] {
                                paginas << code();
                                totaal = aWizard.Proces().Einde()->Plane().Form().Label7->text();
                                t.dialogen.addAnswer(IDYES); // the close question
                                aWizard.Quit();
                            });
                        });
                    });
                });
            });
        });
        aWizard.CreateView();
    });
    ASSERT_TRUE(starter.Start(*t.store.storage, kBrowseStart, false, false, {}, nullptr));

    EXPECT_EQ(paginas, (QStringList{QStringLiteral("UV.4"), QStringLiteral("UV.3"), QStringLiteral("UV.31"),
                                    QStringLiteral("UV.32"), QStringLiteral("UV.91")}));
    EXPECT_EQ(gemeente, QStringLiteral("Urk De Vormt   (€ 2.514)"));
    // A burial (2100) at the cemetery's 2514.
    EXPECT_EQ(totaal, QStringLiteral("€ 4.614"));
    EXPECT_EQ(gemeenteDialoog.shown(), QStringList{QStringLiteral("frmGemeenteSelectie")});
    EXPECT_TRUE(meldingen.contains(UitvaartVerzekeraarPageControllerT::kKiesVerzekeraar)) << meldingen.join('|').toStdString();
    EXPECT_TRUE(titel.endsWith(QStringLiteral(" (Uitvaart) - Piet Jansen"))) << titel.toStdString();
    EXPECT_TRUE(kankerDicht);
    EXPECT_EQ(productNaUV4, QStringLiteral("YUV"));

    auto gelezen = t.store.readAgain();
    ASSERT_TRUE(gelezen);
    auto &opgeslagen = static_cast<NewDossierDataT &>(*gelezen->getObject());
    const UitvaartVerzekeringDataT &polis = polisVan(opgeslagen);
    EXPECT_EQ(int(polis.Maatschappij.getValue()), 0);
    EXPECT_EQ(polis.Product.getValue(), QStringLiteral("YUV"));
    // Left on 21 June: the first of August.
    EXPECT_EQ(polis.IngangsDatum.getValue(), MakeDate(1, 8, 2026));
    EXPECT_EQ(int(polis.UitvaartCalculator.getUitvaart().Specialist.getValue()), kNee);
    EXPECT_EQ(polis.UitvaartCalculator.getUitvaart().Grafkosten.getValue(), 4614);
    EXPECT_EQ(polis.UitvaartCalculator.getUitvaart().UitvaartGemeente.getValue(), gemeente);
    EXPECT_FALSE(opgeslagen.WijzigingsDatum.isNull());
}

TEST(UitvaartWizard, NestedTheProcessSavesNothingItself)
{
    advice_test::DossierStoreT store;
    NewDossierDataT &dossier = store.dossier();
    vulClient(dossier);
    // A process without a funeral window, as the separate-products step
    // makes it: binding takes the dossier's policy, not in calculator mode.
    std::unique_ptr<WizardProcessControllerT> proces = MaakLosseUitvaart();
    auto *uitvaart = dynamic_cast<UitvaartProcessControllerT *>(proces.get());
    ASSERT_NE(uitvaart, nullptr);
    LosProductDataT data;
    data.dossier = &dossier;
    data.huidigeSituatie = &dossier.HuidigeSituatie;
    uitvaart->BindLosProduct(data);
    EXPECT_EQ(uitvaart->Polis(), &polisVan(dossier));
    EXPECT_FALSE(uitvaart->Calculator());
    EXPECT_FALSE(uitvaart->Standalone());
    EXPECT_EQ(uitvaart->FindWizardController(), nullptr);
    // The caption part is the funeral window's only.
    QString caption;
    uitvaart->AppendCaption(caption);
    EXPECT_TRUE(caption.isEmpty());
}
