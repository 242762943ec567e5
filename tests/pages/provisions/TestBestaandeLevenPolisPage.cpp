// The existing capital and savings policy pages ("BR.2"): a page per counted
// policy, the pledge list, the product list, the prefilled box-1 premiums,
// the checks with the Part's worked cases, and step 1 of a restoration
// advice.

#include "pages/provisions/BestaandeLevenPolisPage.h"

#include "tests/pages/provisions/VoorzieningenTestSupport.h"

#include "pages/provisions/BestaandePolisProcess.h"

namespace {

using namespace page_test;
using namespace voorzieningen_test;

using KapitaalT = BestaandePolisPageControllerT;
using SpaarT = BestaandeSpaarPolisPageControllerT;

void verlaat(WizardPageControllerT &aPagina, ControlAdapterT *anAdapter)
{
    aPagina.ControlExit(anAdapter);
}

class BestaandePolissen : public VoorzieningenPaginaTest<KapitaalT>
{
protected:
    // The dossier with the counts and the policies as they are now, the
    // wizard walked to the first page of the policies.
    template <class P = KapitaalT> P *naarPolis() { return naarPagina<P>(); }
    KapitaalT *eenKapitaalPolis()
    {
        v().AantalBestaandeLevenPolissen.setValue(1);
        vulGeldigePolis(v().BestaandeLevenPolissen.getItems(0), QStringLiteral("P-1"));
        return naarPolis();
    }
};

TEST_F(BestaandePolissen, FourCapitalPagesEditTheirOwnItemsAndBackStoresAndSaves)
{
    v().AantalBestaandeLevenPolissen.setValue(4);
    for (int i = 0; i < 4; ++i)
        vulGeldigePolis(v().BestaandeLevenPolissen.getItems(i), QStringLiteral("P-%1").arg(i));
    KapitaalT *pagina = naarPolis();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(pagina, nullptr);
        EXPECT_EQ(pagina->Index(), i);
        EXPECT_EQ(pagina->Polis(), &v().BestaandeLevenPolissen.getItems(i));
        EXPECT_EQ(pagina->Plane().polisnummer->GetText(), QStringLiteral("P-%1").arg(i));
        EXPECT_EQ(pagina->Plane().Form().titleLabel()->text(), KapitaalT::kTitel);
        if (i < 3) {
            t.forward();
            pagina = t.page<KapitaalT>();
        }
    }
    EXPECT_EQ(v().BestaandeLevenPolissen.getCount(), 4);

    PageWizardT::type(*pagina->Plane().polisnummer, QStringLiteral("NIEUW-3"));
    const int voor = t.saves;
    t.back();
    EXPECT_EQ(t.page<KapitaalT>()->Index(), 2);
    EXPECT_EQ(t.saves, voor + 1);
    auto gelezen = t.store().readAgain();
    auto &dossier = static_cast<NewDossierDataT &>(*gelezen->getObject());
    EXPECT_EQ(dossier.HuidigeSituatie.getHuidigeSituatie()
                  .BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen()
                  .BestaandeLevenPolissen.getItems(3)
                  .BestaandePolisNummer.getValue(),
              QStringLiteral("NIEUW-3"))
        << "stored and saved going back";
}

TEST_F(BestaandePolissen, TheProcessHasAPageForEveryKindThatIsBuilt)
{
    BestaandePolisProcessControllerT proces;
    int gebouwd = 0;
    for (int soort = 0; soort < kBestaandePolisSoorten; ++soort)
        if (proces.Pagina(BestaandePolisSoortT(soort), 0))
            ++gebouwd;
    EXPECT_EQ(gebouwd, kBestaandePolisSoorten) << "every kind has its pages";
    EXPECT_EQ(proces.ChildCount(), 4 * gebouwd);
    for (int i = 0; i < 4; ++i) {
        auto *leven = dynamic_cast<KapitaalT *>(proces.Pagina(BestaandePolisSoortT::Leven, i));
        auto *spaar = dynamic_cast<SpaarT *>(proces.Pagina(BestaandePolisSoortT::Spaar, i));
        ASSERT_NE(leven, nullptr);
        ASSERT_NE(spaar, nullptr);
        EXPECT_EQ(spaar->Index(), i);
        EXPECT_EQ(proces.getPages(i).page(), leven) << "capital pages first";
    }
    EXPECT_EQ(proces.Pagina(BestaandePolisSoortT::Leven, 4), nullptr);
}

