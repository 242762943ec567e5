// The valuation step on the tab "Taxatie": which page a route shows, the
// HDN valuation page T.4 (lists, enabling rules, checks and the send) and
// the Hometaxaties page HT.1, in the advice wizard on a real dossier.

#include "tests/pages/PageTestSupport.h"
#include "tests/products/ProductDbTestSupport.h"

#include "hdn/exchange/model/HDNStatusWijziging.h"
#include "model/HDNEnums.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHDNStatus.h"
#include "model/ModelTaxatie.h"
#include "model/ModelOnderpand.h"
#include "pages/valuation/HometaxatiesPage.h"
#include "pages/valuation/TaxatieProces.h"
#include "pages/valuation/TaxatieViaHDNPage.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace page_test;
using namespace TaxatieKeuze;

namespace {

// A page of a route whose own page is not part of this test.
class RoutePaginaT : public WizardPageControllerT, public TaxatiePaginaT
{
public:
    void LoadFromModel(HypotheekBerekeningItemDataT &, HuidigeSituatieFieldT &) override {}
    void StoreToModel() override {}

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override
    {
        return std::make_unique<WizardPageViewT>(
            std::make_unique<ViewPlaneT>(new TbaseForm, true, "T.x"));
    }
};

// What the send did outside the dossier.
struct VerzendingT
{
    QTemporaryDir hdnMap;
    bool plaatsen = true;
    QList<TXOpdrachtT> opdrachten;
    // The request's version and moment of sending as each message saw them.
    QList<int> versies;
    QList<TDateTime> verzendmomenten;
    QList<NTStelTellingT> tellingen;
};

TaxatieDienstenT testDiensten(VerzendingT &aVerzending)
{
    TaxatieDienstenT d;
    d.kantoor = [&aVerzending] {
        TaxatieKantoorT k;
        k.kantoorId = QStringLiteral("KANTOOR1");
        k.bedrijfsnaam = QStringLiteral("Advies Demonstratie");
        k.straatnaam = QStringLiteral("Dorpsstraat");
        k.adresregel = QStringLiteral("Dorpsstraat 1 a");
        k.email = QStringLiteral("info@demonstratie.nl");
        k.hdnMap = aVerzending.hdnMap.path();
        k.makelaars = {QStringLiteral("Makelaardij Noord")};
        k.notarissen = {QStringLiteral("Notariaat Zuid")};
        return std::optional<TaxatieKantoorT>(k);
    };
    d.hdnMaatschappijen = [] {
        return QStringList{QStringLiteral("Bank Een"), QStringLiteral("Bank Twee")};
    };
    d.zoekTaxateur = [](const QString &aSleutel) {
        return ZoekTaxateur(sharedTestProductDb(), aSleutel);
    };
    d.klantnummer = [] { return QStringLiteral("K-123"); };
    d.geldverstrekker = [](const QString &aCode) {
        return aCode.isEmpty() ? QString() : QStringLiteral("Bank Demonstratie");
    };
    d.rapportMap = [&aVerzending] {
        return aVerzending.hdnMap.filePath(QStringLiteral("rapporten"));
    };
    d.schrijfTX = [&aVerzending](const TXOpdrachtT &o) {
        aVerzending.opdrachten << o;
        aVerzending.versies << o.berekening->getScenariosVervolg().HDNTXAanvraagVersieNr.getValue();
        aVerzending.verzendmomenten << o.berekening->Taxatieaanvraag.getTaxatie().TaxHDNVerzenddatum.getValue();
        TXUitkomstT uit;
        uit.bestandsnaam =
            QStringLiteral("TX") + o.taxateur.hdnNummer + QStringLiteral("_010126120000.001.xml");
        if (!aVerzending.plaatsen) {
            uit.tekst =
                QStringLiteral("Het opgegeven HDN-path, in kantoorinstellingen, is niet correct");
            return uit;
        }
        // As the delivery does: the message in outdir and the status recorded.
        QDir(o.hdnMap).mkpath(QStringLiteral("outdir"));
        QFile f(QDir(o.hdnMap).filePath(QStringLiteral("outdir/") + uit.bestandsnaam));
        f.open(QIODevice::WriteOnly);
        WijzigHDNStatus(*o.dossier, HDNStatusWaarden::kTaxatieAanvraagKlaargezet, uit.bestandsnaam);
        uit.geplaatst = true;
        return uit;
    };
    d.tel = [&aVerzending](const NTStelTellingT &aTelling) { aVerzending.tellingen << aTelling; };
    return d;
}

class TaxatieStapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        w.extraStappen = [this](HuidigeSituatieProcessControllerT &aSituatie) {
            NTSProcessControllerT::FabriekenT f;
            auto route = [] { return std::make_unique<RoutePaginaT>(); };
            f[size_t(TaxatieSlotT::NTS)] = route;
            f[size_t(TaxatieSlotT::Vijfpunt20)] = route;
            f[size_t(TaxatieSlotT::Fitrex)] = route;
            f[size_t(TaxatieSlotT::ViaHDN)] = [this] {
                return std::make_unique<TaxatieViaHDNPageControllerT>(testDiensten(verzending));
            };
            f[size_t(TaxatieSlotT::Hometaxaties)] = [this] {
                return std::make_unique<HometaxatiesPageControllerT>(testDiensten(verzending));
            };
            auto proces = std::make_unique<NTSProcessControllerT>(f);
            process = proces.get();
            aSituatie.AddTab(tabNTS, std::move(proces));
        };
    }

    TaxatieDataT &taxatie()
    {
        return w.dossier().getTijdelijkAdvies().Taxatieaanvraag.getTaxatie();
    }

    // Opens the calculation on the tab "Taxatie" with the route.
    void openMet(int aTaxatieVia, bool aPartner = false)
    {
        taxatie().TaxatieVia.setValue(aTaxatieVia);
        w.hs().AlgemeneGegevens.getAnalyseAlgemeen().PartnerAanwezig.setValue(aPartner);
        w.open(dmHypotheekberekening);
        w.wizard->SetRequiredCheck(true);
        w.wizard->SelectTabPage(tabNTS);
        w.run();
        w.dialogs.clear();
    }

    TaxatieViaHDNPageControllerT *t4() const { return w.page<TaxatieViaHDNPageControllerT>(); }
    TaxatieViaHDNViewPlaneT &p() const { return t4()->Plane(); }
    QStringList lijst(const char *aNaam) const
    {
        QStringList items;
        auto *box = p().Form().Controls().get<QComboBox>(QLatin1String(aNaam));
        for (int i = 0; box && i < box->count(); ++i)
            items << box->itemText(i);
        return items;
    }
    static void kies(EnumerationControlAdapterT &anAdapter, int aWaarde)
    {
        anAdapter.SetValue(aWaarde);
        anAdapter.DoChange();
    }
    static bool aanEnVerplicht(const ControlAdapterT &anAdapter)
    {
        return anAdapter.GetEnabled() && anAdapter.IsRequired();
    }
    static bool uitEnLeeg(const SimpleDataControlAdapterT &anAdapter)
    {
        return !anAdapter.GetEnabled() && anAdapter.IsEmpty();
    }

    // A request the checks let through.
    void vulGeldigeAanvraag()
    {
        p().AanvraagDatum->SetValue(Now());
        p().AanvraagDatum->DoChange();
        kies(*p().BetOpdrachtgever, kClient);
        kies(*p().Doel, 1);
        PageWizardT::choose(*p().Financier, QStringLiteral("Bank Twee"));
        PageWizardT::type(*p().HypBedrag, 250000);
        PageWizardT::type(*p().Executiewaarde, 280000);
        kies(*p().Sleutelhouder, kClient);
    }

    VerzendingT verzending;
    PageWizardT w;
    NTSProcessControllerT *process = nullptr;
};

} // namespace

