// The product clauses of the advice report: golden clauses per product kind
// (whole texts), the fill over the loan parts without touching the dossier,
// and the catalogue holding every text and table the clauses ask for.

#include "GeneratorTestSupport.h"

#include "core/base/Dates.h"
#include "core/enum/Enumerations.h"
#include "model/ModelAOV.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelLijfrente.h"
#include "model/ModelRisicoVerzekering.h"
#include "reports/generator/advice/ClausuleTabel.h"
#include "reports/generator/advice/GeneratorHulp.h"
#include "reports/generator/advice/ProductClausules.h"
#include "reports/generator/advice/ReportGenerator.h"
#include "reports/generator/advice/ReportGeneratorDiensten.h"
#include "reports/variables/DocVar.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using PolisZetterT = std::function<void(GemengdeVerzekeringDataT &)>;

// A module of a demonstration product: its name, insurer and kind, and a
// payout kind per cover method.
PolisModuleInfoT pcModule(const char *aNaam, const char *aMaatschappij, int aVorm,
                          std::function<int(const QString &)> aSoort = {})
{
    PolisModuleInfoT m;
    m.Naam = QString::fromUtf8(aNaam);
    m.Maatschappij = QString::fromUtf8(aMaatschappij);
    m.Vorm = aVorm;
    m.DekkingSoort = aSoort ? aSoort : [](const QString &) { return 0; };
    return m;
}

struct KapGevalT
{
    const char *Naam;
    PolisZetterT Zet;
    std::optional<PolisModuleInfoT> Module;
    std::optional<int> RVPVorm;
    bool Partner;
    const char *Tekst;      // the whole clause
    const char *ORV;        // its death-cover sentences
};

const char *const kPcSpaarvergoeding310 =
    "De rekening geeft een spaarvergoeding die gekoppeld is aan de rente van de hypotheek. Gedurende de gehele "
    "eerste rentevastperiode is dit 3,10%. Als, na deze periode, de rente van de hypotheek stijgt, zal de premie "
    "dalen. Als de rente daalt, zal de premie stijgen. ";
const char *const kPcGeblokkeerdClient =
    "Bij uw overlijden komt het opgebouwde tegoed op de geblokkeerde rekening vrij. Dit deel valt in uw "
    "nalatenschap maar moet in de meeste gevallen verplicht worden aangewend ter aflossing van de hypotheek. ";

// Bank savings of 100 a month on a target of 50 000 for the client.
PolisZetterT pcBankspaar(const char *aCode, double anAanvang, double aPremie = 100)
{
    return [=](GemengdeVerzekeringDataT &p) {
        p.Product.setValue(QString::fromLatin1(aCode));
        p.KapitaalBijLeven.setValue(50000.0);
        p.Premie.setValue(aPremie);
        p.Termijn.setValue(termijnMaand);
        p.Aanvangsstorting.setValue(anAanvang);
        p.Rendement.setValue(3.1);
        p.Verzekerden.setValue(0);
    };
}