TEST_F(BestaandePolissen, ThePledgeListOffersTheLoanPartsOfTheOwnHomes)
{
    struct CaseT
    {
        const char *naam;
        bool clientKoopt;
        bool partner;
        bool partnerKoopt;
        QStringList teksten;
        QStringList sleutels;
    };
    const QList<CaseT> cases = {
        {"client home, parts 1 and 3, no partner", true, false, false,
         {"Niet verpand", "Annuïteitenhypotheek", "Aflossingsvrije hypotheek"}, {"", "C1", "C3"}},
        {"both own a home with a partner", true, true, true,
         {"Niet verpand", "Annuïteitenhypotheek (Cliënt)", "Aflossingsvrije hypotheek (Cliënt)",
          "Lineaire hypotheek (Partner)"},
         {"", "C1", "C3", "P2"}},
        {"no bought home", false, false, false, {"Niet verpand"}, {""}},
    };
    for (const CaseT &c : cases) {
        SCOPED_TRACE(c.naam);
        VoorzieningenWizardT w{MakeDate(20, 6, 2024) + 0.4};
        HuidigeSituatieDataT &hs = w.hs();
        hs.AlgemeneGegevens.getAnalyseAlgemeen().PartnerAanwezig.setValue(c.partner);
        SpecificatieOnderpandFieldT &spec = hs.OnderpandGegevens.getSpecificatiegegevens();
        spec.HuidigeWoonSituatieClient.setValue(c.clientKoopt ? 1 : 0);
        spec.HuidigeWoonSituatiePartner.setValue(c.partnerKoopt ? 1 : 0);
        HSKoopFieldT &client = hs.HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop;
        client.Deel1.BedragBox1->setValue(100000);
        client.Deel1.SoortHypotheek->setValue(SoortHypotheekT(1));
        client.Deel3.BedragBox3->setValue(20000);
        client.Deel3.SoortHypotheek->setValue(SoortHypotheekT(0));
        HSKoopFieldT &partner = hs.HuidigeWoonsituatiePartner.getHuidigeWoonsituatie().Koop;
        partner.Deel2.BedragBox1->setValue(50000);
        partner.Deel2.SoortHypotheek->setValue(SoortHypotheekT(2));
        auto &voorzieningen = w.voorzieningen();
        voorzieningen.AantalBestaandeLevenPolissen.setValue(1);
        vulGeldigePolis(voorzieningen.BestaandeLevenPolissen.getItems(0), QStringLiteral("P"));
        w.store().storage->save();
        w.naarVoorzieningen();
        w.forward();
        auto *pagina = w.page<KapitaalT>();
        ASSERT_NE(pagina, nullptr);
        StringControlAdapterT &verpand = *pagina->Plane().verpand;
        EXPECT_EQ(verpand.GetItems(), c.teksten);
        EXPECT_EQ(pagina->Plane().verpand->GetItemIndex(), 0);
        EXPECT_EQ(verpand.GetEnabled(), c.teksten.size() > 1);
        EXPECT_EQ(verpand.IsHighlighted(), c.teksten.size() > 1);

        // The last entry chosen, stored, and chosen again on the next visit.
        PageWizardT::choose(verpand, c.teksten.last());
        pagina->StoreData();
        const GemengdeVerzekeringDataT &polis = voorzieningen.BestaandeLevenPolissen.getItems(0);
        EXPECT_EQ(polis.BestaandePolisVerpandAanLeningdeel.getValue(), c.sleutels.last());
        EXPECT_EQ(polis.BestaandePolisNietVerpand.getValue(), c.teksten.size() == 1);
        w.back();
        w.forward();
        ASSERT_EQ(w.page<KapitaalT>(), pagina);
        EXPECT_EQ(verpand.GetText(), c.teksten.last());
    }
}

