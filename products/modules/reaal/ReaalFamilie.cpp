#include "calculation/engine/FormatBedrag.h"
#include "core/base/Numbers.h"
#include "products/controller/BlackboxRegistry.h"
#include "products/modules/reaal/ReaalBase.h"

namespace {

// Covers by their position in ReaalBaseBBT::ReaalDekkingen.
constexpr std::uint64_t kKapitaalDekkingen = nummers({1, 2, 3});
constexpr std::uint64_t kReaalRisicoDekkingen = nummers({7, 8, 9});
constexpr std::uint64_t kKapitaalPosities = nummers({0, 1, 7, 8, 23});

constexpr ModuleRijT reaalRij(const char *aCode, const char *aNaam, int aVorm, int anId = 1)
{
    return {aCode, aNaam, "REAAL BV", anId, aVorm};
}

// The capital members: the base's behaviour as it is.
constexpr ReaalRijT kKapitaalRijen[] = {
    {.module = reaalRij("NIABP", "BasisPolis", 1), .rekenkernProduct = "PPNBP", .productVorm = "OPSTAP",
     .dekkingen = kKapitaalDekkingen, .posities = kKapitaalPosities, .garantieKapitaal = true},
    {.module = reaalRij("REALCMFT", "REAAL Comfort (verouderd) Verzekering", 1), .rekenkernProduct = "HYBPP",
     .productVorm = "COMFORT", .dekkingen = nummers({1, 2, 3, 4, 5, 6}), .posities = kKapitaalPosities,
     .premieDepot = true, .garantieKapitaal = true},
    {.module = reaalRij("REALDRGR", "REAAL Doorgroei Verzekering", 1), .rekenkernProduct = "HYBPP", .productVorm = "DOORGROEI",
     .dekkingen = kKapitaalDekkingen, .posities = kKapitaalPosities, .premieDepot = true, .garantieKapitaal = true},
    {.module = reaalRij("REALOPST", "REAAL Opstap Verzekering", 1), .rekenkernProduct = "HYBPP", .productVorm = "OPSTAP",
     .dekkingen = kKapitaalDekkingen, .posities = kKapitaalPosities, .garantieKapitaal = true},
    {.module = reaalRij("FLHV", "Florius Hybrideverzekering", 1, 196), .rekenkernProduct = "PPHHV", .productVorm = "Florius",
     .dekkingen = kKapitaalDekkingen, .posities = kKapitaalPosities, .garantieKapitaal = true},
    {.module = reaalRij("REALKVB", "REAAL Kies Vrij Beleggingsverzekering 2.0", 1), .rekenkernProduct = "HYBLIFE",
     .productVorm = "KIESVRIJ2", .dekkingen = kKapitaalDekkingen, .posities = kKapitaalPosities, .garantieKapitaal = true},
    {.module = reaalRij("REALOHV", "REAAL Opstap Hypotheekverzekering 2.0", 1), .rekenkernProduct = "HYBLIFE",
     .productVorm = "OPSTAP2", .dekkingen = kKapitaalDekkingen, .posities = kKapitaalPosities, .garantieKapitaal = true},
};

// The term-life members and the interest-only mortgage cover.
constexpr ReaalRijT kRisicoRijen[] = {
    {.module = reaalRij("REALAVRIJ", "REAAL Aflossingsvrije Risicoverzekering", 4), .rekenkernProduct = "AVHYP",
     .dekkingen = nummers({7, 10}), .posities = nummers({7})},
    {.module = reaalRij("REALRIS", "REAAL Risicoverzekering (verouderd)", 4), .rekenkernProduct = "RISIC",
     .productVorm = "NIET HYPOTHEEK", .dekkingen = kReaalRisicoDekkingen, .posities = nummers({7}), .annuiteitenGelijk = true},
    {.module = reaalRij("REALHYPRIS", "REAAL Risicoverzekering", 4), .rekenkernProduct = "RISIC", .productVorm = "HYPOTHEEK",
     .dekkingen = kReaalRisicoDekkingen, .posities = nummers({7}), .annuiteitenGelijk = true},
    {.module = reaalRij("SNSRISPV", "SNS  Overlijdensrisicoverzekering (Personeel)", 4), .rekenkernProduct = "SNSPV",
     .productVorm = "NIET HYPOTHEEK", .dekkingen = kReaalRisicoDekkingen, .posities = nummers({7}), .annuiteitenGelijk = true},
    {.module = reaalRij("SNSRISHPV", "SNS Overlijdensrisicoverzekering hypotheek (Personeel)", 4),
     .rekenkernProduct = "SNSPV", .productVorm = "HYPOTHEEK", .dekkingen = kReaalRisicoDekkingen, .posities = nummers({7}),
     .annuiteitenGelijk = true},
    {.module = {"BLGRIS", "BLG Overlijdensrisicoverzekering", "BLG Hypotheken", 18, 4}, .rekenkernProduct = "RISIC",
     .productVorm = "NIET HYPOTHEEK", .dekkingen = kReaalRisicoDekkingen, .posities = nummers({7}), .annuiteitenGelijk = true},
    {.module = {"WLRISBR", "Woonlife Risicoverzekering (bruto)", "WoonLife", 365, 4}, .rekenkernProduct = "RISIC",
     .productVorm = "HYPOTHEEK", .dekkingen = kReaalRisicoDekkingen, .posities = nummers({7}), .premieSoort = 2,
     .annuiteitenGelijk = true},
    {.module = {"WLRISNET", "Woonlife Risicoverzekering", "WoonLife", 365, 4}, .rekenkernProduct = "RISIC",
     .productVorm = "HYPOTHEEK", .dekkingen = kReaalRisicoDekkingen, .posities = nummers({7}), .premieSoort = 1,
     .annuiteitenGelijk = true},
};

constexpr ReaalRijT kDibaRijen[] = {
    {.module = reaalRij("DIBASP", "Direktbank Spaarverzekering", 2, 22), .rekenkernProduct = "SPHLIFE",
     .dekkingen = nummers({1}), .posities = nummers({7, 8}), .premieSoort = 1},
};

} // namespace