std::vector<KapGevalT> kapGevallen()
{
    const std::string spaarNaam = "Een Bankspaar Plus (Spaarrekening Eigen Woning) van Demo Bank met een doelkapitaal "
                                  "van € 50.000,- tegen een premie van ";
    static std::vector<std::string> teksten; // keeps the composed expectations alive
    teksten = {
        spaarNaam + "€ 100,00 per maand. " + kPcSpaarvergoeding310 + kPcGeblokkeerdClient + "\rDeze verzekering is verpand.",
        spaarNaam + "€ 100,00 per maand en een aanvangstorting van € 1.200,00. De fiscale bandbreedte is op dit moment "
                    "1:2 . Toegestaan is een maximum van 1:10 gedurende de gehele looptijd. De fiscale bandbreedte is de "
                    "hoogste totale inleg in enig jaar gedeeld door de laagste totale inleg in enig jaar\r. " +
            kPcSpaarvergoeding310 + kPcGeblokkeerdClient + "\rDeze verzekering is verpand.",
        spaarNaam + "€ 100,00 per maand en een aanvangstorting van € 1.200,00. De fiscale bandbreedte is op dit moment "
                    "1:2 . SNS hanteert een maximum van 1:6 gedurende de gehele looptijd. De fiscale bandbreedte is de "
                    "hoogste totale inleg in enig jaar gedeeld door de laagste totale inleg in enig jaar\r. " +
            kPcSpaarvergoeding310 + kPcGeblokkeerdClient + "\rDeze verzekering is verpand.",
        spaarNaam + "€ 0,00 per maand en een aanvangstorting van € 500,00. De fiscale bandbreedte is op dit moment "
                    "1:1 . Toegestaan is een maximum van 1:10 gedurende de gehele looptijd. De fiscale bandbreedte is de "
                    "hoogste totale inleg in enig jaar gedeeld door de laagste totale inleg in enig jaar\r. " +
            kPcSpaarvergoeding310 + kPcGeblokkeerdClient + "\rDeze verzekering is verpand.",
    };
    const PolisModuleInfoT bank = pcModule("Bankspaar Plus", "Demo Bank", 8);
    return {
        {"bankspaar zonder aanvangstorting", pcBankspaar("DEMBSP", 0), bank, std::nullopt, false, teksten[0].c_str(), ""},
        {"bankspaar 1:2 met de grens 1:10", pcBankspaar("DEMBSP", 1200), bank, std::nullopt, false, teksten[1].c_str(), ""},
        {"SNS-bankspaar met de grens 1:6", pcBankspaar("SNSBSP", 1200), bank, std::nullopt, false, teksten[2].c_str(), ""},
        {"bankspaar zonder premie: verhouding 1", pcBankspaar("DEMBSP", 500, 0), bank, std::nullopt, false,
         teksten[3].c_str(), ""},
        {"bankspaar met hoge storting, vervanging, variabele rente, beide levens en een noot",
         [](GemengdeVerzekeringDataT &p) {
             pcBankspaar("AZPHBS", 0)(p);
             p.PremieHoog.setValue(300.0);
             p.TermijnHoog.setValue(termijnJaar);
             p.AantalHoog.setValue(2);
             p.BestaandePolisAfkoopwaarde.setValue(2500.0);
             p.AfkoopwaardeDoorVoortzetting.setValue(true);
             p.Verzekerden.setValue(2);
         },
         pcModule("Spaarhypotheek", "Demo Bank", 8), 5, true,
         "Een Spaarhypotheek (Spaarrekening Eigen Woning) van Demo Bank met een doelkapitaal van € 50.000,- tegen een "
         "premie van € 100,00 per maand, voorafgaand door een hoge storting van € 300,00 per jaar gedurende 2 jaar. Dit "
         "product is een nieuw af te sluiten product dat dient ter vervanging van uw huidige product. De waarde van uw "
         "bestaande product, € 2.500,00 wordt op een fiscaal gunstige manier, in dit nieuwe product gestort. De rekening "
         "geeft een spaarvergoeding die gekoppeld is aan de variabele rente van de hypotheek. De te betalen premie zal "
         "elke maand opnieuw worden bepaald aan de hand van de hypotheekrente. Als de rente stijgt, zal de premie dalen. "
         "Als de rente daalt, zal de premie stijgen. Bij overlijden van een van beiden aanvragers komt de helft van het "
         "opgebouwde tegoed op de geblokkeerde rekening vrij. Dit deel valt in het nalatenschap van de overledene maar "
         "moet in de meeste gevallen verplicht worden aangewend ter aflossing van de hypotheek. De andere helft van het "
         "tegoed blijft geblokkeerd. \rBovengenoemde inleg is inclusief 8 euro administratiekosten die door Allianz "
         "wordt gerekend.\r\rDeze verzekering is verpand.",
         ""},
        {"ING-bankspaar met vaste spaarvergoeding",
         [](GemengdeVerzekeringDataT &p) {
             pcBankspaar("INGSEWV1", 0)(p);
             p.Rendement.setValue(2.8);
             p.Verzekerden.setValue(1);
             p.BestaandePolisNietVerpand.setValue(true);
         },
         pcModule("Eigen Woning Sparen", "Demo ING", 8), 5, true,
         "Een Eigen Woning Sparen (Spaarrekening Eigen Woning) van Demo ING met een doelkapitaal van € 50.000,- tegen "
         "een premie van € 100,00 per maand. De rekening geeft een spaarvergoeding van 2,80% en dit blijft gedurende de "
         "gehele looptijd van de hypotheek gelijk, óók als de hypotheekrente wordt aangepast. Bij overlijden van uw "
         "partner komt het opgebouwde tegoed op de geblokkeerde rekening vrij. Dit deel valt in uw parters nalatenschap "
         "maar moet in de meeste gevallen verplicht worden aangewend ter aflossing van de hypotheek. \rDeze verzekering "
         "is niet verpand.",
         ""},
        {"bestaande vrije invoer XXXXLEV op de cliënt",
         [](GemengdeVerzekeringDataT &p) {
             p.Product.setValue(QStringLiteral("XXXXLEV"));
             p.GekoppeldeBestaandeVerzekering.setValue(true);
             p.VrijeProduktnaam.setValue(QStringLiteral("Levensplan"));
             p.VrijeMaatschappijNaam.setValue(QStringLiteral("Oude Verzekeraar"));
             p.Verzekerden.setValue(0);
             p.KapitaalBijLeven.setValue(20000.0);
             p.Premie.setValue(50.0);
             p.Termijn.setValue(termijnMaand);
             p.DekkingsmethodeClient.setValue(QStringLiteral("Verzekerd gelijkblijvend kapitaal"));
             p.BedragClient.setValue(100000.0);
             p.BestaandePolisNietVerpand.setValue(true);
         },
         std::nullopt, std::nullopt, false,
         "Een  bestaande Levensplan (kapitaal- of levensverzekering) van Oude Verzekeraar met uzelf als verzekerde. Het "
         "geprognotiseerde doelkapitaal is € 20.000,- tegen een premie van € 50,00 per maand. Bij uw overlijden wordt "
         "een bedrag uitgekeerd van € 100.000,-. \rDeze verzekering is niet verpand.",
         "Bij uw overlijden wordt een bedrag uitgekeerd van € 100.000,-. "},
        {"vrije invoer voor niemand: alleen de naam en het slot",
         [](GemengdeVerzekeringDataT &p) {
             p.Product.setValue(QStringLiteral("XXXXSP"));
             p.UitgangsSituatie.setValue(21);
             p.VrijeProduktnaam.setValue(QStringLiteral("Spaarplan"));
             p.VrijeMaatschappijNaam.setValue(QStringLiteral("Spaar NV"));
             p.Verzekerden.setValue(3);
             p.Premie.setValue(40.0);
             p.Termijn.setValue(termijnMaand);
         },
         std::nullopt, std::nullopt, false, "Een Spaarplan van Spaar NV\rDeze verzekering is verpand.", ""},
        {"kapitaalverzekering op beide levens: lineair en annuïtair dalend, risicopremie, premievrijstelling, garantie",
         [](GemengdeVerzekeringDataT &p) {
             p.Product.setValue(QStringLiteral("DEMKEW"));
             p.Verzekerden.setValue(2);
             p.KapitaalBijLeven.setValue(80000.0);
             p.Premie.setValue(75.0);
             p.Termijn.setValue(termijnMaand);
             p.PremieHoog.setValue(200.0);
             p.TermijnHoog.setValue(termijnMaand);
             p.AantalHoog.setValue(5);
             p.DekkingsmethodeClient.setValue(QStringLiteral("Lineair"));
             p.BedragClient.setValue(150000.0);
             p.PremieRisicodeelClient.setValue(12.5);
             p.DekkingsmethodePartner.setValue(QStringLiteral("Annuitair"));
             p.BedragPartner.setValue(100000.0);
             p.BedragPartnerDaaltNaar.setValue(20000.0);
             p.PercentagePartner.setValue(4.5);
             p.PremievrijstellingAOPartner.setValue(true);
             p.GarantieKapitaal.setValue(10000.0);
         },
         pcModule("Woonpolis", "Demo Leven", 5,
                  [](const QString &m) { return m == QLatin1String("Lineair") ? 1 : m == QLatin1String("Annuitair") ? 2 : 0; }),
         std::nullopt, true,
         "Een Woonpolis (kapitaalverzekering Eigen Woning) van Demo Leven met uzelf en uw partner als verzekerden. Het "
         "geprognotiseerde doelkapitaal is € 80.000,- tegen een premie van € 75,00 per maand en gedurende de eerste 5 "
         "jaren geldt een premie van € 200,00 per  maand.Bij overlijden van de cliënt wordt een bedrag uitgekeerd van "
         "€ 150.000,- op begindatum, lineair dalend tot € 0,- op einddatum van de verzekering. De premie voor deze "
         "overlijdensrisicodekking van de cliënt bedraagt € 12,50. Dit is al verrekend in de genoemde periodieke premie. "
         "Bij overlijden van de partner wordt een bedrag uitgekeerd van € 100.000,- op begindatum, annuitair dalend met "
         "4,500% tot € 20.000,- op einddatum van de verzekering.Bij arbeidsongeschikheid van de partner zal de premie "
         "voor de verzekering niet meer betaald hoeven worden.\rDeze verzekering heeft een garantiekapitaal van "
         "€ 10.000,-.\rDeze verzekering is verpand.",
         "Bij overlijden van de cliënt wordt een bedrag uitgekeerd van € 150.000,- op begindatum, lineair dalend tot "
         "€ 0,- op einddatum van de verzekering. De premie voor deze overlijdensrisicodekking van de cliënt bedraagt "
         "€ 12,50. Dit is al verrekend in de genoemde periodieke premie. Bij overlijden van de partner wordt een bedrag "
         "uitgekeerd van € 100.000,- op begindatum, annuitair dalend met 4,500% tot € 20.000,- op einddatum van de "
         "verzekering.Bij arbeidsongeschikheid van de partner zal de premie voor de verzekering niet meer betaald "
         "hoeven worden."},
        {"partner alleen, aanvangstorting, belegde waarde en polisvergoeding",
         [](GemengdeVerzekeringDataT &p) {
             p.Product.setValue(QStringLiteral("WUHSPX"));
             p.Verzekerden.setValue(1);
             p.KapitaalBijLeven.setValue(60000.0);
             p.Premie.setValue(90.0);
             p.Termijn.setValue(termijnMaand);
             p.Aanvangsstorting.setValue(1000.0);
             p.DekkingsmethodePartner.setValue(QStringLiteral("Beleggingswaarde"));
             p.Rendement.setValue(4.25);
         },
         pcModule("Hypotheekplan", "Demo", 1, [](const QString &) { return 3; }), std::nullopt, true,
         "Een Hypotheekplan (kapitaal- of levensverzekering) van Demo met uw partner als verzekeringsnemen. Het "
         "geprognotiseerde doelkapitaal is € 60.000,- tegen een premie van € 90,00 per maand en een aanvangstorting van "
         "€ 1.000,00.Bij uw overlijden wordt een deel van de belegde waarde in de verzekering uitgekeerd "
         "(Beleggingswaarde). De polisvergoeding is gelijk aan 4,25%.\rDeze verzekering is verpand.",
         "Bij uw overlijden wordt een deel van de belegde waarde in de verzekering uitgekeerd (Beleggingswaarde)."},
        {"premierestitutie en premievrijstelling zonder wie: twee spaties",
         [](GemengdeVerzekeringDataT &p) {
             p.Product.setValue(QStringLiteral("DEMLEV"));
             p.Verzekerden.setValue(0);
             p.Premie.setValue(30.0);
             p.Termijn.setValue(termijnJaar);
             p.DekkingsmethodeClient.setValue(QStringLiteral("Restitutie"));
             p.PremievrijstellingAOClient.setValue(true);
         },
         pcModule("Restitutiepolis", "Demo", 1, [](const QString &) { return 4; }), std::nullopt, false,
         "Een Restitutiepolis (kapitaal- of levensverzekering) van Demo met uzelf als verzekerde. Het geprognotiseerde "
         "doelkapitaal is € 0,- tegen een premie van € 30,00 per jaar. Bij uw overlijden wordt de som van de betaalde "
         "premies geretourneerd (Restitutie).Bij arbeidsongeschikheid  zal de premie voor de verzekering niet meer "
         "betaald hoeven worden.\rDeze verzekering is verpand.",
         "Bij uw overlijden wordt de som van de betaalde premies geretourneerd (Restitutie).Bij arbeidsongeschikheid  "
         "zal de premie voor de verzekering niet meer betaald hoeven worden."},
        {"premiedepot met een hoge premie in het eerste jaar",
         [](GemengdeVerzekeringDataT &p) {
             p.Product.setValue(QStringLiteral("XXXXLEV"));
             p.UitgangsSituatie.setValue(21);
             p.VrijeProduktnaam.setValue(QStringLiteral("Depotpolis"));
             p.VrijeMaatschappijNaam.setValue(QStringLiteral("Depot NV"));
             p.Verzekerden.setValue(4);
             p.Termijn.setValue(termijnMaand);
             p.TermijnHoog.setValue(termijnMaand);
             p.Premiedepot.setValue(true);
             p.DepotType.setValue(1);
             p.Depotduur.setValue(9);
             p.DepotDuurHoog.setValue(1);
             p.Depotrente.setValue(3.4);
             p.Depotbedrag.setValue(5000.0);
             p.DepotPremieHoog.setValue(150.0);
             p.Depotpremie.setValue(50.0);
         },
         std::nullopt, std::nullopt, false,
         "Een Depotpolis van Depot NV\rAan de verzekering is een premiedepot gekoppeld met een looptijd van 10 jaar "
         "tegen een rente van 3%. Het bedrag dat door U in het depot gestort moet worden is € 5.000,00. De premie die "
         "betaalt wordt uit het depot bedraagt € 150,00 per maand in het eerste jaar. Na deze periode wordt een premie "
         "van  € 50,00 per maand gedurende 9 jaren uit het depot betaald. \rDeze verzekering is verpand.",
         ""},
        {"Goudse Flexx met de verwijzing naar offerte en bijsluiter",
         [](GemengdeVerzekeringDataT &p) {
             p.Product.setValue(QStringLiteral("TUUL"));
             p.Verzekerden.setValue(3);
         },
         pcModule("Flexx", "De Goudse", 1), std::nullopt, false,
         "Een Flexx (kapitaal- of levensverzekering) van De Goudse\rDeze verzekering is verpand.\rVoor de inhoud van "
         "deze verzekering verwijzen wij u naar de separate offerte en financiële bijsluiter.\r",
         ""},
    };
}