TEST_F(BestaandePolissen, AChosenProductFixesCompanyAndNameAndFreeInputFreesThem)
{
    KapitaalT *pagina = eenKapitaalPolis();
    ASSERT_NE(pagina, nullptr);
    BestaandeLevenPolisViewPlaneT &p = pagina->Plane();
    const QStringList producten = p.product->GetItems();
    EXPECT_EQ(producten.value(0), ProductLijstT::kVrijeInvoer);
    EXPECT_TRUE(producten.contains(QStringLiteral("Testpolis Kapitaal")));
    EXPECT_TRUE(producten.contains(QStringLiteral("Vrije invoer Algemene Verzekering")));
    EXPECT_FALSE(producten.contains(QStringLiteral("Zonder module"))) << "a code without module is left out";
    EXPECT_EQ(p.product->GetItemIndex(), 0);
    EXPECT_TRUE(p.maatschappij->GetEnabled());

    PageWizardT::choose(*p.product, QStringLiteral("Testpolis Kapitaal"));
    EXPECT_EQ(p.maatschappij->GetText(), QStringLiteral("ASR Woongerust"));
    EXPECT_EQ(p.productnaam->GetText(), QStringLiteral("Testpolis Kapitaal"));
    EXPECT_FALSE(p.maatschappij->GetEnabled());
    EXPECT_FALSE(p.productnaam->GetEnabled());
    EXPECT_EQ(pagina->ProductCode(), QStringLiteral("TSTKAP"));
    pagina->StoreData();
    GemengdeVerzekeringDataT &polis = v().BestaandeLevenPolissen.getItems(0);
    EXPECT_EQ(polis.Product.getValue(), QStringLiteral("TSTKAP"));
    EXPECT_EQ(polis.BestaandeMaatschappijNaam.getValue(), QStringLiteral("ASR Woongerust"));

    // The kept code chooses the product again on the next visit.
    t.back();
    t.forward();
    ASSERT_EQ(t.page<KapitaalT>(), pagina);
    EXPECT_EQ(p.product->GetText(), QStringLiteral("Testpolis Kapitaal"));
    EXPECT_FALSE(p.maatschappij->GetEnabled());

    PageWizardT::choose(*p.product, ProductLijstT::kVrijeInvoer);
    EXPECT_TRUE(p.maatschappij->GetEnabled());
    EXPECT_TRUE(p.productnaam->GetEnabled());
    EXPECT_TRUE(pagina->ProductCode().isEmpty());
    pagina->StoreData();
    EXPECT_TRUE(polis.Product.getValue().isEmpty());
    // The company list offers the HDN names; a free name may be typed.
    EXPECT_TRUE(dynamic_cast<StringControlAdapterT *>(p.maatschappij)->GetItems().isEmpty() == false);
    PageWizardT::type(*p.maatschappij, QStringLiteral("Eigen Verzekeraar"));
    pagina->StoreData();
    EXPECT_EQ(polis.VrijeMaatschappijNaam.getValue(), QStringLiteral("Eigen Verzekeraar"));
}

TEST_F(BestaandePolissen, LeavingThePremiumFillsTheBox1Amounts)
{
    v().AantalBestaandeLevenPolissen.setValue(1);
    KapitaalT *pagina = naarPolis();
    ASSERT_NE(pagina, nullptr);
    BestaandeLevenPolisViewPlaneT &p = pagina->Plane();
    kies(*p.fiscaal, 2);
    kies(*p.termijn, 1);
    p.ingangsdatum->SetValue(MakeDate(15, 3, 2024));
    PageWizardT::type(*p.premie, 100);
    verlaat(*pagina, p.premie);
    EXPECT_EQ(p.laagste->GetValue(), 1200);
    EXPECT_EQ(p.hoogste->GetValue(), 1200);
    // 15 March to 1 July: three whole average months this policy year.
    EXPECT_EQ(p.cumulatieveJaarPremie->GetValue(), 300);
    // 15 March to 2 June: two whole average months in all.
    EXPECT_EQ(p.cumulatievePremie->GetValue(), 200);
    // Filled fields are left as they are.
    PageWizardT::type(*p.premie, 150);
    verlaat(*pagina, p.premie);
    EXPECT_EQ(p.laagste->GetValue(), 1200);
    // Not box 1: nothing is filled.
    p.laagste->Clear();
    kies(*p.fiscaal, 5);
    verlaat(*pagina, p.termijn);
    EXPECT_TRUE(p.laagste->IsEmpty());
}

