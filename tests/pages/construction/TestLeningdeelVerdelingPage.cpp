// Page C.1a, the distribution of the amounts over the loan parts: the last
// part takes the rest, the ready-made amounts and the correction of a
// negative last part, the checks on going forward, the help panel, the
// interest-only room, and the ASR and AMEV staff mortgages with their
// amounts, texts and rates written on leaving.

#include "tests/pages/construction/ConstructieTestSupport.h"

#include "calculation/engine/FormatBedrag.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelOnderpand.h"
#include "model/ModelVermogen.h"
#include "pages/construction/ConstructieOverzicht.h"
#include "pages/construction/ConstructieProcess.h"
#include "pages/construction/LeningdeelVerdelingPage.h"
#include "pages/construction/PersoneelsRegeling.h"
#include "pages/persons/PersoonAdapters.h"
#include "tests/pages/housing/MeldingenHost.h"
#include "ui/adapters/ControlAdapters.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include <optional>

namespace {

using namespace page_test;
using namespace constructie_test;

// The staff lenders with an arrangement each (ASR prices on market value),
// and the extra-room loan product of SNS.
const QString kVerdelingSql = QStringLiteral(R"(
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, HDNcode, HDNMaatschappijNaam, actief,
    RenteobvMW)
  VALUES (374, 'ASR Personeel', 'ASR', '', 'AS', 'AS', 'AS ASR', 1, 1);
INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, HDNcode, HDNMaatschappijNaam, actief)
  VALUES (377, 'AMEV Personeel', 'AMEV', '', 'AM', 'AM', 'AM AMEV', 1);