TEST(ProductClausules, GoldenCapitalAndSavingsClauses)
{
    for (const KapGevalT &g : kapGevallen()) {
        GemengdeVerzekeringDataT polis;
        g.Zet(polis);
        KapitaalOmgevingT omgeving;
        omgeving.Module = g.Module;
        omgeving.RVPVorm = g.RVPVorm;
        omgeving.HeeftPartner = g.Partner;
        const KapitaalClausuleT c = MaakKapitaalClausule(polis, omgeving);
        EXPECT_TRUE(c.Aanwezig) << g.Naam;
        EXPECT_EQ(c.Tekst.toStdString(), std::string(g.Tekst)) << g.Naam;
        EXPECT_EQ(c.ORVTekst.toStdString(), std::string(g.ORV)) << g.Naam;
    }
}

TEST(ProductClausules, FreeInputIsBankSavingsByItsCodeOnly)
{
    GemengdeVerzekeringDataT polis;
    pcBankspaar("XXXXBSP", 0)(polis);
    polis.UitgangsSituatie.setValue(21);
    polis.VrijeProduktnaam.setValue(QStringLiteral("Eigen spaarrekening"));
    polis.VrijeMaatschappijNaam.setValue(QStringLiteral("Bank"));
    KapitaalOmgevingT omgeving;
    // A module found for the slot before does not count for free input.
    omgeving.Module = pcModule("Leven", "Demo", 1);
    const KapitaalClausuleT c = MaakKapitaalClausule(polis, omgeving);
    EXPECT_TRUE(c.Tekst.startsWith(QStringLiteral("Een Eigen spaarrekening van Bank met een doelkapitaal van ")));
    EXPECT_EQ(c.Maatschappij, QStringLiteral("Bank"));
    EXPECT_TRUE(c.ORVTekst.isEmpty());
}

// A policy of a product without a module here, or whose module's kind has no
// text of its own, is named by its product record; with neither, by its
// module. The clause never reads "Een  met".
TEST(ProductClausules, WithoutAModuleTextTheProductIsNamedByItsRecord)
{
    struct GevalT
    {
        const char *naam;
        std::optional<PolisModuleInfoT> module;
        const char *productNaam;
        const char *begin;
    };
    const GevalT gevallen[] = {
        {"geen module", std::nullopt, "Algemene gemengde verzekering",
         "Een Algemene gemengde verzekering met uzelf als verzekerde. "},
        {"soort zonder eigen tekst", pcModule("Kapitaalplan", "Demo", 6), "Kapitaalplan Demo",
         "Een Kapitaalplan Demo met uzelf als verzekerde. "},
        {"geen productnaam", pcModule("Kapitaalplan", "Demo", 6), "", "Een Kapitaalplan met uzelf als verzekerde. "},
        {"soort met eigen tekst", pcModule("Leven", "Demo", 1), "Leven Demo",
         "Een Leven (kapitaal- of levensverzekering) van Demo met uzelf als verzekerde. "},
    };
    for (const GevalT &g : gevallen) {
        GemengdeVerzekeringDataT polis;
        polis.Product.setValue(QStringLiteral("AMENG"));
        polis.Verzekerden.setValue(0);
        polis.KapitaalBijLeven.setValue(40000.0);
        polis.Termijn.setValue(termijnMaand);
        KapitaalOmgevingT omgeving;
        omgeving.Module = g.module;
        omgeving.ProductNaam = QString::fromUtf8(g.productNaam);
        const KapitaalClausuleT c = MaakKapitaalClausule(polis, omgeving);
        EXPECT_TRUE(c.Tekst.startsWith(QString::fromUtf8(g.begin))) << g.naam << ": " << c.Tekst.toStdString();
        EXPECT_FALSE(c.Tekst.contains(QStringLiteral("Een  "))) << g.naam;
    }
}

