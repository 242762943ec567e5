#include "core/base/Dates.h"
#include "products/contract/BeleggingBlackbox.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "products/bridge/RekenBibliotheek.h"
#include "products/controller/BlackboxRegistry.h"
#include "tests/products/bridge/BridgeTestSupport.h"
#include "tests/products/ProductDbTestSupport.h"
#include "tests/products/SpyBlackbox.h"

#include <gmock/gmock.h>
#include <stdexcept>
#include <type_traits>

namespace {

using InvoerT = VerzekeringBlackboxT::InvoerT;

class ContractTest : public ::testing::Test
{
protected:
    ContractTest()
        : fSpy(sharedTestProductDb())
    {
        fSpy.Create();
    }

    // Outputs as a calculation leaves them.
    void vulUitvoer(VerzekeringBlackboxT &aModule)
    {
        aModule.uitvoerDirect().uitvoerPremie = 123;
        aModule.uitvoerDirect().uitvoerHoogLaagVerhouding = 3;
        aModule.uitvoerDirect().uitvoerGeldigheidsDatum = QStringLiteral("01-01-2027");
        aModule.uitvoerJaarResultaten().push_back(BlackBoxJaarResultaatT{});
        aModule.uitvoerTotaalResultaat().KapitaalKeuze = 99;
        aModule.setVersie(QStringLiteral("9.9"));
    }
    static bool uitvoerLeeg(const VerzekeringBlackboxT &aModule)
    {
        return aModule.uitvoer().uitvoerPremie == 0 && aModule.uitvoer().uitvoerHoogLaagVerhouding == 1.0
               && aModule.uitvoer().uitvoerGeldigheidsDatum.isEmpty() && aModule.uitvoerJaarResultaten().empty()
               && aModule.GetVersie() == QLatin1String("6.7.1");
    }

    SpyBlackboxT fSpy;
};

// A value different from the field's current one.
template <class T>
T anders(const T &aHuidig)
{
    if constexpr (std::is_same_v<T, bool>)
        return !aHuidig;
    else if constexpr (std::is_same_v<T, QString>)
        return aHuidig + QStringLiteral("x");
    else
        return aHuidig + 3;
}

} // namespace

// ---- Dispatch -----------------------------------------------------------------------

TEST_F(ContractTest, EveryPositionReachesItsCalculation)
{
    const std::map<int, const char *> verwacht = {
        {0, "berekenKapitaal"},  {1, "berekenKapitaal"},  {2, "berekenKapitaal"},  {3, "berekenKapitaal"},
        {4, "berekenKapitaal"},  {5, "berekenKapitaal"},  {6, "berekenKapitaal"},  {14, "berekenKapitaal"},
        {7, "berekenPremie"},    {8, "berekenPremie"},    {9, "berekenPremie"},    {24, "berekenPremie"},
        {25, "berekenPremie"},   {10, "berekenPremieEenmalig"}, {11, "berekenPremieenpremieEenmalig"},
        {12, "berekenPremieenpremieWissel"}, {13, "berekenPremieWissel"}, {23, "berekenPremieenpremieWissel"},
        {29, "berekenLijfrenteUitkering"},   {31, "berekenLijfrenteEindkapitaal"},
        {32, "berekenLijfrenteEindkapitaal"}, {33, "berekenLijfrenteKoopsom"}, {34, "berekenLijfrenteKoopsom"},
    };
    for (int positie = -1; positie <= 36; ++positie) {
        if (positie == 21 || positie == 22)
            continue;
        fSpy.aanroepen.clear();
        fSpy.antwoord = 7;
        fSpy.foutmelding = QStringLiteral("oud");
        const int r = fSpy.bereken(positie);
        EXPECT_EQ(fSpy.HuidigeUitgangssituatie, positie);
        const auto it = verwacht.find(positie);
        if (it == verwacht.end()) {
            // A position without a calculation is refused with its reason.
            EXPECT_EQ(r, 1) << positie;
            EXPECT_EQ(fSpy.foutmelding, VerzekeringBlackboxT::nietBeschikbaarTekst()) << positie;
            EXPECT_TRUE(fSpy.aanroepen.isEmpty()) << positie;
        } else {
            EXPECT_TRUE(fSpy.foutmelding.isEmpty()) << positie;
            // The position answers what its calculation answers.
            EXPECT_EQ(r, 7) << positie;
            EXPECT_EQ(fSpy.aanroepen, QStringList{QString::fromLatin1(it->second)}) << positie;
        }
    }
}

