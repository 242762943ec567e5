// Page C.4 of the Goudse SpaarSlim mortgage: when the construction shows it
// (and what it fills in when it does not), the split of the principal, the
// capitals on death kept between the savings part and the principal, the
// checks in their order, the box-3 share, and its place in the construction
// between C.1 and the loan parts.

#include "tests/pages/construction/ConstructieTestSupport.h"

#include "model/ModelFinanciering.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "pages/construction/ConstructieOverzicht.h"
#include "pages/construction/ConstructieProcess.h"
#include "pages/construction/ConstructieSpecifiekPage.h"
#include "pages/construction/LeningdeelVerdelingPage.h"
#include "tests/pages/housing/MeldingenHost.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QTemporaryDir>

namespace {

using namespace page_test;
using namespace constructie_test;

using SpaarSlimMeldingenT = housing_test::MeldingenT;

const QString kGDSSS = QStringLiteral("GDSSS");

class SpaarSlimPagina : public ::testing::Test
{
protected:
    SpaarSlimPagina()
    {
        berekening().SoortScenario.setValue(1);
        // A purchase whose mortgage is 200000.
        berekening().AankoopBestaandeBouw.getBestaandeBouw().ExtraBedrag.setValue(200000.0);
        berekening().AankoopBestaandeBouw.getBestaandeBouw().NHG.setValue(false);
        LeningdeelArrayFieldT &delen = constructie().LeningDelen;
        while (delen.getCount() < 5)
            delen.addNew();
        deel(1).Arrangement.setValue(QStringLiteral("GDSSP"));
        deel(2).Arrangement.setValue(QStringLiteral("GDSAF"));
        partner(true);
    }
    HypotheekBerekeningItemDataT &berekening() { return t.dossier().getTijdelijkAdvies(); }
    HypConstructieItemDataT &constructie() { return berekening().HypotheekConstructie.getHypConstructie(); }
    LeningdeelDataT &deel(int aNummer) { return constructie().LeningDelen.getItems(aNummer - 1); }
    GemengdeVerzekeringDataT &polis() { return deel(1).GemengdeVerzekeringen.getItems(0); }
    void partner(bool aWel) { t.hs().AlgemeneGegevens.getAnalyseAlgemeen().BurgerlijkeStaat.setValue(aWel ? 1 : 2); }

    ConstructieSpecifiekPageControllerT &open(const QString &anArrangement = kGDSSS, double anExecutiewaarde = 250000)
    {
        ConstructieSpecifiekServicesT services;
        services.layoutFolder = [this] { return fLayout.path(); };
        services.beep = [this] { ++piepjes; };
        page = std::make_unique<ConstructieSpecifiekPageControllerT>(services);
        page->SetHost(&host);
        page->SetData(anArrangement, &berekening(), &t.dossier().HuidigeSituatie, anExecutiewaarde);
        page->Activate();
        return *page;
    }
    ConstructieSpecifiekViewPlaneT &p() { return page->Plane(); }
    void spaardeel(double aWaarde) { PageWizardT::type(*p().edtSpaardeel, aWaarde); }
    void verlaat(FloatControlAdapterT &aVeld, double aWaarde)
    {
        PageWizardT::type(aVeld, aWaarde);
        aVeld.DoExit();
    }
    bool valideer()
    {
        host.teksten.clear();
        return page->Validate();
    }
    std::string meldingen() const { return host.teksten.join('|').toStdString(); }