INSERT INTO Arrangement VALUES ('ASRP', 'ASR Personeelshypotheek', 374, 374, 1, 'TP-ASRP', '',
  'ASRP', 'ASR Personeelshypotheek', 'AS', 60, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO ArrangementLening VALUES ('ASRP', 'ASRPH', 1);
INSERT INTO Lening VALUES ('ASRPH', 'ASR Personeelshypotheek', 374, 1, 2, 46350,
  0, 0, 0, 0, 'AS', 'Annuiteit', 'ASRPH', 0, 0, 0);
INSERT INTO RVP VALUES ('ASRPH-10', 'ASRPH', '10 jaar vast', 1, 0, 120, 0, 0, 0, 0, 10);
INSERT INTO Rentes VALUES ('ASRPH-10', 4.0, 0, 60, 0, 46023);
INSERT INTO Rentes VALUES ('ASRPH-10', 4.67, 60, 125, 0, 46023);
INSERT INTO Arrangement VALUES ('AMEVP', 'AMEV Personeelshypotheek', 377, 377, 1, 'TP-AMEVP', '',
  'AMEVP', 'AMEV Personeelshypotheek', 'AM', 60, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO ArrangementLening VALUES ('AMEVP', 'AMEVPH', 1);
INSERT INTO Lening VALUES ('AMEVPH', 'AMEV Personeelshypotheek', 377, 1, 2, 46350,
  0, 0, 0, 0, 'AM', 'Annuiteit', 'AMEVPH', 0, 0, 0);
INSERT INTO RVP VALUES ('AMEVPH-10', 'AMEVPH', '10 jaar vast', 1, 0, 120, 0, 0, 0, 0, 10);
INSERT INTO Rentes VALUES ('AMEVPH-10', 4.8, 0, 999, 1, 46023);
INSERT INTO Rentes VALUES ('AMEVPH-10', 5.4, 0, 999, 0, 46023);
INSERT INTO Lening VALUES ('SNSBERH', 'SNS Extra Ruimte Hypotheek', 167, 1, 1, 46350,
  0, 0, 0, 0, 'ZB', 'Aflossingsvrij', 'SNSBERH', 0, 0, 0);
)");

LeningdeelProductenT &verdelingProducten()
{
    static TestProductDbT db(kVerdelingSql);
    static LeningdeelProductenT theProducten(db.db(), [] { return TDateTime(kTestVandaag); });
    return theProducten;
}

using VerdelingMeldingenT = housing_test::MeldingenT;

class VerdelingPagina : public ::testing::Test
{
protected:
    VerdelingPagina()
    {
        berekening().SoortScenario.setValue(1);
        berekening().AankoopBestaandeBouw.getBestaandeBouw().NHG.setValue(false);
        berekening().MaximaalRenteVastPeriode.setValue(11);
        berekening().ArrangementId.setValue(QStringLiteral("KL"));
        hypotheek(300000);
        partner(false);
    }

    HypotheekBerekeningItemDataT &berekening() { return t.dossier().getTijdelijkAdvies(); }
    LeningdeelDataT &deel(int k)
    {
        LeningdeelArrayFieldT &delen = berekening().HypotheekConstructie.getHypConstructie().LeningDelen;
        while (delen.getCount() < 5)
            delen.addNew();
        return delen.getItems(k - 1);
    }
    HuidigeSituatieFieldT &dossier() { return t.dossier().HuidigeSituatie; }
    void hypotheek(double aBedrag)
    {
        berekening().AankoopBestaandeBouw.getBestaandeBouw().ExtraBedrag.setValue(aBedrag);
    }
    void partner(bool aWel) { t.hs().AlgemeneGegevens.getAnalyseAlgemeen().BurgerlijkeStaat.setValue(aWel ? 1 : 2); }
    void producten(std::initializer_list<const char *> aCodes)
    {
        int k = 1;
        for (const char *code : aCodes)
            deel(k++).Arrangement.setValue(QString::fromLatin1(code));
    }
    PersoonsGegevensFieldT &persoon(bool aClient)
    {
        AnalyseAlgemeenDataT &a = t.hs().AlgemeneGegevens.getAnalyseAlgemeen();
        return aClient ? a.ClientGegevens : a.PartnerGegevens;
    }
    // A staff member with a yearly income (and a part-time percentage).
    void personeelslid(bool aClient, double anInkomen, int aDeeltijd = 0)
    {
        persoon(aClient).ASRpersoneelslid.setValue(true);
        AnalyseInkomenDataT &ink = t.hs().InkomenGegevens.getAnalyseInkomen();
        // The income as one figure, not per employment.
        SpecificatieInkomenFieldT &spec = aClient ? ink.SpecInkomenClient : ink.SpecInkomenPartner;
        spec.InkomenLoon.setValue(false);
        spec.Inkomen.setValue(anInkomen);
        ink.maakStandaardLoonInkomens();
        (aClient ? ink.LoonInkomensClient : ink.LoonInkomensPartner).getItems(0).PercentageDeeltijd.setValue(aDeeltijd);
    }
    void oudRegime(double aBedrag)
    {
        t.hs().HypVerledenClient.getAnalyseHypotheekverleden().OudRegimeSaldo.setValue(aBedrag);
    }
    HSKoopFieldT &koop() { return t.hs().HuidigeWoonsituatieClient.getAnalyseOnderpand().HuidigeWoonsituatie.Koop; }

    // The page loaded as the construction loads it and shown.
    LeningdeelVerdelingPageControllerT &open(double aBox3 = 0, double anExecutiewaarde = 320000, double aLTV = 90)
    {
        LeningdeelVerdelingServicesT services;
        services.producten = &verdelingProducten();
        services.maxAflossingsvrij = [this](const LeningdeelVerdelingServicesT::AflossingsvrijVraagT &v) {
            vraag = v;
            return maxAflossingsvrij;
        };
        services.referentieRente = [](int, int, bool, const QString &, double) { return 4.2; };
        services.kapitaalRente = [] { return 5.0; };
        services.maxOpInkomen = [this](double aClient, double aPartner, double aRente, int aJaren, bool, bool) {
            toetsrente = aRente;
            jaren = aJaren;
            return 5 * (aClient + aPartner);
        };
        page = std::make_unique<LeningdeelVerdelingPageControllerT>(services);
        page->SetHost(&host);
        page->LoadData(&dossier(), &berekening(), aLTV, anExecutiewaarde, aBox3);
        page->Activate();
        return *page;
    }
    LeningdeelVerdelingViewPlaneT &p() { return page->Plane(); }
    FloatControlAdapterT &box(int aRij, int aBox)
    {
        return *(aBox == 3 ? p().edtBedragBox3 : p().edtBedragBox1)[size_t(aRij - 1)];
    }
    void vul(int aRij, int aBox, double aWaarde)
    {
        PageWizardT::type(box(aRij, aBox), aWaarde);
        box(aRij, aBox).DoExit();
    }
    bool toont(int aRij, int aBox, QChar aLetter)
    {
        QAction *a = p().MenuItem(aRij, aBox, aLetter);
        return a && a->isVisible();
    }
    void kies(int aRij, int aBox, QChar aLetter)
    {
        QAction *a = p().MenuItem(aRij, aBox, aLetter);
        ASSERT_NE(a, nullptr);
        a->trigger();
    }
    bool valideer()
    {
        host.teksten.clear();
        return page->Validate();
    }
    std::string meldingen() const { return host.teksten.join('|').toStdString(); }

    PageWizardT t;
    VerdelingMeldingenT host;
    std::unique_ptr<LeningdeelVerdelingPageControllerT> page;
    double maxAflossingsvrij = 0;
    LeningdeelVerdelingServicesT::AflossingsvrijVraagT vraag;
    double toetsrente = 0;
    int jaren = 0;
};

// ---- the arithmetic of the staff arrangements ------------------------------------------------

TEST(PersoneelsRegeling, TheASRAmountIsFourTimesTheFullTimeIncomeWithinFloorAndCeiling)
{
    namespace pr = personeels_regeling;
    EXPECT_DOUBLE_EQ(pr::kASRMinimum, 181512);
    const struct
    {
        double inkomen;
        int deeltijd;
        double bedrag;
    } gevallen[] = {
        {100000, 0, 340336}, {40000, 0, 181512}, {40000, 80, 200000}, {60000, 0, 240000},
        {60000, 100, 240000}, {60000, 50, 340336}, {85084, 0, 340336},
    };
    for (const auto &g : gevallen)
        EXPECT_DOUBLE_EQ(pr::ASRBedrag(g.inkomen, g.deeltijd), g.bedrag) << g.inkomen << " at " << g.deeltijd;
}

TEST(PersoneelsRegeling, RatesAreTruncatedNotRounded)
{
    namespace pr = personeels_regeling;
    const struct
    {
        double rente;
        double korting;
        double asr;
        double amev;
    } gevallen[] = {
        {4.67, 30, 3.2, 3.0},  // 3.269 and 3.113
        {4.8, 30, 3.3, 3.0},   // 3.36 and exactly 3.2
        {4.5, 30, 3.1, 3.0},   // 3.15 and exactly 3.0
        {4.71, 24, 3.5, 3.0},  // 3.5796 and 3.14
        {6.0, 30, 4.2, 4.0},   // both exact
    };
    for (const auto &g : gevallen) {
        EXPECT_NEAR(pr::ASRRente(g.rente, g.korting), g.asr, 1e-9) << g.rente;
        EXPECT_NEAR(pr::AMEVRente(g.rente), g.amev, 1e-9) << g.rente;
    }
    EXPECT_DOUBLE_EQ(pr::ASRKortingPercentage(80), 24);
    EXPECT_DOUBLE_EQ(pr::ASRKortingPercentage(0), 30);
    EXPECT_DOUBLE_EQ(pr::ASRKortingPercentage(100), 30);
}

// ---- the rows -------------------------------------------------------------------------------

TEST_F(VerdelingPagina, OneLoanPartHoldsBothTotalsReadOnlyWithoutMenus)
{
    producten({"KLANN"});
    open(20000);
    EXPECT_EQ(page->AantalDelen(), 1);
    EXPECT_TRUE(p().isRijZichtbaar(1));
    EXPECT_FALSE(p().isRijZichtbaar(2));
    EXPECT_DOUBLE_EQ(box(1, 1).GetValue(), 280000);
    EXPECT_DOUBLE_EQ(box(1, 3).GetValue(), 20000);
    EXPECT_TRUE(box(1, 1).IsReadOnly());
    EXPECT_TRUE(box(1, 3).IsReadOnly());
    EXPECT_TRUE(p().MenuKnop(1, 1)->isHidden());
    EXPECT_TRUE(p().MenuKnop(1, 3)->isHidden());
    EXPECT_EQ(p().lblLeningdeel[0]->GetCaption(), QStringLiteral("Kustlicht Annuïteitenhypotheek"));
    EXPECT_EQ(p().lblMasterTotaal->GetCaption(), QStringLiteral("€ 300.000"));
    EXPECT_EQ(p().TitleCaption->GetCaption(), LeningdeelVerdelingPageControllerT::kTitel);
}

TEST_F(VerdelingPagina, WithoutBox3EveryBox3AmountIsZeroAndReadOnly)
{
    producten({"KLANN", "KLAF", "KLANN"});
    deel(1).BedragBox3.setValue(5000.0);
    open(0);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_DOUBLE_EQ(box(k, 3).GetValue(), 0) << k;
        EXPECT_TRUE(box(k, 3).IsReadOnly()) << k;
        EXPECT_TRUE(p().MenuKnop(k, 3)->isHidden()) << k;
    }
    EXPECT_FALSE(box(1, 1).IsReadOnly());
    EXPECT_FALSE(p().MenuKnop(1, 1)->isHidden());
    EXPECT_TRUE(box(3, 1).IsReadOnly()) << "the last part takes the rest";
    vul(1, 1, 100000);
    vul(2, 1, 50000);
    EXPECT_DOUBLE_EQ(box(3, 1).GetValue(), 150000);
    EXPECT_DOUBLE_EQ(box(3, 3).GetValue(), 0);
    EXPECT_EQ(p().lblTotaal[2]->GetCaption(), QStringLiteral("€ 150.000"));
    EXPECT_EQ(p().lblTotaalBox1->GetCaption(), QStringLiteral("€ 300.000"));
}