// The calculation reports a call into a component library whoever holds the
// library and whenever it was loaded (here before the module was created, as
// a library kept for the whole run); Create forgets it, and a calculation in
// the program's own code or a lookup outside a calculation never sets it.
TEST_F(ContractTest, ACalculationThatCallsIntoAComponentLibrarySaysSo)
{
    const bridgetest::ProgrammaMapT map;
    bridgetest::NepOpenerT nep;
    nep.voegToe(QStringLiteral("reken.dll"), {{"reken", reinterpret_cast<void *>(+[] { return 42; })}});
    const ScopedBibliotheekOpenerT scoped(nep);
    RekenBibliotheekT bibliotheek;
    ASSERT_TRUE(bibliotheek.laad(map.leegBestand(QStringLiteral("reken.dll")), {"reken"}));

    ASSERT_EQ(fSpy.bereken(7), 0);
    EXPECT_FALSE(fSpy.RekenmoduleAangeroepen);
    bibliotheek.ingang("reken");
    EXPECT_FALSE(fSpy.RekenmoduleAangeroepen);

    int antwoord = 0;
    fSpy.bijPremie = [&](SpyBlackboxT &) { antwoord = bibliotheek.functie<int (*)()>("reken")(); };
    ASSERT_EQ(fSpy.bereken(7), 0);
    EXPECT_EQ(antwoord, 42);
    EXPECT_TRUE(fSpy.RekenmoduleAangeroepen);
    // Loading is the family's to report; a call says nothing about it.
    EXPECT_FALSE(fSpy.RekenmoduleGeladen);
    EXPECT_FALSE(fSpy.RekenprogrammaAangeroepen);
    fSpy.Create();
    EXPECT_FALSE(fSpy.RekenmoduleAangeroepen);

    // Also a calculation that ends by an exception after the call.
    fSpy.bijPremie = [&](SpyBlackboxT &) {
        bibliotheek.ingang("reken");
        throw std::runtime_error("afgebroken");
    };
    EXPECT_THROW(fSpy.bereken(7), std::runtime_error);
    EXPECT_TRUE(fSpy.RekenmoduleAangeroepen);
}

TEST_F(ContractTest, PositionsOneToSixDeriveWhatTheyLeaveOpen)
{
    // Premium 100 a month (1200 a year), high premium yearly over 5 payments.
    struct Case { int positie; double premie; double storting; double wissel; double verhouding;
                  double verwachtPremie; double verwachtStorting; double verwachtWissel; double verwachtVerhouding; };
    const Case cases[] = {
        {1, 100, 2400, 500, 0, 100, 2400, 0, 3},     // ratio from the deposit
        {2, 100, 700, 3600, 0, 100, 0, 3600, 3},     // ratio from the high premium
        {3, 0, 2400, 500, 3, 100, 2400, 0, 3},       // premium from deposit and ratio
        {4, 0, 700, 3600, 3, 100, 0, 3600, 3},       // premium from high premium and ratio
        {5, 100, 0, 500, 3, 100, 2400, 0, 3},        // deposit from premium and ratio
        {6, 100, 700, 0, 3, 100, 0, 3600, 3},        // high premium from premium and ratio
    };
    for (const Case &c : cases) {
        fSpy.Create();
        fSpy.set(&InvoerT::invoerPremieTermijn, 1);
        fSpy.set(&InvoerT::invoerTermijnWissel, 5);
        fSpy.set(&InvoerT::invoerAantalWisselStortingen, 5);
        fSpy.set(&InvoerT::invoerPremie, c.premie);
        fSpy.set(&InvoerT::invoerAanvangsStortingZonderInbreng, c.storting);
        fSpy.set(&InvoerT::invoerPremieWissel, c.wissel);
        fSpy.set(&InvoerT::invoerHoogLaagVerhouding, c.verhouding);
        fSpy.aanroepen.clear();
        fSpy.gezien.clear();
        fSpy.bereken(c.positie);
        ASSERT_EQ(fSpy.gezien.size(), 1u) << c.positie;
        const InvoerT &in = fSpy.gezien.front();
        EXPECT_DOUBLE_EQ(in.invoerPremie, c.verwachtPremie) << c.positie;
        EXPECT_DOUBLE_EQ(in.invoerAanvangsStortingZonderInbreng, c.verwachtStorting) << c.positie;
        EXPECT_DOUBLE_EQ(in.invoerPremieWissel, c.verwachtWissel) << c.positie;
        EXPECT_DOUBLE_EQ(in.invoerHoogLaagVerhouding, c.verwachtVerhouding) << c.positie;
        EXPECT_TRUE(in.invoerHoogLaagConstructie) << c.positie;
    }
}

TEST_F(ContractTest, FreeInputCopiesTheInputsToTheOutputs)
{
    fSpy.set(&InvoerT::invoerKapitaal, 50000.0);
    fSpy.set(&InvoerT::invoerPremie, 150.0);
    fSpy.set(&InvoerT::invoerPremieWissel, 900.0);
    fSpy.set(&InvoerT::invoerAanvangsStortingZonderInbreng, 2500.0);
    fSpy.set(&InvoerT::invoerHoogLaagVerhouding, 4.0);
    fSpy.set(&InvoerT::invoerLijfrenteUitkering, 800.0);
    EXPECT_EQ(fSpy.bereken(21), 0);
    EXPECT_TRUE(fSpy.aanroepen.isEmpty());
    const auto &uit = fSpy.uitvoer();
    EXPECT_EQ(uit.uitvoerKapitaal, 50000);
    EXPECT_EQ(uit.uitvoerPremie, 150);
    EXPECT_EQ(uit.uitvoerPremieWissel, 900);
    EXPECT_EQ(uit.uitvoerAanvangsStorting, 2500);
    EXPECT_EQ(uit.uitvoerHoogLaagVerhouding, 4);
    EXPECT_EQ(uit.uitvoerLijfrenteUitkering, 800);
}

