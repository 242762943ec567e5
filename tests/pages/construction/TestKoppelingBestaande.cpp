// Page kb.0: the rows and the treatments each existing product is offered,
// the savings warning, the checks going forward, the explanation window, and
// the page in its place in the construction after C.1.

#include "tests/pages/construction/ConstructieTestSupport.h"
#include "tests/pages/housing/MeldingenHost.h"

#include "model/ModelAOV.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelOnderpand.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelVermogen.h"
#include "pages/construction/ConstructieOverzicht.h"
#include "pages/construction/ConstructieProcess.h"
#include "pages/construction/KoppelingBestaandePage.h"
#include "pages/support/MaximaalAdviesViewer.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/controls/FormRunner.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>

#include <map>

namespace {

using namespace page_test;
using namespace constructie_test;

QString kbNaam(int aWaarde)
{
    return KoppelingBestaandEnumerationT::getInstance().displayNameForValue(aWaarde);
}

QStringList kbNamen(std::initializer_list<int> someWaarden)
{
    QStringList namen;
    for (int w : someWaarden)
        namen << kbNaam(w);
    return namen;
}

// A purchase of an existing home starting 1 July 2026 with five loan parts
// (none filled yet); the test adds the existing products and fills parts.
class KoppelingBestaande : public ::testing::Test
{
protected:
    KoppelingBestaande()
    {
        berekening().SoortScenario.setValue(1);
        berekening().Ingangsdatum.setValue(MakeDate(1, 7, 2026));
        LeningdeelArrayFieldT &delen =
            berekening().HypotheekConstructie.getHypConstructie().LeningDelen;
        while (delen.getCount() < 5)
            delen.addNew();
    }
    HypotheekBerekeningItemDataT &berekening() { return t.dossier().getTijdelijkAdvies(); }
    AnalyseBestaandeVoorzieningenDataT &v()
    {
        return t.hs().BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    }
    LeningdeelDataT &nieuw(int n)
    {
        return berekening().HypotheekConstructie.getHypConstructie().LeningDelen.getItems(n - 1);
    }
    // New loan part n with a loan product and an amount; its first policy
    // (created only when a code is given), term-life policy and account.
    void vul(int n, const QString &aPolis = {}, const QString &aRekening = {},
             const QString &aRisico = {}, int aSoort = 1,
             const QString &aLening = QStringLiteral("KLANN"))
    {
        LeningdeelDataT &d = nieuw(n);
        d.Arrangement.setValue(aLening);
        d.BedragBox1.setValue(100000);
        d.Soort.setValue(static_cast<SoortHypotheekT>(aSoort));
        if (!aPolis.isEmpty())
            d.GemengdeVerzekeringen.getItems(0).Product.setValue(aPolis);
        d.BelegingsRekening.getBeleggingsrekening().Product.setValue(aRekening);
        d.RisicoVerzekering.getRisicoVerzekering().Product.setValue(aRisico);
    }
    GemengdeVerzekeringDataT &levenPolis()
    {
        auto &p = v().BestaandeLevenPolissen.addNew();
        v().AantalBestaandeLevenPolissen.setValue(v().BestaandeLevenPolissen.getCount());
        p.VrijeProduktnaam.setValue(QStringLiteral("Levenplan"));
        p.VrijeMaatschappijNaam.setValue(QStringLiteral("Verzekeraar Noord"));
        return p;
    }
    GemengdeVerzekeringDataT &spaarPolis(bool aBank = false)
    {
        auto &p = v().BestaandeSpaarPolissen.addNew();
        v().AantalBestaandeSpaarPolissen.setValue(v().BestaandeSpaarPolissen.getCount());
        p.IsBankspaar.setValue(aBank);
        p.VrijeProduktnaam.setValue(QStringLiteral("Spaarplan"));
        p.VrijeMaatschappijNaam.setValue(QStringLiteral("Bank Zuid"));
        return p;
    }
    BeleggingsrekeningDataT &rekening()
    {
        auto &r = v().BestaandeBeleggingsRekeningen.addNew();
        v().AantalBestaandeBeleggingsRekeningen.setValue(
            v().BestaandeBeleggingsRekeningen.getCount());
        return r;
    }
    HSKoopFieldT &koop()
    {
        return t.hs().HuidigeWoonsituatieClient.getAnalyseOnderpand().HuidigeWoonsituatie.Koop;
    }
    void bestaandDeel(int k, int aSoort, bool anOmzetten)
    {
        const KoopLeningdeelVeldenT &d = koop().deel(k);
        d.IngangsDatum->setValue(MakeDate(1, 3, 2010));
        d.SoortHypotheek->setValue(static_cast<SoortHypotheekT>(aSoort));
        d.BedragBox1->setValue(50000.0 * k);
        const_cast<DataBooleanFieldT &>(koop().omzetten(k)).setValue(anOmzetten);
    }

