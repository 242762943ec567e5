#pragma once

#include "insurers/zwitserleven/ZLRekenmodule.h"
#include "products/contract/VerzekeringBlackbox.h"

// Zwitserleven's term life "Risico Plusverzekering" ("ZLRISP"): the yearly
// tariff premium comes from "zleven.dll" (entry c_16020, ZLRecords.h); the
// module chooses the tariff code, takes off the large-sum discount, adds the
// policy costs and the premium waiver, and spreads the premium over the
// payment term with its surcharge and minimum.
class ZLrisicoBBT : public VerzekeringBlackboxT
{
public:
    explicit ZLrisicoBBT(ProductDb &aDb);
    ~ZLrisicoBBT() override;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override { return klasseInfo(); }
    void Create() override;
    void InitUitgangsPositie() override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;
    bool DekkingsMethodenGelijk(const QString &) const override { return true; }
    bool VerzekerdeBedragenGelijk(const QString &) const override { return true; }

    int berekenPremie() override;
    // The tariff code of the premium call into TariefCode; false with
    // foutmelding set when the inputs allow none.
    bool kiesTariefCode();

    // The record of a call: kind 0 the premium, kind 1 a premium waiver for
    // the client (aWaarde 1) or the partner (aWaarde 2); false with
    // foutmelding when the inputs break the library's limits.
    bool vulRecord(int aSoort, int aWaarde, double aBedrag, zleven::RisicoRecordT &aRecord);
    // One call; the yearly premium, or nothing with foutmelding set.
    std::optional<double> roepRisicoAan(int aSoort, int aWaarde, double aBedrag);

    // The large-sum discount on a yearly tariff premium T for an insured
    // amount V, with the factors in force on a date.
    static double kortingGroteSom(double aT, double aV, bool aRoker, TDateTime aDatum);

private:
    ZLRekenmoduleT fRekenmodule;
};