// --- the step -------------------------------------------------------------------------

TEST_F(TaxatieStapTest, RouteZeroPassesTheStepWithoutAPage)
{
    openMet(0);
    EXPECT_EQ(dynamic_cast<TaxatiePaginaT *>(w.wizard->CurrentPage()), nullptr);
}

TEST_F(TaxatieStapTest, EachRouteShowsItsOwnPageOnly)
{
    struct GevalT
    {
        int via;
        TaxatieSlotT slot;
    };
    const GevalT gevallen[] = {{1, TaxatieSlotT::Vijfpunt20},  {2, TaxatieSlotT::NTS},
                               {3, TaxatieSlotT::ViaHDN},      {6, TaxatieSlotT::ViaHDN},
                               {7, TaxatieSlotT::ViaHDN},      {8, TaxatieSlotT::Fitrex},
                               {9, TaxatieSlotT::Hometaxaties}};
    for (const GevalT &g : gevallen) {
        openMet(g.via);
        ASSERT_NE(process, nullptr);
        EXPECT_EQ(w.wizard->CurrentPage(), process->Pagina(g.slot)) << g.via;
    }
    openMet(6);
    ASSERT_NE(t4(), nullptr);
    EXPECT_EQ(p().getPageCode(), QStringLiteral("T.4"));
    EXPECT_EQ(p().TitleCaption->GetCaption(), QStringLiteral("HDN Taxatie aanvraag"));
    EXPECT_EQ(p().DescriptionCaption->GetCaption(),
              QStringLiteral(
                  "Hier kunt u extra gegevens invullen voor de taxatieaanvraag Hamer via HDN."));
}

