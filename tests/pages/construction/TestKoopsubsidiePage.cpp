// Page KS.1, the purchase subsidy, reached in the construction after the
// loan parts when the purchase carries a subsidy: the figures of a fresh
// calculation on every showing, the rejection notices, storing on leaving
// only, and the link to the agency's page.

#include "tests/pages/construction/ConstructieTestSupport.h"

#include "model/ModelFinanciering.h"
#include "pages/construction/ConstructieOverzicht.h"
#include "pages/construction/ConstructieProcess.h"
#include "pages/construction/ConstructieSpecifiekPage.h"
#include "pages/construction/ConstructieValidatiePage.h"
#include "pages/construction/KoopsubsidiePage.h"
#include "ui/wizard/ProductInfoBron.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QUrl>

#include <vector>

namespace {

using namespace page_test;
using namespace constructie_test;

class KoopsubsidiePagina : public ::testing::Test
{
protected:
    KoopsubsidiePagina()
    {
        berekening().SoortScenario.setValue(1);
        berekening().MaximaalRenteVastPeriode.setValue(11);
        berekening().MaximaalhypLooptijd.setValue(30);
        berekening().AankoopBestaandeBouw.getBestaandeBouw().HeeftKoopsubsidie.setValue(true);
        zetHypotheek(berekening(), 155000.0);
        fKinderen.zetPagina(slotKoopsubsidie, [this] {
            KoopsubsidieDienstenT d;
            d.bereken = [this](const HypotheekBerekeningItemDataT &aBerekening, const HuidigeSituatieFieldT &) {
                ++berekeningen;
                gezienBedrag = aBerekening.getHypotheekbedrag();
                return cijfers;
            };
            d.adres = adres;
            return std::make_unique<KoopsubsidiePageControllerT>(d);
        });
        t.extraStappen = [this](HuidigeSituatieProcessControllerT &aSituatie) {
            aSituatie.AddTab(tabConstructie, std::make_unique<ConstructieProcessControllerT>(
                                                 constructieServices(producten()), LeningdeelKinderenT::programma(),
                                                 ConstructieSpecifiekServicesT{}, ConstructieValidatieServicesT{},
                                                 fKinderen));
        };
    }
    ~KoopsubsidiePagina() override { SetUrlOpener({}); }

    HypotheekBerekeningItemDataT &berekening() { return t.dossier().getTijdelijkAdvies(); }
    KoopsubsidiePageControllerT *pagina() { return t.page<KoopsubsidiePageControllerT>(); }
    KoopsubsidieViewPlaneT &plane() { return pagina()->Plane(); }
    std::string meldingen() const { return t.dialogs.texts().join('|').toStdString(); }

    // C.1 with one annuity part, its C.2, then KS.1.
    void open()
    {
        berekening().ArrangementId.setValue(QStringLiteral("KL"));
        berekening().HypotheekConstructie.getHypConstructie().LeningDelen.getItems(0).Arrangement.setValue(
            QStringLiteral("KLANN"));
        t.openAndEnter(dmHypotheekberekening);
        ASSERT_NE(t.page<ConstructieLeningDeelPageControllerT>(), nullptr) << meldingen();
        t.forward();
        auto *c2 = t.page<LeningdeelPageControllerT>();
        ASSERT_NE(c2, nullptr) << meldingen();
        if (c2->Plane().edtRente->GetValue() <= 0)
            PageWizardT::type(*c2->Plane().edtRente, 4.5);
        t.forward();
        ASSERT_NE(pagina(), nullptr) << "KS.1 follows the loan parts; " << meldingen();
    }
    // Leaves KS.1 backwards and shows it again.
    void opnieuw()
    {
        t.back();
        ASSERT_EQ(pagina(), nullptr);
        t.forward();
        ASSERT_NE(pagina(), nullptr) << meldingen();
    }
    static bool getoond(const QWidget *aWidget) { return !aWidget->isHidden(); }

