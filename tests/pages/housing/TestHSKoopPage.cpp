// The own-home page (o.2) in the advice wizard: the defaults that follow the
// market value and their reset buttons, the ownership shares, the
// unencumbered check, the leasehold warning, the construction year, the
// sale proceeds, the lender list and the change marks for the
// past-deduction pages.

#include "pages/housing/HSKoopPage.h"

#include "tests/pages/PageTestSupport.h"
#include "tests/pages/provisions/VoorzieningenTestSupport.h"

#include "calculation/engine/HypInstellingen.h"
#include "calculation/engine/Instellingen.h"
#include "model/ModelHuidigeSituatie.h"
#include "pages/housing/HypotheekAftrekVerledenPage.h"
#include "pages/housing/OnderpandItemPage.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace {

using namespace page_test;
using namespace Woonsituatie;

class HSKoopPage : public ::testing::Test
{
public:
    explicit HSKoopPage(TDateTime aVandaag = MakeDate(14, 6, 2026) + 0.4) : t(aVandaag)
    {
        algemeen().BurgerlijkeStaat.setValue(2); // single
        algemeen().PartnerAanwezig.setValue(false);
        specificatie().HuidigeWoonSituatieClient.setValue(kKoopwoning);
    }
    AnalyseAlgemeenDataT &algemeen() { return t.hs().AlgemeneGegevens.getAnalyseAlgemeen(); }
    SpecificatieOnderpandFieldT &specificatie() { return t.hs().OnderpandGegevens.getSpecificatiegegevens(); }
    HSKoopFieldT &koop() { return t.hs().HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop; }
    HSKoopViewPlaneT &plane() { return t.page<HSKoopGegevensPageControllerT>()->Plane(); }

    HSKoopGegevensPageControllerT &openPage()
    {
        t.openOnTab(dmHuidigeSituatie, tabOnderpand);
        auto *page = t.page<HSKoopGegevensPageControllerT>();
        if (!page)
            throw ETarvoError(QStringLiteral("o.2 is niet getoond"));
        return *page;
    }
    // Types the amount and leaves the field, as the adviser does.
    static void typeEnVerlaat(FloatControlAdapterT &anAdapter, double aWaarde)
    {
        PageWizardT::type(anAdapter, aWaarde);
        anAdapter.DoExit();
    }
    bool verder()
    {
        t.dialogs.clear();
        t.forward();
        return t.page<HSKoopGegevensPageControllerT>() == nullptr;
    }

    PageWizardT t;

private:
    PolisControllerOverrideT fProducten{voorzieningen_test::testController()};
};