TEST_F(TaxatieStapTest, LeavingTheHDNPageStoresItAndSavesOtherRoutesKeepTheirFields)
{
    taxatie().HTNaamEigenaar.setValue(QStringLiteral("Eigenaar Hometaxaties"));
    taxatie().NTSnaamVerkMak.setValue(QStringLiteral("Makelaar NTS"));
    openMet(6);
    ASSERT_NE(t4(), nullptr);
    PageWizardT::type(*p().LocatieAanduiding, QStringLiteral("Achter de kerk"));
    PageWizardT::type(*p().HypBedrag, 123456.78);
    const int voor = w.saves;
    // Back leaves the page without its checks.
    w.back();
    EXPECT_EQ(taxatie().TaxLocatieAanduiding.getValue(), QStringLiteral("Achter de kerk"));
    EXPECT_DOUBLE_EQ(taxatie().TaxHypBedrag.getValue(), 123456.78);
    EXPECT_GT(w.saves, voor);
    EXPECT_EQ(taxatie().HTNaamEigenaar.getValue(), QStringLiteral("Eigenaar Hometaxaties"));
    EXPECT_EQ(taxatie().NTSnaamVerkMak.getValue(), QStringLiteral("Makelaar NTS"));
}

// --- T.4: lists and rules -------------------------------------------------------------

TEST_F(TaxatieStapTest, ChoicesWithAndWithoutAPartner)
{
    struct GevalT
    {
        bool partner;
        QStringList betaler;
        QStringList sleutelhouder;
    };
    const GevalT gevallen[] = {
        {false,
         {"Geen selectie", "Cliënt", "Tussenpersoon", "Makelaar", "Notaris"},
         {"Geen selectie", "Cliënt", "Tussenpersoon", "Notaris", "Anders"}},
        {true,
         {"Geen selectie", "Cliënt", "Beiden", "Tussenpersoon", "Makelaar", "Notaris"},
         {"Geen selectie", "Cliënt", "Beiden", "Tussenpersoon", "Notaris", "Anders"}},
    };
    for (const GevalT &g : gevallen) {
        openMet(5, g.partner);
        ASSERT_NE(t4(), nullptr);
        EXPECT_EQ(lijst("cmbxTaxBetOpdrachtgever"), g.betaler) << g.partner;
        EXPECT_EQ(lijst("cmbxTaxSleutelhouder"), g.sleutelhouder) << g.partner;
    }
}

TEST_F(TaxatieStapTest, ListsKeepTypedTextsButUnknownAgentsAndNotariesAreEmptied)
{
    taxatie().TaxFinancier.setValue(QStringLiteral("Bank Twee"));
    taxatie().TaxMakelaar.setValue(QStringLiteral("Makelaar die weg is"));
    taxatie().TaxMakelaarOpnemen.setValue(true);
    taxatie().TaxNotaris.setValue(QStringLiteral("Notariaat Zuid"));
    taxatie().TaxNotarisOpnemen.setValue(true);
    openMet(5);
    ASSERT_NE(t4(), nullptr);
    EXPECT_EQ(p().Financier->GetText(), QStringLiteral("Bank Twee"));
    EXPECT_EQ(p().Financier->GetItems(), (QStringList{"Bank Een", "Bank Twee"}));
    EXPECT_EQ(p().Makelaar->GetText(), QString()) << "not one of the office's estate agents";
    EXPECT_EQ(p().Notaris->GetText(), QStringLiteral("Notariaat Zuid"));
}

