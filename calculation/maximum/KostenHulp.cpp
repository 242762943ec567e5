#include "calculation/maximum/KostenHulp.h"

#include "calculation/engine/HypInstellingen.h"
#include "calculation/engine/Instellingen.h"
#include "calculation/maximum/MaximaalProductDb.h"
#include "calculation/maximum/NormWaarden.h"
#include "calculation/objects/OnroerendGoedCalculationObject.h"
#include "core/base/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

const char *const kRenteverliesBouw = "_PercentageRenteverliesBouw";

MaximaalProductDbT &productDb(const KostenBronnenT &aBronnen)
{
    return aBronnen.productDb ? *aBronnen.productDb : MaximaalProductDbT::standaard();
}

const HypInstellingenT &hyp(const KostenBronnenT &aBronnen)
{
    return aBronnen.hypInstellingen ? *aBronnen.hypInstellingen : HypInstellingenT::getInstance();
}

const InstellingenObjectT &cijfers(const KostenBronnenT &aBronnen)
{
    return aBronnen.instellingen ? *aBronnen.instellingen : InstellingenObjectT::getInstance();
}

} // namespace

double BerekenBorgtochtprovisieNHG(double aFactor, double aBedrag, const KostenBronnenT &aBronnen)
{
    const double grens = NormWaarde::LeesInt(productDb(aBronnen), NormWaarde::KostengrensNHG);
    const double bedrag = std::min(aBedrag, grens);
    return RoundHalfEven(hyp(aBronnen).BorgtochtprovisieNHG * bedrag * aFactor, 2);
}

double BerekenBorgtochtprovisieNHGVanBedrag(double aBedrag, double aFactor, const KostenBronnenT &aBronnen)
{
    return BerekenBorgtochtprovisieNHG(aFactor, aBedrag, aBronnen);
}

double BerekenBorgtochtprovisieNHGMetVlag(bool aNHG, double aBedrag, const KostenBronnenT &aBronnen)
{
    return aNHG ? BerekenBorgtochtprovisieNHG(1, aBedrag, aBronnen) : 0;
}

double BerekenOverdrachtsbelasting(double aBedrag, const KostenBronnenT &aBronnen)
{
    return RoundHalfEven(hyp(aBronnen).Overdrachtsbelasting * aBedrag);
}

// The pages propose the very tax the calculation's year rows take.
double BerekenOZB(double aWoningwaarde, const KostenBronnenT &aBronnen)
{
    return OnroerendGoedCalculationObjectT::BerekenOZB(cijfers(aBronnen), aWoningwaarde);
}

double BerekenLijfrenteRekenrenteBedrag(double aBedrag, const KostenBronnenT &aBronnen)
{
    return RoundHalfEven(cijfers(aBronnen).getWaarde(QString::fromLatin1(Cijfer::RekenrenteLijfrente)) * aBedrag / 100);
}

double PercentageRenteverlies(const KostenBronnenT &aBronnen)
{
    return cijfers(aBronnen).getWaarde(QString::fromLatin1(kRenteverliesBouw));
}

double BerekenRenteverlies(double aBedrag, const KostenBronnenT &aBronnen)
{
    return RoundHalfEven(PercentageRenteverlies(aBronnen) * aBedrag / 100);
}

std::optional<double> Box3Kostenfactor(double aWoonquote, double aRente, MaximaalProductDbT *aDb)
{
    MaximaalProductDbT &db = aDb ? *aDb : MaximaalProductDbT::standaard();
    const double noemer = aWoonquote - NormWaarde::Lees(db, NormWaarde::Box3Kostenfactor) * aRente +
                          NormWaarde::Lees(db, NormWaarde::KostenNHGToets);
    if (noemer <= 0)
        return std::nullopt;
    return aWoonquote / noemer;
}
