#include "insurers/aegon/AegonBankspaar.h"

#include "core/base/Dates.h"
#include "core/base/Exceptions.h"

namespace {

constexpr BankSpaarRijT kBankspaarRijen[] = {
    {.module = {"AEGBS", "Aegon bankspaarrekening", "Aegon Bankspaarrekening", 128, 8},
     .renteOverEindsaldo = true,
     .premiedepotMogelijk = false,
     .depotSoorten = nummers({1, 3, 4, 7, 8, 9}),
     .posities = nummers({7, 8, 9, 11, 21}),
     .aantalMogelijkeVerzekerden = 1},
    {.module = {"AEGBSX2", "Aegon Bankspaarrekening (1xClient + 1xPartner)", "Aegon Bankspaarrekening", 128, 8},
     .renteOverEindsaldo = true,
     .premiedepotMogelijk = false,
     .depotSoorten = nummers({1, 3, 4, 7, 8, 9}),
     .posities = nummers({7, 8, 9, 11, 21}),
     .doelkapitaalVast = true,
     .aantalMogelijkeVerzekerden = 1},
};

// Whole years at the date; -1 when a date is missing.
int leeftijdOp(TDateTime aDatum, TDateTime aGeboorteDatum)
{
    if (aDatum <= 0 || aGeboorteDatum <= 0)
        return -1;
    try {
        return WholeYearsBetween(aDatum, aGeboorteDatum);
    } catch (const EConvertError &) {
        return -1;
    }
}

} // namespace

bool AegonBankspaarBBT::eindLeeftijdToegestaan()
{
    const InvoerT &in = invoer();
    const TDateTime eind =
        in.invoerAanvangstDatum > 0 ? AddMonths(in.invoerMaandenLooptijd, in.invoerAanvangstDatum) : 0;
    bool toegestaan = true;
    if (in.invoerClientVerzekerd && leeftijdOp(eind, in.invoerGeboorteDatumClient) >= 76) {
        foutmelding = QStringLiteral("De eindleeftijd van de cliënt mag maximaal 75 jaar zijn.");
        toegestaan = false;
    }
    if (in.invoerPartnerVerzekerd && leeftijdOp(eind, in.invoerGeboorteDatumPartner) > 75) {
        foutmelding = QStringLiteral("De eindleeftijd van de partner mag maximaal 75 jaar zijn.");
        toegestaan = false;
    }
    return toegestaan;
}

int AegonBankspaarBBT::berekenPremie()
{
    return eindLeeftijdToegestaan() ? BankSpaarBaseBBT::berekenPremie() : 1;
}

int AegonBankspaarBBT::berekenPremieenpremieWissel()
{
    return eindLeeftijdToegestaan() ? BankSpaarBaseBBT::berekenPremieenpremieWissel() : 1;
}

void registreerAegonBankspaar(BlackboxRegistryT &aRegistry)
{
    registreerRijen<AegonBankspaarBBT>(aRegistry, kBankspaarRijen);
}
