#pragma once

#include "insurers/ModuleRij.h"
#include "insurers/generic/AlgemeneVerzekeringen.h"
#include "products/contract/VerzekeringBlackbox.h"

#include <span>

// Free-input modules: the adviser types the product's figures (premium,
// capital, deposit, return, annuity payment) and every calculation the module
// answers copies them to the outputs and succeeds. They let a dossier hold a
// product of an insurer without a module of its own.

// The copy every free-input calculation makes: no year results, the typed
// premium, changed premium, capital, deposit, annuity payment, chosen return
// and high/low ratio as the results, every other of those outputs 0, and a new
// empty summary year.
void vrijeInvoerKopie(VerzekeringBlackboxT &aModule);

// The capabilities in which free-input modules differ from the general ones:
// no premium deposit, the term typed in months, any high/low pair allowed,
// and no premium-waiver inputs (nothing is priced).
void zetVrijeInvoerCapaciteiten(VerzekeringBlackboxT::InfoT &anInfo);

// A free-input module: its class-level values and its list of cover names.
struct VrijeInvoerRijT
{
    ModuleRijT module;
    std::span<const char *const> dekkingen;
};

// The four annuity modules (build-up and payout, insured and bank): premium
// terms 1, 3, 4, 5, one cover with an empty name, starting position 21. The
// premium, single-premium, purchase-sum and annuity-premium calculations make
// the free-input copy; every cover name is described as premium restitution.
class VrijeInvoerLijfrenteBBT : public VerzekeringBlackboxT
{
public:
    VrijeInvoerLijfrenteBBT(ProductDb &aDb, const VrijeInvoerRijT &aRij);

    VerzekeringModuleInfoT moduleInfo() const override { return ::moduleInfo(fRij.module); }
    void Create() override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;

    int berekenPremie() override;
    int berekenPremieEenmalig() override;
    int berekenLijfrenteKoopsom() override;
    int berekenLijfrentePremie() override;

private:
    const VrijeInvoerRijT &fRij;
};

// A free-input member of a general module (Basis: the general term life or
// the general mixed insurance): the base's capabilities with the free-input
// ones and the row's cover list, starting position 21 only, and the capital,
// premium and deposit calculations making the free-input copy. Client and
// partner may have different cover methods and amounts.
template <class Basis>
class VrijeInvoerVariantBBT : public Basis
{
public:
    VrijeInvoerVariantBBT(ProductDb &aDb, const VrijeInvoerRijT &aRij);

    VerzekeringModuleInfoT moduleInfo() const override { return ::moduleInfo(fRij.module); }
    void Create() override;
    void InitUitgangsPositie() override;
    bool DekkingsMethodenGelijk(const QString &aNaam) const override;
    bool VerzekerdeBedragenGelijk(const QString &aNaam) const override;

    int berekenKapitaal() override;
    int berekenPremie() override;
    int berekenPremieDepot() override;

private:
    const VrijeInvoerRijT &fRij;
};

extern template class VrijeInvoerVariantBBT<AlgemeenRisicoVerzBBT>;
extern template class VrijeInvoerVariantBBT<AlgemeenGemengdeVerzBBT>;