TEST_F(TaxatieStapTest, RenovationRowsOpenAndCloseInTurn)
{
    openMet(5);
    ASSERT_NE(t4(), nullptr);
    auto &rijen = p().Verbouwing;
    EXPECT_TRUE(uitEnLeeg(*rijen[0].spec)) << "renovation costs not included";
    PageWizardT::tick(*p().VerbSpecOpnemen, true);
    EXPECT_TRUE(aanEnVerplicht(*rijen[0].spec));
    EXPECT_TRUE(aanEnVerplicht(*rijen[0].bedrag));
    EXPECT_FALSE(rijen[1].spec->GetEnabled());

    kies(*rijen[0].spec, 1);
    EXPECT_TRUE(rijen[1].spec->GetEnabled());
    kies(*rijen[1].spec, kSpecAnders);
    EXPECT_TRUE(aanEnVerplicht(*rijen[1].omsch)) << "\"Anders\" asks for a description";
    EXPECT_TRUE(aanEnVerplicht(*rijen[1].bedrag));
    kies(*rijen[2].spec, 2);
    PageWizardT::type(*rijen[1].omsch, QStringLiteral("Dakkapel"));
    PageWizardT::type(*rijen[1].bedrag, 5000);
    PageWizardT::type(*rijen[2].bedrag, 3000);

    kies(*rijen[1].spec, 0);
    EXPECT_TRUE(uitEnLeeg(*rijen[1].omsch));
    EXPECT_TRUE(uitEnLeeg(*rijen[1].bedrag));
    EXPECT_TRUE(uitEnLeeg(*rijen[2].bedrag));
    EXPECT_TRUE(uitEnLeeg(*rijen[2].spec));
    EXPECT_TRUE(rijen[1].spec->GetEnabled()) << "row 2 itself stays open while row 1 is chosen";

    PageWizardT::tick(*p().VerbSpecOpnemen, false);
    for (const auto &rij : rijen)
        EXPECT_TRUE(uitEnLeeg(*rij.spec) && uitEnLeeg(*rij.bedrag) && uitEnLeeg(*rij.omsch));
}

TEST_F(TaxatieStapTest, KeyHolderDetailsFollowKeyHolderAndPayingClient)
{
    openMet(5);
    ASSERT_NE(t4(), nullptr);
    struct GevalT
    {
        int sleutelhouder;
        int betaler;
        bool nodig;
    };
    const GevalT gevallen[] = {
        {kClient, kTussenpersoon, true}, {kClient, kClient, false},
        {kAnders, kClient, true},        {kTussenpersoon, kTussenpersoon, false},
        {kGeen, kClient, false},
    };
    for (const GevalT &g : gevallen) {
        kies(*p().BetOpdrachtgever, g.betaler);
        kies(*p().Sleutelhouder, g.sleutelhouder);
        if (g.nodig) {
            EXPECT_TRUE(aanEnVerplicht(*p().NaamSleutelhouder))
                << g.sleutelhouder << "/" << g.betaler;
            EXPECT_TRUE(aanEnVerplicht(*p().TelNrSleutelhouder))
                << g.sleutelhouder << "/" << g.betaler;
            PageWizardT::type(*p().NaamSleutelhouder, QStringLiteral("Buurman"));
            PageWizardT::type(*p().TelNrSleutelhouder, QStringLiteral("0612345678"));
        } else {
            EXPECT_TRUE(uitEnLeeg(*p().NaamSleutelhouder)) << g.sleutelhouder << "/" << g.betaler;
            EXPECT_TRUE(uitEnLeeg(*p().TelNrSleutelhouder)) << g.sleutelhouder << "/" << g.betaler;
        }
    }
}