    PageWizardT t;
    QTemporaryDir fLayout;
    SpaarSlimMeldingenT host;
    int piepjes = 0;
    std::unique_ptr<ConstructieSpecifiekPageControllerT> page;
};

TEST_F(SpaarSlimPagina, OnlyTheSpaarSlimWithASecondLoanPartShowsThePage)
{
    ASSERT_DOUBLE_EQ(berekening().getHypotheekbedrag(), 200000);
    EXPECT_TRUE(ConstructieSpecifiekPageControllerT::SkipPagina(QStringLiteral("KL"), berekening()));
    EXPECT_TRUE(constructie().Spaardeel.isNull() || constructie().Spaardeel.getValue() == 0)
        << "another arrangement changes nothing";
    EXPECT_FALSE(ConstructieSpecifiekPageControllerT::SkipPagina(kGDSSS, berekening()));

    // One loan part: the whole mortgage is saved for and insured, and the
    // page is not needed.
    deel(2).Arrangement.setValue(QString());
    EXPECT_TRUE(ConstructieSpecifiekPageControllerT::SkipPagina(kGDSSS, berekening()));
    EXPECT_DOUBLE_EQ(constructie().Spaardeel.getValue(), 200000);
    EXPECT_DOUBLE_EQ(polis().BedragClient.getValue(), 200000);
    EXPECT_DOUBLE_EQ(polis().BedragPartner.getValue(), 200000);
}

TEST_F(SpaarSlimPagina, FortyPercentSavedIsTheLeast)
{
    open();
    EXPECT_EQ(p().getPageCode(), QStringLiteral("C.4"));
    EXPECT_EQ(p().TitleCaption->GetCaption(), QStringLiteral("De Goudse SpaarSlim constructie"));
    EXPECT_DOUBLE_EQ(p().edtHoofdsom->GetValue(), 200000);
    EXPECT_TRUE(p().edtHoofdsom->IsReadOnly());
    EXPECT_TRUE(p().edtAflosvrij->IsReadOnly());
    EXPECT_FALSE(p().edtSpaardeel->IsReadOnly());
    EXPECT_DOUBLE_EQ(p().edtSpaardeel->GetValue(), 200000) << "an empty savings part starts as the principal";

    spaardeel(80000);
    EXPECT_DOUBLE_EQ(p().edtAflosvrij->GetValue(), 120000);
    verlaat(*p().edtKapitaalBijOVLclient, 80000);
    verlaat(*p().edtKapitaalBijOVLpartner, 100000);
    EXPECT_TRUE(valideer()) << meldingen();

    spaardeel(79999);
    EXPECT_FALSE(valideer());
    EXPECT_EQ(host.teksten, QStringList{QStringLiteral("Het aflossingsvrije deel mag niet groter zijn dan € 120.000 "
                                                       "(60% van de hypothecaire hoofdsom).")});
}

TEST_F(SpaarSlimPagina, ASavingsPartEqualToThePrincipalLeavesNoInterestOnlyPart)
{
    open();
    spaardeel(200000);
    EXPECT_DOUBLE_EQ(p().edtKapitaalBijOVLclient->GetValue(), 200000) << "raised to the savings part";
    EXPECT_FALSE(valideer());
    EXPECT_EQ(host.teksten,
              QStringList{QStringLiteral("Het aflossingsvrije deel moet groter zijn dan nul.\rIndien geen aflossingsvrij "
                                         "deel gewenst is, haal dan de lening weg uit de constructie (zie voorgaand "
                                         "scherm).")});
}

TEST_F(SpaarSlimPagina, ACapitalBelowTheSavingsPartIsRaisedWithABeepAndAMessage)
{
    open();
    spaardeel(80000);
    t.dialogs.clear();
    verlaat(*p().edtKapitaalBijOVLclient, 50000);
    EXPECT_DOUBLE_EQ(p().edtKapitaalBijOVLclient->GetValue(), 80000);
    EXPECT_EQ(piepjes, 1);
    EXPECT_EQ(t.dialogs.texts(), QStringList{ConstructieSpecifiekPageControllerT::kClientMinimaal});

    // Above the principal: lowered to it.
    verlaat(*p().edtKapitaalBijOVLpartner, 250000);
    EXPECT_DOUBLE_EQ(p().edtKapitaalBijOVLpartner->GetValue(), 200000);
    EXPECT_EQ(piepjes, 2);
    EXPECT_EQ(t.dialogs.texts().last(), ConstructieSpecifiekPageControllerT::kPartnerMaximaal);

    // Within the bounds nothing happens.
    verlaat(*p().edtKapitaalBijOVLclient, 150000);
    EXPECT_DOUBLE_EQ(p().edtKapitaalBijOVLclient->GetValue(), 150000);
    EXPECT_EQ(piepjes, 2);
}

TEST_F(SpaarSlimPagina, TheCapitalRulesInTheirOrder)
{
    open();
    spaardeel(80000);
    p().edtKapitaalBijOVLclient->Clear();
    EXPECT_FALSE(valideer());
    EXPECT_EQ(host.teksten, QStringList{QStringLiteral("Het kapitaal bij overlijden cliënt moet gevuld zijn.")});
    p().edtKapitaalBijOVLclient->SetValue(70000);
    p().edtKapitaalBijOVLpartner->Clear();
    EXPECT_FALSE(valideer());
    EXPECT_EQ(host.teksten, QStringList{QStringLiteral("Het kapitaal bij overlijden partner moet gevuld zijn.")});
    p().edtKapitaalBijOVLpartner->SetValue(80000);
    EXPECT_FALSE(valideer());
    EXPECT_EQ(host.teksten, QStringList{QStringLiteral("Het kapitaal bij overlijden cliënt moet groter of gelijk zijn "
                                                       "aan het spaardeel.")});
    p().edtKapitaalBijOVLclient->SetValue(200001);
    EXPECT_FALSE(valideer());
    EXPECT_EQ(host.teksten, QStringList{QStringLiteral("Het kapitaal bij overlijden cliënt moet kleiner of gelijk "
                                                       "zijn aan de hypothecaire hoofdsom.")});
    p().edtKapitaalBijOVLclient->SetValue(200000);
    p().edtKapitaalBijOVLpartner->SetValue(79000);
    EXPECT_FALSE(valideer());
    EXPECT_EQ(host.teksten, QStringList{QStringLiteral("Het kapitaal bij overlijden partner moet groter of gelijk zijn "
                                                       "aan het spaardeel.")});
}

TEST_F(SpaarSlimPagina, WithoutAPartnerTheirCapitalIsHiddenAndNotChecked)
{
    partner(false);
    open();
    EXPECT_FALSE(p().edtKapitaalBijOVLpartner->GetVisible());
    spaardeel(80000);
    verlaat(*p().edtKapitaalBijOVLclient, 80000);
    p().edtKapitaalBijOVLpartner->Clear();
    EXPECT_TRUE(valideer()) << meldingen();
}

TEST_F(SpaarSlimPagina, ThePercentagesOfTheForcedSaleValueStayEmptyWithNHG)
{
    open(kGDSSS, 200000);
    spaardeel(80000);
    // The decimal comma, whatever the language of the machine.
    EXPECT_EQ(p().lblEWperc->GetCaption(), QStringLiteral("40,0 % EW"));
    EXPECT_EQ(p().lblEWaflosvrij->GetCaption(), QStringLiteral("60,0 % EW"));
    berekening().AankoopBestaandeBouw.getBestaandeBouw().NHG.setValue(true);
    spaardeel(90000);
    EXPECT_TRUE(p().lblEWperc->GetCaption().isEmpty());
    EXPECT_TRUE(p().lblEWaflosvrij->GetCaption().isEmpty());
}

TEST_F(SpaarSlimPagina, TheBox3ShareIsAskedOnlyWithBox3MoneyAndSplitsLoanPartOne)
{
    open();
    EXPECT_FALSE(p().grpbxBox3Spaardeel->GetVisible());
    spaardeel(100000);
    verlaat(*p().edtKapitaalBijOVLclient, 100000);
    verlaat(*p().edtKapitaalBijOVLpartner, 100000);
    page->GetData(constructie());
    EXPECT_DOUBLE_EQ(constructie().Spaardeel.getValue(), 100000);
    EXPECT_DOUBLE_EQ(deel(1).BedragBox1.getValue(), 100000);
    EXPECT_DOUBLE_EQ(polis().BedragClient.getValue(), 100000);

    berekening().BijzondereFiscaleSituatie.setValue(true);
    berekening().OverruledBox3.setValue(30000.0);
    deel(1).BedragBox3.setNull();
    open();
    EXPECT_TRUE(p().grpbxBox3Spaardeel->GetVisible());
    EXPECT_DOUBLE_EQ(p().edtBox3Totaal->GetValue(), 30000);
    EXPECT_TRUE(p().edtBox3Totaal->IsReadOnly());
    EXPECT_FALSE(valideer());
    EXPECT_EQ(host.teksten, QStringList{QStringLiteral("Het box3-gedeelte in het spaardeel moet gevuld zijn.")});
    verlaat(*p().edtBox3Spaardeel, 45000);
    EXPECT_DOUBLE_EQ(p().edtBox3Spaardeel->GetValue(), 30000) << "at most the box-3 money";
    verlaat(*p().edtBox3Spaardeel, -5);
    EXPECT_DOUBLE_EQ(p().edtBox3Spaardeel->GetValue(), 0);
    verlaat(*p().edtBox3Spaardeel, 20000);
    EXPECT_TRUE(valideer()) << meldingen();
    page->GetData(constructie());
    EXPECT_DOUBLE_EQ(deel(1).BedragBox1.getValue(), 80000);
    EXPECT_DOUBLE_EQ(deel(1).BedragBox3.getValue(), 20000);
    open();
    EXPECT_DOUBLE_EQ(p().edtBox3Spaardeel->GetValue(), 20000) << "loaded back";
}

TEST_F(SpaarSlimPagina, AnotherArrangementKeepsItsOwnTitleAndChecksNothing)
{
    open(QStringLiteral("KL"));
    EXPECT_EQ(p().TitleCaption->GetCaption(), QStringLiteral("ConstructieSpecifiek"));
    EXPECT_TRUE(p().DescriptionCaption->GetCaption().isEmpty());
    p().edtKapitaalBijOVLclient->Clear();
    EXPECT_TRUE(valideer());
}

TEST_F(SpaarSlimPagina, ThePictureComesFromTheLayoutFolderAndIsLeftOutWhenMissing)
{
    open();
    EXPECT_TRUE(p().getForm().Image1->pixmap().isNull());
    QImage plaatje(16, 12, QImage::Format_RGB32);
    plaatje.fill(Qt::darkGreen);
    ASSERT_TRUE(plaatje.save(QDir(fLayout.path()).filePath(QStringLiteral("gds.bmp")), "BMP"));
    open();
    EXPECT_EQ(p().getForm().Image1->pixmap().size(), QSize(16, 12));
}

// --- in the construction -----------------------------------------------------------

class SpaarSlimConstructie : public SpaarSlimPagina
{
protected:
    void plaats()
    {
        berekening().ArrangementId.setValue(kGDSSS);
        berekening().MaximaalRenteVastPeriode.setValue(11);
        berekening().MaximaalhypLooptijd.setValue(30);
        t.extraStappen = [this](HuidigeSituatieProcessControllerT &aSituatie) {
            LeningdeelProcessServicesT services;
            services.producten = &producten();
            services.beleggingModule = [](const QString &, LeningdeelProcessServicesT::BeleggingModuleT &) {
                return false;
            };
            ConstructieSpecifiekServicesT specifiek;
            specifiek.beep = [this] { ++piepjes; };
            auto stap = std::make_unique<ConstructieProcessControllerT>(services, LeningdeelKinderenT::programma(),
                                                                        specifiek);
            proces = stap.get();
            aSituatie.AddTab(tabConstructie, std::move(stap));
        };
        t.openAndEnter(dmHypotheekberekening);
    }
    std::string dialoog() const { return t.dialogs.texts().join('|').toStdString(); }
    ConstructieProcessControllerT *proces = nullptr;
};

TEST_F(SpaarSlimConstructie, C4StandsBetweenTheOverviewAndTheLoanPartsAndStoresTheSplit)
{
    deel(1).Arrangement.setValue(QString());
    deel(2).Arrangement.setValue(QString());
    // Old-regime room for the interest-only part.
    t.hs().HypVerledenClient.getAnalyseHypotheekverleden().OudRegimeSaldo.setValue(200000.0);
    plaats();
    auto *overzicht = t.page<ConstructieLeningDeelPageControllerT>();
    ASSERT_NE(overzicht, nullptr) << dialoog();
    overzicht->KiesLening(0, QStringLiteral("GDSSP"));
    overzicht->KiesLening(1, QStringLiteral("GDSAF"));
    t.forward();
    // The two parts' amounts are divided on C.1a before C.4.
    auto *verdeling = t.page<LeningdeelVerdelingPageControllerT>();
    ASSERT_NE(verdeling, nullptr) << dialoog();
    PageWizardT::type(*verdeling->Plane().edtBedragBox1[0], 120000);
    verdeling->Plane().edtBedragBox1[0]->DoExit();
    t.forward();
    auto *c4 = t.page<ConstructieSpecifiekPageControllerT>();
    ASSERT_NE(c4, nullptr) << dialoog();
    EXPECT_EQ(t.wizard->View()->GetSelectedTab(), tabConstructie);
    PageWizardT::type(*c4->Plane().edtSpaardeel, 80000);
    c4->Plane().edtKapitaalBijOVLclient->SetValue(90000);
    c4->Plane().edtKapitaalBijOVLpartner->SetValue(80000);
    t.forward();
    auto *c2 = t.page<LeningdeelPageControllerT>();
    ASSERT_NE(c2, nullptr) << dialoog();
    EXPECT_EQ(c2->Nummer(), 1);
    EXPECT_DOUBLE_EQ(constructie().Spaardeel.getValue(), 80000);
    EXPECT_DOUBLE_EQ(polis().BedragClient.getValue(), 90000);
    EXPECT_DOUBLE_EQ(polis().BedragPartner.getValue(), 80000);
}

TEST_F(SpaarSlimConstructie, OneLoanPartGoesStraightToItsPageWithTheWholeMortgageSaved)
{
    deel(2).Arrangement.setValue(QString());
    plaats();
    ASSERT_NE(t.page<ConstructieLeningDeelPageControllerT>(), nullptr) << dialoog();
    t.forward();
    auto *c2 = t.page<LeningdeelPageControllerT>();
    ASSERT_NE(c2, nullptr) << dialoog();
    EXPECT_DOUBLE_EQ(constructie().Spaardeel.getValue(), 200000);
    EXPECT_DOUBLE_EQ(polis().BedragClient.getValue(), 200000);
}

} // namespace