TEST_F(ContractTest, RiskPremiumPositionOnlyForTermLife)
{
    fSpy.vorm = 2;
    EXPECT_EQ(fSpy.bereken(22), 1);
    EXPECT_EQ(fSpy.foutmelding, QStringLiteral("Deze uitgangspositie is alleen mogelijk bij een risicoverzekering"));
    EXPECT_TRUE(fSpy.aanroepen.isEmpty());
    fSpy.vorm = 4;
    EXPECT_EQ(fSpy.bereken(22), 0);
    EXPECT_EQ(fSpy.aanroepen, QStringList{QStringLiteral("berekenPremie")});
    EXPECT_TRUE(fSpy.foutmelding.isEmpty());
}

TEST_F(ContractTest, Position23ForcesTheRatioOfTen)
{
    fSpy.set(&InvoerT::invoerHoogLaagVerhouding, 2.0);
    fSpy.bereken(23);
    ASSERT_EQ(fSpy.gezien.size(), 1u);
    EXPECT_EQ(fSpy.gezien.front().invoerHoogLaagVerhouding, 10.0);
    EXPECT_TRUE(fSpy.gezien.front().invoerHoogLaagConstructie);
}

TEST(ContractBaseTest, BaseCalculationsRefuseWithTheirTexts)
{
    VerzekeringBlackboxT basis(sharedTestProductDb());
    basis.Create();
    EXPECT_EQ(basis.VerzekeringsNaam(), QStringLiteral("Ongedefinieerd"));
    EXPECT_EQ(basis.MaatschappijNaam(), QStringLiteral("Algemeen"));
    EXPECT_EQ(basis.MaatschappijID(), 6);
    EXPECT_TRUE(basis.GetCode().isEmpty());
    EXPECT_EQ(basis.GetOfferteBestand(), QStringLiteral(".\\dummy.txt"));
    ASSERT_TRUE(basis.Maatschappij());
    EXPECT_EQ(basis.Maatschappij()->GUID, 6);

    const QString niet = QStringLiteral("Deze berekening is niet beschikbaar voor deze verzekering.");
    const QString lijfrente = QStringLiteral("Lijfrente berekening wordt niet ondersteund");
    struct Case { int positie; const QString *tekst; };
    const Case cases[] = {{7, &niet}, {10, &niet}, {11, &niet}, {12, &niet}, {13, &niet},
                          {29, &lijfrente}, {31, &lijfrente}, {33, &lijfrente}};
    for (const Case &c : cases) {
        EXPECT_EQ(basis.bereken(c.positie), 1) << c.positie;
        EXPECT_EQ(basis.foutmelding, *c.tekst) << c.positie;
    }
    // Capital and deposit refuse without a text.
    EXPECT_EQ(basis.bereken(0), 1);
    EXPECT_TRUE(basis.foutmelding.isEmpty());
    EXPECT_EQ(basis.berekenPremieDepot(), 1);
    EXPECT_TRUE(basis.foutmelding.isEmpty());
    // Only free input is allowed by default.
    EXPECT_EQ(basis.UitgangsPositie().posities().count(), 1u);
    EXPECT_TRUE(basis.UitgangsPositie().mogelijk(21));
    EXPECT_FALSE(basis.DekkingsMethodenGelijk(QString()));
}

// ---- Setters --------------------------------------------------------------------------

TEST_F(ContractTest, EverySetterClearsTheOutputsExceptTheDepositTermAndTheAnnuityBlock)
{
    const auto bewaartAlleen = [](const QString &aNaam) {
        return aNaam == QLatin1String("invoerPremieDepotLooptijdMaanden")
               || aNaam.startsWith(QLatin1String("invoerLijfrente"), Qt::CaseInsensitive)
               || aNaam.startsWith(QLatin1String("invoerHerkomstKoopsom")) || aNaam == QLatin1String("invoerUitkeringsTermijn")
               || aNaam == QLatin1String("invoerOpbouwTermijn") || aNaam == QLatin1String("invoerMaakOfferte")
               || aNaam == QLatin1String("invoerDossierMap");
    };
    int aantal = 0;
    InvoerT::velden([&](const char *aNaam, auto aLid, VerzekeringBlackboxT::SetterSoortT) {
        const QString naam = QString::fromLatin1(aNaam);
        vulUitvoer(fSpy);
        fSpy.foutmelding = QStringLiteral("blijft");
        const auto nieuw = anders(fSpy.invoer().*aLid);
        fSpy.set(aLid, nieuw);
        EXPECT_EQ(fSpy.invoer().*aLid, nieuw) << aNaam;
        EXPECT_TRUE(fSpy.gewijzigd()) << aNaam;
        EXPECT_EQ(uitvoerLeeg(fSpy), !bewaartAlleen(naam)) << aNaam;
        EXPECT_EQ(fSpy.foutmelding, QStringLiteral("blijft")) << aNaam;
        ++aantal;
    });
    EXPECT_GT(aantal, 150);
}