TEST_F(TaxatieStapTest, PayingAgentSwitchesTheAgentOn)
{
    openMet(5);
    ASSERT_NE(t4(), nullptr);
    EXPECT_FALSE(p().Makelaar->GetEnabled());
    kies(*p().BetOpdrachtgever, kMakelaar);
    EXPECT_TRUE(p().MakelaarOpnemen->GetValue());
    EXPECT_TRUE(p().Makelaar->GetEnabled());
    EXPECT_TRUE(p().RolMakelaar->GetEnabled());
    kies(*p().BetOpdrachtgever, kNotaris);
    EXPECT_TRUE(p().NotarisOpnemen->GetValue());
    EXPECT_TRUE(p().Notaris->GetEnabled());
    EXPECT_TRUE(p().PasseerDt->GetEnabled());
}

// --- T.4: checks ----------------------------------------------------------------------

TEST_F(TaxatieStapTest, ChecksStopAtTheFirstFailureInOrder)
{
    openMet(5);
    ASSERT_NE(t4(), nullptr);
    // With the required check on, the framework's check of the marked
    // fields comes first.
    w.dialogs.clear();
    EXPECT_FALSE(t4()->Validate());
    EXPECT_EQ(w.dialogs.texts().value(0),
              QStringLiteral("Het veld [Betalende opdrachtgever] dient ingevuld te worden."));

    // Every marked field holds something; the page's own checks follow.
    kies(*p().BetOpdrachtgever, kGeen);
    kies(*p().Doel, 0);
    p().AanvraagDatum->SetValue(Now());
    PageWizardT::type(*p().Financier, QStringLiteral("Bank Drie"));
    PageWizardT::type(*p().HypBedrag, 0);
    PageWizardT::type(*p().Executiewaarde, 0);
    kies(*p().Sleutelhouder, kNotaris);
    struct StapT
    {
        std::function<void()> herstelVorige;
        QString melding;
    };
    const StapT stappen[] = {
        {[] {}, QStringLiteral("Er is geen betalende opdrachtgever geselecteerd.")},
        {[this] { kies(*p().BetOpdrachtgever, kClient); },
         QStringLiteral("Er is geen taxatiedoel geselecteerd")},
        {[this] { kies(*p().Doel, 1); },
         QStringLiteral("Er is geen geldige geldverstrekker geselecteerd.")},
        {[this] { PageWizardT::choose(*p().Financier, QStringLiteral("Bank Een")); },
         QStringLiteral("Het veld [Hypotheekbedrag] moet groter dan nul zijn.")},
        {[this] { PageWizardT::type(*p().HypBedrag, 200000); },
         QStringLiteral("Het veld [Benodigde executiewaarde] moet groter dan nul zijn.")},
        {[this] { PageWizardT::type(*p().Executiewaarde, 210000); },
         QStringLiteral("U bent verplicht om een notaris op te voeren indien u deze bij de "
                        "sleutelhouder heeft "
                        "geselecteerd.")},
    };
    for (const StapT &s : stappen) {
        s.herstelVorige();
        // The key holder "Notaris" switched the notary on; it stays off here.
        PageWizardT::tick(*p().NotarisOpnemen, false);
        w.dialogs.clear();
        EXPECT_FALSE(t4()->Validate());
        EXPECT_EQ(w.dialogs.texts().value(0), s.melding);
    }
    PageWizardT::tick(*p().NotarisOpnemen, true);
    PageWizardT::choose(*p().Notaris, QStringLiteral("Notariaat Zuid"));
    w.dialogs.clear();
    EXPECT_TRUE(t4()->Validate()) << w.dialogs.texts().join(" | ").toStdString();
}

TEST_F(TaxatieStapTest, OfficeWithoutNameIsReportedAsANotice)
{
    openMet(5);
    ASSERT_NE(t4(), nullptr);
    // The office of this test has every field; the page reads it on loading.
    TaxatieDienstenT zonderNaam = testDiensten(verzending);
    auto origineel = zonderNaam.kantoor;
    zonderNaam.kantoor = [origineel] {
        std::optional<TaxatieKantoorT> k = origineel();
        k->bedrijfsnaam.clear();
        return k;
    };
    TaxatieViaHDNPageControllerT pagina(zonderNaam);
    pagina.LoadFromModel(w.dossier().getTijdelijkAdvies(), w.dossier().HuidigeSituatie);
    pagina.Activate();
    w.dialogs.clear();
    EXPECT_FALSE(pagina.Validate());
    ASSERT_EQ(w.dialogs.count(), 1);
    EXPECT_EQ(w.dialogs.requests().value(0).caption, QStringLiteral("Mededeling"));
    // The notice names what is missing and the tab where it is typed.
    EXPECT_EQ(w.dialogs.texts().value(0),
              QStringLiteral("Er is geen kantoornaam ingevuld (zie kantoorinstellingen, tabblad \"Kantoor\")!"));
}