// ---- Term life

ProductClausuleBronT pcBron()
{
    ProductClausuleBronT bron;
    bron.ProductNaam = [](const QString &aCode) { return QStringLiteral("Demo ") + aCode; };
    bron.Module = [](const QString &aCode) -> std::optional<PolisModuleInfoT> {
        if (aCode == QLatin1String("DEMBSP"))
            return pcModule("Bankspaar Plus", "Demo Bank", 8);
        return std::nullopt;
    };
    bron.RVPVorm = [](const QString &, const QString &) { return std::optional<int>(); };
    return bron;
}

TEST(ProductClausules, TermLifeOnBothLivesKeepsTheFirstToDieOutOfTheApplication)
{
    RisicoVerzekeringDataT polis;
    polis.Product.setValue(QStringLiteral("DEMRIS"));
    polis.Verzekerden.setValue(2);
    polis.DekkingClient.setValue(QStringLiteral("Gelijkblijvend"));
    polis.DekkingPartner.setValue(QStringLiteral("Niet deze"));
    polis.BedragClient.setValue(200000.0);
    polis.BedragPartner.setValue(150000.0);
    polis.Premie.setValue(25.5);
    polis.Termijn.setValue(termijnMaand);
    const RisicoClausuleT c = MaakRisicoClausule(polis, pcBron());
    const QString aanvraag = QStringLiteral(
        "Een Demo DEMRIS (overlijdensrisico verzekering, Gelijkblijvend ) op het leven van zowel uzelf als uw "
        "partner voor een bedrag van resp. € 200.000,- en € 150.000,- tegen een premie van € 25,50 per maand. ");
    EXPECT_TRUE(c.Aanwezig);
    EXPECT_EQ(c.AanvraagTekst, aanvraag);
    EXPECT_EQ(c.Tekst, aanvraag + QStringLiteral("De verzekering keert alléén uit na overlijden van de eerststervende "
                                                 "waarna de verzekering stopt, tenzij de offerte anders vermeldt.Voor "
                                                 "de inhoud van deze verzekering verwijzen wij u graag naar de separate "
                                                 "offerte.\rDeze verzekering is verpand."));
    EXPECT_EQ(c.PremieTekst, QStringLiteral("€ 25,50 per maand"));
}

// Mended: a policy on the partner alone names the partner's cover.
TEST(ProductClausules, TermLifeOnThePartnerAloneNamesThePartnersCover)
{
    RisicoVerzekeringDataT polis;
    polis.Product.setValue(QStringLiteral("XXXXRIS"));
    polis.GekoppeldeBestaandeVerzekering.setValue(true);
    polis.VrijeProduktnaam.setValue(QStringLiteral("Oude ORV"));
    polis.BestaandMaatschappij.setValue(QStringLiteral("Oud BV"));
    polis.Verzekerden.setValue(1);
    polis.DekkingClient.setValue(QStringLiteral("Gelijkblijvend"));
    polis.DekkingPartner.setValue(QStringLiteral("Annuïtair dalend"));
    polis.BedragPartner.setValue(100000.0);
    polis.Premie.setValue(10.0);
    polis.Termijn.setValue(termijnKwartaal);
    polis.BestaandePolisNietVerpand.setValue(true);
    const RisicoClausuleT c = MaakRisicoClausule(polis, pcBron());
    const QString aanvraag =
        QStringLiteral("Een  bestaande Oude ORV van  Oud BV (overlijdensrisico verzekering, Annuïtair dalend ) op het "
                       "leven van uw partner voor een bedrag van € 100.000,- tegen een premie van € 10,00 per kwartaal.");
    EXPECT_EQ(c.AanvraagTekst, aanvraag);
    EXPECT_EQ(c.Tekst, aanvraag + QStringLiteral("Dit is de huidige overlijdensrisico verzekering die u op dit moment "
                                                 "al heeft lopen.\rDeze verzekering is niet verpand."));
}

TEST(ProductClausules, EmptyTermLifeObjectHasOnlyAZeroPremium)
{
    RisicoVerzekeringDataT polis;
    polis.Termijn.setValue(termijnMaand);
    const RisicoClausuleT c = MaakRisicoClausule(polis, pcBron());
    EXPECT_FALSE(c.Aanwezig);
    EXPECT_TRUE(c.Tekst.isEmpty());
    EXPECT_TRUE(c.AanvraagTekst.isEmpty());
    EXPECT_EQ(c.PremieTekst, QStringLiteral("€ 0,00 per maand"));
}

// ---- Investment accounts

void pcMutatie(BeleggingsrekeningDataT &aRekening, int aSoort, TermijnT aTermijn, double aBedrag,
               TDateTime aBegin = 0, TDateTime anEind = 0)
{
    ExtraStortingDataT &m = aRekening.ExtraStortingen.addNew();
    m.OpnameStorting.setValue(aSoort);
    m.Termijn.setValue(aTermijn);
    m.Bedrag.setValue(aBedrag);
    if (aBegin != 0)
        m.BeginDatum.setValue(aBegin);
    if (anEind != 0)
        m.EindDatum.setValue(anEind);
}

const QString kPcBelSlot = QStringLiteral(
    "\rVoor de inhoud van deze beleggingsrekening verwijzen wij u naar de separate offerte.\r\rLeest u a.u.b. de "
    "Financiële Bijsluiter van dit beleggingsproduct die door uw adviseur aan u verstrekt is.\r");
const QString kPcBelWaarschuwing = QStringLiteral(
    "De waarde van uw beleggingen kan fluctueren. Resultaten uit het verleden bieden geen garantie voor de toekomst.");

