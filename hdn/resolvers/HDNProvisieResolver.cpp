#include "hdn/resolvers/HDNProvisieResolver.h"

#include "core/base/Numbers.h"
#include "hdn/definitions/HDNCodeLijsten.h"
#include "hdn/definitions/HDNDefinitieNodes.h"
#include "model/ModelGemengdeVerzekering.h"

namespace {

struct HDNProvisieCodeT
{
    const char *code;
    double afsluit;
    double doorloop;
};

// The AEGON commission codes with percentages of their own.
constexpr HDNProvisieCodeT kProvisieCodes[] = {
    {"AE009", 0.45, 0.045}, {"AE010", 0.00, 0.098}, {"AE011", 0.00, 0.000},
    {"AE015", 0.66, 0.044}, {"AE017", 0.51, 0.044},
};

const HDNProvisieCodeT *provisieCode(const QString &aCode)
{
    for (const HDNProvisieCodeT &rij : kProvisieCodes)
        if (aCode == QLatin1String(rij.code))
            return &rij;
    return nullptr;
}

} // namespace

std::optional<double> AfsluitProvisiePercentage(const QString &aCode)
{
    const HDNProvisieCodeT *rij = provisieCode(aCode);
    return rij ? std::optional<double>(rij->afsluit) : std::nullopt;
}

std::optional<double> DoorloopProvisiePercentage(const QString &aCode)
{
    const HDNProvisieCodeT *rij = provisieCode(aCode);
    return rij ? std::optional<double>(rij->doorloop) : std::nullopt;
}

void ResolveProvisieKeuze(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                          GemengdeVerzekeringDataT &aDekking)
{
    if (anAanroep.invoer.aPad != QLatin1String("ProvisieKeuze"))
        return;
    const bool afsluit = aVeld.Naam == QLatin1String("PercentageAfsluit");
    if (!afsluit && aVeld.Naam != QLatin1String("PercentageDoorloop"))
        return;
    aVeld.Weglaten = false;
    // A product without a row in the office's table sends 0 for both.
    double basis = 0.0;
    double doorlopend = 0.0;
    const HDNWandelDienstenT &diensten = anAanroep.wandeling.Diensten();
    if (KantoorDataT *kantoor = diensten.kantoor ? diensten.kantoor(aVeld.KantoorId) : nullptr)
        LookupProvisiePercentages(*kantoor, aDekking.Product.getValue(), basis, doorlopend);
    aVeld.Waarde = FloatToDotText3(afsluit ? basis : doorlopend);
}