TEST_F(VerdelingPagina, ANegativeLastPartIsRedAndCorrectedFromAnotherRow)
{
    producten({"KLANN", "KLANN", "KLANN"});
    open(10000);
    vul(1, 1, 294000);
    vul(2, 1, 0);
    EXPECT_DOUBLE_EQ(box(3, 1).GetValue(), -4000);
    EXPECT_EQ(box(3, 1).GetColor(), AdapterColours::red());
    EXPECT_EQ(box(1, 1).GetColor(), AdapterColours::red()) << "above the box-1 total of 290000";
    for (int k = 1; k <= 3; ++k)
        EXPECT_TRUE(toont(k, 1, u'G')) << "offered in row " << k;
    EXPECT_FALSE(toont(1, 3, u'C')) << "box 3 of the last part is not negative";

    // Too little in row 2 to make up for it: 0 and the message.
    vul(1, 1, 287000);
    vul(2, 1, 7000);
    ASSERT_DOUBLE_EQ(box(3, 1).GetValue(), -4000);
    vul(2, 1, 3000);
    vul(1, 1, 291000);
    ASSERT_DOUBLE_EQ(box(3, 1).GetValue(), -4000);
    host.teksten.clear();
    kies(2, 1, u'G');
    EXPECT_DOUBLE_EQ(box(2, 1).GetValue(), 0);
    EXPECT_EQ(host.teksten, QStringList{LeningdeelVerdelingPageControllerT::kTeVeelNegatief});
    EXPECT_DOUBLE_EQ(box(3, 1).GetValue(), -1000);

    // A row of 10000 against -4000 in the last part.
    vul(1, 1, 284000);
    vul(2, 1, 10000);
    ASSERT_DOUBLE_EQ(box(3, 1).GetValue(), -4000);
    host.teksten.clear();
    kies(2, 1, u'G');
    EXPECT_DOUBLE_EQ(box(2, 1).GetValue(), 6000);
    EXPECT_DOUBLE_EQ(box(3, 1).GetValue(), 0);
    EXPECT_TRUE(host.teksten.isEmpty()) << meldingen();
    EXPECT_EQ(box(3, 1).GetColor(), AdapterColours::windowText());
    EXPECT_FALSE(toont(1, 1, u'G')) << "nothing negative left to correct";

    // Box 3 corrects with the last part's box 3.
    vul(1, 3, 12000);
    ASSERT_DOUBLE_EQ(box(3, 3).GetValue(), -2000);
    EXPECT_TRUE(toont(1, 3, u'C'));
    kies(1, 3, u'C');
    EXPECT_DOUBLE_EQ(box(1, 3).GetValue(), 10000);
    EXPECT_DOUBLE_EQ(box(3, 3).GetValue(), 0);
}