TEST_F(BestaandePolissen, PremiumFreeShowsZeroDisabled)
{
    KapitaalT *pagina = eenKapitaalPolis();
    ASSERT_NE(pagina, nullptr);
    BestaandeLevenPolisViewPlaneT &p = pagina->Plane();
    EXPECT_FALSE(p.termijn->GetAllowedValues().contains(0)) << "no single premium";
    EXPECT_FALSE(p.termijn->GetAllowedValues().contains(2)) << "no four weeks";
    EXPECT_TRUE(p.termijn->GetAllowedValues().contains(6));
    kies(*p.termijn, 6);
    EXPECT_EQ(p.premie->GetValue(), 0);
    EXPECT_FALSE(p.premie->GetEnabled());
    kies(*p.termijn, 3);
    EXPECT_TRUE(p.premie->GetEnabled());
}

// A box-1 policy of 20 years, 100 a month, that passes every check.
void maakBox1(BestaandeLevenPolisViewPlaneT &p)
{
    kies(*p.fiscaal, 2);
    PageWizardT::type(*p.laagste, 1200);
    PageWizardT::type(*p.hoogste, 1200);
    PageWizardT::type(*p.cumulatievePremie, 16000);
    PageWizardT::type(*p.cumulatieveJaarPremie, 400);
}

TEST_F(BestaandePolissen, TheChecksOfACapitalPolicy)
{
    KapitaalT *pagina = eenKapitaalPolis();
    ASSERT_NE(pagina, nullptr);
    BestaandeLevenPolisViewPlaneT &p = pagina->Plane();
    const QString korter = QStringLiteral("Een box1-verzekering kan niet korter duren dan 15 jaar.");
    const QString langer = QStringLiteral("Een box1-verzekering kan niet langer duren dan 30 jaar.");
    const QString kew = QStringLiteral("De hoogste jaarpremie, is meer dan 10 maal zo groot als de opgegeven "
                                       "laagste jaarpremie.\rDit is fiscaal onmogelijk bij een KEW/SEW.");
    const QString som = QStringLiteral("De som van de fondspercentages is ongelijk aan 100.");
    struct CaseT
    {
        const char *naam;
        std::function<void(BestaandeLevenPolisViewPlaneT &)> zet;
        QString melding; // empty: passes
    };
    auto looptijd = [](int aJaren, int aMaanden) {
        return [=](BestaandeLevenPolisViewPlaneT &q) {
            maakBox1(q);
            q.looptijd->SetValue(aJaren);
            q.looptijdPremie->SetValue(aJaren);
            q.looptijdMnd->SetValue(aMaanden);
            q.looptijdPremieMnd->SetValue(aMaanden);
        };
    };
    auto fondsen = [](QStringList aNamen, QList<int> aPercentages) {
        return [=](BestaandeLevenPolisViewPlaneT &q) {
            for (int k = 0; k < aPercentages.size(); ++k) {
                q.fondsNaam[size_t(k)]->SetEnabled(true);
                q.fondsPerc[size_t(k)]->SetEnabled(true);
                q.fondsNaam[size_t(k)]->SetText(aNamen.value(k));
                q.fondsPerc[size_t(k)]->SetValue(aPercentages.at(k));
            }
        };
    };
    const QList<CaseT> cases = {
        {"the policy as it is", [](BestaandeLevenPolisViewPlaneT &) {}, {}},
        {"box 1 of 20 years", looptijd(20, 0), {}},
        {"box 1 of 30 years 0 months", looptijd(30, 0), {}},
        {"box 1 of 30 years 1 month", looptijd(30, 1), langer},
        {"box 1 of 14 years", looptijd(14, 0), korter},
        {"highest 12000, lowest 1199",
         [](BestaandeLevenPolisViewPlaneT &q) {
             maakBox1(q);
             q.hoogste->SetValue(12000);
             q.laagste->SetValue(1199);
         },
         kew},
        {"highest 12000, lowest 1200",
         [](BestaandeLevenPolisViewPlaneT &q) {
             maakBox1(q);
             q.hoogste->SetValue(12000);
             q.laagste->SetValue(1200);
         },
         {}},
        {"box 1 without term",
         [](BestaandeLevenPolisViewPlaneT &q) {
             maakBox1(q);
             q.termijn->Clear();
             q.termijn->Unhighlight();
         },
         QStringLiteral("Een box1-verzekering kan niet bestaan zonder periodieke premie.")},
        {"box 1 without cumulative premium",
         [](BestaandeLevenPolisViewPlaneT &q) {
             maakBox1(q);
             q.cumulatievePremie->SetValue(0);
         },
         QStringLiteral("De cumulatieve premie over de gehele periode moet groter zijn dan nul.")},
        {"funds 60 and 40", fondsen({"Wereld", "Europa"}, {60, 40}), {}},
        {"funds 60 and 30", fondsen({"Wereld", "Europa"}, {60, 30}), som},
        {"a percentage without a name", fondsen({"Wereld", ""}, {60, 40}),
         QStringLiteral("Het veld [Fondsnaam 2] dient ingevuld te worden.")},
        {"duration months 12",
         [](BestaandeLevenPolisViewPlaneT &q) {
             q.looptijdMnd->SetValue(12);
             q.looptijdPremieMnd->SetValue(0);
         },
         BestaandePolisBasePageT::kLooptijdMaanden},
        {"start in the future",
         [](BestaandeLevenPolisViewPlaneT &q) { q.ingangsdatum->SetValue(MakeDate(21, 6, 2024)); },
         BestaandePolisBasePageT::kIngangInToekomst},
        {"ended today",
         [](BestaandeLevenPolisViewPlaneT &q) {
             q.ingangsdatum->SetValue(MakeDate(20, 6, 2004));
             q.looptijdPremie->SetValue(20);
             q.looptijd->SetValue(20);
         },
         BestaandePolisBasePageT::kEindeVerleden},
        {"an empty mandatory field",
         [](BestaandeLevenPolisViewPlaneT &q) { q.polisnummer->SetText(QString()); },
         QStringLiteral("Het veld [Polisnummer] dient ingevuld te worden.")},
    };
    for (const CaseT &c : cases) {
        SCOPED_TRACE(c.naam);
        // Every case starts from the valid policy.
        GemengdeVerzekeringDataT &polis = v().BestaandeLevenPolissen.getItems(0);
        polis.clear();
        vulGeldigePolis(polis, QStringLiteral("P-1"));
        pagina->SetProcesData(pagina->Data());
        pagina->Activate();
        t.dialogs.clear();
        c.zet(p);
        EXPECT_EQ(pagina->Validate(), c.melding.isEmpty());
        EXPECT_EQ(t.dialogs.texts().join('|').toStdString(), c.melding.toStdString());
    }
}