// --- T.4: the send --------------------------------------------------------------------

TEST_F(TaxatieStapTest, ValuerLookupUsesTheKeyAsAValueOnly)
{
    const std::optional<TaxatiebureauT> marmer =
        ZoekTaxateur(sharedTestProductDb(), QStringLiteral("toHDNMarmer"));
    ASSERT_TRUE(marmer);
    EXPECT_TRUE(marmer->bedrijfsnaam.contains(QStringLiteral("Demonstratie")));
    EXPECT_FALSE(marmer->hdnNummer.isEmpty());
    EXPECT_GT(marmer->hdnVersie, 0);
    for (const char *sleutel :
         {"toHDNVijf", "toHDNTaxaTheek", "toHDNMarmer", "toHDNHamer", "toHDNNTS"})
        EXPECT_TRUE(ZoekTaxateur(sharedTestProductDb(), QLatin1String(sleutel))) << sleutel;
    EXPECT_FALSE(ZoekTaxateur(sharedTestProductDb(), QStringLiteral("toHDNMarmer') OR ('1'='1")));
    EXPECT_FALSE(ZoekTaxateur(sharedTestProductDb(), QStringLiteral("onbekend")));
}

TEST_F(TaxatieStapTest, FirstRequestIsPlacedRecordedAndCounted)
{
    openMet(5);
    ASSERT_NE(t4(), nullptr);
    vulGeldigeAanvraag();
    const int versie =
        w.dossier().getTijdelijkAdvies().getScenariosVervolg().HDNTXAanvraagVersieNr.getValue();
    w.dialogs.clear();
    t4()->Versturen();
    ASSERT_EQ(verzending.opdrachten.size(), 1);
    EXPECT_EQ(verzending.opdrachten[0].taxateur.hdnVersie, 80);
    // The message itself carries the new version and the moment of sending
    // (its header's VerzendDt), not the previous request's.
    EXPECT_EQ(verzending.versies.value(0), versie + 1);
    EXPECT_DOUBLE_EQ(verzending.verzendmomenten.value(0), Now());
    EXPECT_EQ(int(taxatie().TaxHDNStatus.getValue()), 84);
    EXPECT_DOUBLE_EQ(taxatie().TaxHDNVerzenddatum.getValue(), Now());
    EXPECT_EQ(
        w.dossier().getTijdelijkAdvies().getScenariosVervolg().HDNTXAanvraagVersieNr.getValue(),
        versie + 1);
    EXPECT_EQ(HuidigeHDNStatus(w.dossier()), 84);
    ASSERT_EQ(verzending.tellingen.size(), 1);
    EXPECT_EQ(verzending.tellingen[0].operatie, NTStellerOperatieT::TaxatieHDNMarmertel);
    EXPECT_EQ(verzending.tellingen[0].tabelnaam, QStringLiteral("Marmer"));
    EXPECT_EQ(verzending.tellingen[0].kantoor.kantoorAdres, QStringLiteral("Dorpsstraat 1 a"));
    EXPECT_EQ(verzending.tellingen[0].kantoor.lic, QStringLiteral("K-123"));
    EXPECT_EQ(w.dialogs.texts().value(0),
              QStringLiteral("De HDN taxatieaanvraag is met succes voor Marmer klaargezet."));
    EXPECT_EQ(taxatie().TaxBetOpdrachtgever.getValue(), kClient) << "the page was stored";
}