// A BEW of 20 years from 1 January 2025 with 5 000 once and 100 a month,
// both without dates: bandwidth 1:5,16 under the SNS limit, the periodic
// deposit up to the first day of the last month.
TEST(ProductClausules, BEWWithSingleAndMonthlyDeposit)
{
    BeleggingsrekeningDataT rekening;
    rekening.Product.setValue(QStringLiteral("SNSBEW"));
    rekening.isBEW.setValue(true);
    rekening.IngangsDatum.setValue(MakeDate(1, 1, 2025));
    rekening.Looptijd.setValue(20);
    rekening.Einddoel.setValue(100000.0);
    rekening.Koerswinst.setValue(6.0);
    pcMutatie(rekening, 0, termijnEenmalig, 5000.0);
    pcMutatie(rekening, 0, termijnMaand, 100.0);
    const BeleggingClausuleT c = MaakBeleggingClausule(rekening, false, pcBron());
    const QString aanvraag = QStringLiteral(
        "Een Demo SNSBEW (\"Beleggingsrecht Eigen Woning\", afgekort \"BEW\") met een geprognotiseerd eindkapitaal van "
        "€ 100.000,- dat bij beëindiging in de fiscale box 1 (inkomen en woning) valt waardoor er een aantal fiscale "
        "regels gelden. Vraag informatie aan uw tussenpersoon.Er wordt uitgegaan van een bruto rendement van  "
        "6,000%.\rVoor deze beleggingsrekening is een eenmalige storting benodigd van € 5.000,- op ingangsdatum.\rVoor "
        "deze beleggingsrekening is een periodieke storting benodigd ter grootte € 100,- per maand van 01-01-2025 tot "
        "01-12-2044.\rDe fiscale bandbreedte is op dit moment 1:5,16 . SNS hanteert een maximum van 1:6 gedurende de "
        "gehele looptijd. De fiscale bandbreedte is de hoogste totale inleg in enig jaar gedeeld door de laagste "
        "totale inleg in enig jaar.\rBij uw overlijden komt het opgebouwde tegoed op de geblokkeerde rekening vrij. "
        "Dit deel valt in uw nalatenschap maar moet in de meeste gevallen verplicht worden aangewend ter aflossing van "
        "de hypotheek. \rDeze belegging is verpand.");
    EXPECT_TRUE(c.Aanwezig);
    EXPECT_EQ(c.AanvraagTekst.toStdString(), aanvraag.toStdString());
    EXPECT_EQ(c.Tekst.toStdString(), (aanvraag + kPcBelSlot + kPcBelWaarschuwing).toStdString());
    EXPECT_EQ(c.PremieTekst, QStringLiteral("€ 100,00 per maand"));
    EXPECT_EQ(c.EenmaligeInleg, 5000.0);
}

TEST(ProductClausules, ExistingBox3AccountWithWithdrawals)
{
    BeleggingsrekeningDataT rekening;
    rekening.Product.setValue(QStringLiteral("XXXXBEL"));
    rekening.GekoppeldeBestaandeRekening.setValue(true);
    rekening.VrijeProductNaam.setValue(QStringLiteral("Oud Depot"));
    rekening.VrijeMaatschappijNaam.setValue(QStringLiteral("Oude Bank"));
    rekening.IngangsDatum.setValue(MakeDate(1, 1, 2025));
    rekening.Looptijd.setValue(10);
    rekening.Einddoel.setValue(30000.0);
    rekening.BestaandePolisNietVerpand.setValue(true);
    pcMutatie(rekening, 1, termijnEenmalig, 2000.0, MakeDate(1, 6, 2030));
    pcMutatie(rekening, 1, termijnKwartaal, 50.0, MakeDate(1, 1, 2031), MakeDate(1, 1, 2035));
    const BeleggingClausuleT c = MaakBeleggingClausule(rekening, true, pcBron());
    const QString aanvraag = QStringLiteral(
        "Een bestaande Oud Depot van Oude Bank (beleggingsrekening) met een geprognotiseerd eindkapitaal van € 30.000,- "
        "dat bij beëindiging in box 3 (vermogen) valt. Voor deze beleggingsrekening is een eenmalige onttrekking "
        "ingecalculeerd ter grootte € 2.000,- op 01-06-2030.\rVoor deze beleggingsrekening is een periodieke "
        "onttrekking ingecalculeerd ter grootte € 50,- per kwartaal van 01-01-2031 tot 01-01-2035.\r\rDeze belegging "
        "is niet verpand.");
    EXPECT_EQ(c.AanvraagTekst.toStdString(), aanvraag.toStdString());
    EXPECT_EQ(c.Tekst.toStdString(), (aanvraag + kPcBelWaarschuwing).toStdString());
    EXPECT_TRUE(c.PremieTekst.isEmpty());
}

// ---- Housing-cost insurances

TEST(ProductClausules, HousingCostCoverWithUnemploymentOfAegonAddsTheNoClaimSentence)
{
    AOVDataT polis;
    polis.Product.setValue(11);
    polis.Dekking.setValue(1);
    polis.Verzekerden.setValue(0);
    polis.VerzekerdBedrag.setValue(1000.0);
    polis.VerzekerdBedragWW.setValue(800.0);
    polis.Premie.setValue(20.0);
    polis.PremieWW.setValue(10.0);
    polis.PremieTermijn.setValue(termijnMaand);
    polis.AOaftrekken.setValue(true);
    polis.Contractduur.setValue(5);
    const WoonlastenClausuleT c = MaakWoonlastenClausule(polis, 3);
    const QString aanvraag = QStringLiteral(
        "Een AEGON Woonlastenverzekering (Woonlasten bescherming) met een verzekerd maandbedrag van € 1.000,- bij "
        "arbeidsongeschiktheid, en een verzekerd maandbedrag van € 800,- bij onvrijwillige werkloosheid tegen een "
        "premie van € 30,00 per maand. Deze verzekering keert, bij een gedekte gebeurtenis, een maandelijkse uitkering "
        "uit als de cliënt arbeidsongeschiktheid raakt of onvrijwillige werkloos wordt. In geval van "
        "arbeidsongeschiktheid is het verzekerd maandbedrag een bruto uitkering die onderhevig is aan "
        "inkomenstenbelasting, omdat aangegeven is dat de betaalde premie/koopsom als fiscale aftrekpost wordt "
        "opgegeven.  In alle andere gevallen is de uitkering een netto uitkering. De contractduur van deze verzekering "
        "is 5 jaar. Voor de WW-dekking geldt een no-claimperiode van 1 jaar. Gedurende dit eerste jaar hoeft dan ook "
        "geen premie betaald te worden voor de WW-dekking. ");
    EXPECT_TRUE(c.Aanwezig);
    EXPECT_EQ(c.AanvraagTekst.toStdString(), aanvraag.toStdString());
    EXPECT_EQ(c.Tekst.toStdString(),
              (aanvraag + QStringLiteral("Voor de inhoud van deze verzekering verwijzen wij u verder naar de separate "
                                         "offerte. "))
                  .toStdString());
}

TEST(ProductClausules, HousingCostCriticalIllnessBoughtWithAFinancedPurchaseSum)
{
    AOVDataT polis;
    polis.Product.setValue(8);
    polis.BestaandProduct.setValue(QStringLiteral("Eigen AOV"));
    polis.Dekking.setValue(4);
    polis.Verzekerden.setValue(1);
    polis.VerzekerdKapitaalEA.setValue(25000.0);
    polis.Koopsom.setValue(1500.0);
    polis.KoopsomEA.setValue(500.0);
    polis.PremieTermijn.setValue(termijnEenmalig);
    polis.Contractduur.setValue(10);
    EXPECT_EQ(MaakWoonlastenClausule(polis, 1).AanvraagTekst.toStdString(),
              std::string("Een Eigen AOV (Woonlasten bescherming) en met een verzekerd kapitaal van € 25.000,- tegen een "
                          "koopsom van € 2.000,-. Deze koopsom wordt meegefinancieerd in de hypotheek en de polis gaat "
                          "in op moment van passeren. Deze verzekering keert, bij een gedekte gebeurtenis, het "
                          "verzekerde kapitaal ineens uit als de partner een ernstige aandoening krijgt. Dit bedrag is "
                          "een netto uitkering, dus niet onderhevig aan inkomstenbelasting. De contractduur van deze "
                          "verzekering is 10 jaar. "));
}

