#pragma once

#include "insurers/ModuleRij.h"
#include "insurers/florius/FloriusBase.h"

// A Florius term-life member: its class-level values and the tariff it
// prices with.
struct FloriusRisicoRijT
{
    ModuleRijT module;
    // The net tariff instead of the gross one.
    bool netto = false;
};

// The Florius term life for one life, on the gross or the net tariff: the
// acceptance limits of the product, each with its message, then the tariff
// premium. The rules run in their order and each failing rule replaces the
// message, so the last failing rule decides; some rules run only while no
// message is set. Covers "Gelijkblijvend" and "5% annuitair dalend"; client
// and partner must have the same cover method.
class FloriusRisicoBBT : public FloriusBBT
{
public:
    FloriusRisicoBBT(ProductDb &aDb, const FloriusRisicoRijT &aRij)
        : FloriusBBT(aDb), fRij(aRij)
    {
    }

    VerzekeringModuleInfoT moduleInfo() const override { return ::moduleInfo(fRij.module); }
    void Create() override;
    bool DekkingsMethodenGelijk(const QString &aNaam) const override;
    // The premium per term of invoerPremieTermijn; 1 with uitvoerPremie 0
    // when a rule or the tariff refuses.
    int berekenPremie() override;

    static constexpr double kMinimumBedrag = 50000;
    static QString annuitairNaam() { return QStringLiteral("5% annuitair dalend"); }

protected:
    bool netto() const { return fRij.netto; }
    // The rules of one insured person, each as its Part of the scheme; the
    // age rules against the person's age, the end-age rule only while no
    // message.
    void controleerMinimumLeeftijd(bool aVerzekerd, int aLeeftijd);
    void controleerMaximumLeeftijd(bool aVerzekerd, int aLeeftijd);
    void controleerEindLeeftijd(bool aVerzekerd, int aLeeftijd);
    void controleerLooptijd();
    void controleerPremieDuur(bool aAnnuitair);
    void controleerMinimumBedrag(bool aVerzekerd, double aBedrag);

private:
    const FloriusRisicoRijT &fRij;
};

// The Florius term life for two lives on the net two-lives tariff: both
// insured, the rules for the client and then the partner, and one insured
// amount for both.
class FloriusRisicoNetto2LBBT final : public FloriusRisicoBBT
{
public:
    using FloriusRisicoBBT::FloriusRisicoBBT;

    void Create() override;
    bool VerzekerdeBedragenGelijk(const QString &aNaam) const override;
    int berekenPremie() override;
};
