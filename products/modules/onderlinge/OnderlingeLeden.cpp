#include "products/modules/onderlinge/OnderlingeLeden.h"

namespace {

constexpr const char *kOnderlingeMaatschappij = "Onderlinge 's Gravenhage U.A.";

constexpr OnderlingeRijT kOnderlingeLijfrenteRijen[] = {
    {.module = {"OLLYF", "Onderlinge Lijfrenteopbouw", kOnderlingeMaatschappij, 121, 9},
     .productGroep = "LYFKV",
     .posities = nummers({7, 8})},
};

// Target saving and the study insurance calculate alike; only name and code
// differ.
constexpr OnderlingeRijT kOnderlingeDoelRijen[] = {
    {.module = {"OLDS", "Onderlinge Doelverzekeren (inclusief risicodekking)", kOnderlingeMaatschappij, 121, 12},
     .productGroep = "KSPR",
     .posities = nummers({7}),
     .aantalVerzekerden = 1},
    {.module = {"OLSV", "Onderlinge Studieverzekering (inclusief risicodekking)", kOnderlingeMaatschappij, 121, 12},
     .productGroep = "KSPR",
     .posities = nummers({7}),
     .aantalVerzekerden = 1},
};

} // namespace

const OnderlingeRijT kOnderlingeUitvaartRij = {
    .module = {"", "OnderlingeBase", kOnderlingeMaatschappij, 121, 11},
    .productGroep = "BGRF",
    .posities = nummers({7, 8}),
};

int OnderlingeLijfrenteBBT::berekenLijfrenteEindkapitaal()
{
    foutmelding.clear();
    return berekenPremie();
}

int OnderlingeDoelsparenBBT::berekenPremie()
{
    const int resultaat = OnderlingeBaseBBT::berekenPremie();
    // 1.0 marks a year the library did not report.
    for (BlackBoxJaarResultaatT &jaar : uitvoerJaarResultaten())
        jaar.KapitaalKeuze = jaar.AfkoopWaarde != 1.0 ? jaar.AfkoopWaarde : -1.0;
    return resultaat;
}

void registreerOnderlingeFamilie(BlackboxRegistryT &aRegistry)
{
    registreerRijen<OnderlingeLijfrenteBBT>(aRegistry, kOnderlingeLijfrenteRijen);
    registreerRijen<OnderlingeDoelsparenBBT>(aRegistry, kOnderlingeDoelRijen);
}