TEST_F(ContractTest, ClearUitvoerKeepsTheMessageAndResetsTheRatio)
{
    vulUitvoer(fSpy);
    fSpy.foutmelding = QStringLiteral("Premie/koopsom niet ingevuld");
    fSpy.ClearUitvoer();
    EXPECT_TRUE(uitvoerLeeg(fSpy));
    EXPECT_EQ(fSpy.uitvoerTotaalResultaat().KapitaalKeuze, 0);
    EXPECT_EQ(fSpy.foutmelding, QStringLiteral("Premie/koopsom niet ingevuld"));
}

TEST_F(ContractTest, ResetValuesAndDerivedInputs)
{
    const InvoerT &in = fSpy.invoer();
    EXPECT_EQ(in.invoerPremieTermijn, 1);
    EXPECT_EQ(in.invoerTermijnWissel, 5);
    EXPECT_EQ(in.invoerHoogLaagVerhouding, 1.0);
    EXPECT_TRUE(in.invoerKEW);
    EXPECT_TRUE(in.invoerNHG);
    EXPECT_TRUE(in.invoerClientVerzekerd);
    EXPECT_FALSE(in.invoerPartnerVerzekerd);

    fSpy.set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 7, 2026));
    fSpy.set(&InvoerT::invoerGeboorteDatumClient, MakeDate(15, 8, 1980));
    EXPECT_EQ(in.invoerLeeftijdClient, 45);
    EXPECT_EQ(in.invoerLijfrenteGeboorteDatum1, MakeDate(15, 8, 1980));
    // A later start date moves the age along.
    fSpy.set(&InvoerT::invoerAanvangstDatum, MakeDate(15, 8, 2026));
    EXPECT_EQ(in.invoerLeeftijdClient, 46);
    fSpy.set(&InvoerT::invoerGeslachtPartner, 1);
    EXPECT_EQ(in.invoerLijfrenteGeslacht2, 1);

    // Annuity duration and "lifelong" exclude each other.
    fSpy.set(&InvoerT::invoerLijfrenteLevenslang, true);
    fSpy.set(&InvoerT::invoerLijfrenteDuurInMaanden, 120);
    EXPECT_FALSE(in.invoerLijfrenteLevenslang);
    fSpy.set(&InvoerT::invoerLijfrenteLevenslang, true);
    EXPECT_EQ(in.invoerLijfrenteDuurInMaanden, 0);

    // An alias names the same field.
    fSpy.set(VerzekeringBlackboxT::Alias::invoerInbrengWaarde, 4000.0);
    EXPECT_EQ(in.invoerIngebrachteAfkoopwaarde, 4000);
}

// ---- Checks -------------------------------------------------------------------------