TEST_F(VerdelingPagina, ARowWithoutAmountsIsRedAndStopsGoingForward)
{
    producten({"KLANN", "KLANN", "KLANN"});
    oudRegime(300000);
    open(0);
    vul(1, 1, 150000);
    vul(2, 1, 0);
    EXPECT_EQ(p().lblTotaal[1]->GetColor(), AdapterColours::red());
    EXPECT_EQ(p().lblTotaal[0]->GetColor(), AdapterColours::windowText());
    EXPECT_FALSE(valideer());
    EXPECT_EQ(host.teksten, QStringList{QStringLiteral("Leningdeel 2 moet groter zijn dan 0 euro")});
    vul(2, 1, 50000);
    EXPECT_TRUE(valideer()) << meldingen();
}

TEST_F(VerdelingPagina, TheMenuItemsSetTheirAmounts)
{
    producten({"KLANN", "KLANN"});
    berekening().getScenariosVervolg().Marktwaarde.setValue(400000.0);
    oudRegime(500000);
    maxAflossingsvrij = 150000;
    open(0, 320000);
    ASSERT_DOUBLE_EQ(page->MaxAflossingsvrij(), 150000);
    const struct
    {
        QChar letter;
        double waarde;
    } gevallen[] = {
        {u'A', 150000},              // the most that may be interest-only
        {u'B', 150000},              // 300000 less it
        {u'E', 300000},              // total box 1
        {u'F', 0},                   // zero
        {u'P', 300000 - 100000},     // total less 25% of the market value
        {u'Q', 300000 - 200000},     // less 50%
        {u'R', 300000 - 240000},     // less 60%
        {u'S', 300000 - 320000 < 0 ? 0 : 300000 - 320000},
    };
    for (const auto &g : gevallen) {
        kies(1, 1, g.letter);
        EXPECT_DOUBLE_EQ(box(1, 1).GetValue(), g.waarde) << QString(g.letter).toStdString();
        EXPECT_DOUBLE_EQ(box(2, 1).GetValue(), 300000 - g.waarde) << "the last part follows";
    }
    // Without NHG the value-of-home items are hidden; the market-value items
    // show where the total exceeds the share of the forced-sale value.
    EXPECT_FALSE(toont(1, 1, u'C'));
    EXPECT_FALSE(toont(1, 1, u'D'));
    EXPECT_TRUE(toont(1, 1, u'P'));  // 300000 > 0.6 x 320000
    EXPECT_TRUE(toont(1, 1, u'R'));  // 300000 > 0.9 x 320000
    EXPECT_FALSE(toont(1, 1, u'S')); // 300000 < 1.0 x 320000
    EXPECT_FALSE(toont(1, 1, u'U')) << "no residual debt";
    EXPECT_FALSE(toont(1, 1, u'I'));

    host.teksten.clear();
    page->MenuItemClick(1, u'Z', 1);
    EXPECT_EQ(host.teksten, QStringList{QStringLiteral("Menu Z is niet gedefinieerd.")});
}

TEST_F(VerdelingPagina, TheMenusCarryBoxLetterAndPartAsProperties)
{
    producten({"KLANN", "KLANN"});
    open(1000);
    QAction *a = p().MenuItem(2, 3, u'B');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->property("verdelingBox").toInt(), 3);
    EXPECT_EQ(a->property("verdelingLetter").toString(), QStringLiteral("B"));
    EXPECT_EQ(a->property("verdelingDeel").toInt(), 2);
    EXPECT_EQ(a->text(), QStringLiteral("Nul maken"));
    EXPECT_EQ(p().Menu(1, 1)->actions().size(), 21) << "items A to U";
    EXPECT_EQ(p().Menu(1, 3)->actions().size(), 3);
    EXPECT_EQ(p().MenuKnop(1, 1)->menu(), p().Menu(1, 1));
}

TEST_F(VerdelingPagina, ExistingPolicyItemsFollowTheLoanPartsPolicy)
{
    producten({"KLANN", "KLANN"});
    AnalyseBestaandeVoorzieningenDataT &v = t.hs().BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    v.AantalBestaandeLevenPolissen.setValue(2);
    v.BestaandeLevenPolissen.getItems(0).KapitaalBijLeven.setValue(45000.0);
    v.BestaandeLevenPolissen.getItems(1).KapitaalBijLeven.setValue(12000.0);
    deel(1).GemengdeVerzekeringen.getItems(0).Product.setValue(QStringLiteral("XXXXLEV"));
    open(0);
    EXPECT_TRUE(toont(1, 1, u'I'));
    EXPECT_TRUE(toont(1, 1, u'J'));
    EXPECT_TRUE(toont(1, 1, u'O')) << "the separator before them";
    EXPECT_FALSE(toont(1, 1, u'K'));
    EXPECT_FALSE(toont(2, 1, u'I')) << "loan part 2 has no such policy";
    EXPECT_EQ(p().MenuItem(1, 1, u'I')->text(),
              QStringLiteral("Hist. doelkapitaal bestaande levensverzekering 1 (€ 45.000)"));
    kies(1, 1, u'J');
    EXPECT_DOUBLE_EQ(box(1, 1).GetValue(), 12000);
}

// ---- the checks -----------------------------------------------------------------------------

TEST_F(VerdelingPagina, TheResidualDebtBelongsInTheLastPartWithoutBox3)
{
    producten({"KLANN", "KLANN"});
    oudRegime(300000);
    berekening().AankoopBestaandeBouw.getBestaandeBouw().Restschuld.setValue(40000.0);
    open(5000);
    ASSERT_TRUE(berekening().heeftRestschuld());
    EXPECT_TRUE(toont(1, 1, u'U'));
    EXPECT_FALSE(valideer());
    ASSERT_FALSE(host.teksten.isEmpty());
    EXPECT_TRUE(host.teksten.first().startsWith(
        QStringLiteral("Het laatste leningdeel dient de restschuldfinanciering te bevatten.")))
        << meldingen();
    EXPECT_TRUE(host.teksten.first().contains(QStringLiteral("€ 40.000")));
    // All box 3 in row 1 and the last part made equal to the residual debt.
    kies(1, 3, u'A');
    kies(1, 1, u'U');
    EXPECT_DOUBLE_EQ(box(2, 1).GetValue(), 40000);
    EXPECT_DOUBLE_EQ(box(2, 3).GetValue(), 0);
    EXPECT_TRUE(valideer()) << meldingen();
}

