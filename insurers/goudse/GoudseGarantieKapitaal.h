#pragma once

#include "products/contract/VerzekeringBlackbox.h"

namespace goudse::codec {
class RecordT;
}

// "Garantiekapitaalverzekering verzekering" ("GDSGK"), De Goudse's
// traditional guaranteed-capital insurance, priced by the service
// TraditionalLife of "bbgoudse.dll" through the Goudse transport; only the
// premium of the answer is used.
//
// The request describes the insured persons: the client, the partner beside
// the client when both are insured, and the partner alone when only the
// partner is insured (the partner's sex, birth date and amount).
class GoudseGarantieKapitaalBBT : public VerzekeringBlackboxT
{
public:
    using VerzekeringBlackboxT::VerzekeringBlackboxT;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override;
    void Create() override;
    void InitUitgangsPositie() override;
    QString GetVersie() const override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;
    bool DekkingsMethodenGelijk(const QString &aNaam) const override;

    // All four run the one service call: 1 refused, -1 done.
    int berekenKapitaal() override;
    int berekenPremie() override;
    int berekenPremieenpremieEenmalig() override;
    int berekenPremieDepot() override;

    goudse::codec::RecordT vulInvoer() const;

private:
    int berekenViaSoap();
};