TEST(ProductClausules, HousingCostSplitOfBothInsuredByProductAndKey)
{
    struct GevalT
    {
        int product, sleutel;
        const char *verwacht;
    };
    const GevalT gevallen[] = {
        {9, 1, "70% van de maandelijkse uitkering uit indien de cliënt, en 30% van de maandelijke uitkering indien de "
               "partner arbeidsongeschiktheid raakt. "},
        {3, 2, "50% van de maandelijkse uitkering uit indien de cliënt of partner arbeidsongeschiktheid raakt. "},
        {11, 1, "een maandelijkse uitkering uit indien de cliënt of partner arbeidsongeschiktheid raakt. "},
    };
    for (const GevalT &g : gevallen) {
        AOVDataT polis;
        polis.Product.setValue(g.product);
        polis.Dekking.setValue(0);
        polis.Verzekerden.setValue(2);
        polis.VerdeelSleutel.setValue(g.sleutel);
        polis.AOaftrekken.setValue(false); // a new insurance is deducted
        polis.PremieTermijn.setValue(termijnMaand);
        const QString tekst = MaakWoonlastenClausule(polis, 3).Tekst;
        EXPECT_TRUE(tekst.contains(QStringLiteral("bij een gedekte gebeurtenis, ") + QString::fromUtf8(g.verwacht) +
                                   QStringLiteral("Het verzekerd maandbedrag is een netto uitkering")))
            << tekst.toStdString();
    }
}

// ---- The annuity

LijfrenteDataT &pcLijfrente(LijfrenteDataT &l, int aMethode, int aDekking)
{
    l.isOpbouw.setValue(true);
    l.OpbouwProductID.setValue(QStringLiteral("LR1"));
    l.OpbouwMaatschappij.setValue(QStringLiteral("Demo Lijfrente"));
    l.OpbouwVerzekerden.setValue(0);
    l.OpbouwEindkapitaal.setValue(50000.0);
    l.OpbouwAankoopBedrag.setValue(10000.0);
    l.OpbouwAankoopPremie.setValue(100.0);
    l.OpbouwTermijn.setValue(4);
    l.OpbouwRekenMethode.setValue(aMethode);
    l.OpbouwDekkingBijOverlijden.setValue(aDekking);
    l.OpbouwPercentageBijOverlijden.setValue(90.0);
    return l;
}

TEST(ProductClausules, AnnuityClausesByMethodAndDeathCover)
{
    const std::string opening = "Een Demo Lijfrente lijfrenteverzekering op het leven van cliënt met een "
                                "geprognotiseerd eindkapitaal van € 50.000,- tegen een ";
    const std::string doel = "Het kapitaal op de einddatum dient te worden aangewend voor de aankoop van een periodieke "
                             "uitkering. Deze verzekering dient ter opvang van de hypotheeklasten na uw pensioendatum."
                             "\rBij overlijden van de cliënt wordt ";
    const std::string slot = "Voor de inhoud van deze verzekering verwijzen wij u graag naar de separate offerte.";
    struct GevalT
    {
        int methode, dekking;
        std::string verwacht;
    };
    const GevalT gevallen[] = {
        {6, 5, opening + "koopsom van € 10.000,-.  en een premie van € 100,00 per Maand. " + doel +
                    "een bedrag uitgekeerd gelijk aan de betaalde premies.\r" + slot},
        {2, 4, opening + "koopsom van € 10.000,-. " + doel + "een percentage uitgekeerd van 90%, wat dient te worden "
                                                            "aangewend voor de aankoop van een nabestaandenlijfrente.\r" + slot},
        {4, 0, opening + "premie van € 100,00 per Maand. " + doel + " niets uitgekeerd\r" + slot},
        {8, 6, opening + doel + "een bedrag uitgekeerd gelijk aan de betaalde premies, vermeerderd met 5%.\r" + slot},
    };
    for (const GevalT &g : gevallen) {
        LijfrenteDataT lijfrente;
        const std::optional<QString> c = MaakLijfrenteClausule(pcLijfrente(lijfrente, g.methode, g.dekking));
        ASSERT_TRUE(c.has_value());
        EXPECT_EQ(c->toStdString(), g.verwacht) << g.methode;
    }
    LijfrenteDataT uitkering;
    pcLijfrente(uitkering, 6, 5).isOpbouw.setValue(false);
    EXPECT_FALSE(MaakLijfrenteClausule(uitkering).has_value());
}

// ---- The fill over the loan parts

class ProductVariabelenTest : public ::testing::Test
{
protected:
    HypotheekBerekeningItemDataT item;
    DocVarT docVar;

    HypConstructieItemDataT &constructie() { return item.HypotheekConstructie.getHypConstructie(); }
    LeningdeelDataT &deel(const char *anArrangement)
    {
        LeningdeelDataT &d = constructie().LeningDelen.addNew();
        d.Arrangement.setValue(QString::fromLatin1(anArrangement));
        return d;
    }
};

// Mended: reading a loan part without policy adds none to the dossier.
TEST_F(ProductVariabelenTest, LoanPartWithoutPolicyAfterOneWithStaysEmptyAndUnchanged)
{
    LeningdeelDataT &eerste = deel("KL");
    GemengdeVerzekeringDataT &polis = eerste.GemengdeVerzekeringen.addNew();
    pcBankspaar("DEMBSP", 1200)(polis);
    polis.Looptijd.setValue(13);
    polis.LooptijdInMnd.setValue(5);
    LeningdeelDataT &tweede = deel("KL");
    FillProductVariables(item, false, docVar, pcBron());

    EXPECT_EQ(tweede.GemengdeVerzekeringen.getCount(), 0);
    EXPECT_EQ(eerste.GemengdeVerzekeringen.getCount(), 1);
    EXPECT_TRUE(docVar.KapVerzekering1);
    EXPECT_EQ(docVar.KapVerzekering1naam, QStringLiteral("Demo Bank"));
    EXPECT_EQ(docVar.b_KapVerzekering1Aanvangstorting, 1200.0);
    EXPECT_EQ(docVar.KapVerzekering1Looptijd, 14);
    EXPECT_EQ(docVar.KapVerzekering1premietekst, QStringLiteral("€ 100,00 per maand"));
    EXPECT_EQ(docVar.KapVerzekering1AantalLevens, QStringLiteral("1 leven"));
    EXPECT_EQ(docVar.KapVerzekering1VerzNemer, QStringLiteral("Cliënt"));
    EXPECT_FALSE(docVar.KapVerzekering2);
    EXPECT_TRUE(docVar.KapVerzekering2tekst.isEmpty());
    EXPECT_TRUE(docVar.KapVerzekering2Naamtekst.isEmpty());
    EXPECT_TRUE(docVar.KapVerzekering2naam.isEmpty());
    EXPECT_TRUE(docVar.KapVerzekering2ORVtekst.isEmpty());
    EXPECT_TRUE(docVar.KapVerzekering2premietekst.isEmpty());
    EXPECT_EQ(docVar.b_KapVerzekering2Aanvangstorting, 0.0);
    EXPECT_EQ(docVar.KapVerzekering2Looptijd, 0);
    EXPECT_FALSE(docVar.KapVerzekering5);
}