TEST_F(VerdelingPagina, TheExtraRoomPartHoldsOnlyBox3)
{
    producten({"KLANN", "SNSBERH"});
    oudRegime(300000);
    open(50000);
    vul(1, 3, 0);
    ASSERT_DOUBLE_EQ(box(2, 3).GetValue(), 50000);
    vul(1, 1, 200000);
    ASSERT_DOUBLE_EQ(box(2, 1).GetValue(), 50000);
    EXPECT_FALSE(valideer());
    EXPECT_EQ(host.teksten, QStringList{LeningdeelVerdelingPageControllerT::kExtraRuimte});
    vul(1, 1, 250000);
    EXPECT_TRUE(valideer()) << meldingen();
}

TEST_F(VerdelingPagina, TooLittleRepaidThanTheOldRegimeAllowsIsRefused)
{
    producten({"KLANN", "KLAF"});
    oudRegime(100000);
    open(0);
    vul(1, 1, 150000);
    EXPECT_FALSE(valideer()) << "150000 interest-only against 100000 old-regime";
    ASSERT_EQ(host.teksten.size(), 1);
    EXPECT_TRUE(host.teksten.first().startsWith(QStringLiteral(
        "Het bedrag waarvoor een niet-lineaire en/of een niet-annuïtaire lening kan worden afgesloten (€ 300.000) is "
        "overschreden met € 50.000.\r\r")))
        << meldingen();
    vul(1, 1, 200000);
    EXPECT_TRUE(valideer()) << meldingen();
}

TEST_F(VerdelingPagina, InterestOnlyRoomNeedsOldRegimeAndMarketValue)
{
    producten({"KLANN", "KLAF"});
    maxAflossingsvrij = 500000;
    const struct
    {
        const char *naam;
        double oudRegime;
        double marktwaarde;
        bool meeverhuizen;
        double verwacht;
    } gevallen[] = {
        {"old regime and market value", 300000, 400000, false, 200000},
        {"no old-regime balance", 0, 400000, false, 0},
        {"no market value", 300000, 0, false, 0},
        {"a carried interest-only part", 0, 400000, true, -50000},
    };
    for (const auto &g : gevallen) {
        oudRegime(g.oudRegime);
        berekening().getScenariosVervolg().Marktwaarde.setValue(g.marktwaarde);
        berekening().getScenariosVervolg().HypotheekMeeverhuizen.setValue(g.meeverhuizen);
        koop().Deel1.Meeverhuizen->setValue(true);
        koop().Deel1.SoortHypotheek->setValue(shAflossingsvrijeHypotheek);
        koop().Deel1.BedragBox1->setValue(50000.0);
        open(0);
        EXPECT_DOUBLE_EQ(page->MaxAflossingsvrij(), g.verwacht) << g.naam;
    }
}

TEST_F(VerdelingPagina, BothHomesBecomingJointBringBothPersonsProvisions)
{
    partner(true);
    producten({"KLANN", "KLAF"});
    berekening().SoortScenario.setValue(2);
    SpecificatieOnderpandFieldT &spec = t.hs().OnderpandGegevens.getAnalyseOnderpand().Specificatiegegevens;
    spec.WoningClientWordtGezamelijk.setValue(true);
    spec.WoningPartnerWordtGezamelijk.setValue(true);
    AnalyseBestaandeVoorzieningenDataT &v = t.hs().BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    v.AantalBestaandeLevenPolissen.setValue(2);
    v.BestaandeLevenPolissen.getItems(0).Verzekeringnemers.setValue(0);
    v.BestaandeLevenPolissen.getItems(0).BestaandePolisWaarde.setValue(20000.0);
    v.BestaandeLevenPolissen.getItems(1).Verzekeringnemers.setValue(1);
    v.BestaandeLevenPolissen.getItems(1).BestaandePolisWaarde.setValue(15000.0);
    ASSERT_DOUBLE_EQ(t.hs().getBestaandeVoorzieningenBedrag(true), 20000);
    ASSERT_DOUBLE_EQ(t.hs().getBestaandeVoorzieningenBedrag(false), 15000);
    open(0);
    EXPECT_DOUBLE_EQ(vraag.bestaandeVoorzieningen, 35000) << "the partner's provisions add to the client's";
    spec.WoningPartnerWordtGezamelijk.setValue(false);
    open(0);
    EXPECT_DOUBLE_EQ(vraag.bestaandeVoorzieningen, 20000);
}

// ---- the help panel -------------------------------------------------------------------------