    KoppelingBestaandePageControllerT &open()
    {
        KoppelingBestaandeServicesT services;
        services.vorm = [this](const QString &aLening) {
            const auto it = vormen.find(aLening);
            return it == vormen.end() ? 1 : it->second;
        };
        page = std::make_unique<KoppelingBestaandePageControllerT>(services);
        page->SetHost(&host);
        page->LoadData(&berekening(), &t.dossier().HuidigeSituatie);
        page->Activate();
        return *page;
    }
    KoppelingBestaandeViewPlaneT &p() { return page->Plane(); }
    KoppelingBestaandControlAdapterT &combo(KoppelingSoortT aSoort, int i)
    {
        return *p().cmbbx[size_t(KoppelingRijIndex(aSoort, i))];
    }
    // The entries the combo shows, in their order.
    QStringList items(KoppelingSoortT aSoort, int i)
    {
        auto *box =
            qobject_cast<QComboBox *>(p().getForm().combos[size_t(KoppelingRijIndex(aSoort, i))]);
        QStringList namen;
        for (int k = 0; box && k < box->count(); ++k)
            namen << box->itemText(k);
        return namen;
    }
    CaptionControlAdapterT &label(KoppelingSoortT aSoort, int i)
    {
        return *p().lbl[size_t(KoppelingRijIndex(aSoort, i))];
    }
    KoppelingBestaandeSituatieT situatie()
    {
        return KoppelingBestaandeSituatie(berekening(), &t.dossier().HuidigeSituatie,
                                          [this](const QString &aLening) {
                                              const auto it = vormen.find(aLening);
                                              return it == vormen.end() ? 1 : it->second;
                                          });
    }
    std::string meldingen() const { return host.teksten.join('|').toStdString(); }

