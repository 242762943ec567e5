#include "insurers/generic/BankSpaarLeden.h"

#include "calculation/engine/FormatBedrag.h"
#include "products/controller/BlackboxRegistry.h"
#include "products/productdb/ValWaarden.h"

#include <cmath>

namespace {

constexpr BankSpaarRijT kBankSpaarLedenRijen[] = {
    {.module = {"SNSBSP", "SEW", "SNS Bank", 167, 8}, .renteOverEindsaldo = true},
    {.module = {"SRBBSP", "SEW", "RegioBank", 235, 8}, .renteOverEindsaldo = true},
    {.module = {"MYESEW", "MoneYou BankSpaarhypotheek rekening", "MoneYou Easy", 267, 8}},
    {.module = {"DBBS", "Direktbank Bankspaarrekening", "Direktbank", 22, 8}},
    {.module = {"WLRBSP", "WoonLife Ruimte Bankspaarrekening", "Woonlife Ruimte", 293, 8}},
};

constexpr BankSpaarRijT kINGV1Rijen[] = {
    {.module = {"INGSEWV1", "ING Bankspaar Variant 1", "ING", 273, 8},
     .renteIsEffectief = true,
     .posities = nummers({7, 21}),
     .alleenMaandPremie = true},
};

constexpr BankSpaarRijT kINGV2Rijen[] = {
    {.module = {"INGSEWV2", "ING Bankspaarrekening", "ING", 273, 8},
     .posities = nummers({7, 8, 9, 12, 21}),
     .aantalMogelijkeVerzekerden = 1,
     .alleenMaandPremie = true},
    {.module = {"INGSEWV2X2", "ING Bankspaarrekening (1xClient + 1xPartner)", "ING", 273, 8},
     .posities = nummers({7, 8, 9, 12, 21}),
     .aantalMogelijkeVerzekerden = 1,
     .alleenMaandPremie = true,
     .perPersoon = true},
};

// Deposit types 7 to 10: the high premiums, all premiums for a number of
// years, all premiums over the whole term, part of the premium from a given
// deposit.
constexpr BankSpaarRijT kWUHLoyaalRijen[] = {
    {.module = {"WUHSEW", "Westland Utrecht BankSpaar Loyaal rekening", "Westland Utrecht", 80, 8},
     .renteIsEffectief = true,
     .premiedepotMogelijk = true,
     .depotSoorten = nummers({7, 8, 9, 10}),
     .posities = nummers({7, 12, 21}),
     .alleenMaandPremie = true,
     .doelIsLeningdeel = false},
};

} // namespace

QString INGBankSpaarV1BBT::geenRenteTekst()
{
    return QStringLiteral("De spaarrente van de ING Bankspaar Variant 1 ontbreekt in de productdatabase. Er kan niet "
                          "worden gerekend; werk de productdatabase bij.");
}

int INGBankSpaarV1BBT::berekenPremie()
{
    const ValWaardenT waarden(db());
    if (!waarden.heeftWaarde(kRenteWaarde))
        return weiger(geenRenteTekst());
    invoerDirect().invoerHypotheekRente = waarden.GetWaarde(kRenteWaarde, 0);
    return BankSpaarBaseBBT::berekenPremie();
}

int INGBankSpaarV2BBT::berekenPremie()
{
    invoerDirect().invoerHypotheekRente = invoer().invoerRendement;
    return BankSpaarBaseBBT::berekenPremie();
}

double WUHbankspaarLoyaalBBT::LoyaliteitsBonus(int aMaanden, double aDoel)
{
    if (aMaanden < 132)
        return 0;
    if (aMaanden < 252)
        return aDoel * 0.03;
    if (aMaanden < 360)
        return aDoel * 0.06;
    return aDoel * 0.10;
}

template <class F>
int WUHbankspaarLoyaalBBT::metBonus(F &&aBasis)
{
    InvoerT &in = invoerDirect();
    const double doel = in.invoerKapitaal;
    const double lening = in.invoerLeningBedrag;
    if (std::trunc(doel) != std::trunc(lening))
        return weiger(QStringLiteral("Het doelvermogen moet gelijk zijn aan het gekoppelde leningdeel. ( ")
                      + FormatBedragKaal(std::trunc(lening), true) + QStringLiteral(" )."));
    const double bonus = LoyaliteitsBonus(in.invoerMaandenLooptijd, doel);
    in.invoerKapitaal = doel - bonus;
    in.invoerLeningBedrag = doel - bonus;
    const int resultaat = aBasis();
    uitvoerDirect().uitvoerKapitaal += bonus;
    in.invoerKapitaal = doel;
    in.invoerLeningBedrag = lening;
    if (resultaat == 1)
        return resultaat;
    if (!uitvoerJaarResultaten().empty()) {
        BlackBoxJaarResultaatT &laatste = uitvoerJaarResultaten().back();
        laatste.EindkapitaalPremievrij += bonus;
        laatste.KapitaalKeuze += bonus;
        laatste.RenteInJaar += bonus;
    }
    return 0;
}

int WUHbankspaarLoyaalBBT::berekenPremie()
{
    return metBonus([this] { return BankSpaarBaseBBT::berekenPremie(); });
}

int WUHbankspaarLoyaalBBT::berekenPremieenpremieWissel()
{
    return metBonus([this] { return BankSpaarBaseBBT::berekenPremieenpremieWissel(); });
}

void registreerBankSpaarLeden(BlackboxRegistryT &aRegistry)
{
    registreerRijen<BankSpaarBaseBBT>(aRegistry, kBankSpaarLedenRijen);
    registreerRijen<INGBankSpaarV1BBT>(aRegistry, kINGV1Rijen);
    registreerRijen<INGBankSpaarV2BBT>(aRegistry, kINGV2Rijen);
    registreerRijen<WUHbankspaarLoyaalBBT>(aRegistry, kWUHLoyaalRijen);
}