TEST_F(VerdelingPagina, TheHelpValuesWithAndWithoutNHG)
{
    producten({"KLANN", "KLANN"});
    berekening().getScenariosVervolg().Marktwaarde.setValue(400000.0);
    oudRegime(100000);
    maxAflossingsvrij = 500000;
    open(0, 320000);
    EXPECT_EQ(page->LinkerHulp(), QStringLiteral("Totaal box 1\t = € 300.000\nTotaal box 3\t = € 0\n"
                                                 "Totale hypotheek\t = € 300.000\nOud regime bedrag \t = € 100.000\n"
                                                 "Executiewaarde  \t = € 320.000\nMax. Aflosvrij  \t = € 100.000\n"
                                                 "Marktwaarde \t = € 400.000\n"));
    EXPECT_EQ(page->RechterHulp(), QStringLiteral("25% MW\t = € 100.000\n50% MW\t = € 200.000\n"
                                                  "60% MW\t = € 240.000\n80% MW\t = € 320.000"));
    EXPECT_FALSE(p().lblMeeverhuisdedelentekst->GetVisible());

    berekening().AankoopBestaandeBouw.getBestaandeBouw().NHG.setValue(true);
    ASSERT_TRUE(berekening().isNHG());
    open(0, 320000);
    const QString links = page->LinkerHulp();
    EXPECT_TRUE(links.startsWith(QStringLiteral("Totaal box 1\t\t = € 300.000\nTotaal box 3\t\t = € 0\n")))
        << links.toStdString();
    EXPECT_TRUE(links.contains(QStringLiteral("Max. Aflosvrij\t\t = € 100.000"))) << links.toStdString();
    EXPECT_TRUE(links.contains(QStringLiteral("50% waarde woning   \t = "))) << links.toStdString();
    EXPECT_TRUE(page->RechterHulp().isEmpty());
    EXPECT_TRUE(toont(1, 1, u'C')) << "50% of the home's value under NHG";
}

TEST_F(VerdelingPagina, TheCarriedPartsAndTheConversionAreNamedBelowTheRows)
{
    producten({"KLANN", "KLANN"});
    t.hs().OnderpandGegevens.getAnalyseOnderpand().Specificatiegegevens.HuidigeWoonSituatieClient.setValue(1);
    koop().Deel1.BedragBox1->setValue(80000.0);
    koop().Deel1.Meeverhuizen->setValue(true);
    koop().Deel2.BedragBox3->setValue(20000.0);
    koop().Deel2.Meeverhuizen->setValue(true);
    berekening().getScenariosVervolg().HypotheekMeeverhuizen.setValue(true);
    open(0);
    EXPECT_TRUE(p().lblMeeverhuisdedelentekst->GetVisible());
    EXPECT_EQ(p().lblMeeverhuisdedelentekst->GetCaption(),
              QStringLiteral("Bedragen zijn exclusief de meeverhuisde leningdelen van € 80.000 (box1) en € 20.000 (box3)"));

    koop().Deel1.Meeverhuizen->setValue(false);
    open(0);
    EXPECT_EQ(p().lblMeeverhuisdedelentekst->GetCaption(),
              QStringLiteral("Bedragen zijn exclusief de meeverhuisde leningdelen van € 20.000 (box3)"));

    berekening().getScenariosVervolg().HypotheekMeeverhuizen.setValue(false);
    berekening().SoortScenario.setValue(7);
    koop().Deel1.IngangsDatum->setValue(40000.0);
    koop().Deel2.IngangsDatum->setValue(40000.0);
    koop().Deel2Omzetten.setValue(true);
    open(0);
    EXPECT_EQ(p().lblMeeverhuisdedelentekst->GetCaption(),
              QStringLiteral("Bedragen zijn exclusief het niet-omgezette deel van de huidige hypotheek, groot ")
                  + FormatBedragKaal(berekening().getNietOmgezetBedrag(t.hs()), true) + QStringLiteral("."));
    EXPECT_GT(berekening().getNietOmgezetBedrag(t.hs()), 0);
}

// ---- the ASR staff mortgage -----------------------------------------------------------------

TEST_F(VerdelingPagina, ASRAmountsAndDiscountLinesFollowIncomeAndPartTime)
{
    berekening().ArrangementId.setValue(QStringLiteral("ASRP"));
    producten({"ASRPH", "ASRPH"});
    oudRegime(300000);
    const struct
    {
        double inkomen;
        int deeltijd;
        double bedrag;
        const char *korting;
    } gevallen[] = {
        {100000, 0, 340336, "30% van de commerciële rente."},
        {40000, 0, 181512, "30% van de commerciële rente."},
        {40000, 80, 200000, "24% van de commerciele rente."},
    };
    for (const auto &g : gevallen) {
        personeelslid(true, g.inkomen, g.deeltijd);
        open(0);
        ASSERT_EQ(page->Maatschappij(), 374);
        EXPECT_DOUBLE_EQ(page->ASRBedragPersoon(true), g.bedrag) << g.inkomen;
        const QString hulp = page->PersoneelsHulp();
        EXPECT_TRUE(hulp.contains(QStringLiteral("   Bedrag waarover cliënt korting kan krijgen\t: ")
                                  + FormatBedragKaal(g.bedrag, true)))
            << hulp.toStdString();
        EXPECT_TRUE(hulp.contains(QStringLiteral("   De rentekorting die de cliënt krijgt\t\t: ")
                                  + QString::fromUtf8(g.korting)))
            << hulp.toStdString();
        EXPECT_TRUE(page->PersoneelsHulpTitel().contains(QStringLiteral("   ASR REGELING")));
    }
    EXPECT_TRUE(p().GroupASRpersoneel->GetVisible());
    EXPECT_TRUE(p().chkbkASRpersoneelClient[0]->GetVisible());
    EXPECT_FALSE(p().chkbkASRpersoneelPartner[0]->GetVisible()) << "no partner";
    EXPECT_EQ(p().cmbxASRjanee->GetValue(), 1) << "unanswered: Ja";
}

