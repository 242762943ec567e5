#include "pages/provisions/LijfrenteKeuze.h"

#include "core/base/Dates.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelLijfrente.h"
#include "model/ModelVermogen.h"
#include "pages/provisions/BestaandePolisProcess.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

constexpr std::array kSoorten{LijfrenteSoortT::Bancair, LijfrenteSoortT::Verzekering,
                              LijfrenteSoortT::Uitgesteld};

// Which page holds which annuity between choosing and storing. The
// annuities are only compared, never reached through this list.
std::vector<std::pair<const void *, const LijfrenteDataT *>> &houders()
{
    static std::vector<std::pair<const void *, const LijfrenteDataT *>> theHouders;
    return theHouders;
}

bool vastGehoudenDoorAnder(const LijfrenteDataT &aLijfrente, const void *aPagina)
{
    return std::any_of(houders().begin(), houders().end(), [&](const auto &aHouder) {
        return aHouder.second == &aLijfrente && aHouder.first != aPagina;
    });
}

LijfrenteDataT &houdVast(LijfrenteDataT &aLijfrente, const void *aPagina)
{
    LaatLijfrenteLos(aPagina);
    houders().emplace_back(aPagina, &aLijfrente);
    return aLijfrente;
}

int aantalLijfrentes(const AnalyseBestaandeVoorzieningenDataT &aV, LijfrenteSoortT aSoort)
{
    switch (aSoort) {
    case LijfrenteSoortT::Bancair:
        return AantalBestaandePolissen(aV, BestaandePolisSoortT::BancaireLijfrente);
    case LijfrenteSoortT::Verzekering:
        return AantalBestaandePolissen(aV, BestaandePolisSoortT::Lijfrenteverzekering);
    case LijfrenteSoortT::Uitgesteld:
        return AantalBestaandePolissen(aV, BestaandePolisSoortT::UitgesteldeLijfrente);
    }
    return 0;
}

bool zonderSoort(const LijfrenteDataT &aLijfrente)
{
    return !aLijfrente.isOpbouw.getValue() && !aLijfrente.isUitkering.getValue();
}

} // namespace

bool IsLijfrenteVanSoort(const LijfrenteDataT &aLijfrente, LijfrenteSoortT aSoort)
{
    switch (aSoort) {
    case LijfrenteSoortT::Bancair:
        return aLijfrente.isOpbouw.getValue() && aLijfrente.isBancair.getValue();
    case LijfrenteSoortT::Verzekering:
        return aLijfrente.isOpbouw.getValue() && !aLijfrente.isBancair.getValue();
    case LijfrenteSoortT::Uitgesteld:
        return aLijfrente.isUitkering.getValue();
    }
    return false;
}

LijfrenteDataT &KiesLijfrente(AnalyseBestaandeVoorzieningenDataT &aVoorzieningen,
                              LijfrenteSoortT aSoort, int anIndex, const void *aPagina)
{
    LijfrenteArrayFieldT &lijst = aVoorzieningen.BestaandeLijfrentesNew;
    // The counted annuities; a total below the division (older data) counts
    // as the division, so a page always finds its own again.
    const DataIntegerFieldT &totaal = aVoorzieningen.AantalBestaandeLijfrentesNew;
    int geteld = totaal.isNull() ? 0 : totaal.getValue();
    int verdeeld = 0;
    for (LijfrenteSoortT soort : kSoorten)
        verdeeld += aantalLijfrentes(aVoorzieningen, soort);
    geteld = std::max(geteld, verdeeld);
    if (geteld > 0)
        lijst.getItems(geteld - 1);

    // Its own: the index-th annuity of its kind.
    for (int i = 0, k = 0; i < geteld; ++i) {
        LijfrenteDataT &lijfrente = lijst.getItems(i);
        if (IsLijfrenteVanSoort(lijfrente, aSoort) && k++ == anIndex)
            return houdVast(lijfrente, aPagina);
    }
    // Else one without a kind.
    for (int i = 0; i < geteld; ++i) {
        LijfrenteDataT &lijfrente = lijst.getItems(i);
        if (zonderSoort(lijfrente) && !vastGehoudenDoorAnder(lijfrente, aPagina))
            return houdVast(lijfrente, aPagina);
    }
    // Else one that its kind no longer counts.
    std::array<int, kSoorten.size()> rang{};
    std::vector<LijfrenteDataT *> overtollig;
    for (int i = 0; i < geteld; ++i) {
        LijfrenteDataT &lijfrente = lijst.getItems(i);
        bool geteldeSoort = false;
        bool eenSoort = false;
        for (size_t s = 0; s < kSoorten.size(); ++s)
            if (IsLijfrenteVanSoort(lijfrente, kSoorten[s])) {
                eenSoort = true;
                if (rang[s]++ < aantalLijfrentes(aVoorzieningen, kSoorten[s]))
                    geteldeSoort = true;
            }
        if (eenSoort && !geteldeSoort && !vastGehoudenDoorAnder(lijfrente, aPagina))
            overtollig.push_back(&lijfrente);
    }
    if (!overtollig.empty())
        return houdVast(*overtollig.front(), aPagina);
    return houdVast(lijst.getItems(lijst.getCount()), aPagina);
}

void LaatLijfrenteLos(const void *aPagina)
{
    auto &lijst = houders();
    lijst.erase(std::remove_if(lijst.begin(), lijst.end(),
                               [aPagina](const auto &aHouder) { return aHouder.first == aPagina; }),
                lijst.end());
}

std::optional<int> FiscaleRegelingVoor(const HerkomstRegelingT *aTabel, int anAantal,
                                       std::optional<int> aHerkomst, int aJaar)
{
    if (!aHerkomst)
        return std::nullopt;
    for (int i = 0; i < anAantal; ++i) {
        const HerkomstRegelingT &regel = aTabel[i];
        if (regel.herkomst == *aHerkomst)
            return aJaar > regel.grensjaar ? regel.regelingNaGrens : regel.regeling;
    }
    return std::nullopt;
}

std::optional<int> LeeftijdOp(const HuidigeSituatieDataT *aSituatie, int anEigenaar,
                              TDateTime aDatum)
{
    if (!aSituatie || (anEigenaar != 0 && anEigenaar != 1))
        return std::nullopt;
    const AnalyseAlgemeenDataT &algemeen = aSituatie->AlgemeneGegevens.getAnalyseAlgemeen();
    const DataDateFieldT &geboren =
        (anEigenaar == 0 ? algemeen.ClientGegevens : algemeen.PartnerGegevens).GeboorteDatum;
    if (geboren.isNull())
        return std::nullopt;
    return WholeYearsBetween(aDatum, geboren.getValue());
}
