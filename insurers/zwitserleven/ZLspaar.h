#pragma once

#include "insurers/ModuleRij.h"
#include "products/contract/VerzekeringBlackbox.h"

class BlackboxRegistryT;

// The Zwitserleven savings insurance of a savings mortgage, priced in the
// program: the savings premium that builds the target capital at the
// mortgage rate (the savings part shared by the savings mortgages, see
// insurers/generic/SpaarHypotheek.h) plus a monthly risk premium per
// 10,000 from the tariff "zwitserleven-spaar.tarief" (single and joint
// lives, non-smokers and smokers, by rating age and term 15..30 years).
// "ZLSP" and "ZLSPBVH" are rows: they differ only in code and name.
class ZLspaarBBT : public VerzekeringBlackboxT
{
public:
    ZLspaarBBT(ProductDb &aDb, const ModuleRijT &aRij);

    VerzekeringModuleInfoT moduleInfo() const override { return ::moduleInfo(fRij); }

    void Create() override;
    void InitUitgangsPositie() override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;

    int berekenPremie() override;

    // The risk premium per premium term of an insured amount; aOk false with
    // foutmelding set when the persons or the term fall outside the tariff.
    double risicoPremie(double aBedrag, bool &aOk);

    // The age reduction of two lives by the difference of their rating ages.
    static int leeftijdsVerlaging(int aVerschil);

    static constexpr int kMaximumLeeftijd = 75;
    static constexpr int kMinimumLeeftijd = 16;

private:
    const ModuleRijT &fRij;
};

void registreerZwitserlevenFamilie(BlackboxRegistryT &aRegistry);