TEST_F(ContractTest, ChecksGiveTheirTextsInTheirOrder)
{
    using Zet = std::function<void(SpyBlackboxT &)>;
    using Check = int (VerzekeringBlackboxT::*)();
    struct Case { const char *naam; Check check; Zet zet; const char *tekst; };
    const Zet niets = [](SpyBlackboxT &) {};
    const Case cases[] = {
        {"PremieOfKoopsom", &VerzekeringBlackboxT::CheckPremieOfKoopsom, niets, "Premie/koopsom niet ingevuld"},
        {"PremieOfKoopsom ok", &VerzekeringBlackboxT::CheckPremieOfKoopsom,
         [](SpyBlackboxT &m) { m.set(&InvoerT::invoerAanvangsStortingZonderInbreng, 1.0); }, nullptr},
        {"BerekenPremie storting", &VerzekeringBlackboxT::CheckBerekenPremie,
         [](SpyBlackboxT &m) {
             m.set(&InvoerT::invoerAanvangsStortingZonderInbreng, 1000.0);
             m.set(&InvoerT::invoerHoogLaagVerhouding, 0.0);
         },
         "Als een aanvangsstorting is ingevuld dan moet of de premieverhouding of het aantal c.q. duur wissel "
         "stortingen of het doelkapitaal zijn opgegeven."},
        {"BerekenPremie hooglaag", &VerzekeringBlackboxT::CheckBerekenPremie,
         [](SpyBlackboxT &m) { m.set(&InvoerT::invoerHoogLaagConstructie, true); },
         "Aanvangsstorting noch doelkapitaal niet ingevuld terwijl \"Hoog Laag constructie\" actief is."},
        {"GeenPremieWissel wissel", &VerzekeringBlackboxT::CheckGeenPremieWissel,
         [](SpyBlackboxT &m) { m.set(&InvoerT::invoerPremieWissel, 10.0); m.set(&InvoerT::invoerPremie, -1.0); },
         "PremieWissel niet toegestaan bij deze berekening"},
        {"GeenPremieWissel kapitaal", &VerzekeringBlackboxT::CheckGeenPremieWissel,
         [](SpyBlackboxT &m) { m.set(&InvoerT::invoerPremie, -1.0); }, "Geen kapitaal ingevuld"},
        {"ZonderKoopsom koopsom", &VerzekeringBlackboxT::CheckPremieZonderKoopsom,
         [](SpyBlackboxT &m) {
             m.set(&InvoerT::invoerAanvangsStortingZonderInbreng, 5.0);
             m.set(&InvoerT::invoerHoogLaagConstructie, true);
         },
         "Koopsom niet toegestaan bij deze berekening"},
        {"ZonderKoopsom premie", &VerzekeringBlackboxT::CheckPremieZonderKoopsom,
         [](SpyBlackboxT &m) { m.set(&InvoerT::invoerHoogLaagConstructie, true); }, "Geen Premie ingevuld"},
        {"ZonderKoopsom wissel", &VerzekeringBlackboxT::CheckPremieZonderKoopsom,
         [](SpyBlackboxT &m) { m.set(&InvoerT::invoerPremie, 50.0); m.set(&InvoerT::invoerHoogLaagConstructie, true); },
         "Aantal c.q. duur wisselstortingen niet ingevuld"},
        {"ZonderKoopsom kapitaal", &VerzekeringBlackboxT::CheckPremieZonderKoopsom,
         [](SpyBlackboxT &m) { m.set(&InvoerT::invoerPremie, 50.0); }, "Geen Kapitaal ingevuld"},
        {"Doelkapitaal", &VerzekeringBlackboxT::CheckDoelkapitaal, niets, "Er is geen doelkapitaal opgegeven."},
        {"DoelkapitaalEnWissel doel", &VerzekeringBlackboxT::CheckDoelkapitaalEnWissel,
         [](SpyBlackboxT &m) { m.set(&InvoerT::invoerPremieWissel, 10.0); m.set(&InvoerT::invoerAantalWisselStortingen, 2); },
         "Er is geen doelkapitaal opgegeven."},
        {"DoelkapitaalEnWissel wissel", &VerzekeringBlackboxT::CheckDoelkapitaalEnWissel,
         [](SpyBlackboxT &m) {
             m.set(&InvoerT::invoerKapitaal, 1000.0);
             m.set(&InvoerT::invoerPremieWissel, 10.0);
             m.set(&InvoerT::invoerAantalWisselStortingen, 2);
         },
         "Omdat een premieverhouding van 1:10 verplicht is, mag een wissel premie niet samen met het aantal c.q. "
         "duur wissel stortingen worden opgegeven."},
        {"DoelkapitaalEnWissel vrij", &VerzekeringBlackboxT::CheckDoelkapitaalEnWissel,
         [](SpyBlackboxT &m) {
             m.info().infoVrijeHoogLaagVerhouding = true;
             m.set(&InvoerT::invoerKapitaal, 1000.0);
             m.set(&InvoerT::invoerPremieWissel, 10.0);
             m.set(&InvoerT::invoerAantalWisselStortingen, 2);
         },
         nullptr},
        {"Overig", &VerzekeringBlackboxT::CheckOverig, niets, nullptr},
        {"Depot rente", &VerzekeringBlackboxT::CheckDepot, niets, "Depotrente moet groter dan 0 % zijn"},
        {"Depot premie", &VerzekeringBlackboxT::CheckDepot,
         [](SpyBlackboxT &m) { m.set(&InvoerT::invoerPremieDepotRente, 3.0); },
         "Voor het berekenen van een depotbedrag moet de premie of aanvangstorting bekend zijn."},
        {"LijfrenteVerzekerden groot", &VerzekeringBlackboxT::CheckLijfrenteVerzekerden,
         [](SpyBlackboxT &m) { m.set(&InvoerT::invoerLijfrenteAantalVerz, 3); }, "Aantal verzekerde voor lijfrente te groot"},
        {"LijfrenteVerzekerden nul", &VerzekeringBlackboxT::CheckLijfrenteVerzekerden, niets,
         "Aantal verzekerde voor lijfrente is nul."},
        {"LijfrenteUitkering groot", &VerzekeringBlackboxT::CheckLijfrenteUitkering,
         [](SpyBlackboxT &m) { m.set(&InvoerT::invoerLijfrenteAantalVerz, 4); }, "Aantal verzekerden voor lijfrente te groot"},
        {"LijfrenteUitkering nul", &VerzekeringBlackboxT::CheckLijfrenteUitkering, niets,
         "Aantal verzekerden voor lijfrente is nul."},
        {"LijfrenteUitkering bedrag", &VerzekeringBlackboxT::CheckLijfrenteUitkering,
         [](SpyBlackboxT &m) { m.set(&InvoerT::invoerLijfrenteAantalVerz, 2); }, "Lijfrente uitkering is niet opgegeven."},
        {"Invoer client", &VerzekeringBlackboxT::CheckInvoer, niets,
         "Er is geen dekkingsmethode opgegeven voor de cliënt."},
        {"Invoer partner", &VerzekeringBlackboxT::CheckInvoer,
         [](SpyBlackboxT &m) {
             m.set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Gelijkblijvend"));
             m.set(&InvoerT::invoerPartnerVerzekerd, true);
         },
         "Er is geen dekkingsmethode opgegeven voor de Partner."},
        {"Invoer lijfrente", &VerzekeringBlackboxT::CheckInvoer,
         [](SpyBlackboxT &m) {
             m.set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Gelijkblijvend"));
             m.set(&InvoerT::invoerLijfrente, true);
         },
         "Lijfrente kan minimaal voor 1, maximaal voor 2 personen worden afgesloten."},
    };
    for (const Case &c : cases) {
        SpyBlackboxT module(sharedTestProductDb());
        module.Create();
        c.zet(module);
        const int r = (module.*c.check)();
        if (c.tekst) {
            EXPECT_EQ(r, 1) << c.naam;
            EXPECT_EQ(module.foutmelding, QString::fromUtf8(c.tekst)) << c.naam;
        } else {
            EXPECT_EQ(r, 0) << c.naam;
            EXPECT_TRUE(module.foutmelding.isEmpty()) << c.naam;
        }
    }
}