// The property tax is a yearly amount among monthly ones (the service costs
// beside it are per month): both homes' pages say so beside the amount, on
// its own line.
TEST(WoningBedragen, TheOzbSaysItIsPerYear)
{
    std::unique_ptr<QWidget> formulieren[] = {std::make_unique<TfrmHSKoop>(), std::make_unique<TfrmOnderpand>()};
    for (const auto &form : formulieren) {
        form->resize(900, 900);
        form->show();
        QApplication::processEvents();
        auto *ozb = form->findChild<QLineEdit *>(QStringLiteral("edtOZB"));
        ASSERT_NE(ozb, nullptr) << form->objectName().toStdString();
        QStringList naast;
        for (const QLabel *label : ozb->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
            const QRect g = label->geometry();
            if (g.left() >= ozb->geometry().right() && g.center().y() >= ozb->geometry().top()
                && g.center().y() <= ozb->geometry().bottom())
                naast << label->text().trimmed();
        }
        EXPECT_TRUE(naast.contains(QStringLiteral("per jaar")))
            << form->objectName().toStdString() << ": " << naast.join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(HSKoopPage, TheHeaderOfTheClientsOwnHome)
{
    HSKoopGegevensPageControllerT &page = openPage();
    EXPECT_EQ(page.Plane().Form().lblFrmNummer()->text(), QStringLiteral("o.2"));
    EXPECT_EQ(page.Plane().Form().titleLabel()->text(),
              QStringLiteral("Huidige koopwoning- en hypotheekgegevens van cliënt"));
    EXPECT_EQ(plane().Bewoning->GetValueName(), QStringLiteral("Hoofdverblijf"));
    EXPECT_FALSE(plane().Bewoning->GetEnabled());
    EXPECT_EQ(plane().SoortWoning->GetValueName(), QStringLiteral("Eengezinswoning"));
    // Single: the whole home is the client's.
    EXPECT_EQ(plane().PercentageClient->GetValue(), 100);
    EXPECT_FALSE(plane().PercentagePartner->GetVisible());
}

// 300000 × 0.9; the WOZ value is the market value; the property tax the
// whole part of 300000 / 2500 = 120 times the yearly figure per 2500.
TEST_F(HSKoopPage, TheDefaultsFollowTheMarketValue)
{
    ASSERT_DOUBLE_EQ(HypInstellingenT::getInstance().executiewaardePercentage, 0.9);
    openPage();
    typeEnVerlaat(*plane().VVW, 300000);
    const double per2500 = InstellingenObjectT::getInstance().getWaarde(QStringLiteral("_OZBPer2500Default"));
    EXPECT_EQ(plane().Executiewaarde->GetValue(), 270000);
    EXPECT_EQ(plane().WOZwaarde->GetValue(), 300000);
    EXPECT_EQ(plane().OZB->GetValue(), std::trunc(120 * per2500));
    EXPECT_TRUE(verder()) << t.dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(koop().Executiewaarde.getValue(), 270000);
    EXPECT_FALSE(koop().ExecutiewaardeNotDefault.getValue());
    EXPECT_EQ(koop().OZB.getValue(), std::trunc(120 * per2500));
}

// The home's energy label, asked with the home (in the inventory and in the
// new-dossier wizard): the maximum's room for energy-saving measures of an
// increase or refinancing follows it.
TEST_F(HSKoopPage, TheEnergyLabelIsAskedAndKeptWithTheHome)
{
    openPage();
    EXPECT_TRUE(plane().Energielabel->GetVisible());
    typeEnVerlaat(*plane().VVW, 300000);
    plane().Energielabel->SetValue(4);
    EXPECT_EQ(plane().Energielabel->GetValueName(), QStringLiteral("D"));
    EXPECT_TRUE(verder()) << t.dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(koop().EnergieLabel.getValue(), 4);
}

TEST_F(HSKoopPage, AnOverriddenForcedSaleValueStaysUntilTheResetButton)
{
    openPage();
    typeEnVerlaat(*plane().VVW, 300000);
    typeEnVerlaat(*plane().Executiewaarde, 250000);
    ASSERT_NE(plane().Executiewaarde->ResetButton(), nullptr);
    EXPECT_FALSE(plane().Executiewaarde->ResetButton()->isHidden());
    EXPECT_EQ(plane().Executiewaarde->ResetButton()->toolTip(),
              QStringLiteral("Standaardwaarde herstellen (€ 270.000)"));
    typeEnVerlaat(*plane().VVW, 400000);
    EXPECT_EQ(plane().Executiewaarde->GetValue(), 250000) << "overridden";
    EXPECT_EQ(plane().WOZwaarde->GetValue(), 400000) << "not overridden";

    plane().Executiewaarde->ResetButton()->click();
    EXPECT_EQ(plane().Executiewaarde->GetValue(), 360000);
    typeEnVerlaat(*plane().VVW, 200000);
    EXPECT_EQ(plane().Executiewaarde->GetValue(), 180000) << "follows again";

    // The mark is stored, and an override read back stays.
    typeEnVerlaat(*plane().Executiewaarde, 150000);
    ASSERT_TRUE(verder());
    EXPECT_TRUE(koop().ExecutiewaardeNotDefault.getValue());
    EXPECT_FALSE(koop().WOZwaardeNotDefault.getValue());
    t.reread();
    openPage();
    EXPECT_EQ(plane().Executiewaarde->GetValue(), 150000);
    EXPECT_EQ(plane().WOZwaarde->GetValue(), 200000);
}

struct EigendomGevalT
{
    const char *naam;
    bool partner;
    double client;
    double partnerAandeel;
    QString melding; // empty: passes
};

class HSKoopEigendom : public HSKoopPage, public ::testing::WithParamInterface<EigendomGevalT>
{
};

TEST_P(HSKoopEigendom, TheSharesAreChecked)
{
    const EigendomGevalT &geval = GetParam();
    if (geval.partner) {
        algemeen().BurgerlijkeStaat.setValue(3);
        algemeen().PartnerAanwezig.setValue(true);
    }
    openPage();
    typeEnVerlaat(*plane().VVW, 300000);
    typeEnVerlaat(*plane().PercentageClient, geval.client);
    if (geval.partner)
        typeEnVerlaat(*plane().PercentagePartner, geval.partnerAandeel);
    const bool verlaten = verder();
    if (geval.melding.isEmpty()) {
        EXPECT_TRUE(verlaten) << t.dialogs.texts().join(QLatin1Char('|')).toStdString();
    } else {
        EXPECT_FALSE(verlaten);
        EXPECT_EQ(t.dialogs.texts().value(0), geval.melding);
    }
}

const QString kGezamenlijk = QStringLiteral("Het gezamenlijk eigendom moet natuurlijk kleiner of gelijk aan 100% zijn ");

INSTANTIATE_TEST_SUITE_P(
    Aandelen, HSKoopEigendom,
    ::testing::Values(
        EigendomGevalT{"half a percent", false, 0.5, 0, {}},
        EigendomGevalT{"nothing", false, 0, 0,
                       QStringLiteral("De cliënt moet voor minimaal 1% eigenaar zijn van de eigen koopwoning")},
        EigendomGevalT{"above a hundred", false, 101, 0,
                       QStringLiteral("Het veld [EigendomsPercentageClient] mag maximaal 100 zijn.")},
        EigendomGevalT{"sixty and fifty", true, 60, 50, kGezamenlijk},
        EigendomGevalT{"fifty and sixty", true, 50, 60, kGezamenlijk},
        EigendomGevalT{"fifty and fifty", true, 50, 50, {}}),
    [](const auto &anInfo) {
        QString naam = QString::fromLatin1(anInfo.param.naam);
        naam.remove(QLatin1Char(' '));
        return naam.toStdString();
    });

TEST_F(HSKoopPage, UnencumberedClearsThePartsAskingOnlyWhenThereAreAmounts)
{
    koop().Geldverstrekker.setValue(QStringLiteral("Argenta"));
    koop().HypotheekNummer.setValue(QStringLiteral("H-1"));
    koop().Deel1.OorsprBedrag->setValue(200000);
    koop().Deel1.Rente->setValue(3.1);
    openPage();
    // Amounts 0: no question, the parts are cleared.
    PageWizardT::tick(*plane().HypothecairOnbelast, true);
    EXPECT_EQ(t.dialogs.count(), 0);
    EXPECT_TRUE(plane().Deel(0).rente->IsEmpty());
    EXPECT_EQ(plane().Deel(0).oorsprBedrag->GetValue(), 200000) << "the loan amount at the start stays";
    EXPECT_TRUE(plane().HypotheekNummer->GetText().isEmpty());
    EXPECT_TRUE(plane().Geldverstrekker->GetText().isEmpty());
    EXPECT_FALSE(plane().LeningdelenGroep->GetVisible());
    EXPECT_FALSE(plane().HypotheekGroep->GetVisible());
    PageWizardT::tick(*plane().HypothecairOnbelast, false);
    EXPECT_TRUE(plane().LeningdelenGroep->GetVisible());

    // With amounts the adviser is asked; Cancel keeps everything.
    typeEnVerlaat(*plane().Deel(1).box3, 40000);
    t.dialogs.addAnswer(IDCANCEL);
    PageWizardT::tick(*plane().HypothecairOnbelast, true);
    EXPECT_EQ(t.dialogs.texts(), QStringList{HSKoopGegevensPageControllerT::kOnbelastVraag});
    EXPECT_FALSE(plane().HypothecairOnbelast->GetValue());
    EXPECT_EQ(plane().Deel(1).box3->GetValue(), 40000);
    t.dialogs.clear();
    t.dialogs.addAnswer(IDOK);
    PageWizardT::tick(*plane().HypothecairOnbelast, true);
    EXPECT_TRUE(plane().Deel(1).box3->IsEmpty());
    EXPECT_EQ(plane().TotaalBedrag->GetCaption(), QStringLiteral("€ 0"));
}

TEST_F(HSKoopPage, TheClearButtonEmptiesItsPartButTheStartingFigures)
{
    koop().Deel3.OorsprBedrag->setValue(50000);
    koop().Deel3.BedragBox1->setValue(45000);
    koop().Deel3.OorsprRVP->setValue(120);
    koop().Deel3.RVP->setValue(60);
    koop().Deel3.IngangsDatum->setValue(MakeDate(1, 3, 2016));
    openPage();
    plane().Deel(2).leeg->Click();
    EXPECT_TRUE(plane().Deel(2).box1->IsEmpty());
    EXPECT_TRUE(plane().Deel(2).rvp->IsEmpty());
    EXPECT_TRUE(plane().Deel(2).ingangsdatum->IsEmpty());
    EXPECT_EQ(plane().Deel(2).oorsprBedrag->GetValue(), 50000);
    EXPECT_EQ(plane().Deel(2).oorsprRvp->GetValue(), 120);
    EXPECT_EQ(t.page<HSKoopGegevensPageControllerT>()->Plane().Form().Controls().find(
                  QStringLiteral("btnClearDeel3"))->toolTip(),
              QStringLiteral("Maak leningdeel 3 leeg"));
}

// The warning shows only for a leasehold in the calculation that ends
// within 30 whole years from now.
TEST_F(HSKoopPage, TheLeaseholdWarningForAShortContract)
{
    // The current home takes part in the calculation of the current
    // situation when it is the client's "Koopwoning".
    specificatie().HuidigeWoonSituatieClient.setValue(kKoopwoning);
    openPage();
    PageWizardT::tick(*plane().Erfpacht, true);
    EXPECT_TRUE(plane().Erfpachtcanon->GetVisible());
    const TDateTime nu = Now();
    struct GevalT
    {
        const char *naam;
        TDateTime einde;
        bool waarschuwing;
    };
    const GevalT gevallen[] = {
        {"29 years", nu + 29.5 * 365.25, true},
        {"30 years", nu + 30.2 * 365.25, false},
        {"ended", nu - 10, false},
    };
    for (const GevalT &geval : gevallen) {
        plane().Erfpachteinddatum->SetValue(geval.einde);
        plane().Erfpachteinddatum->DoChange();
        EXPECT_EQ(plane().ErfpachtWaarschuwing->GetVisible(), geval.waarschuwing) << geval.naam;
    }
    plane().Erfpachteinddatum->SetValue(nu + 20 * 365.25);
    plane().Erfpachteinddatum->DoChange();
    ASSERT_TRUE(plane().ErfpachtWaarschuwing->GetVisible());
    plane().ErfpachtWaarschuwing->Click();
    EXPECT_EQ(t.dialogs.texts(), QStringList{HSKoopGegevensPageControllerT::kErfpachtWaarschuwing});
    PageWizardT::tick(*plane().Erfpacht, false);
    EXPECT_FALSE(plane().ErfpachtWaarschuwing->GetVisible());
    EXPECT_FALSE(plane().Erfpachtcanon->GetVisible());
}

// In the inventory the client's own home always takes part in the
// calculation; the page loaded with the home outside it gives no warning.
TEST_F(HSKoopPage, WithoutTheHomeInTheCalculationNoLeaseholdWarning)
{
    HSKoopGegevensPageControllerT &page = openPage();
    page.LoadHSKoop(koop(), t.hs(), false, nullptr, false);
    PageWizardT::tick(*plane().Erfpacht, true);
    plane().Erfpachteinddatum->SetValue(Now() + 10 * 365.25);
    plane().Erfpachteinddatum->DoChange();
    EXPECT_FALSE(plane().ErfpachtWaarschuwing->GetVisible());
}

TEST_F(HSKoopPage, TheConstructionYear)
{
    koop().VVW.setValue(300000);
    struct GevalT
    {
        std::optional<int> jaar;
        QString melding;
    };
    const int jaar = CurrentYear();
    const GevalT gevallen[] = {
        {1000, QStringLiteral("Het bouwjaar moet minimaal 1001 zijn of leeg.")},
        {jaar + 3, QStringLiteral("Het bouwjaar mag maximaal %1 zijn.").arg(jaar + 2)},
        {1001, {}},
        {jaar + 2, {}},
        {std::nullopt, {}},
    };
    for (const GevalT &geval : gevallen) {
        openPage();
        if (geval.jaar) {
            plane().Bouwjaar->SetValue(*geval.jaar);
            plane().Bouwjaar->DoChange();
        } else {
            plane().Bouwjaar->Clear();
        }
        const bool verlaten = verder();
        EXPECT_EQ(verlaten, geval.melding.isEmpty()) << geval.jaar.value_or(0);
        EXPECT_EQ(t.dialogs.texts().value(0), geval.melding) << geval.jaar.value_or(0);
    }
}

TEST_F(HSKoopPage, TheSaleProceedsAndTheTotalMayGoNegative)
{
    openPage();
    typeEnVerlaat(*plane().VVW, 200000);
    typeEnVerlaat(*plane().Deel(0).box1, 180000);
    typeEnVerlaat(*plane().Deel(1).box1, 30000);
    typeEnVerlaat(*plane().Deel(1).box3, 12500);
    typeEnVerlaat(*plane().VerkoopKosten, 4000);
    EXPECT_EQ(plane().Vervreemdingssaldo->GetCaption(), QStringLiteral("€ -14.000"));
    EXPECT_EQ(plane().TotaalBedrag->GetCaption(), QStringLiteral("€ 222.500"));
    EXPECT_DOUBLE_EQ(t.page<HSKoopGegevensPageControllerT>()->TotaalHypotheek(), 222500);
}

TEST_F(HSKoopPage, TheLenderListKeepsAnUnlistedName)
{
    koop().VVW.setValue(300000);
    koop().Geldverstrekker.setValue(QStringLiteral("Kustlicht"));
    openPage();
    EXPECT_TRUE(plane().Geldverstrekker->GetItems().contains(QStringLiteral("Kustlicht")));
    EXPECT_FALSE(plane().Geldverstrekker->GetItems().contains(QStringLiteral("Argenta"))) << "a former name";
    EXPECT_FALSE(plane().Geldverstrekker->GetItems().contains(QStringLiteral("Onbekend"))) << "placeholders";
    EXPECT_EQ(plane().Geldverstrekker->GetText(), QStringLiteral("Kustlicht"));
    EXPECT_GE(plane().Geldverstrekker->GetItemIndex(), 0);

    koop().Geldverstrekker.setValue(QStringLiteral("Bank die niet meer bestaat"));
    openPage();
    EXPECT_EQ(plane().Geldverstrekker->GetText(), QStringLiteral("Bank die niet meer bestaat"));
    ASSERT_TRUE(verder());
    EXPECT_EQ(koop().Geldverstrekker.getValue(), QStringLiteral("Bank die niet meer bestaat"));
}

// Any change of a box-1 amount, share or start date marks both persons'
// past deduction. The client's past-deduction page follows at once and uses
// the client's mark; the partner's stays until the partner's page used it,
// also through a later pass over o.2 without changes.
TEST_F(HSKoopPage, StoringMarksChangesForThePastDeductionAndNeverClearsAMark)
{
    koop().VVW.setValue(300000);
    koop().Deel1.BedragBox1->setValue(200000);
    koop().Deel1.IngangsDatum->setValue(MakeDate(1, 3, 2010));
    koop().EigendomsPercentageClient.setValue(100);
    struct GevalT
    {
        const char *naam;
        std::function<void(HSKoopViewPlaneT &)> wijzig;
        bool gemarkeerd;
    };
    const GevalT gevallen[] = {
        {"nothing", [](HSKoopViewPlaneT &) {}, false},
        {"a box-1 amount", [](HSKoopViewPlaneT &p) { typeEnVerlaat(*p.Deel(3).box1, 1000); }, true},
        {"a start date",
         [](HSKoopViewPlaneT &p) {
             p.Deel(0).ingangsdatum->SetValue(MakeDate(1, 4, 2010));
             p.Deel(0).ingangsdatum->DoChange();
         },
         true},
        {"the share", [](HSKoopViewPlaneT &p) { typeEnVerlaat(*p.PercentageClient, 80); }, true},
        {"a box-3 amount only", [](HSKoopViewPlaneT &p) { typeEnVerlaat(*p.Deel(0).box3, 5000); }, false},
    };
    for (const GevalT &geval : gevallen) {
        koop().ChangeFlag4HistorischeEigenWoningSchuldClient.setValue(false);
        koop().ChangeFlag4HistorischeEigenWoningSchuldPartner.setValue(false);
        openPage();
        geval.wijzig(plane());
        ASSERT_TRUE(verder()) << geval.naam << t.dialogs.texts().join(QLatin1Char('|')).toStdString();
        ASSERT_NE(t.page<HypotheekAftrekVerledenPageControllerT>(), nullptr);
        EXPECT_EQ(koop().ChangeFlag4HistorischeEigenWoningSchuldPartner.getValue(), geval.gemarkeerd) << geval.naam;
        EXPECT_FALSE(koop().ChangeFlag4HistorischeEigenWoningSchuldClient.getValue()) << geval.naam << ": used";
    }
    // Marked, and o.2 passed twice without changes: the mark stays.
    koop().ChangeFlag4HistorischeEigenWoningSchuldPartner.setValue(true);
    openPage();
    ASSERT_TRUE(verder());
    t.back();
    ASSERT_NE(t.page<HSKoopGegevensPageControllerT>(), nullptr);
    ASSERT_TRUE(verder());
    EXPECT_TRUE(koop().ChangeFlag4HistorischeEigenWoningSchuldPartner.getValue());
}

TEST_F(HSKoopPage, APartWithoutAmountLosesItsFutureRateAndMove)
{
    koop().Deel2.ToekomstRente->setValue(4.2);
    koop().Deel2.Meeverhuizen->setValue(true);
    koop().Deel1.BedragBox1->setValue(100000);
    koop().Deel1.ToekomstRente->setValue(3.9);
    koop().Deel1.Meeverhuizen->setValue(true);
    openPage();
    typeEnVerlaat(*plane().VVW, 300000);
    ASSERT_TRUE(verder()) << t.dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(koop().Deel2.ToekomstRente->isNull());
    EXPECT_FALSE(koop().Deel2.Meeverhuizen->getValue());
    EXPECT_DOUBLE_EQ(koop().Deel1.ToekomstRente->getValue(), 3.9);
    EXPECT_TRUE(koop().Deel1.Meeverhuizen->getValue());
}

} // namespace