    PageWizardT t;
    KoopsubsidieCijfersT cijfers{112.5, 21000.75, 180000};
    QString adres = QStringLiteral("https://subsidie.example/koopsubsidie");
    int berekeningen = 0;
    double gezienBedrag = -1;

private:
    ConstructieKinderenT fKinderen;
};

TEST_F(KoopsubsidiePagina, ShowsTheFiguresOfAFreshCalculationReadOnly)
{
    open();
    KoopsubsidieViewPlaneT &p = plane();
    EXPECT_EQ(p.getPageCode(), QStringLiteral("KS.1"));
    EXPECT_EQ(p.TitleCaption->GetCaption(), QStringLiteral("Koopsubsidie"));
    EXPECT_EQ(berekeningen, 1);
    EXPECT_EQ(gezienBedrag, berekening().getHypotheekbedrag()) << "the calculator is given the calculation";
    EXPECT_DOUBLE_EQ(p.edtBijdrage->GetValue(), 112.5);
    EXPECT_DOUBLE_EQ(p.edtContanteWaarde->GetValue(), 21000.75);
    EXPECT_DOUBLE_EQ(p.edtMaxHypotheek->GetValue(), 180000);
    for (FloatControlAdapterT *bedrag : {p.edtBijdrage, p.edtContanteWaarde, p.edtMaxHypotheek})
        EXPECT_TRUE(bedrag->IsReadOnly());
    // Changed elsewhere, the page shows the new figures the next time.
    cijfers = {80, 15000, 170000};
    opnieuw();
    EXPECT_EQ(berekeningen, 2);
    EXPECT_DOUBLE_EQ(plane().edtBijdrage->GetValue(), 80);
    EXPECT_DOUBLE_EQ(plane().edtMaxHypotheek->GetValue(), 170000);
}

TEST_F(KoopsubsidiePagina, TheRejectionNoticesFollowTheContributionAndTheMaximumMortgage)
{
    const double bedrag = 155000.0;
    struct GevalT
    {
        const char *waarom;
        double bijdrage;
        double maxHypotheek;
        bool inkomen;
        bool teHoog;
    };
    const std::vector<GevalT> gevallen = {
        {"a contribution of exactly 0", 0, bedrag, true, false},
        {"a negative contribution", -0.01, bedrag + 1000, true, false},
        {"the mortgage equal to the maximum", 50, bedrag, false, false},
        {"one euro more than the maximum", 50, bedrag - 1, false, true},
        {"both", 0, bedrag - 1, true, true},
        {"neither", 0.01, bedrag + 1, false, false},
    };
    open();
    ASSERT_EQ(berekening().getHypotheekbedrag(), bedrag);
    for (const GevalT &g : gevallen) {
        cijfers = {g.bijdrage, 1000, g.maxHypotheek};
        opnieuw();
        TfrmKoopsubsidie &f = plane().Form();
        EXPECT_EQ(getoond(f.lblMelding), g.inkomen) << g.waarom;
        EXPECT_EQ(plane().lblMelding->GetVisible(), g.inkomen) << g.waarom;
        EXPECT_EQ(getoond(f.lblFinBehTeHoog), g.teHoog) << g.waarom;
        EXPECT_EQ(plane().AfwijzingZichtbaar(), g.inkomen || g.teHoog) << g.waarom;
        EXPECT_EQ(getoond(f.Image2), g.inkomen || g.teHoog) << g.waarom;
        EXPECT_EQ(getoond(f.Label7), g.inkomen || g.teHoog) << g.waarom;
    }
}

TEST_F(KoopsubsidiePagina, TheTwoFieldsChangeOnlyWhenThePageIsLeft)
{
    berekening().KoopsubsidieMaandBijdrage.setValue(11);
    berekening().KoopsubsidieBrutoContanteWaarde.setValue(22);
    open();
    EXPECT_EQ(berekening().KoopsubsidieMaandBijdrage.getValue(), 11) << "showing stores nothing";
    EXPECT_EQ(berekening().KoopsubsidieBrutoContanteWaarde.getValue(), 22);
    t.back();
    EXPECT_DOUBLE_EQ(berekening().KoopsubsidieMaandBijdrage.getValue(), 112.5);
    EXPECT_DOUBLE_EQ(berekening().KoopsubsidieBrutoContanteWaarde.getValue(), 21000.75);
    // Shown with other figures, the fields keep the last visit's until the
    // page is left again.
    cijfers = {90.25, 17000.5, 160000};
    t.forward();
    ASSERT_NE(pagina(), nullptr) << meldingen();
    EXPECT_DOUBLE_EQ(berekening().KoopsubsidieMaandBijdrage.getValue(), 112.5);
    t.back();
    EXPECT_DOUBLE_EQ(berekening().KoopsubsidieMaandBijdrage.getValue(), 90.25);
    EXPECT_DOUBLE_EQ(berekening().KoopsubsidieBrutoContanteWaarde.getValue(), 17000.5);
}

TEST_F(KoopsubsidiePagina, WithoutASubsidyThePageIsPassedAndTheFieldsKeepTheirValues)
{
    berekening().AankoopBestaandeBouw.getBestaandeBouw().HeeftKoopsubsidie.setValue(false);
    berekening().KoopsubsidieMaandBijdrage.setValue(11);
    berekening().ArrangementId.setValue(QStringLiteral("KL"));
    berekening().HypotheekConstructie.getHypConstructie().LeningDelen.getItems(0).Arrangement.setValue(
        QStringLiteral("KLANN"));
    t.openAndEnter(dmHypotheekberekening);
    for (int stap = 0; stap < 12 && !t.leftTheLastStep(); ++stap) {
        if (auto *c2 = t.page<LeningdeelPageControllerT>(); c2 && c2->Plane().edtRente->GetValue() <= 0)
            PageWizardT::type(*c2->Plane().edtRente, 4.5);
        ASSERT_EQ(pagina(), nullptr) << "KS.1 is never shown";
        t.forward();
    }
    EXPECT_EQ(berekeningen, 0);
    EXPECT_EQ(berekening().KoopsubsidieMaandBijdrage.getValue(), 11);
}

TEST_F(KoopsubsidiePagina, TheAgencysAddressIsALinkThatOpensOnlyAWebPage)
{
    std::vector<QUrl> geopend;
    SetUrlOpener([&geopend](const QUrl &aUrl) { geopend.push_back(aUrl); });
    open();
    QLabel *link = plane().Form().Label5;
    EXPECT_EQ(link->text(), adres);
    QEvent binnen(QEvent::Enter);
    QCoreApplication::sendEvent(link, &binnen);
    EXPECT_TRUE(link->font().underline());
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    QMouseEvent los(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(link, &los);
    ASSERT_EQ(geopend.size(), 1u);
    EXPECT_EQ(geopend.front(), QUrl(adres));
    QMouseEvent buiten(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(plane().Form().referentiePanel(), &buiten);
    EXPECT_FALSE(link->font().underline());

    // A configured address that is no web page is not opened.
    link->setText(QStringLiteral("file:///etc/passwd"));
    QCoreApplication::sendEvent(link, &los);
    EXPECT_EQ(geopend.size(), 1u);
}

TEST(KoopsubsidieDiensten, TheProgramsDefaultAddressIsAWebPage)
{
    KoopsubsidiePageControllerT pagina;
    EXPECT_EQ(pagina.Adres(), KoopsubsidieDienstenT::kStandaardAdres);
    EXPECT_TRUE(pagina.Adres().startsWith(QLatin1String("https://")));
}

} // namespace