TEST_F(ContractTest, WrongListIndexesGiveTheirTexts)
{
    fSpy.info().infoTermijnen = {1, 5};
    EXPECT_EQ(fSpy.getInfoTermijnen(1), 5);
    EXPECT_EQ(fSpy.getInfoTermijnen(2), 1);
    EXPECT_EQ(fSpy.foutmelding, QStringLiteral("Verkeerde index bij Termijnen opgegeven."));
    EXPECT_EQ(fSpy.getInfoHoogTermijnen(0), 1);
    EXPECT_EQ(fSpy.foutmelding, QStringLiteral("Verkeerde index bij HoogTermijnen opgegeven."));
    EXPECT_TRUE(fSpy.getInfoBeroepsKlasse(-1).isEmpty());
    EXPECT_EQ(fSpy.foutmelding, QStringLiteral("Verkeerde Beroepsklasse opgegeven."));
    EXPECT_TRUE(fSpy.getInfoRisicoDekking(0).isEmpty());
    EXPECT_EQ(fSpy.foutmelding, QStringLiteral("Verkeerde index bij Risico Dekking opgegeven."));
    EXPECT_TRUE(fSpy.getInfoPremieSplitsings(3).isEmpty());
    EXPECT_EQ(fSpy.foutmelding, QStringLiteral("Verkeerde index bij PremieSplitsings opgegeven."));
    EXPECT_TRUE(fSpy.GetProvisieCodes(0).isEmpty());
}

// ---- Funds ----------------------------------------------------------------------------

TEST_F(ContractTest, FundSharesMustAddUpTo100AfterRounding)
{
    fSpy.code = QStringLiteral("KLBR");
    fSpy.set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Gelijkblijvend"));
    BlackBoxFondsControllerT &fondsen = fSpy.GetFondsController();
    ASSERT_EQ(fondsen.Count(), 2);
    EXPECT_EQ(fondsen.item(0).GUID, QStringLiteral("KLF-MIX")); // the table's order
    EXPECT_EQ(fSpy.CheckInvoer(), 0); // nothing chosen yet

    fondsen.item(0).Deelname = 60;
    fondsen.item(1).Deelname = 30;
    EXPECT_EQ(fSpy.CheckInvoer(), 1);
    EXPECT_EQ(fSpy.foutmelding, QStringLiteral("De som van de deelname percentages in fondsen is ongelijk aan 100%"));
    fondsen.item(0).Deelname = 60.4;
    fondsen.item(1).Deelname = 39.6;
    fSpy.foutmelding.clear();
    EXPECT_EQ(fSpy.CheckInvoer(), 0);
    EXPECT_EQ(fondsen.aantalMetDeelname(), 2);
}

TEST_F(ContractTest, FundLookupsIgnoreCaseAndOverridesApply)
{
    fSpy.code = QStringLiteral("klbr");
    BlackBoxFondsControllerT &fondsen = fSpy.GetFondsController();
    ASSERT_TRUE(fondsen.GetFondsByCode(QStringLiteral("klmix")));
    EXPECT_EQ(fondsen.GetFondsByCode(QStringLiteral("klmix"))->Naam, QStringLiteral("Kustlicht Mixfonds"));
    ASSERT_TRUE(fondsen.ZoekOpNaam(QStringLiteral("kustlicht SPAARFONDS")));
    EXPECT_TRUE(fondsen.ZoekOpNaam(QStringLiteral("kustlicht SPAARFONDS"))->IsSpaarFonds);
    EXPECT_TRUE(fondsen.GetFondsByGUID(QStringLiteral("klf-mix")));
    EXPECT_FALSE(fondsen.GetFondsByNaam(QStringLiteral("Onbekend fonds")));

    BlackBoxFondsT &mix = *fondsen.GetFondsByCode(QStringLiteral("KLMIX"));
    EXPECT_DOUBLE_EQ(mix.GetHistorischRendement(), 5.2);
    EXPECT_DOUBLE_EQ(mix.GetBeheerskosten(), 0.6);
    mix.SetNHG(true);
    EXPECT_DOUBLE_EQ(mix.GetBeheerskosten(), 0.5);
    EXPECT_DOUBLE_EQ(mix.getoondRendement(), 4.7);
    mix.historischRendementOverride = 7.0;
    mix.beheerskostenOverride = 1.0;
    EXPECT_DOUBLE_EQ(mix.GetHistorischRendement(), 7.0);
    EXPECT_DOUBLE_EQ(mix.GetBeheerskosten(), 1.0);
    EXPECT_THROW(fondsen.item(2), EListError);
}

