#pragma once

#include "products/bridge/RekenBibliotheek.h"
#include "products/contract/VerzekeringBlackbox.h"

class BlackboxRegistryT;

// The class-level data of Argenta Life's modules.
class ArgentaBaseBBT : public VerzekeringBlackboxT
{
public:
    using VerzekeringBlackboxT::VerzekeringBlackboxT;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override;
};

// "Argenta Life OverlijdensRisicoVerzekering" ("ARLORV"), an annuity-shaped
// decreasing cover priced by "ArgentaORV.DLL" (ArgentaORVAbi.h) in
// "Argenta" under the application folder or the program's folder, loaded
// once (a failed load is tried again at the next calculation). The start is
// moved to a first of the month before the call.
class ArgentaORVBBT : public ArgentaBaseBBT
{
public:
    using ArgentaBaseBBT::ArgentaBaseBBT;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override;
    void Create() override;
    void InitUitgangsPositie() override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;
    bool VerzekerdeBedragenGelijk(const QString &aNaam) const override;
    bool BedragenGelijkHouden(const QString &aNaam) const override;

    int berekenPremie() override;

    // The library's arguments of the current inputs, in its order (the
    // outputs left out).
    struct ArgumentenT
    {
        QString geboortedatum1;
        int rookt1 = 0;
        int tweedeVerzekerde = 0;
        QString geboortedatum2;   // empty: no text (null) is sent
        int rookt2 = 0;
        QString ingangsdatum, einddatum;
        char termijn = 'M';
        double bedrag = 0;
        int vast = 1;
        double annuiteitPercentage = 0;
    };
    ArgumentenT argumenten() const;

    static constexpr const char *kBestand = "ArgentaORV.DLL";

private:
    RekenBibliotheekT fBibliotheek;
};

void registreerArgentaORVFamilie(BlackboxRegistryT &aRegistry);