TEST_F(TaxatieStapTest, SecondRequestAsksFirstAndPassesThroughEightyOne)
{
    openMet(5);
    ASSERT_NE(t4(), nullptr);
    vulGeldigeAanvraag();
    t4()->Versturen();
    const int versie =
        w.dossier().getTijdelijkAdvies().getScenariosVervolg().HDNTXAanvraagVersieNr.getValue();
    const int historie =
        w.dossier().Status.getStatus().statusHDN.getStatusHDN().HDNStatusHistory.getCount();

    // No: nothing happens.
    w.dialogs.clear();
    w.dialogs.addAnswer(IDNO);
    t4()->Versturen();
    EXPECT_TRUE(w.dialogs.texts().value(0).startsWith(
        QStringLiteral("LET OP !  Deze taxatie is reeds op ")));
    EXPECT_EQ(verzending.opdrachten.size(), 1);

    w.dialogs.clear();
    w.dialogs.addAnswer(IDYES);
    t4()->Versturen();
    EXPECT_EQ(verzending.opdrachten.size(), 2);
    const auto &lijst = w.dossier().Status.getStatus().statusHDN.getStatusHDN().HDNStatusHistory;
    ASSERT_EQ(lijst.getCount(), historie + 2) << "81, then the placed message's 84";
    EXPECT_EQ(int(lijst.getStatusHistory(historie).Status.getValue()), 81);
    EXPECT_EQ(lijst.getStatusHistory(historie).Document.getValue(),
              QStringLiteral("Taxatieaanvraag gereed gemaakt voor opnieuw aanvragen"));
    EXPECT_EQ(int(taxatie().TaxHDNStatus.getValue()), 84);
    EXPECT_EQ(
        w.dossier().getTijdelijkAdvies().getScenariosVervolg().HDNTXAanvraagVersieNr.getValue(),
        versie + 1);
    EXPECT_EQ(verzending.tellingen.size(), 2);
}

TEST_F(TaxatieStapTest, AMessageThatWentNowhereIsNeitherRecordedNorCounted)
{
    openMet(5);
    ASSERT_NE(t4(), nullptr);
    vulGeldigeAanvraag();
    verzending.plaatsen = false;
    const int versie =
        w.dossier().getTijdelijkAdvies().getScenariosVervolg().HDNTXAanvraagVersieNr.getValue();
    const TDateTime eerder = MakeDate(2, 1, 2026);
    taxatie().TaxHDNVerzenddatum.setValue(eerder);
    w.dialogs.clear();
    t4()->Versturen();
    EXPECT_EQ(verzending.opdrachten.size(), 1);
    EXPECT_DOUBLE_EQ(verzending.verzendmomenten.value(0), Now());
    EXPECT_NE(int(taxatie().TaxHDNStatus.getValue()), 84);
    EXPECT_DOUBLE_EQ(taxatie().TaxHDNVerzenddatum.getValue(), eerder) << "the earlier request's moment stays";
    EXPECT_EQ(
        w.dossier().getTijdelijkAdvies().getScenariosVervolg().HDNTXAanvraagVersieNr.getValue(),
        versie);
    EXPECT_TRUE(verzending.tellingen.isEmpty());
    EXPECT_EQ(w.dialogs.texts(),
              QStringList{QStringLiteral(
                  "Het opgegeven HDN-path, in kantoorinstellingen, is niet correct")});
}

TEST_F(TaxatieStapTest, UnknownValuerChangesNothing)
{
    openMet(5);
    ASSERT_NE(t4(), nullptr);
    vulGeldigeAanvraag();
    TaxatieDienstenT leeg = testDiensten(verzending);
    leeg.zoekTaxateur = [](const QString &aSleutel) {
        return ZoekTaxateur(sharedTestProductDb(), aSleutel + "x");
    };
    TaxatieViaHDNPageControllerT pagina(leeg);
    pagina.SetHost(w.wizard.get());
    pagina.LoadFromModel(w.dossier().getTijdelijkAdvies(), w.dossier().HuidigeSituatie);
    pagina.Activate();
    kies(*pagina.Plane().BetOpdrachtgever, kClient);
    kies(*pagina.Plane().Doel, 1);
    PageWizardT::choose(*pagina.Plane().Financier, QStringLiteral("Bank Een"));
    PageWizardT::type(*pagina.Plane().HypBedrag, 1000);
    PageWizardT::type(*pagina.Plane().Executiewaarde, 1000);
    pagina.Plane().AanvraagDatum->SetValue(Now());
    kies(*pagina.Plane().Sleutelhouder, kClient);
    const int saves = w.saves;
    w.dialogs.clear();
    pagina.Versturen();
    EXPECT_EQ(w.dialogs.texts(), QStringList{TaxatieViaHDNPageControllerT::kFoutTaxateur});
    EXPECT_TRUE(verzending.opdrachten.isEmpty());
    EXPECT_EQ(w.saves, saves);
    EXPECT_TRUE(taxatie().TaxBetOpdrachtgever.isNull() ||
                taxatie().TaxBetOpdrachtgever.getValue() == 0)
        << "the page was not stored";
}

