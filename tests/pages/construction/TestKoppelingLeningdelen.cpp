// Page kl.0 of a conversion: which converted existing loan part each new
// loan part replaces, the rows of the parts that continue unchanged, the
// checks going forward, what is stored in either direction, and its place
// right after C.1 in a conversion.

#include "tests/pages/construction/ConstructieTestSupport.h"
#include "tests/pages/housing/MeldingenHost.h"

#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "pages/construction/ConstructieOverzicht.h"
#include "pages/construction/ConstructieProcess.h"
#include "pages/construction/KoppelingLeningdelenPage.h"
#include "ui/adapters/ControlAdapters.h"

namespace {

using namespace page_test;
using namespace constructie_test;

// The current mortgage of "Bank Oost": parts 1 and 3 converted, part 2
// continues, part 4 does not exist. New parts 1 and 2 have a loan product.
class KoppelingLeningdelen : public ::testing::Test
{
protected:
    KoppelingLeningdelen()
    {
        berekening().SoortScenario.setValue(7);
        LeningdeelArrayFieldT &delen = berekening().HypotheekConstructie.getHypConstructie().LeningDelen;
        while (delen.getCount() < 5)
            delen.addNew();
        nieuw(1).Arrangement.setValue(QStringLiteral("KLANN"));
        nieuw(2).Arrangement.setValue(QStringLiteral("AEGAN"));
        koop().Geldverstrekker.setValue(QStringLiteral("Bank Oost"));
        bestaand(1, 1, true);
        bestaand(2, 0, false);
        bestaand(3, 2, true);
    }
    HypotheekBerekeningItemDataT &berekening() { return t.dossier().getTijdelijkAdvies(); }
    LeningdeelDataT &nieuw(int aNummer)
    {
        return berekening().HypotheekConstructie.getHypConstructie().LeningDelen.getItems(aNummer - 1);
    }
    HSKoopFieldT &koop() { return t.hs().HuidigeWoonsituatieClient.getAnalyseOnderpand().HuidigeWoonsituatie.Koop; }
    // aSoort: the SoortHypotheekT value.
    void bestaand(int aDeel, int aSoort, bool anOmzetten)
    {
        const KoopLeningdeelVeldenT &d = koop().deel(aDeel);
        d.IngangsDatum->setValue(MakeDate(1, 3, 2010));
        d.SoortHypotheek->setValue(static_cast<SoortHypotheekT>(aSoort));
        d.BedragBox1->setValue(100000.0 * aDeel);
        const_cast<DataBooleanFieldT &>(koop().omzetten(aDeel)).setValue(anOmzetten);
    }

    KoppelingLeningdelenPageControllerT &open()
    {
        KoppelingLeningdelenServicesT services;
        services.leningNaam = [](const QString &aCode) { return QStringLiteral("Product ") + aCode; };
        page = std::make_unique<KoppelingLeningdelenPageControllerT>(services);
        page->SetHost(&host);
        page->LoadData(&berekening(), &t.dossier().HuidigeSituatie);
        page->Activate();
        return *page;
    }
    KoppelingLeningdelenViewPlaneT &p() { return page->Plane(); }
    StringControlAdapterT &combo(int aRij) { return *p().cmbbxleningdeel[size_t(aRij - 1)]; }
    CaptionControlAdapterT &label(int aRij) { return *p().lblleningdeel[size_t(aRij - 1)]; }
    void kies(int aRij, int anIndex)
    {
        combo(aRij).SetItemIndex(anIndex);
        dynamic_cast<SimpleDataControlAdapterT &>(combo(aRij)).DoChange();
    }
    bool valideer()
    {
        host.teksten.clear();
        return page->Validate();
    }
    std::string meldingen() const { return host.teksten.join('|').toStdString(); }