TEST_F(BestaandePolissen, BothInsuredWithDifferentCoversIsRefused)
{
    t.hs().AlgemeneGegevens.getAnalyseAlgemeen().PartnerAanwezig.setValue(true);
    KapitaalT *pagina = eenKapitaalPolis();
    ASSERT_NE(pagina, nullptr);
    BestaandeLevenPolisViewPlaneT &p = pagina->Plane();
    EXPECT_TRUE(p.verzekerden->GetAllowedValues().contains(2));
    kies(*p.verzekerden, 2);
    EXPECT_TRUE(p.dekkingPartner->GetEnabled());
    PageWizardT::choose(*p.dekkingClient, QStringLiteral("Lineair dalend"));
    PageWizardT::choose(*p.dekkingPartner, QStringLiteral("Annuitair dalend"));
    // The kinds open the amounts: linear 3 (amount, falls to), annuity 5
    // (amount, falls to, percentage).
    EXPECT_TRUE(p.daaltNaarClient->GetEnabled());
    EXPECT_FALSE(p.percentageClient->GetEnabled());
    EXPECT_TRUE(p.percentagePartner->GetEnabled());
    p.bedragPartner->SetValue(1000);
    p.daaltNaarPartner->SetValue(0);
    p.percentagePartner->SetValue(5);
    p.daaltNaarClient->SetValue(0);
    t.dialogs.clear();
    EXPECT_FALSE(pagina->Validate());
    EXPECT_EQ(t.dialogs.texts(),
              QStringList{QStringLiteral("Dit programma is niet geschikt voor het invoeren van verschillende "
                                         "dekkingsmethodes van cliënt en partner.")});
}