TEST_F(ProductVariabelenTest, TermCountsExtraMonthsAsOneYear)
{
    GemengdeVerzekeringDataT &polis = deel("KL").GemengdeVerzekeringen.addNew();
    pcBankspaar("DEMBSP", 0)(polis);
    polis.Looptijd.setValue(13);
    polis.LooptijdInMnd.setValue(0);
    polis.Verzekerden.setValue(2);
    FillProductVariables(item, true, docVar, pcBron());
    EXPECT_EQ(docVar.KapVerzekering1Looptijd, 13);
    EXPECT_EQ(docVar.KapVerzekering1AantalLevens, QStringLiteral("2levens"));
    EXPECT_EQ(docVar.KapVerzekering1VerzNemer, QStringLiteral("Beiden"));
}

TEST_F(ProductVariabelenTest, TermLifeSlotsOfTheConstructionAndTheLoanPartsInUse)
{
    RisicoVerzekeringDataT &orv = constructie().RisicoVerzekering.getObject();
    orv.Product.setValue(QStringLiteral("DEMRIS"));
    orv.Verzekerden.setValue(0);
    orv.Premie.setValue(20.0);
    orv.Termijn.setValue(termijnMaand);
    deel("KL").RisicoVerzekering.getObject().Termijn.setValue(termijnJaar);
    deel("");
    FillProductVariables(item, false, docVar, pcBron());
    EXPECT_TRUE(docVar.RisicoVerzekering0);
    EXPECT_TRUE(docVar.RisicoVerzekering0Tekst.startsWith(QStringLiteral("Een Demo DEMRIS (")));
    EXPECT_FALSE(docVar.RisicoVerzekering1);
    EXPECT_EQ(docVar.RisicoVerzekering1PremieTekst, QStringLiteral("€ 0,00 per jaar"));
    // An empty loan part has no term-life object to describe.
    EXPECT_TRUE(docVar.RisicoVerzekering2PremieTekst.isEmpty());
    EXPECT_TRUE(docVar.RisicoVerzekering5PremieTekst.isEmpty());
}

TEST_F(ProductVariabelenTest, AccountWithoutDepositsAfterOneWithHasNoPremiumText)
{
    docVar.PrepareBeleggingsrekening();
    BeleggingsrekeningDataT &eerste = deel("KL").BelegingsRekening.getObject();
    eerste.Product.setValue(QStringLiteral("DEMBEL"));
    eerste.IngangsDatum.setValue(MakeDate(1, 1, 2025));
    eerste.Looptijd.setValue(20);
    pcMutatie(eerste, 0, termijnMaand, 100.0);
    pcMutatie(eerste, 0, termijnEenmalig, 3000.0);
    pcMutatie(eerste, 0, termijnEenmalig, 1000.0, MakeDate(1, 1, 2026));
    deel("KL").BelegingsRekening.getObject().Product.setValue(QStringLiteral("DEMBEL"));
    FillProductVariables(item, false, docVar, pcBron());
    EXPECT_TRUE(docVar.Heeftbeleggingsrekening);
    EXPECT_TRUE(docVar.Belegging1);
    EXPECT_EQ(docVar.Belegging1premietekst, QStringLiteral("€ 100,00 per maand"));
    EXPECT_TRUE(docVar.Belegging1Tekst.contains(QStringLiteral("van 01-01-2025 tot 01-12-2044.")));
    EXPECT_TRUE(docVar.Belegging1Tekst.contains(QStringLiteral("benodigd van € 1.000,- op 01-01-2026.")));
    // Not a BEW: no bandwidth.
    EXPECT_FALSE(docVar.Belegging1Tekst.contains(QStringLiteral("bandbreedte")));
    EXPECT_TRUE(docVar.Belegging2);
    EXPECT_TRUE(docVar.Belegging2premietekst.isEmpty());
    EXPECT_FALSE(docVar.Belegging3);
    const auto *bel = docVar.SubSetAs<DocVarBeleggingsrekeningT>(DocVarT::kSlotBeleggingsrekening);
    ASSERT_NE(bel, nullptr);
    EXPECT_EQ(bel->b_TotaleEenmaligeInleg, 4000.0);
}

TEST_F(ProductVariabelenTest, HousingCostInSourcesThreeAndFourAreNumberedOneAndTwo)
{
    // Purchase sums not financed with the mortgage are not described.
    item.WoonAOVKoopsomPolis1.getObject().Product.setValue(3);
    constructie().WoonAOV.getObject().Product.setValue(9);
    constructie().WoonAOV2.getObject().Product.setValue(10);
    docVar.WoonAOV3 = true;
    FillProductVariables(item, false, docVar, pcBron());
    EXPECT_TRUE(docVar.HeeftWoonAOV);
    EXPECT_TRUE(docVar.WoonAOV1);
    EXPECT_TRUE(docVar.WoonAOV1Tekst.startsWith(QStringLiteral("Een SNS Woonlastenverzekering ")));
    EXPECT_TRUE(docVar.WoonAOV2);
    EXPECT_TRUE(docVar.WoonAOV2AanvraagTekst.startsWith(QStringLiteral("Een REAAL Woonlastenverzekering ")));
    EXPECT_FALSE(docVar.WoonAOV3);
    EXPECT_FALSE(docVar.WoonAOV4);
}

TEST_F(ProductVariabelenTest, AnnuityOfTheFollowUpAndTheSecondAlwaysEmpty)
{
    pcLijfrente(item.getScenariosVervolg().Lijfrente.getObject(), 2, 1);
    docVar.lijfrenteverzekering2 = true;
    FillProductVariables(item, false, docVar, pcBron());
    EXPECT_TRUE(docVar.lijfrenteverzekering1);
    EXPECT_TRUE(docVar.lijfrenteverzekering1tekst.contains(QStringLiteral("een kapitaal uitgekeerd van € 50.000,-")));
    EXPECT_FALSE(docVar.lijfrenteverzekering2);
    EXPECT_TRUE(docVar.lijfrenteverzekering2tekst.isEmpty());
}

// The program's advice pass fills the clauses for a template with a product
// marker, on the reference advice (term life on the construction, one
// housing-cost insurance of its own, no capital policy).
class ProductBlokTest : public generator_test::GeneratorTest
{
};

TEST_F(ProductBlokTest, TheProgramsAdvicePassFillsTheClausesUnderTheirMarker)
{
    generator_test::GeneratorOpnameT opname({QStringLiteral("DocVarHypotheek")});
    opname.diensten.Blok(AdviesBlokT::ProductVariabelen) =
        ProgrammaGeneratorDiensten(nullptr).Blok(AdviesBlokT::ProductVariabelen);
    const auto g = opname.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
    const int polissen = advies().HypotheekConstructie.getHypConstructie().LeningDelen.getItems(0).GemengdeVerzekeringen.getCount();
    EXPECT_TRUE(g->FillAdviceVariables(false));
    EXPECT_TRUE(g->DocVar().RisicoVerzekering0);
    EXPECT_TRUE(g->DocVar().WoonAOV1);
    EXPECT_FALSE(g->DocVar().KapVerzekering1);
    EXPECT_EQ(g->DocVar().RisicoVerzekering0PremieTekst, QStringLiteral("€ 15,00 per maand"));
    EXPECT_EQ(advies().HypotheekConstructie.getHypConstructie().LeningDelen.getItems(0).GemengdeVerzekeringen.getCount(),
              polissen);
}

