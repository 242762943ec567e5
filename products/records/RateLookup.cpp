#include "products/records/RateLookup.h"

#include "products/productdb/BlackBoxDatabaseController.h"
#include "products/productdb/ProductDb.h"

using productdb::TControllerDB;

bool RateLookup::inBand(const RenteRijT &aRij, double aLtv, bool anInclBovengrens)
{
    if (anInclBovengrens)
        // The lowest band also holds a loan-to-value of exactly 0.
        return (aLtv > aRij.minimum || (aRij.minimum <= 0 && aLtv >= 0)) && aLtv <= aRij.maximum;
    return aLtv >= aRij.minimum && aLtv < aRij.maximum;
}

std::optional<RenteRijT> RateLookup::kiesRij(const std::vector<RenteRijT> &aRijen, bool aNHG, double aLtv,
                                             bool anInclBovengrens, RenteSoortT aSoort, TDateTime aVandaag)
{
    auto kies = [&](auto aPast) -> std::optional<RenteRijT> {
        std::optional<RenteRijT> beste;
        for (const RenteRijT &rij : aRijen) {
            if (!aPast(rij))
                continue;
            const bool geldt = rij.ingang <= aVandaag;
            if (aSoort == RenteSoortT::Huidig) {
                if (geldt && (!beste || rij.ingang > beste->ingang))
                    beste = rij;
            } else if (!geldt && (!beste || rij.ingang < beste->ingang)) {
                beste = rij;
            }
        }
        return beste;
    };
    if (aNHG) {
        if (auto band = kies([&](const RenteRijT &r) {
                return r.nhg && r.maximum < kNHGMaximum && inBand(r, aLtv, anInclBovengrens);
            }))
            return band;
        return kies([](const RenteRijT &r) { return r.maximum == kNHGMaximum; });
    }
    return kies([&](const RenteRijT &r) {
        return !r.nhg && r.maximum != kNHGMaximum && inBand(r, aLtv, anInclBovengrens);
    });
}

RateLookup::RateLookup(ProductDb &aDb)
    : fDb(aDb)
{
}

std::vector<RenteRijT> RateLookup::rijen(const QString &aRvpGuid) const
{
    TControllerDB reader(QStringLiteral("RazIvazidevizodUZ"), true, fDb);
    auto rs = reader.OpenQuery(QStringLiteral("SELECT Rente, MinimumTovEW, MaximumTovEW, NHG, NieuweRenteIngangsDatum "
                                              "FROM Rentes WHERE RVPGUID = ? ORDER BY rowid"),
                               {aRvpGuid});
    std::vector<RenteRijT> result;
    for (; !rs->Eof(); rs->Next()) {
        RenteRijT rij;
        rij.rente = rs->doubleValue(QStringLiteral("Rente"));
        rij.minimum = rs->doubleValue(QStringLiteral("MinimumTovEW"));
        rij.maximum = rs->doubleValue(QStringLiteral("MaximumTovEW"));
        rij.nhg = rs->boolValue(QStringLiteral("NHG"));
        rij.ingang = rs->doubleValue(QStringLiteral("NieuweRenteIngangsDatum"));
        result.push_back(rij);
    }
    return result;
}

std::optional<RenteRijT> RateLookup::rente(const QString &aRvpGuid, bool aNHG, double aPercEW, double aPercMW,
                                           const BandRegelT &aRegel, RenteSoortT aSoort, TDateTime aVandaag) const
{
    return kiesRij(rijen(aRvpGuid), aNHG, ltv(aRegel, aPercEW, aPercMW), aRegel.inclBovengrens, aSoort, aVandaag);
}
