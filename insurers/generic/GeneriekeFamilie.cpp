#include "insurers/generic/GeneriekeFamilie.h"

#include "insurers/ModuleRij.h"
#include "insurers/generic/AlgemeneLijfrente.h"
#include "insurers/generic/AlgemeneVerzekeringen.h"
#include "insurers/generic/BankSpaarBase.h"
#include "insurers/generic/VrijeInvoer.h"

namespace {

// ---- Free input ------------------------------------------------------------------------

constexpr const char *kLijfrenteDekking[] = {""};
constexpr const char *kDrieDekkingen[] = {"Verzekerd gelijkblijvend Kapitaal", "Lineair dalend", "Annuitair dalend"};
constexpr const char *kVijfDekkingen[] = {"Verzekerd gelijkblijvend Kapitaal", "Lineair dalend", "Annuitair dalend",
                                          "Premierestitutie", "Geen risicodekking"};

constexpr VrijeInvoerRijT kLijfrenteRijen[] = {
    {{"VILV", "Vrije invoer lijfrenteverzekering", "Algemeen", 6, 9}, kLijfrenteDekking},
    {{"VILU", "Vrije invoer lijfrenteuitkering", "Algemeen", 6, 10}, kLijfrenteDekking},
    {{"VIBL", "Vrije invoer bancaire lijfrente", "Algemeen", 6, 9}, kLijfrenteDekking},
    {{"VIBLU", "Vrije invoer bancaire lijfrenteuitkering", "Algemeen", 6, 10}, kLijfrenteDekking},
    // VrijeInvoerLijfrenteVerzBBT
    {{"VILR", "Vrije invoer lijfrente verzekering", "Algemeen", 6, 6}, kLijfrenteDekking},
};

// Free input over the general term life.
constexpr VrijeInvoerRijT kVrijeRisicoRijen[] = {
    {{"VIRV", "Vrije invoer Risico Verzekering", "Algemene Verzekering mij", 6, 4}, kDrieDekkingen},
};

// Free input over the general mixed insurance.
constexpr VrijeInvoerRijT kVrijeGemengdeRijen[] = {
    {{"VIAV", "Vrije invoer Algemene Verzekering", "Algemeen", 6, 1}, kVijfDekkingen},
    {{"VISV", "Vrije invoer Spaarverzekering", "Algemeen", 6, 2}, kDrieDekkingen},
};

// ---- Bank savings ----------------------------------------------------------------------------

constexpr BankSpaarRijT kGeneriekeBankSpaar[] = {
    {.module = {"VIBS", "Vrije invoer bankspaarrekening", "Algemene Bankspaarrekening", 6, 8},
     .premiedepotMogelijk = true,
     .depotSoorten = nummers({1, 3, 4, 7, 8, 9}),
     .posities = nummers({7, 8, 9, 12, 21})},
};

// The generic saving account towards a target: it grows at the chosen
// return instead of a mortgage rate, and the capital it reaches is
// guaranteed.
class DoelsparenAlgemeenBBT final : public BankSpaarBaseBBT
{
public:
    using BankSpaarBaseBBT::BankSpaarBaseBBT;

    int berekenPremie() override
    {
        invoerDirect().invoerHypotheekRente = invoer().invoerRendement;
        const int antwoord = BankSpaarBaseBBT::berekenPremie();
        uitvoerDirect().uitvoerGarantieKapitaal = uitvoer().uitvoerKapitaal;
        return antwoord;
    }
};

constexpr BankSpaarRijT kDoelsparenRijen[] = {
    {.module = {"ALGDSP", "Doelsparen (generieke spaarrekening)", "Algemeen", 6, 12},
     .looptijdControle = false,
     .renteOverEindsaldo = true,
     .premiedepotMogelijk = false,
     .posities = nummers({7, 21})},
};

} // namespace

void registreerGeneriekeFamilie(BlackboxRegistryT &aRegistry)
{
    registreerRijen<VrijeInvoerLijfrenteBBT>(aRegistry, kLijfrenteRijen);
    aRegistry.registreer<AlgemeenRisicoVerzBBT>();
    registreerRijen<VrijeInvoerVariantBBT<AlgemeenRisicoVerzBBT>>(aRegistry, kVrijeRisicoRijen);
    aRegistry.registreer<AlgemeenGemengdeVerzBBT>();
    registreerRijen<VrijeInvoerVariantBBT<AlgemeenGemengdeVerzBBT>>(aRegistry, kVrijeGemengdeRijen);
    aRegistry.registreer<AlgemeenLijfrenteVerzBBT>();
    aRegistry.registreer<AlgemeenSpaarVerzekeringBBT>();
    registreerRijen<BankSpaarBaseBBT>(aRegistry, kGeneriekeBankSpaar);
    registreerRijen<DoelsparenAlgemeenBBT>(aRegistry, kDoelsparenRijen);
}