TEST_F(VerdelingPagina, ALoanPartCarriesTheDiscountOfOnePersonOnly)
{
    partner(true);
    berekening().ArrangementId.setValue(QStringLiteral("ASRP"));
    producten({"ASRPH", "ASRPH"});
    personeelslid(true, 60000);
    personeelslid(false, 50000);
    open(0);
    BooleanControlAdapterT &client = *p().chkbkASRpersoneelClient[0];
    BooleanControlAdapterT &partnerVink = *p().chkbkASRpersoneelPartner[0];
    ASSERT_TRUE(client.GetVisible());
    ASSERT_TRUE(partnerVink.GetVisible());
    PageWizardT::tick(client, true);
    PageWizardT::tick(partnerVink, true);
    EXPECT_FALSE(client.GetValue());
    EXPECT_TRUE(partnerVink.GetValue());
    PageWizardT::tick(client, true);
    EXPECT_TRUE(client.GetValue());
    EXPECT_FALSE(partnerVink.GetValue());
    // The help text counts what is given away per person and together.
    vul(1, 1, 120000);
    EXPECT_TRUE(page->PersoneelsHulp().contains(QStringLiteral("€ 240.000\tAl vergeven: € 120.000")))
        << page->PersoneelsHulp().toStdString();
    EXPECT_TRUE(page->PersoneelsHulp().contains(
        QStringLiteral("   Bedrag waarover ze samen korting krijgen is\t: € 340.336\tAl vergeven: € 120.000")))
        << page->PersoneelsHulp().toStdString();
}

TEST_F(VerdelingPagina, LeavingAnASRLenderWritesTheRates)
{
    berekening().ArrangementId.setValue(QStringLiteral("ASRP"));
    berekening().getScenariosVervolg().Marktwaarde.setValue(375000.0);
    producten({"ASRPH", "ASRPH"});
    for (int k = 1; k <= 2; ++k) {
        deel(k).RentevastPeriode.setValue(QStringLiteral("10 jaar vast"));
        deel(k).ASRrente.setValue(5.1);
    }
    personeelslid(true, 60000);
    oudRegime(300000);
    open(0);
    PageWizardT::tick(*p().chkbkASRpersoneelClient[0], true);
    vul(1, 1, 150000);
    ASSERT_EQ(p().cmbxASRjanee->GetValue(), 1);
    page->StoreData();
    // 300000 against 375000 is 80 % of the market value: the lender's band
    // above 60 %, 4.67; with the discount 3.269, truncated.
    EXPECT_DOUBLE_EQ(deel(1).Rente.getValue(), 3.2);
    EXPECT_DOUBLE_EQ(deel(2).Rente.getValue(), 4.67) << "no discount on part 2";
    EXPECT_TRUE(deel(1).ASRpersoneelClient.getValue());
    EXPECT_TRUE(berekening().getScenariosVervolg().ASRpersoneelRekenMetKorting.getValue());

    p().cmbxASRjanee->SetValue(2);
    page->StoreData();
    EXPECT_DOUBLE_EQ(deel(1).Rente.getValue(), 5.1) << "without discount: the rate kept before";
    EXPECT_DOUBLE_EQ(deel(2).Rente.getValue(), 5.1);
    EXPECT_FALSE(berekening().getScenariosVervolg().ASRpersoneelRekenMetKorting.getValue());
}

TEST_F(VerdelingPagina, ARateSurchargeAndPartTimeShapeTheASRRate)
{
    berekening().ArrangementId.setValue(QStringLiteral("ASRP"));
    berekening().getScenariosVervolg().Marktwaarde.setValue(1000000.0);
    berekening().RenteOpslag.setValue(0.5);
    producten({"ASRPH", "ASRPH"});
    deel(1).RentevastPeriode.setValue(QStringLiteral("10 jaar vast"));
    deel(1).ASRpersoneelClient.setValue(true);
    deel(2).RentevastPeriode.setValue(QStringLiteral("10 jaar vast"));
    personeelslid(true, 40000, 80);
    oudRegime(300000);
    open(0);
    page->StoreData();
    // 30 % of the market value: the band up to 60 %, 4.0, plus 0.5; 24 % off
    // 4.5 is 3.42.
    EXPECT_DOUBLE_EQ(deel(1).Rente.getValue(), 3.4);
    EXPECT_DOUBLE_EQ(deel(2).Rente.getValue(), 4.5);
}

// ---- the AMEV staff mortgage ----------------------------------------------------------------

TEST_F(VerdelingPagina, AnAMEVLenderTakesTwoThirdsOfTheNHGRate)
{
    berekening().ArrangementId.setValue(QStringLiteral("AMEVP"));
    producten({"AMEVPH", "AMEVPH"});
    for (int k = 1; k <= 2; ++k)
        deel(k).RentevastPeriode.setValue(QStringLiteral("10 jaar vast"));
    personeelslid(true, 70000);
    oudRegime(300000);
    open(0);
    ASSERT_EQ(page->Maatschappij(), 377);
    PageWizardT::tick(*p().chkbkASRpersoneelClient[1], true);
    const QString hulp = page->PersoneelsHulp();
    EXPECT_TRUE(page->PersoneelsHulpTitel().contains(QStringLiteral("   AMEV REGELING")));
    EXPECT_TRUE(hulp.startsWith(QStringLiteral("   Gehanteerde toetsrente\t\t\t: 4.20%\n"
                                               "   Gehanteerde rentevastperiode\t\t: 120 maanden\n")))
        << hulp.toStdString();
    EXPECT_DOUBLE_EQ(toetsrente, 4.2) << "the lender's reference rate for ten years";
    EXPECT_EQ(jaren, 30);
    EXPECT_TRUE(hulp.contains(QStringLiteral("   Bedrag waarover cliënt korting kan krijgen\t: € 317.520")))
        << "5 x 70000 capped; " << hulp.toStdString();
    EXPECT_TRUE(hulp.endsWith(QStringLiteral("   De rentekorting is\t\t\t\t: 1/3 korting op de NHG-rente.")));
    page->StoreData();
    EXPECT_DOUBLE_EQ(deel(1).Rente.getValue(), 4.8) << "the NHG rate, without discount";
    EXPECT_DOUBLE_EQ(deel(2).Rente.getValue(), 3.0) << "4.8 x 2/3 = 3.2, down to a quarter";

    // A test period under ten years takes the capital rate when it is higher.
    berekening().MaximaalRenteVastPeriode.setValue(6);
    open(0);
    EXPECT_DOUBLE_EQ(toetsrente, 5.0);
    EXPECT_TRUE(page->PersoneelsHulp().startsWith(QStringLiteral("   Gehanteerde toetsrente\t\t\t: 5.00%\n"
                                                                 "   Gehanteerde rentevastperiode\t\t: 60 maanden")))
        << page->PersoneelsHulp().toStdString();
}