// ---- Rate scenario ----------------------------------------------------------------------

TEST_F(ContractTest, RateScenarioRecalculatesFromTheEndOfTheFixedPeriod)
{
    fSpy.bijPremie = [](SpyBlackboxT &m) {
        // Premium follows the rate; year n has a capital of 1000 * (n + 1).
        m.uitvoerDirect().uitvoerPremie = m.invoer().invoerHypotheekRente * 100;
        for (int jaar = 0; jaar < 30; ++jaar) {
            BlackBoxJaarResultaatT r;
            r.Jaar = jaar;
            r.KapitaalKeuze = 1000.0 * (jaar + 1);
            m.uitvoerJaarResultaten().push_back(r);
        }
    };
    fSpy.set(&InvoerT::invoerMaandenLooptijd, 360);
    fSpy.set(&InvoerT::invoerAanvangsStortingZonderInbreng, 500.0);
    fSpy.set(&InvoerT::invoerHypotheekRente, 4.0);
    // Same rate, no follow-up rate or no fixed period: nothing to do.
    EXPECT_EQ(fSpy.berekenRenteScenario(), 0);
    fSpy.set(&InvoerT::invoerVervolgRente, 4.0);
    fSpy.set(&InvoerT::invoerRentevastMaanden, 60);
    EXPECT_EQ(fSpy.berekenRenteScenario(), 0);
    EXPECT_TRUE(fSpy.aanroepen.isEmpty());

    fSpy.set(&InvoerT::invoerVervolgRente, 5.5);
    EXPECT_EQ(fSpy.berekenRenteScenario(), 0);
    ASSERT_EQ(fSpy.gezien.size(), 2u);
    const InvoerT &tweede = fSpy.gezien[1];
    EXPECT_EQ(tweede.invoerIngebrachteAfkoopwaarde, 6000); // row 60 div 12 = 5
    EXPECT_EQ(tweede.invoerAanvangsStortingZonderInbreng, 0);
    EXPECT_EQ(tweede.invoerMaandenLooptijd, 300);
    EXPECT_EQ(tweede.invoerHypotheekRente, 5.5);
    // The first run's results stay, with the premium after the change added;
    // the inputs are as the caller left them.
    EXPECT_DOUBLE_EQ(fSpy.uitvoer().uitvoerPremie, 400);
    EXPECT_DOUBLE_EQ(fSpy.uitvoer().uitvoerPremieNaRentewijziging, 550);
    EXPECT_EQ(fSpy.uitvoerJaarResultaten().size(), 30u);
    EXPECT_EQ(fSpy.invoer().invoerMaandenLooptijd, 360);
    EXPECT_EQ(fSpy.invoer().invoerAanvangsStortingZonderInbreng, 500);
    EXPECT_EQ(fSpy.invoer().invoerHypotheekRente, 4.0);
}

TEST_F(ContractTest, RateScenarioStopsOnAFailureOrAMissingYear)
{
    fSpy.set(&InvoerT::invoerHypotheekRente, 4.0);
    fSpy.set(&InvoerT::invoerVervolgRente, 5.0);
    fSpy.set(&InvoerT::invoerRentevastMaanden, 120);
    fSpy.antwoord = 1;
    EXPECT_EQ(fSpy.berekenRenteScenario(), 1);
    EXPECT_EQ(fSpy.aanroepen.size(), 1);
    // Results shorter than the fixed period.
    fSpy.antwoord = 0;
    fSpy.aanroepen.clear();
    EXPECT_EQ(fSpy.berekenRenteScenario(), 1);
    EXPECT_EQ(fSpy.aanroepen.size(), 1);
    EXPECT_FALSE(fSpy.foutmelding.isEmpty());
}

// ---- Services --------------------------------------------------------------------------

TEST_F(ContractTest, InitialDepositAndRatioServices)
{
    fSpy.set(&InvoerT::invoerAanvangsStortingZonderInbreng, 1000.0);
    fSpy.set(&InvoerT::invoerIngebrachteAfkoopwaarde, 250.0);
    fSpy.uitvoerDirect().uitvoerAanvangsStorting = 800;
    EXPECT_EQ(fSpy.GetAanvangsStortingTotaal(), 1250);
    EXPECT_EQ(fSpy.GetAanvangsStorting(true), 1250);
    EXPECT_EQ(fSpy.GetAanvangsStorting(false), 1050);
    fSpy.invoerDirect().invoerFiscaalIngebracht = true;
    EXPECT_EQ(fSpy.GetAanvangsStorting(true), 1000);
    EXPECT_EQ(fSpy.GetAanvangsStorting(false), 800);

    EXPECT_EQ(fSpy.BerekenHoogLaagVerhouding(), 1.0); // no premium
    fSpy.uitvoerDirect().uitvoerPremie = 100;        // monthly
    fSpy.uitvoerDirect().uitvoerPremieWissel = 1200; // yearly
    fSpy.invoerDirect().invoerAantalWisselStortingen = 5;
    EXPECT_DOUBLE_EQ(fSpy.BerekenHoogLaagVerhouding(), (1200 + 800) / 1200.0);
    EXPECT_DOUBLE_EQ(VerzekeringBlackboxT::NaarEuro(VerzekeringBlackboxT::NaarGulden(100)), 100);
    EXPECT_TRUE(VerzekeringBlackboxT::GetModuleMap().endsWith(QLatin1Char('/')));
    EXPECT_TRUE(fSpy.invoerTekst().contains(QStringLiteral("invoerAanvangsStortingZonderInbreng: 1000")));
}