    PageWizardT t;
    housing_test::MeldingenT host;
    std::unique_ptr<KoppelingLeningdelenPageControllerT> page;
};

TEST_F(KoppelingLeningdelen, FilledNewPartsOfferTheConvertedPartsAndUnchangedPartsGetTheirOwnRow)
{
    open();
    const QStringList keuzes{
        QStringLiteral("Omzetting van bestaand leningdeel 1 (Bank Oost - Annuïteitenhypotheek)"),
        QStringLiteral("Omzetting van bestaand leningdeel 3 (Bank Oost - Lineaire hypotheek)")};
    for (int rij : {1, 2}) {
        SCOPED_TRACE(rij);
        EXPECT_TRUE(combo(rij).GetVisible());
        EXPECT_TRUE(combo(rij).GetEnabled());
        EXPECT_TRUE(combo(rij).IsHighlighted());
        EXPECT_EQ(combo(rij).GetItems(), keuzes);
        EXPECT_EQ(combo(rij).GetItemIndex(), -1);
    }
    EXPECT_EQ(label(1).GetCaption(), QStringLiteral("Product KLANN"));
    EXPECT_EQ(label(2).GetCaption(), QStringLiteral("Product AEGAN"));

    EXPECT_TRUE(combo(3).GetVisible());
    EXPECT_FALSE(combo(3).GetEnabled());
    EXPECT_EQ(combo(3).GetItems(), QStringList{KoppelingLeningdelenPageControllerT::kNietOmgezet});
    EXPECT_EQ(combo(3).GetItemIndex(), 0);
    EXPECT_EQ(label(3).GetCaption(), QStringLiteral("Bank Oost - Aflossingsvrije hypotheek"));
    EXPECT_FALSE(label(3).GetEnabled());

    for (int rij : {4, 5, 6, 7, 8}) {
        SCOPED_TRACE(rij);
        EXPECT_FALSE(combo(rij).GetVisible());
        EXPECT_TRUE(label(rij).GetCaption().isEmpty());
    }
    EXPECT_EQ(p().TitleCaption->GetCaption(), KoppelingLeningdelenPageControllerT::kTitel);
}

TEST_F(KoppelingLeningdelen, UnchangedPartsBeyondTheFiveNewPartsFillRowsSixToEight)
{
    for (int n = 1; n <= 5; ++n)
        nieuw(n).Arrangement.setValue(QStringLiteral("KLANN"));
    bestaand(4, 3, false);
    open();
    EXPECT_EQ(label(6).GetCaption(), QStringLiteral("Bank Oost - Aflossingsvrije hypotheek"));
    EXPECT_EQ(combo(6).GetItems(), QStringList{KoppelingLeningdelenPageControllerT::kNietOmgezet});
    EXPECT_EQ(label(7).GetCaption(), QStringLiteral("Bank Oost - Spaarhypotheek"));
    EXPECT_FALSE(combo(8).GetVisible());
}

TEST_F(KoppelingLeningdelen, StoredChoicesComeBackAndGoingBackStoresEmptyChoices)
{
    open();
    kies(1, 1);
    kies(2, 0);
    page->StoreData();
    EXPECT_EQ(nieuw(1).BestaandLeningdeelNrOmzetting.getValue(), 3);
    EXPECT_EQ(nieuw(2).BestaandLeningdeelNrOmzetting.getValue(), 1);
    // Row 3 shows existing part 2 continued: 0.
    EXPECT_FALSE(nieuw(3).BestaandLeningdeelNrOmzetting.isNull());
    EXPECT_EQ(nieuw(3).BestaandLeningdeelNrOmzetting.getValue(), 0);
    EXPECT_TRUE(nieuw(4).BestaandLeningdeelNrOmzetting.isNull());

    open();
    EXPECT_EQ(combo(1).GetItemIndex(), 1);
    EXPECT_EQ(combo(2).GetItemIndex(), 0);

    // A number no row offers selects nothing.
    nieuw(1).BestaandLeningdeelNrOmzetting.setValue(2);
    open();
    EXPECT_EQ(combo(1).GetItemIndex(), -1);

    // Back without choosing: no message, nothing chosen is stored.
    nieuw(1).BestaandLeningdeelNrOmzetting.setNull();
    nieuw(2).BestaandLeningdeelNrOmzetting.setNull();
    open();
    page->StoreData();
    EXPECT_TRUE(host.teksten.isEmpty());
    EXPECT_TRUE(nieuw(1).BestaandLeningdeelNrOmzetting.isNull());
    EXPECT_TRUE(nieuw(2).BestaandLeningdeelNrOmzetting.isNull());
}

struct KlValidatieGevalT
{
    const char *naam;
    // Existing parts converted (the rest continue), and per row 1..5 the item
    // chosen (-1 none).
    std::array<bool, 3> omzetten;
    std::array<int, 5> keuze;
    std::array<bool, 5> gevuld;
    QString melding;
};

TEST_F(KoppelingLeningdelen, GoingForwardChecksEveryRowAndEveryConvertedPart)
{
    const QString geen = KoppelingLeningdelenPageControllerT::kGeenSelectie;
    const QString deel2 = QStringLiteral("U heeft aangegeven bestaand leningdeel 2 te willen omzetten. Geef aan naar "
                                         "welk nieuwe leningdeel deze is omgezet.");
    const QString deel3 = KoppelingLeningdelenPageControllerT::NietGekozenMelding(3);
    const KlValidatieGevalT gevallen[] = {
        {"a row without a choice", {true, false, true}, {0, -1, -1, -1, -1}, {true, true, false, false, false}, geen},
        {"no converted part to choose", {false, false, false}, {-1, -1, -1, -1, -1},
         {true, false, false, false, false}, geen},
        {"part 3 chosen nowhere", {true, false, true}, {0, 0, -1, -1, -1}, {true, true, false, false, false}, deel3},
        {"part 2 converted, chosen nowhere", {true, true, false}, {0, 0, -1, -1, -1},
         {true, true, false, false, false}, deel2},
        {"part 2 chosen only in row 5", {true, true, false}, {0, 0, 0, 0, 1}, {true, true, true, true, true}, {}},
        {"one part split over two rows", {true, false, true}, {1, 1, -1, -1, -1}, {true, true, false, false, false},
         QStringLiteral("U heeft aangegeven bestaand leningdeel 1 te willen omzetten. Geef aan naar welk nieuwe "
                        "leningdeel deze is omgezet.")},
        {"every converted part chosen", {true, false, true}, {1, 0, -1, -1, -1}, {true, true, false, false, false},
         {}},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.naam);
        for (int n = 1; n <= 5; ++n)
            nieuw(n).Arrangement.setValue(g.gevuld[size_t(n - 1)] ? QStringLiteral("KLANN") : QString());
        for (int k = 1; k <= 3; ++k)
            const_cast<DataBooleanFieldT &>(koop().omzetten(k)).setValue(g.omzetten[size_t(k - 1)]);
        open();
        for (int n = 1; n <= 5; ++n)
            if (g.keuze[size_t(n - 1)] >= 0)
                kies(n, g.keuze[size_t(n - 1)]);
        EXPECT_EQ(valideer(), g.melding.isEmpty()) << meldingen();
        EXPECT_EQ(host.teksten, g.melding.isEmpty() ? QStringList() : QStringList{g.melding});
    }
}

