#include "exchange/mortgageassociation/HypotheekbondProducten.h"

#include "products/contract/VerzekeringBlackbox.h"
#include "products/controller/MijDB.h"

namespace hypotheekbond {

namespace {

class ProductlaagBronT : public ProductbronT
{
public:
    GeldverstrekkerLabelT label(const QString &anArrangementId) override
    {
        GeldverstrekkerLabelT uit;
        TMijDB &mijdb = TMijDB::Instance();
        const ArrangementBlackboxP arrangement = mijdb.Controller().GetArrangement(anArrangementId);
        if (!arrangement)
            return uit;
        uit.hdnLeningMijType = arrangement->HDNCodeLeningMijType;
        if (const BlackboxMaatschappijP m = mijdb.GetMaatschappijObject(arrangement->MaatschappijGUID))
            uit.labelId = m->NatHypBondBankID;
        return uit;
    }

    int rvpMaanden(const QString &aLeningProduct, const QString &aPeriode, int aStandaard) override
    {
        return TMijDB::Instance().GetRVPLooptijd(aLeningProduct, aPeriode, aStandaard);
    }

    std::optional<int> verzekeraarId(const QString &aProduct) override
    {
        const auto module = TMijDB::Instance().Controller().CreateVerzekeringBlackbox(aProduct);
        if (!module)
            return std::nullopt;
        return module->Maatschappij() ? module->Maatschappij()->NatHypBondVerzID : 0;
    }

    std::optional<int> dekkingVerloop(const QString &aProduct, const QString &aDekking) override
    {
        const auto module = TMijDB::Instance().Controller().CreateVerzekeringBlackbox(aProduct);
        if (!module)
            return std::nullopt;
        const auto dekking = module->GetRisicoDekking(aDekking);
        if (!dekking)
            return std::nullopt;
        return dekking->dekkingtype;
    }
};

} // namespace

std::unique_ptr<ProductbronT> maakProductlaagBron()
{
    return std::make_unique<ProductlaagBronT>();
}

} // namespace hypotheekbond