TEST_F(VerdelingPagina, TheAMEVAmountOfACoupleIsCappedTogether)
{
    partner(true);
    berekening().ArrangementId.setValue(QStringLiteral("AMEVP"));
    producten({"AMEVPH", "AMEVPH"});
    personeelslid(true, 70000);
    personeelslid(false, 70000);
    oudRegime(300000);
    open(0);
    const QString hulp = page->PersoneelsHulp();
    EXPECT_TRUE(hulp.contains(QStringLiteral("   Bedrag waarover cliënt korting kan krijgen\t: € 317.520")))
        << hulp.toStdString();
    EXPECT_TRUE(hulp.contains(QStringLiteral("   Bedrag waarover partner korting kan krijgen\t: € 317.520")))
        << hulp.toStdString();
    // Together 5 x 140000 = 700000, capped at 635040.
    EXPECT_TRUE(hulp.contains(QStringLiteral("   Bedrag waarover ze samen korting krijgen is\t: € 635.040\tAl vergeven: € 0")))
        << hulp.toStdString();
}

TEST_F(VerdelingPagina, AStaffLenderNeedsTheChoiceWithOrWithoutDiscount)
{
    berekening().ArrangementId.setValue(QStringLiteral("AMEVP"));
    producten({"AMEVPH", "AMEVPH"});
    personeelslid(true, 70000);
    oudRegime(300000);
    open(0);
    vul(1, 1, 100000);
    EXPECT_TRUE(valideer()) << meldingen();
    p().cmbxASRjanee->SetValue(0);
    EXPECT_FALSE(valideer());
    EXPECT_EQ(host.teksten, QStringList{LeningdeelVerdelingPageControllerT::kKortingKeuze});
}

// ---- in the construction ---------------------------------------------------------------------

class VerdelingInConstructie : public ::testing::Test
{
protected:
    VerdelingInConstructie()
    {
        berekening().SoortScenario.setValue(1);
        berekening().MaximaalRenteVastPeriode.setValue(11);
        berekening().MaximaalhypLooptijd.setValue(30);
        berekening().ArrangementId.setValue(QStringLiteral("KL"));
        berekening().AankoopBestaandeBouw.getBestaandeBouw().NHG.setValue(false);
        t.extraStappen = [](HuidigeSituatieProcessControllerT &aSituatie) {
            aSituatie.AddTab(tabConstructie,
                             std::make_unique<ConstructieProcessControllerT>(constructieServices(producten())));
        };
    }
    HypotheekBerekeningItemDataT &berekening() { return t.dossier().getTijdelijkAdvies(); }
    std::string meldingen() const { return t.dialogs.texts().join('|').toStdString(); }
    PageWizardT t;
};

TEST_F(VerdelingInConstructie, TwoLoanPartsReachTheDistributionAfterTheOverview)
{
    zetHypotheek(berekening(), 250000, 1);
    LeningdeelArrayFieldT &delen = berekening().HypotheekConstructie.getHypConstructie().LeningDelen;
    delen.getItems(0).Arrangement.setValue(QStringLiteral("KLANN"));
    delen.getItems(1).Arrangement.setValue(QStringLiteral("KLAF"));
    t.hs().HypVerledenClient.getAnalyseHypotheekverleden().OudRegimeSaldo.setValue(100000.0);
    t.openAndEnter(dmHypotheekberekening);
    ASSERT_NE(t.page<ConstructieLeningDeelPageControllerT>(), nullptr) << meldingen();
    t.forward();
    auto *verdeling = t.page<LeningdeelVerdelingPageControllerT>();
    ASSERT_NE(verdeling, nullptr) << "C.1a follows C.1; " << meldingen();
    EXPECT_EQ(verdeling->Plane().getPageCode(), QStringLiteral("C.1a"));
    EXPECT_EQ(verdeling->AantalDelen(), 2);
    QAction *totaal = verdeling->Plane().MenuItem(1, 1, u'E');
    ASSERT_NE(totaal, nullptr);
    totaal->trigger();
    EXPECT_DOUBLE_EQ(verdeling->Plane().edtBedragBox1[1]->GetValue(), 0);
    verdeling->Plane().edtBedragBox1[0]->SetValue(150000);
    verdeling->ControlExit(verdeling->Plane().edtBedragBox1[0]);
    EXPECT_DOUBLE_EQ(verdeling->Plane().edtBedragBox1[1]->GetValue(), 100000);
    t.forward();
    auto *c2 = t.page<LeningdeelPageControllerT>();
    ASSERT_NE(c2, nullptr) << "the distribution let the construction go on; " << meldingen();
    EXPECT_EQ(c2->Nummer(), 1);
    EXPECT_DOUBLE_EQ(delen.getItems(0).BedragBox1.getValue(), 150000) << "stored on leaving";
    EXPECT_DOUBLE_EQ(delen.getItems(1).BedragBox1.getValue(), 100000);
}

} // namespace
