// The existing policies shown again after the loan part they repay: which
// pages a loan part (new 1 to 5, current -1 to -4) shows, the counted
// policies only, the texts and read-only fields of each kind, the covers of
// whom a policy insures, and that nothing is ever written back.

#include "tests/pages/construction/ConstructieTestSupport.h"

#include "model/ModelBeleggingsrekening.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelVermogen.h"
#include "pages/construction/BestaandePolisInConstructie.h"
#include "tests/pages/housing/MeldingenHost.h"

#include <stdexcept>

namespace {

using namespace page_test;
using namespace constructie_test;

using PolisSoortT = BestaandePolisSoortT;

using PolisMeldingenT = housing_test::MeldingenT;

// The process with its hooks in reach of the test.
class ProefProcesT : public BestaandePolisInConstructieProcessControllerT
{
public:
    using BestaandePolisInConstructieProcessControllerT::BestaandePolisInConstructieProcessControllerT;
    using BestaandePolisInConstructieProcessControllerT::EnterChild;
    using BestaandePolisInConstructieProcessControllerT::LeaveChild;
    using BestaandePolisInConstructieProcessControllerT::SkipChild;

    // The pages not passed over: "L", "S", "R" or "B" with the number.
    QStringList getoond() const
    {
        static const char kLetter[] = {'L', 'S', 'R', 'B'};
        QStringList result;
        for (int i = 0; i < ChildCount(); ++i)
            if (!SkipChild(getPages(i))) {
                auto *pagina = dynamic_cast<BestaandePolisPaginaT *>(getPages(i).page());
                result << QStringLiteral("%1%2").arg(QLatin1Char(kLetter[int(pagina->Soort())])).arg(pagina->Index() + 1);
            }
        return result;
    }
    const WizardChildT &kind(PolisSoortT aSoort, int aNummer) const
    {
        for (int i = 0; i < ChildCount(); ++i)
            if (getPages(i).page() == Pagina(aSoort, aNummer))
                return getPages(i);
        throw std::logic_error("no such page");
    }
};

class BestaandePolissenInConstructie : public ::testing::Test
{
protected:
    // The pages fill their product lists from the program's product
    // database.
    BestaandePolissenInConstructie() { productDb(); }
    AnalyseBestaandeVoorzieningenDataT &v()
    {
        return t.hs().BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    }
    std::unique_ptr<ProefProcesT> proces(int aLeningdeel)
    {
        auto p = std::make_unique<ProefProcesT>(aLeningdeel);
        p->SetData(&t.hs(), &t.dossier().HuidigeSituatie.getBestaandeVoorzieningenGegevens());
        return p;
    }
    // The page entered and shown as the wizard does.
    template <class P> P &toon(ProefProcesT &aProces, PolisSoortT aSoort, int aNummer)
    {
        const WizardChildT &kind = aProces.kind(aSoort, aNummer);
        aProces.EnterChild(kind);
        auto *pagina = dynamic_cast<P *>(kind.page());
        pagina->SetHost(&host);
        pagina->Activate();
        return *pagina;
    }