void zetEinddatumKapitaal(VerzekeringBlackboxT &aModule)
{
    BlackBoxJaarResultaatT &eind = aModule.uitvoerTotaalResultaat();
    const double kapitaal = aModule.uitvoer().uitvoerKapitaal;
    eind.Jaar = CeilToInt(aModule.invoer().invoerMaandenLooptijd / 12.0);
    eind.EindkapitaalPremievrij = kapitaal;
    eind.KapitaalGemiddeld = kapitaal;
    eind.KapitaalStandaard = kapitaal;
    eind.KapitaalKeuze = kapitaal;
    eind.KapitaalPessimistisch = kapitaal;
}

int ReaalRisicoBBT::berekenKapitaal()
{
    const int resultaat = ReaalBaseBBT::berekenKapitaal();
    zetEinddatumKapitaal(*this);
    return resultaat;
}

int ReaalRisicoBBT::berekenPremie()
{
    const InvoerT &in = invoer();
    if (in.invoerClientVerzekerd && in.invoerPartnerVerzekerd) {
        if (in.invoerClientDekkingMethode != in.invoerPartnerDekkingMethode)
            return weiger(QStringLiteral("Dekkingmethode van klant en partner moet gelijk zijn."));
        if (in.invoerClientBedrag != in.invoerPartnerBedrag)
            return weiger(QStringLiteral("De risicodekkings bedragen moet gelijk zijn."));
        if (rij().annuiteitenGelijk) {
            const auto client = GetRisicoDekking(in.invoerClientDekkingMethode);
            const auto partner = GetRisicoDekking(in.invoerPartnerDekkingMethode);
            if (client->dekkingtype == 2 && partner->dekkingtype == 2
                && in.invoerClientPercentage != in.invoerPartnerPercentage)
                return weiger(QStringLiteral("De annuitaire percentages moeten gelijk zijn."));
        }
    }
    return ReaalBaseBBT::berekenPremie();
}

int DibaSpaarBBT::berekenKapitaal()
{
    if (invoer().invoerHypotheekRente == 0)
        return weiger(QStringLiteral("Hypotheek rente is nul. Hier kan niet mee worden gerekend."));
    const int resultaat = ReaalBaseBBT::berekenKapitaal();
    zetEinddatumKapitaal(*this);
    return resultaat;
}

int DibaSpaarBBT::berekenPremie()
{
    const InvoerT &in = invoer();
    if (in.invoerHypotheekRente == 0)
        return weiger(QStringLiteral("Hypotheek rente is nul. Hier kan niet mee worden gerekend."));
    const double helft = in.invoerKapitaal / 2;
    if (in.invoerClientVerzekerd && helft > in.invoerClientBedrag)
        return weiger(QStringLiteral("De overlijdensrisicodekking van de cliënt moet hoger zijn dan 50% van het kapitaal "
                                     "bij leven."));
    if (in.invoerPartnerVerzekerd && helft > in.invoerPartnerBedrag)
        return weiger(QStringLiteral("De overlijdensrisicodekking van de partner moet hoger zijn dan 50% van het kapitaal "
                                     "bij leven."));
    if (in.invoerClientVerzekerd && in.invoerClientBedrag > in.invoerKapitaal)
        return weiger(QStringLiteral("De overlijdensrisicodekking van de cliënt mag maximaal 100% van het kapitaal bij "
                                     "leven."));
    if (in.invoerPartnerVerzekerd && in.invoerPartnerBedrag > in.invoerKapitaal)
        return weiger(QStringLiteral("De overlijdensrisicodekking van de partner mag maximaal 100% van het kapitaal bij "
                                     "leven."));
    const int resultaat = ReaalBaseBBT::berekenPremie();
    if (resultaat == 0 && uitvoer().uitvoerPremie < 50)
        return weiger(QStringLiteral("De berekende premie is ") + FormatBedragCenten(uitvoer().uitvoerPremie, true)
                      + QStringLiteral(". De minimale premie is 50 euro per maand."));
    return resultaat;
}

void registreerReaalFamilie(BlackboxRegistryT &aRegistry)
{
    registreerRijen<ReaalBaseBBT>(aRegistry, kKapitaalRijen);
    registreerRijen<ReaalRisicoBBT>(aRegistry, kRisicoRijen);
    registreerRijen<DibaSpaarBBT>(aRegistry, kDibaRijen);
}