// ---- The catalogue

// Every table the clauses pick from has rows, and every table whose choice
// must always give a text ends in a row for any product.
TEST(ProductClausules, CatalogueHoldsEveryTextAndTable)
{
    const ClausuleTabelT tabel;
    const char *const vast[] = {
        "PremiePer", "Punt", "KapProductVrij", "KapProductBestaand", "KapProductModule", "KapBankspaarOpening",
        "KapBankspaarAanvangstorting", "KapBandbreedte", "KapBankspaarHogeStorting", "KapVervanging", "KapOverigBasis",
        "KapOverigDoel", "KapOverigAanvangstorting", "KapOverigHoog", "KapGarantie", "KapDepot", "KapDepotHoog",
        "KapDepotNaHoog", "KapDepotLaag", "OrvGebeurtenisEen", "OrvGebeurtenisClient", "OrvGebeurtenisPartner",
        "OrvWieClient", "OrvWiePartner", "OrvPremievrijstelling", "RisicoProductBestaand", "RisicoOpening",
        "BelProductBestaand", "BelRendement", "BelProfiel", "BelIngebracht", "BelBandbreedte", "BelVerwijzing",
        "BelWaarschuwing", "WoonAovKoopsom", "WoonAovPremie", "WoonAovErnstigNetto", "WoonAovCombinatie",
        "WoonAovContractduur", "WoonAovVerwijzing", "LijfrenteOpening", "LijfrenteDoel", "LijfrenteVerwijzing",
    };
    for (const char *sleutel : vast)
        EXPECT_TRUE(GeneratorTekstenT::Instance().Bevat(QString::fromLatin1(sleutel))) << sleutel;
    const char *const metStandaard[] = {"Verpanding", "BandbreedteLimiet", "KapVervangingWijze", "Spaarvergoeding",
                                        "Geblokkeerd", "KapOverigHogePremie", "KapDepotHoogPeriode", "KapAantalLevens",
                                        "KapVerzNemer", "OrvVrijeInvoerSoort", "RisicoVerwijzing",
                                        "BelOpening", "BelVerpanding", "WoonAovOpening", "WoonAovBelasting"};
    for (const char *naam : metStandaard) {
        const QStringList rijen = tabel.Rijen(QString::fromLatin1(naam));
        ASSERT_FALSE(rijen.isEmpty()) << naam;
        EXPECT_TRUE(rijen.last().endsWith(QStringLiteral("#*"))) << naam;
    }
    const char *const zonderStandaard[] = {"KapSuffix", "KapSlotopmerking", "KapBankspaar", "KapNootBankspaar",
                                           "KapOverigOpening", "KapOverigEinde", "KapNootOverig", "OrvDekking",
                                           "OrvRisicopremie", "RisicoVerzekerden", "RisicoEerststervende",
                                           "BelMutatie", "BelNoot", "WoonAovKoopsomFinanciering", "WoonAovErnstig",
                                           "WoonAovVerzekerden", "WoonAovEinde", "WoonAovBelastingOverig",
                                           "WoonAovNoot", "WoonAovEigenNaam", "LijfrenteKoopsom", "LijfrenteEnEen",
                                           "LijfrentePremie", "LijfrenteOverlijden"};
    for (const char *naam : zonderStandaard)
        EXPECT_FALSE(tabel.Rijen(QString::fromLatin1(naam)).isEmpty()) << naam;
}

// Every variable the fill writes by name is a member of the main set of
// that kind (a misspelt name would be skipped silently).
TEST(ProductClausules, EveryVariableWrittenByNameIsInTheMainSet)
{
    struct PatroonT
    {
        const char *naam;
        DocVarWaardeT waarde;
        int eerste, laatste;
    };
    const PatroonT patronen[] = {
        {"KapVerzekering%1", true, 1, 5},
        {"KapVerzekering%1tekst", QString(), 1, 5},
        {"KapVerzekering%1Naamtekst", QString(), 1, 5},
        {"KapVerzekering%1naam", QString(), 1, 5},
        {"KapVerzekering%1ORVtekst", QString(), 1, 5},
        {"KapVerzekering%1AantalLevens", QString(), 1, 5},
        {"KapVerzekering%1VerzNemer", QString(), 1, 5},
        {"KapVerzekering%1Looptijd", 0, 1, 5},
        {"KapVerzekering%1GarantieKapAanwezig", true, 1, 5},
        {"b_KapVerzekering%1Doelkapitaal", 0.0, 1, 5},
        {"b_KapVerzekering%1Aanvangstorting", 0.0, 1, 5},
        {"b_KapVerzekering%1GarantieKap", 0.0, 1, 5},
        {"KapVerzekering%1premietekst", QString(), 1, 5},
        {"RisicoVerzekering%1", true, 0, 5},
        {"RisicoVerzekering%1Tekst", QString(), 0, 5},
        {"RisicoVerzekering%1AanvraagTekst", QString(), 0, 5},
        {"RisicoVerzekering%1PremieTekst", QString(), 0, 5},
        {"Belegging%1", true, 1, 5},
        {"Belegging%1Tekst", QString(), 1, 5},
        {"Belegging%1AanvraagTekst", QString(), 1, 5},
        {"Belegging%1premietekst", QString(), 1, 5},
        {"WoonAOV%1", true, 1, 4},
        {"WoonAOV%1Tekst", QString(), 1, 4},
        {"WoonAOV%1AanvraagTekst", QString(), 1, 4},
    };
    DocVarT docVar;
    for (const PatroonT &p : patronen)
        for (int slot = p.eerste; slot <= p.laatste; ++slot) {
            const QString naam = QString::fromLatin1(p.naam).arg(slot);
            EXPECT_TRUE(ZetDocVariabele(docVar, naam, p.waarde)) << naam.toStdString();
        }
    EXPECT_FALSE(ZetDocVariabele(docVar, QStringLiteral("KapVerzekering1"), QStringLiteral("tekst")))
        << "a value of another kind is not written";
}

TEST(ProductClausules, RowsArePickedByRankAndCondition)
{
    const GeneratorTekstenT catalogus = GeneratorTekstenT::VanTekst(
        QStringLiteral("T#2#code:A,B=tweede\nT#1#code:B&vorm:8=eerste\nT#9#*=anders\nU#1#code:A=alleen A\n"));
    const ClausuleTabelT tabel(catalogus);
    EXPECT_EQ(tabel.Kies(QStringLiteral("T"), {{QStringLiteral("code"), QStringLiteral("B")},
                                               {QStringLiteral("vorm"), QStringLiteral("8")}}),
              QStringLiteral("eerste"));
    EXPECT_EQ(tabel.Kies(QStringLiteral("T"), {{QStringLiteral("code"), QStringLiteral("B")}}), QStringLiteral("tweede"));
    EXPECT_EQ(tabel.Kies(QStringLiteral("T"), {{QStringLiteral("code"), QStringLiteral("C")}}), QStringLiteral("anders"));
    EXPECT_TRUE(tabel.Kies(QStringLiteral("U"), {{QStringLiteral("code"), QStringLiteral("C")}}).isEmpty());
    EXPECT_FALSE(tabel.Rij(QStringLiteral("U"), {}).has_value());
}

} // namespace