    PageWizardT t;
    PolisMeldingenT host;
};

TEST_F(BestaandePolissenInConstructie, APolicyShowsAfterTheLoanPartItsValueNames)
{
    v().AantalBestaandeSpaarPolissen.setValue(1);
    GemengdeVerzekeringDataT &spaar = v().BestaandeSpaarPolissen.getItems(0);
    const int nummers[] = {1, 2, 3, 4, 5, -1, -2, -3, -4};
    const struct
    {
        int waarde;
        int leningdeel;
    } gevallen[] = {{3, 2}, {23, -2}, {2, 1}, {6, 5}, {22, -1}, {25, -4}};
    for (const auto &g : gevallen) {
        spaar.BestaandePolisVerwerking.setValue(g.waarde);
        for (int n : nummers)
            EXPECT_EQ(proces(n)->getoond(), n == g.leningdeel ? QStringList{QStringLiteral("S1")} : QStringList{})
                << "value " << g.waarde << ", loan part " << n;
    }
    EXPECT_EQ(BestaandePolisInConstructieProcessControllerT::DoelWaarde(2), 3);
    EXPECT_EQ(BestaandePolisInConstructieProcessControllerT::DoelWaarde(-2), 23);
}

TEST_F(BestaandePolissenInConstructie, OnlyCountedPoliciesAreShownAndKindsDoNotMix)
{
    v().AantalBestaandeRisicoPolissen.setValue(2);
    for (int i = 0; i < 4; ++i)
        v().BestaandeRisicoPolissen.getItems(i).BestaandePolisVerwerking.setValue(2);
    v().AantalBestaandeLevenPolissen.setValue(2);
    v().BestaandeLevenPolissen.getItems(1).BestaandePolisVerwerking.setValue(2);
    v().AantalBestaandeBeleggingsRekeningen.setValue(1);
    v().BestaandeBeleggingsRekeningen.getItems(0).BestaandeRekeningVerwerking.setValue(2);
    v().BestaandeBeleggingsRekeningen.getItems(1).BestaandeRekeningVerwerking.setValue(2);
    EXPECT_EQ(proces(1)->getoond(), (QStringList{"L2", "R1", "R2", "B1"}));
    EXPECT_TRUE(proces(2)->getoond().isEmpty());

    // Without existing provisions nothing is shown.
    ProefProcesT zonder(1);
    EXPECT_TRUE(zonder.getoond().isEmpty());
}

TEST_F(BestaandePolissenInConstructie, ALifePolicyOnTwoShowsBothCoversReadOnlyWithItsTexts)
{
    t.hs().AlgemeneGegevens.getAnalyseAlgemeen().BurgerlijkeStaat.setValue(1);
    v().AantalBestaandeLevenPolissen.setValue(2);
    GemengdeVerzekeringDataT &polis = v().BestaandeLevenPolissen.getItems(1);
    polis.BestaandePolisVerwerking.setValue(2);
    polis.Verzekerden.setValue(2);
    polis.KapitaalBijLeven.setValue(45000.0);
    polis.BestaandePolisNummer.setValue(QStringLiteral("LV-123"));
    auto p = proces(1);
    auto &pagina = toon<BestaandePolisConstuctiePageControllerT>(*p, PolisSoortT::Leven, 2);
    BestaandeLevenPolisViewPlaneT &plane = pagina.Plane();
    EXPECT_EQ(plane.TitleCaption->GetCaption(), QStringLiteral("Gegevens van de gekoppelde bestaande kapitaalverzekering 2"));
    EXPECT_EQ(plane.DescriptionCaption->GetCaption(),
              QStringLiteral("Deze gegevens zijn hier niet te wijzigen. Ga daarvoor naar opgave bestaande voorzieningen."));
    EXPECT_EQ(plane.gekoppeldCaption->GetCaption(),
              QStringLiteral("Dit zijn de gegevens van de bestaande kapitaalverzekering 2 waarvan u heeft aangegeven "
                             "dat deze aan dit leningdeel moeten worden gekoppeld. Deze gegevens zijn niet wijzigbaar."));
    EXPECT_TRUE(plane.gekoppeldCaption->GetVisible());
    EXPECT_FALSE(plane.introCaption->GetVisible());
    EXPECT_FALSE(plane.herstelAdvies->GetVisible());
    EXPECT_TRUE(plane.groepClient->GetVisible());
    EXPECT_TRUE(plane.groepPartner->GetVisible());
    EXPECT_DOUBLE_EQ(plane.doelkapitaal->GetValue(), 45000);
    EXPECT_EQ(plane.polisnummer->GetText(), QStringLiteral("LV-123"));
    EXPECT_TRUE(plane.doelkapitaal->IsReadOnly());
    EXPECT_TRUE(plane.polisnummer->IsReadOnly());
    EXPECT_FALSE(plane.premievrijClient->GetEnabled());
    EXPECT_FALSE(pagina.Modified());
    EXPECT_TRUE(pagina.Validate());
    EXPECT_EQ(pagina.Leningdeel(), 1);

    // Insured on the client alone: the partner's covers go.
    polis.Verzekerden.setValue(0);
    auto &opnieuw = toon<BestaandePolisConstuctiePageControllerT>(*p, PolisSoortT::Leven, 2);
    EXPECT_TRUE(opnieuw.Plane().groepClient->GetVisible());
    EXPECT_FALSE(opnieuw.Plane().groepPartner->GetVisible());
}

TEST_F(BestaandePolissenInConstructie, EachKindHasItsOwnWordsAndHidesTheCoverOfWhomItDoesNotInsure)
{
    t.hs().AlgemeneGegevens.getAnalyseAlgemeen().BurgerlijkeStaat.setValue(1);
    v().AantalBestaandeSpaarPolissen.setValue(1);
    v().BestaandeSpaarPolissen.getItems(0).BestaandePolisVerwerking.setValue(23);
    v().AantalBestaandeRisicoPolissen.setValue(1);
    RisicoVerzekeringDataT &risico = v().BestaandeRisicoPolissen.getItems(0);
    risico.BestaandePolisVerwerking.setValue(23);
    risico.Verzekerden.setValue(1);
    v().AantalBestaandeBeleggingsRekeningen.setValue(1);
    v().BestaandeBeleggingsRekeningen.getItems(0).BestaandeRekeningVerwerking.setValue(23);
    auto p = proces(-2);
    ASSERT_EQ(p->getoond(), (QStringList{"S1", "R1", "B1"}));

    auto &spaar = toon<BestaandeSpaarConstuctiePageControllerT>(*p, PolisSoortT::Spaar, 1);
    EXPECT_EQ(spaar.Plane().TitleCaption->GetCaption(), QStringLiteral("Gegevens van de gekoppelde bestaande spaarverzekering 1"));
    EXPECT_TRUE(spaar.Plane().gekoppeldCaption->GetCaption().startsWith(
        QStringLiteral("Dit zijn de gegevens van de bestaande spaarverzekering 1 waarvan")));

    auto &orv = toon<BestaandeRisicoPolisConstuctiePageControllerT>(*p, PolisSoortT::Risico, 1);
    BestaandeRisicoPolisViewPlaneT &r = orv.Plane();
    EXPECT_EQ(r.TitleCaption->GetCaption(),
              QStringLiteral("Gegevens van de gekoppelde bestaande overlijdensrisicoverzekering 1"));
    EXPECT_FALSE(r.groepClient->GetVisible()) << "insured on the partner alone";
    EXPECT_TRUE(r.groepPartner->GetVisible());
    EXPECT_TRUE(r.polisnummer->IsReadOnly());
    EXPECT_TRUE(r.gekoppeldCaption->GetVisible());

    auto &rekening = toon<BestaandeRekeningConstuctiePageControllerT>(*p, PolisSoortT::Beleggingsrekening, 1);
    BestaandeBeleggingsRekeningViewPlaneT &b = rekening.Plane();
    EXPECT_EQ(b.TitleCaption->GetCaption(), QStringLiteral("Gegevens van de gekoppelde bestaande beleggingsrekening 1"));
    EXPECT_EQ(b.gekoppeldCaption->GetCaption(),
              QStringLiteral("Dit zijn de gegevens van de bestaande beleggingsrekening 1 waarvan u heeft aangegeven "
                             "dat deze aan dit leningdeel moeten worden gekoppeld. Deze gegevens zijn niet wijzigbaar."));
    EXPECT_TRUE(b.rekeningnummer->IsReadOnly());
    EXPECT_EQ(rekening.Leningdeel(), -2);
}

TEST_F(BestaandePolissenInConstructie, LeavingAPageChangesNothingInTheDossier)
{
    v().AantalBestaandeLevenPolissen.setValue(1);
    GemengdeVerzekeringDataT &polis = v().BestaandeLevenPolissen.getItems(0);
    polis.BestaandePolisVerwerking.setValue(2);
    polis.KapitaalBijLeven.setValue(45000.0);
    polis.BestaandePolisNummer.setValue(QStringLiteral("LV-1"));
    auto p = proces(1);
    auto &pagina = toon<BestaandePolisConstuctiePageControllerT>(*p, PolisSoortT::Leven, 1);
    // Whatever stands in the controls when the page is left.
    pagina.Plane().doelkapitaal->SetValue(99999);
    pagina.Plane().polisnummer->SetText(QStringLiteral("ANDERS"));
    p->LeaveChild(p->kind(PolisSoortT::Leven, 1), false);
    pagina.StoreData();
    EXPECT_DOUBLE_EQ(polis.KapitaalBijLeven.getValue(), 45000);
    EXPECT_EQ(polis.BestaandePolisNummer.getValue(), QStringLiteral("LV-1"));
    EXPECT_EQ(polis.BestaandePolisVerwerking.getValue(), 2);
}

// In the program's loan-part process: after C.2 of loan part 2 come the
// policies tied to it, and the walk stores none of them.
TEST_F(BestaandePolissenInConstructie, TheLoanPartProcessShowsThemAfterItsLoanPart)
{
    HypotheekBerekeningItemDataT &b = t.dossier().getTijdelijkAdvies();
    b.SoortScenario.setValue(1);
    b.MaximaalRenteVastPeriode.setValue(11);
    b.MaximaalhypLooptijd.setValue(30);
    LeningdeelArrayFieldT &delen = b.HypotheekConstructie.getHypConstructie().LeningDelen;
    while (delen.getCount() < 5)
        delen.addNew();
    delen.getItems(0).Arrangement.setValue(QStringLiteral("KLANN"));
    delen.getItems(0).BedragBox1.setValue(100000.0);
    delen.getItems(1).Arrangement.setValue(QStringLiteral("KLANN"));
    delen.getItems(1).BedragBox1.setValue(200000.0);
    v().AantalBestaandeSpaarPolissen.setValue(1);
    GemengdeVerzekeringDataT &spaar = v().BestaandeSpaarPolissen.getItems(0);
    spaar.BestaandePolisVerwerking.setValue(3);
    spaar.KapitaalBijLeven.setValue(30000.0);
    t.extraStappen = [](HuidigeSituatieProcessControllerT &aSituatie) {
        LeningdeelProcessServicesT services;
        services.producten = &producten();
        services.beleggingModule = [](const QString &, LeningdeelProcessServicesT::BeleggingModuleT &) {
            return false;
        };
        auto stap = std::make_unique<ProefConstructieT>(LeningdeelKinderenT::programma(), services);
        stap->somBox1 = 300000;
        aSituatie.AddTab(tabConstructie, std::move(stap));
    };
    t.openAndEnter(dmHypotheekberekening);
    ASSERT_NE(t.page<LeningdeelPageControllerT>(), nullptr) << t.dialogs.texts().join('|').toStdString();
    t.forward();
    auto *c2 = t.page<LeningdeelPageControllerT>();
    ASSERT_NE(c2, nullptr) << "loan part 1 has no policy of its own";
    EXPECT_EQ(c2->Nummer(), 2);
    t.forward();
    auto *pagina = t.page<BestaandeSpaarConstuctiePageControllerT>();
    ASSERT_NE(pagina, nullptr) << t.dialogs.texts().join('|').toStdString();
    EXPECT_EQ(pagina->Leningdeel(), 2);
    EXPECT_EQ(pagina->Plane().TitleCaption->GetCaption(),
              QStringLiteral("Gegevens van de gekoppelde bestaande spaarverzekering 1"));
    pagina->Plane().doelkapitaal->SetValue(1);
    t.dialogs.clear();
    t.forward();
    EXPECT_TRUE(t.leftTheLastStep()) << "the page passes and the step ends: "
                                     << t.dialogs.texts().join('|').toStdString();
    EXPECT_DOUBLE_EQ(spaar.KapitaalBijLeven.getValue(), 30000);
}

} // namespace