// ---- Registry --------------------------------------------------------------------------

namespace {

void registreerPolisSpion(BlackboxRegistryT &aRegistry)
{
    aRegistry.registreer<SpyBlackboxT>();
}

} // namespace

TEST(BlackboxRegistryTest, FamiliesRegisterExplicitlyAndCodesIgnoreCase)
{
    BlackboxRegistryT registry;
    registry.registreerFamilies({&registreerVrijeInvoer, &registreerPolisSpion});
    EXPECT_EQ(registry.aantal(), 5);

    auto spion = registry.maak(QStringLiteral("spymod"), sharedTestProductDb());
    ASSERT_TRUE(spion);
    EXPECT_EQ(spion->GetCode(), QStringLiteral("SPYMOD"));
    ASSERT_TRUE(spion->Maatschappij()); // Create ran: the lender record is there
    EXPECT_EQ(spion->Maatschappij()->Naam, QStringLiteral("ASR Woongerust"));
    EXPECT_TRUE(registry.maakOpNaam(QStringLiteral("SPIONMODULE"), sharedTestProductDb()));
    EXPECT_FALSE(registry.maak(QStringLiteral("ONBEKEND"), sharedTestProductDb()));
    EXPECT_FALSE(registry.maak(QString(), sharedTestProductDb()));

    struct Case { const char *code; int vorm; };
    for (const Case &c : {Case{"xxxxsp", 2}, Case{"XXXXLEV", 1}, Case{"XxXxBsP", 8}, Case{"XXXXRIS", 4}}) {
        auto vrij = registry.maak(QString::fromLatin1(c.code), sharedTestProductDb());
        ASSERT_TRUE(vrij) << c.code;
        EXPECT_EQ(vrij->VerzekeringsVorm(), c.vorm) << c.code;
        EXPECT_EQ(vrij->MaatschappijID(), 6);
        vrij->set(&InvoerT::invoerPremie, 75.0);
        EXPECT_EQ(vrij->bereken(21), 0);
        EXPECT_EQ(vrij->GetUitvoerPremie(), 75);
    }
}

// ---- Investment accounts ------------------------------------------------------------

TEST(BeleggingBlackboxTest, ReadsTheProductAndProjectsTheDeposits)
{
    BeleggingBlackboxT rekening(sharedTestProductDb());
    ASSERT_TRUE(rekening.leesProduct(QStringLiteral("klbr")));
    EXPECT_EQ(rekening.Naam, QStringLiteral("Kustlicht Beleggingsrekening"));
    EXPECT_EQ(rekening.MaatschappijID, 86);
    EXPECT_TRUE(rekening.heeftfondsen);
    EXPECT_EQ(rekening.FondsController.Count(), 2);
    EXPECT_EQ(rekening.FondsControllerStart.Count(), 2);
    ASSERT_TRUE(rekening.maatschappij);
    EXPECT_EQ(rekening.Beleggingsprofiel, QStringLiteral("NEUTRAAL"));

    // Without return or costs the value is the sum of the deposits.
    rekening.AankoopKostenPerc = 0;
    rekening.BeheerKostenPerc = 0;
    rekening.ZelfgekozenRendement = 0;
    rekening.EersteInleg = 1000;
    rekening.InlegPerTermijn = 100;
    rekening.InlegTermijn = 1;
    rekening.LooptijdMaanden = 24;
    EXPECT_EQ(rekening.Bereken(), 0);
    ASSERT_EQ(rekening.JaarResultaten.size(), 2u);
    EXPECT_DOUBLE_EQ(rekening.JaarResultaten[0].Waarde, 2200);
    EXPECT_DOUBLE_EQ(rekening.EindkapitaalKeuze, 3400);

    // A yearly 12 % gross grows one yearly deposit by exactly 12 %.
    rekening.EersteInleg = 1000;
    rekening.InlegPerTermijn = 0;
    rekening.ZelfgekozenRendement = 12;
    rekening.LooptijdMaanden = 12;
    EXPECT_EQ(rekening.Bereken(), 0);
    EXPECT_NEAR(rekening.EindkapitaalKeuze, 1120, 1e-6);

    BeleggingBlackboxT onbekend(sharedTestProductDb());
    EXPECT_FALSE(onbekend.leesProduct(QStringLiteral("ONBEKEND")));
    EXPECT_FALSE(onbekend.GetFoutmelding().isEmpty());
}
