#pragma once

#include "products/contract/VerzekeringBlackbox.h"

class BlackboxRegistryT;

// What Generali's term lives and savings insurances share: premium terms
// month to year, smoker and non-smoker, terms in whole years, no premium
// deposit or waiver, the partner never insured alone, both insured with the
// same cover method and amount; only the premium (starting position 7).
class GeneraliBasisBBT : public VerzekeringBlackboxT
{
public:
    using VerzekeringBlackboxT::VerzekeringBlackboxT;

    void Create() override;
    void InitUitgangsPositie() override;
    bool DekkingsMethodenGelijk(const QString &) const override { return true; }
    bool VerzekerdeBedragenGelijk(const QString &) const override { return true; }
};

// Generali's term lives ("GVRIS", "XMRIS") and savings insurances ("GVST",
// "HTST").
void registreerGeneraliFamilie(BlackboxRegistryT &aRegistry);