// --- HT.1 -----------------------------------------------------------------------------

TEST_F(TaxatieStapTest, HometaxatiesPage)
{
    auto &klant = w.hs().AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens;
    klant.HOEMailAdres.setValue(QStringLiteral("klant@voorbeeld.nl"));
    klant.HOTelefoonNrPrive.setValue(QStringLiteral("0201234567"));
    klant.Straat.setValue(QStringLiteral("Kerkstraat"));
    klant.Huisnummer.setValue(QStringLiteral("12"));
    // They buy Biltstraat 5: that is the home to value, not where they live.
    OnderpandItemDataT &pand = w.hs().OnderpandGegevens.getObject().getOnderpand().getObject();
    pand.Straat.setValue(QStringLiteral("Biltstraat"));
    pand.Huisnummer.setValue(QStringLiteral("5"));
    pand.Postcode.setValue(QStringLiteral("3572 AA"));
    HypotheekBerekeningItemDataT &berekening = w.dossier().getTijdelijkAdvies();
    berekening.SoortScenario.setValue(ssAankoopBestaandeBouw);
    berekening.ArrangementId.setValue(QStringLiteral("ARR-1"));
    openMet(9);
    auto *ht = w.page<HometaxatiesPageControllerT>();
    ASSERT_NE(ht, nullptr);
    HometaxatiesViewPlaneT &h = ht->Plane();
    EXPECT_EQ(h.getPageCode(), QStringLiteral("HT.1"));
    EXPECT_EQ(h.TitleCaption->GetCaption(), QStringLiteral("Hometaxaties aanvraag"));
    EXPECT_EQ(h.KlantMobiel->GetCaption(), QStringLiteral("klant@voorbeeld.nl"))
        << "the line \"Mobiel:\"";
    EXPECT_EQ(h.KlantTelefoon->GetCaption(), QStringLiteral("0201234567"));
    EXPECT_EQ(h.ObjectAdres->GetCaption(), QStringLiteral("Biltstraat 5"));
    EXPECT_EQ(h.ObjectPostcode->GetCaption(), QStringLiteral("3572 AA"));
    EXPECT_EQ(h.Geldverstrekker->GetCaption(), QStringLiteral("Bank Demonstratie")) << "the lender, by its name";

    kies(*h.Doel, 0);
    PageWizardT::type(*h.NaamEigenaar, QStringLiteral("Buurvrouw"));
    PageWizardT::type(*h.TelefoonEigenaar, QStringLiteral("0611111111"));
    PageWizardT::type(*h.vvVV, 300000);
    PageWizardT::type(*h.ewVV, 270000);
    PageWizardT::type(*h.KostenVerbouwing, 0);
    w.dialogs.clear();
    EXPECT_FALSE(ht->Validate());
    EXPECT_EQ(w.dialogs.texts().value(0),
              QStringLiteral("Het veld [Kosten verbouwing] moet groter dan nul zijn."));

    PageWizardT::type(*h.KostenVerbouwing, 25000);
    w.dialogs.clear();
    EXPECT_TRUE(ht->Validate()) << "the values after renovation may stay empty: "
                                << w.dialogs.texts().join(" | ").toStdString();
    ht->StoreToModel();
    EXPECT_DOUBLE_EQ(taxatie().HTkostenVerbouwing.getValue(), 25000);
    EXPECT_EQ(taxatie().HTNaamEigenaar.getValue(), QStringLiteral("Buurvrouw"));
}