    PageWizardT t{TDateTime(kTestVandaag)};
    housing_test::MeldingenT host;
    std::unique_ptr<KoppelingBestaandePageControllerT> page;
    std::map<QString, int> vormen;
};

TEST_F(KoppelingBestaande, WithoutExistingProductsEveryTabIsHiddenAndTheRowsPass)
{
    open();
    QTabWidget &tabs = *p().getForm().pgBVkoppelControl;
    ASSERT_EQ(tabs.count(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(tabs.isTabVisible(i)) << i;
    for (int rij = 0; rij < kKoppelingRijen; ++rij) {
        SCOPED_TRACE(rij);
        EXPECT_FALSE(p().cmbbx[size_t(rij)]->GetEnabled());
        EXPECT_EQ(p().cmbbx[size_t(rij)]->getValue(), 0);
    }
    EXPECT_EQ(label(KoppelingSoortT::Spaar, 2).GetCaption(), QStringLiteral("Spaarpolis/sew 2"));
    EXPECT_EQ(label(KoppelingSoortT::AOV, 1).GetCaption(), QStringLiteral("WoonAOV-polis 1"));
    EXPECT_EQ(p().TitleCaption->GetCaption(), KoppelingBestaandePageControllerT::kTitel);
    EXPECT_TRUE(page->Validate()) << meldingen();
    EXPECT_TRUE(host.teksten.isEmpty());
}

TEST_F(KoppelingBestaande, OneLifePolicyAndOnePlaceholderPartOffersOnlyThatLinkPreselected)
{
    levenPolis();
    vul(1);
    vul(2, kPlaatsLeven);
    open();
    KoppelingBestaandControlAdapterT &leven1 = combo(KoppelingSoortT::Leven, 1);
    EXPECT_EQ(items(KoppelingSoortT::Leven, 1),
              QStringList{QStringLiteral("Ongewijzigd voortzetten, koppelen aan leningdeel 2")});
    EXPECT_EQ(leven1.getValue(), 3);
    EXPECT_TRUE(leven1.GetEnabled());
    EXPECT_TRUE(leven1.IsHighlighted());
    EXPECT_EQ(label(KoppelingSoortT::Leven, 1).GetCaption(),
              QStringLiteral("Levenpolis 1 Levenplan (Verzekeraar Noord)"));
    QTabWidget &tabs = *p().getForm().pgBVkoppelControl;
    EXPECT_TRUE(tabs.isTabVisible(0));
    for (int i = 1; i < 5; ++i)
        EXPECT_FALSE(tabs.isTabVisible(i)) << i;
    EXPECT_EQ(tabs.currentIndex(), 0);
    EXPECT_EQ(tabs.tabText(0), QStringLiteral("Levenpolissen"));
    // A second life policy: no single candidate any more.
    levenPolis();
    open();
    EXPECT_EQ(items(KoppelingSoortT::Leven, 1), kbNamen({2, 3, 27, 26, 28}));
}

TEST_F(KoppelingBestaande, TheOfferFollowsTheConstructionAndTheScenario)
{
    // Part 1 with a new policy and a new account, part 2 with the placeholder
    // account; existing part 1 continues, part 2 is converted.
    vormen = {{QStringLiteral("KLANN"), 2}};
    vul(1, QStringLiteral("NNLEV"), QStringLiteral("NNBEL"));
    vul(2, QString(), kPlaatsBelegging);
    bestaandDeel(1, 0, false);
    bestaandDeel(2, 1, true);
    levenPolis();
    GemengdeVerzekeringDataT &verpand = levenPolis();
    rekening();
    rekening();
    struct GevalT
    {
        const char *naam;
        int scenario;
        QString verpandAan;
        int rij;
        ValueSetT verwacht;
    };
    const int L1 = KoppelingRijIndex(KoppelingSoortT::Leven, 1);
    const int L2 = KoppelingRijIndex(KoppelingSoortT::Leven, 2);
    const int R1 = KoppelingRijIndex(KoppelingSoortT::Rekening, 1);
    const int A1 = KoppelingRijIndex(KoppelingSoortT::AOV, 1);
    const GevalT gevallen[] = {
        // Purchase: links to the filled parts, fiscal continuation and
        // surrender into part 1's policy, surrender into its account.
        {"life, purchase", 1, {}, L1, {2, 3, 7, 12, 17, 26, 27, 28}},
        // A placeholder account: no stop, ignore or payout for accounts.
        {"account beside a placeholder", 1, {}, R1, {2, 3, 12, 17}},
        // Second mortgage: the existing parts that hold an amount.
        {"life, second mortgage", 2, {}, L1, {2, 3, 22, 23, 26, 27, 28}},
        {"account, second mortgage", 2, {}, R1, {2, 3, 22, 23}},
        // Conversion, not pledged: existing parts not converted that started.
        {"life, conversion", 7, {}, L1, {2, 3, 7, 12, 17, 22, 26, 27, 28}},
        // Pledged to part 1, which is not converted: only unchanged.
        {"pledged to a part that stays", 7, QStringLiteral("L1"), L2, {1}},
        // Pledged to part 2, which is converted: no unchanged link at all.
        {"pledged to a converted part", 7, QStringLiteral("L2"), L2, {7, 12, 17, 26, 27, 28}},
        {"account, conversion", 7, {}, R1, {2, 3, 12, 17, 21 + 1, 21 + 3, 21 + 4}},
        {"income protection", 1, {}, A1, {0}},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        berekening().SoortScenario.setValue(g.scenario);
        verpand.BestaandePolisVerpandAanLeningdeel.setValue(g.verpandAan);
        EXPECT_EQ(KoppelingBestaandeKeuzes(situatie(), g.rij), g.verwacht);
    }
}

TEST_F(KoppelingBestaande, APledgedPolicyInAConversionGetsUnchangedPreselected)
{
    berekening().SoortScenario.setValue(7);
    vul(1, QStringLiteral("NNLEV"));
    bestaandDeel(1, 0, false);
    bestaandDeel(2, 1, true);
    levenPolis().BestaandePolisVerpandAanLeningdeel.setValue(QStringLiteral("L1"));
    open();
    EXPECT_EQ(items(KoppelingSoortT::Leven, 1), QStringList{kbNaam(1)});
    EXPECT_EQ(combo(KoppelingSoortT::Leven, 1).getValue(), 1);

    levenPolis().BestaandePolisVerpandAanLeningdeel.setValue(QStringLiteral("L2"));
    open();
    EXPECT_EQ(items(KoppelingSoortT::Leven, 2), kbNamen({7, 12, 27, 26, 28}));
    EXPECT_EQ(combo(KoppelingSoortT::Leven, 2).getValue(), 0)
        << "more than one value: nothing chosen";
}

TEST_F(KoppelingBestaande, IncomeProtectionOffersItsThreeValuesAndContinuingProductsGetTheirDefault)
{
    auto &aov = v().BestaandeAOVPolissen.addNew();
    v().AantalBestaandeAOVPolissen.setValue(1);
    aov.VoortzetteninNieuweContructie.setValue(true);
    aov.BestaandProduct.setValue(QStringLiteral("Woonlastenplan"));
    aov.BestaandMaatschappij.setValue(QStringLiteral("Verzekeraar Oost"));
    vul(1);
    levenPolis().VoortzettenInNieuweConstructie.setValue(true);
    open();
    EXPECT_EQ(items(KoppelingSoortT::AOV, 1), kbNamen({1, 27, 26}));
    EXPECT_EQ(combo(KoppelingSoortT::AOV, 1).getValue(), 1);
    EXPECT_EQ(aov.BestaandePolisVerwerking.getValue(), 1);
    EXPECT_EQ(label(KoppelingSoortT::AOV, 1).GetCaption(),
              QStringLiteral("WoonAOV-polis 1 Woonlastenplan (Verzekeraar Oost)"));
    EXPECT_EQ(combo(KoppelingSoortT::Leven, 1).getValue(), 2);
    EXPECT_EQ(v().BestaandeLevenPolissen.getObjects(0).BestaandePolisVerwerking.getValue(), 2);
    EXPECT_EQ(p().getForm().pgBVkoppelControl->currentIndex(), 0);
}

TEST_F(KoppelingBestaande, TheSavingsWarningFollowsTheSavingsRowsOnLeavingACombo)
{
    vul(1);
    vul(2);
    spaarPolis().BestaandePolisVerwerking.setValue(3);
    open();
    EXPECT_EQ(label(KoppelingSoortT::Spaar, 1).GetCaption(),
              QStringLiteral("Spaarpolis 1 Spaarplan (Bank Zuid)"));
    EXPECT_EQ(combo(KoppelingSoortT::Spaar, 1).getValue(), 3);
    EXPECT_TRUE(p().lblWaarschuwingSpaar->GetVisible());
    EXPECT_EQ(p().getForm().pgBVkoppelControl->currentIndex(), 1);
    combo(KoppelingSoortT::Spaar, 1).setValue(26);
    EXPECT_TRUE(p().lblWaarschuwingSpaar->GetVisible())
        << "only leaving the combo updates the warning";
    page->ControlExit(&combo(KoppelingSoortT::Spaar, 1));
    EXPECT_FALSE(p().lblWaarschuwingSpaar->GetVisible());
}

struct KbControleGevalT
{
    const char *naam;
    std::map<int, int> keuzes; // row -> value
    QStringList meldingen;
};

TEST_F(KoppelingBestaande, GoingForwardChecksTheCombination)
{
    vormen = {{QStringLiteral("KLANN"), 2}, {QStringLiteral("KLSP"), 4}};
    vul(1, QStringLiteral("NNLEV"), QStringLiteral("NNBEL"));
    vul(2, QString(), QString(), QString(), 3);
    vul(3, kPlaatsSpaar, QString(), QString(), 3, QStringLiteral("KLSP"));
    levenPolis();
    levenPolis();
    spaarPolis(true);
    spaarPolis(false);
    rekening();
    const int L1 = KoppelingRijIndex(KoppelingSoortT::Leven, 1);
    const int L2 = KoppelingRijIndex(KoppelingSoortT::Leven, 2);
    const int S1 = KoppelingRijIndex(KoppelingSoortT::Spaar, 1);
    const int S2 = KoppelingRijIndex(KoppelingSoortT::Spaar, 2);
    const int R1 = KoppelingRijIndex(KoppelingSoortT::Rekening, 1);
    const std::map<int, int> goed{{L1, 26}, {L2, 27}, {S1, 26}, {S2, 4}, {R1, 26}};
    auto met = [&goed](std::map<int, int> someWijzigingen) {
        std::map<int, int> k = goed;
        for (auto [rij, w] : someWijzigingen)
            k[rij] = w;
        return k;
    };
    const QString samenvoegen = QStringLiteral("Het is (binnen tarvo) niet mogelijk om bestaande "
                                               "producten samen te voegen tot één product.");
    const KbControleGevalT gevallen[] = {
        {"a good combination", goed, {}},
        {"an empty row",
         met({{S2, 0}}),
         {QStringLiteral("Er moet een waarde worden ingevoerd bij Spaarpolis/sew 2")}},
        {"bank savings on a part of kind 3",
         met({{S1, 3}}),
         {QStringLiteral("De bestaande spaarverzekering 1 is gekoppeld aan een leningdeel dat geen "
                         "bankspaarhypotheek "
                         "is. Dit is niet mogelijk.")}},
        {"bank savings continued on its own",
         met({{S1, 28}}),
         {QStringLiteral("De bestaande bankspaarrekening 1 kan niet voortzetten zonder dat er een "
                         "bankspaarhypotheek "
                         "aan is gekoppeld.")}},
        {"two fiscal continuations into part 1",
         met({{L1, 7}, {L2, 7}}),
         {QStringLiteral("Het is niet mogelijk om meerdere polissen tegelijk geruisloos voort te "
                         "zetten in één andere "
                         "(box1-)product.")}},
        {"a fiscal continuation beside a linked account", met({{L1, 7}, {R1, 2}}), {samenvoegen}},
        {"a surrender beside a fiscal continuation",
         met({{L1, 7}, {R1, 12}}),
         {QStringLiteral("Het is niet mogelijk om de afkoopwaarde van een box3-product in te "
                         "brengen in een polis "
                         "waarin ook geruisloos wordt voortgezet (binnen deze applicatie).")}},
        {"two life policies on one part",
         met({{L1, 2}, {L2, 2}}),
         {QStringLiteral(
             "Het is niet mogelijk om meerdere kapitaalverzekeringen te koppelen aan hetzelfde "
             "leningdeel.")}},
        {"a savings placeholder without its policy",
         met({{S2, 26}}),
         {QStringLiteral(
             "Er moet een bestaande spaarverzekering gekoppeld zijn aan leningdeel 3.")}},
        // Step 4 and step 5 both report.
        {"two findings in a row",
         met({{S1, 3}, {L1, 7}, {R1, 2}}),
         {QStringLiteral("De bestaande spaarverzekering 1 is gekoppeld aan een leningdeel dat geen "
                         "bankspaarhypotheek "
                         "is. Dit is niet mogelijk."),
          samenvoegen}},
    };
    for (const KbControleGevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        KoppelingKeuzesT keuzes{};
        for (auto [rij, w] : g.keuzes)
            keuzes[size_t(rij)] = w;
        EXPECT_EQ(KoppelingBestaandeControle(situatie(), keuzes), g.meldingen);
    }

    berekening().ArrangementId.setValue(QStringLiteral("SNSRB"));
    KoppelingKeuzesT fiscaal{};
    for (auto [rij, w] : met({{L1, 7}}))
        fiscaal[size_t(rij)] = w;
    EXPECT_EQ(
        KoppelingBestaandeControle(situatie(), fiscaal),
        QStringList{QStringLiteral("Regiobank ondersteunt geen fiscaal geruisloze voortzetting.")});
}

TEST_F(KoppelingBestaande, AMovedSavingsPartNeedsItsSavingsPolicy)
{
    berekening().getScenariosVervolg().HypotheekMeeverhuizen.setValue(true);
    vul(1);
    bestaandDeel(1, 3, false);
    koop().deel(1).Meeverhuizen->setValue(true);
    spaarPolis();
    KoppelingKeuzesT keuzes{};
    keuzes[size_t(KoppelingRijIndex(KoppelingSoortT::Spaar, 1))] = 26;
    EXPECT_EQ(KoppelingBestaandeControle(situatie(), keuzes),
              QStringList{QStringLiteral("Er moet een bestaande spaarpolis gekoppeld worden aan "
                                         "het meeverhuisde spaarleningdeel 1.")});
    keuzes[size_t(KoppelingRijIndex(KoppelingSoortT::Spaar, 1))] = 22;
    EXPECT_TRUE(KoppelingBestaandeControle(situatie(), keuzes).isEmpty());
    // Offered: the moved part beside the filled new part.
    EXPECT_EQ(KoppelingBestaandeKeuzes(situatie(), KoppelingRijIndex(KoppelingSoortT::Spaar, 1)),
              (ValueSetT{2, 22, 26, 27, 28}));
}

TEST_F(KoppelingBestaande, TheFirstEmptyRowStopsThePageWithItsMessage)
{
    vul(1);
    levenPolis();
    spaarPolis();
    open();
    combo(KoppelingSoortT::Leven, 1).setValue(26);
    EXPECT_FALSE(page->Validate());
    EXPECT_EQ(host.teksten, QStringList{QStringLiteral(
                                "Er moet een waarde worden ingevoerd bij Spaarpolis/sew 1")});
    combo(KoppelingSoortT::Spaar, 1).setValue(27);
    host.teksten.clear();
    EXPECT_TRUE(page->Validate()) << meldingen();
}

TEST_F(KoppelingBestaande, ChoicesAreStoredOnLeavingAndComeBack)
{
    vul(1);
    levenPolis();
    open();
    combo(KoppelingSoortT::Leven, 1).setValue(27);
    page->StoreData();
    EXPECT_EQ(v().BestaandeLevenPolissen.getObjects(0).BestaandePolisVerwerking.getValue(), 27);
    open();
    EXPECT_EQ(combo(KoppelingSoortT::Leven, 1).getValue(), 27);
}

TEST_F(KoppelingBestaande, LeavingTwiceAddsNoPhantomProducts)
{
    vul(1);
    vul(2, kPlaatsLeven);
    levenPolis();
    open();
    page->StoreData();
    open();
    page->StoreData();
    EXPECT_EQ(v().BestaandeLevenPolissen.getCount(), 1);
    EXPECT_EQ(v().BestaandeSpaarPolissen.getCount(), 0);
    EXPECT_EQ(v().BestaandeRisicoPolissen.getCount(), 0);
    EXPECT_EQ(v().BestaandeBeleggingsRekeningen.getCount(), 0);
    EXPECT_EQ(v().BestaandeAOVPolissen.getCount(), 0);
    EXPECT_EQ(nieuw(1).GemengdeVerzekeringen.getCount(), 0);
    EXPECT_EQ(nieuw(3).GemengdeVerzekeringen.getCount(), 0);
    EXPECT_TRUE(v().BestaandeLevenPolissen.getObjects(0).GekoppeldAanConstructie.getValue());
}

TEST_F(KoppelingBestaande, TheExplanationShowsItsTextWithoutButtonsOrFile)
{
    open();
    QString titel;
    QString tekst;
    bool knoppen = true;
    QString map;
    ScopedFormRunnerT runner([&](QDialog &aDialoog) {
        auto &viewer = dynamic_cast<TfrmMaximaalAdvies &>(aDialoog);
        viewer.BijTonen();
        titel = viewer.windowTitle();
        tekst = viewer.WebBrowser1()->toPlainText();
        knoppen = viewer.KnoppenRij()->isVisibleTo(&viewer);
        map = viewer.Map();
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(p().getForm().btnOK->text(), QStringLiteral("  Uitleg termen"));
    p().btnOK->Click();
    EXPECT_EQ(runner.shown().size(), 1);
    EXPECT_EQ(titel, KoppelingBestaandePageControllerT::kUitlegTitel);
    EXPECT_FALSE(knoppen);
    EXPECT_TRUE(map.isEmpty()) << "the text is handed over, no file is written";
    EXPECT_TRUE(
        tekst.contains(QStringLiteral("Ongewijzigd voortzetten, uitkering naar spaarrekening")));
    EXPECT_TRUE(tekst.contains(
        QStringLiteral("Dit soort beheersacties moeten buiten dit programma om gebeuren.")));
    EXPECT_TRUE(KoppelingBestaandePageControllerT::UitlegHtml().startsWith(
        QStringLiteral("<HTML><BODY  STYLE=\"font-family: sans-serif; font-size: 10pt;\">")));
}

// The combos list the values in the enumeration's order, 27 before 26, and
// every value has its sentence for the documents.
TEST(KoppelingBestaandEnumeratie, ListOrderAndSentences)
{
    const auto &e = KoppelingBestaandEnumerationT::getInstance();
    std::vector<int> volgorde;
    for (int i = 0; i < e.count(); ++i)
        volgorde.push_back(e.valueForIndex(i));
    std::vector<int> verwacht;
    for (int w = 0; w <= 25; ++w)
        verwacht.push_back(w);
    verwacht.insert(verwacht.end(), {27, 26, 28});
    EXPECT_EQ(volgorde, verwacht);
    for (int w = 0; w <= 28; ++w)
        EXPECT_FALSE(KoppelingBestaandEnumerationT::getOmschrijving(w).isEmpty()) << w;
    const std::pair<int, const char *> zinnen[] = {
        {12, "De opgebouwde waarde van dit product wordt overgeheveld naar een nieuw product. Dit "
             "nieuwe product wordt "
             "gebruikt voor aflossing van leningdeel 1 op einddatum. Het huidige product wordt "
             "stopgezet."},
        {21,
         "De opgebouwde waarde van dit product wordt overgeheveld naar een nieuwe af te sluiten "
         "beleggingsrekening. Deze nieuwe beleggingsrekening wordt gebruikt voor aflossing van "
         "leningdeel 5. Het "
         "huidige product wordt stopgezet."},
        {25, "Dit product blijft onveranderd bestaan in de nieuwe situatie, en wordt gebruikt voor "
             "aflossing van het "
             "huidige leningdeel 4 op einddatum"},
        {27, "Dit product blijft onveranderd bestaan in de nieuwe situatie, maar dit product wordt "
             "genegeerd in alle "
             "berekeningen."},
        {28, "De uitkering van dit product wordt op een spaarrekening gestort."},
    };
    for (auto [w, zin] : zinnen)
        EXPECT_EQ(KoppelingBestaandEnumerationT::getOmschrijving(w), QString::fromUtf8(zin)) << w;
}

// In the wizard: with an existing life policy that continues in the new
// construction, the construction shows kb.0 after C.1 with the policy tied
// to loan part 1, and going on stores that choice.
TEST(KoppelingBestaandeInDeConstructie, AnExistingPolicyLeadsFromTheOverviewToTheLinkingPage)
{
    PageWizardT t{TDateTime(kTestVandaag)};
    HypotheekBerekeningItemDataT &b = t.dossier().getTijdelijkAdvies();
    b.SoortScenario.setValue(1);
    b.Ingangsdatum.setValue(MakeDate(1, 7, 2026));
    b.MaximaalRenteVastPeriode.setValue(11);
    b.MaximaalhypLooptijd.setValue(30);
    b.ArrangementId.setValue(QStringLiteral("KL"));
    zetHypotheek(b, 200000);
    LeningdeelDataT &deel1 = b.HypotheekConstructie.getHypConstructie().LeningDelen.getItems(0);
    deel1.Arrangement.setValue(QStringLiteral("KLANN"));
    AnalyseBestaandeVoorzieningenDataT &v =
        t.hs().BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    GemengdeVerzekeringDataT &polis = v.BestaandeLevenPolissen.addNew();
    v.AantalBestaandeLevenPolissen.setValue(1);
    polis.VoortzettenInNieuweConstructie.setValue(true);
    t.extraStappen = [](HuidigeSituatieProcessControllerT &aSituatie) {
        aSituatie.AddTab(tabConstructie, std::make_unique<ConstructieProcessControllerT>(
                                             constructieServices(producten())));
    };
    t.openAndEnter(dmHypotheekberekening);
    ASSERT_NE(t.page<ConstructieLeningDeelPageControllerT>(), nullptr)
        << t.dialogs.texts().join('|').toStdString();
    t.forward();
    auto *kb = t.page<KoppelingBestaandePageControllerT>();
    ASSERT_NE(kb, nullptr) << t.dialogs.texts().join('|').toStdString();
    EXPECT_EQ(kb->Plane().getPageCode(), QStringLiteral("kb.0"));
    EXPECT_EQ(kb->Plane().cmbbx[0]->getValue(), 2);
    t.forward();
    EXPECT_EQ(t.page<KoppelingBestaandePageControllerT>(), nullptr)
        << t.dialogs.texts().join('|').toStdString();
    EXPECT_EQ(polis.BestaandePolisVerwerking.getValue(), 2);
    EXPECT_FALSE(polis.GekoppeldAanConstructie.getValue()) << "no placeholder to copy into";
    EXPECT_EQ(v.BestaandeLevenPolissen.getCount(), 1);
}

} // namespace