TEST_F(BestaandePolissen, TheSavingsPageChecksBankSavingsAndTheRiskPart)
{
    v().AantalBestaandeSpaarPolissen.setValue(1);
    GemengdeVerzekeringDataT &polis = v().BestaandeSpaarPolissen.getItems(0);
    vulGeldigePolis(polis, QStringLiteral("S-1"));
    polis.BestaandBrutoRendement.setValue(2);
    SpaarT *pagina = naarPolis<SpaarT>();
    ASSERT_NE(pagina, nullptr);
    BestaandeLevenPolisViewPlaneT &p = pagina->Plane();
    EXPECT_EQ(p.Form().titleLabel()->text(), SpaarT::kTitel);
    EXPECT_TRUE(p.risicoDeel->GetVisible());
    EXPECT_FALSE(p.fondsen->GetVisible());

    // Without bank savings: the risk part not above the premium.
    PageWizardT::type(*p.premie, 50);
    PageWizardT::type(*p.risicoDeel, 60);
    t.dialogs.clear();
    EXPECT_FALSE(pagina->Validate());
    EXPECT_EQ(t.dialogs.texts(), QStringList{SpaarT::kRisicodeelTeGroot});
    PageWizardT::type(*p.risicoDeel, 50);
    t.dialogs.clear();
    EXPECT_TRUE(pagina->Validate()) << t.dialogs.texts().join('|').toStdString();

    // Bank savings: box 1 fixed, covers hidden, no start before 2008.
    PageWizardT::tick(*p.bankspaar, true);
    EXPECT_EQ(p.fiscaal->GetValue(), 2);
    EXPECT_FALSE(p.fiscaal->GetEnabled());
    EXPECT_FALSE(p.dekkingClient->GetVisible());
    EXPECT_FALSE(p.risicoDeel->GetVisible());
    EXPECT_TRUE(p.product->GetItems().contains(QStringLiteral("Vrije invoer bankspaarrekening")))
        << "bank-savings products offered";
    PageWizardT::type(*p.premie, 100);
    maakBox1(p);
    p.ingangsdatum->SetValue(MakeDate(31, 12, 2007));
    t.dialogs.clear();
    EXPECT_FALSE(pagina->Validate());
    EXPECT_EQ(t.dialogs.texts(), QStringList{SpaarT::kBanksparenVoor2008});
    p.ingangsdatum->SetValue(MakeDate(1, 1, 2008));
    t.dialogs.clear();
    EXPECT_TRUE(pagina->Validate()) << t.dialogs.texts().join('|').toStdString();
}

TEST_F(BestaandePolissen, ARestorationAdviceStartsWithACopyOfThePolicy)
{
    GemengdeVerzekeringDataT &polis = v().BestaandeLevenPolissen.getItems(0);
    vulGeldigePolis(polis, QStringLiteral("H-1"));
    v().AantalBestaandeLevenPolissen.setValue(1);
    t.store().storage->save();
    t.dialogs.clear();
    KapitaalT::StartHerstelAdvies(polis, t.store().storage.get());
    ASSERT_EQ(polis.HerstelAdvies.getCount(), 1);
    EXPECT_EQ(polis.HerstelAdvies.getItems(0).AagepastHuidigeGemengdeVerzekering.getGemengdeVerzekering()
                  .BestaandePolisNummer.getValue(),
              QStringLiteral("H-1"));
    EXPECT_EQ(t.dialogs.texts(), QStringList{KapitaalT::kHerstelNietBeschikbaar});
    {
        auto gelezen = t.store().readAgain();
        auto &dossier = static_cast<NewDossierDataT &>(*gelezen->getObject());
        EXPECT_EQ(dossier.HuidigeSituatie.getHuidigeSituatie()
                      .BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen()
                      .BestaandeLevenPolissen.getItems(0)
                      .HerstelAdvies.getCount(),
                  1)
            << "saved";
    }
    // A second start keeps the one proposal and hands the policy on.
    GemengdeVerzekeringDataT *gekregen = nullptr;
    KapitaalT::SetHerstelAdviesWizard(
        [&gekregen](GemengdeVerzekeringDataT &aPolis, BDEObjectTreeStorageT *) { gekregen = &aPolis; });
    KapitaalT::StartHerstelAdvies(polis, t.store().storage.get());
    KapitaalT::SetHerstelAdviesWizard({});
    EXPECT_EQ(polis.HerstelAdvies.getCount(), 1);
    EXPECT_EQ(gekregen, &polis);
}

} // namespace