// In the wizard: a conversion reaches kl.0 right after C.1, and what is
// chosen is stored when the adviser goes on.
TEST(KoppelingLeningdelenInDeConstructie, AConversionReachesTheConversionPageAfterTheOverview)
{
    PageWizardT t{TDateTime(kTestVandaag)};
    HypotheekBerekeningItemDataT &b = t.dossier().getTijdelijkAdvies();
    b.SoortScenario.setValue(7);
    b.MaximaalRenteVastPeriode.setValue(11);
    b.MaximaalhypLooptijd.setValue(30);
    b.ArrangementId.setValue(QStringLiteral("KL"));
    b.HypotheekConstructie.getHypConstructie().LeningDelen.getItems(0).Arrangement.setValue(QStringLiteral("KLANN"));
    HSKoopFieldT &koop = t.hs().HuidigeWoonsituatieClient.getAnalyseOnderpand().HuidigeWoonsituatie.Koop;
    koop.Geldverstrekker.setValue(QStringLiteral("Bank Oost"));
    koop.Deel1.IngangsDatum->setValue(MakeDate(1, 3, 2010));
    koop.Deel1.BedragBox1->setValue(150000.0);
    koop.Deel1.SoortHypotheek->setValue(static_cast<SoortHypotheekT>(0));
    koop.Deel1Omzetten.setValue(true);
    t.extraStappen = [](HuidigeSituatieProcessControllerT &aSituatie) {
        LeningdeelProcessServicesT services;
        services.producten = &producten();
        services.beleggingModule = [](const QString &, LeningdeelProcessServicesT::BeleggingModuleT &) {
            return false;
        };
        services.restschuldWoonlast = [](HuidigeSituatieFieldT &, HypotheekBerekeningItemDataT &, int) {
            return std::optional<RestschuldWoonlastT>();
        };
        aSituatie.AddTab(tabConstructie, std::make_unique<ConstructieProcessControllerT>(services));
    };
    t.openAndEnter(dmHypotheekberekening);
    ASSERT_NE(t.page<ConstructieLeningDeelPageControllerT>(), nullptr) << t.dialogs.texts().join('|').toStdString();
    t.forward();
    auto *kl = t.page<KoppelingLeningdelenPageControllerT>();
    ASSERT_NE(kl, nullptr) << t.dialogs.texts().join('|').toStdString();
    StringControlAdapterT &rij1 = *kl->Plane().cmbbxleningdeel[0];
    EXPECT_EQ(rij1.GetItems(),
              QStringList{QStringLiteral("Omzetting van bestaand leningdeel 1 (Bank Oost - Aflossingsvrije hypotheek)")});
    rij1.SetItemIndex(0);
    t.forward();
    EXPECT_EQ(t.page<KoppelingLeningdelenPageControllerT>(), nullptr);
    EXPECT_EQ(b.HypotheekConstructie.getHypConstructie().LeningDelen.getItems(0).BestaandLeningdeelNrOmzetting.getValue(),
              1);
}

} // namespace
