#include "insurers/onderlinge/OnderlingeLeden.h"

#include "insurers/onderlinge/OnderlingeBegrafenisverzekering.h"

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

// The capital insurances and the term life: the base's calculation as it is,
// with their own covers. The term life keeps the family's insurer name but
// reports insurer 396.
constexpr OnderlingeRijT kOnderlingeBasisRijen[] = {
    {.module = {"OLGEM", "Onderlinge Zeker+", kOnderlingeMaatschappij, 121, 1},
     .dekkingen = nummers({1}),
     .partnerAlleen = false},
    {.module = {"OL76", "Onderlinge Woon+", kOnderlingeMaatschappij, 121, 1},
     .aantalVerzekerden = 1,
     .dekkingen = nummers({2})},
    {.module = {"OLORV", "Onderlinge Overlijdensrisicoverzekering", kOnderlingeMaatschappij, 396, 4},
     .productGroep = "ZVRIS",
     .posities = nummers({7}),
     .aantalVerzekerden = 2,
     .dekkingen = nummers({3, 4, 5})},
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
    registreerRijen<OnderlingeBaseBBT>(aRegistry, kOnderlingeBasisRijen);
    // The funeral insurance answers the funeral contract around the kind-11
    // engine.
    aRegistry.voegUitvaartToe({QStringLiteral("OGUV"), QStringLiteral("Onderlinge Begrafenisverzekering"), 121},
                              [](ProductDb &aDb) { return std::make_unique<OnderlingeBegrafenisverzekeringBBT>(aDb); });
}
