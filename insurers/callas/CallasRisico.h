#pragma once

#include "insurers/ModuleRij.h"
#include "insurers/erasmus/ErasmusBase.h"
#include "products/bridge/RekenBibliotheek.h"

#include <span>

class BlackboxRegistryT;

// Callas's term lives, priced by the library "CAL32STD04.dll" (CallasAbi.h)
// in "Callas" under the application folder or the program's folder, loaded
// once per module (a failed load is tried again at the next calculation).
// The module checks the product's limits, calls "ORV_Premie" and takes the
// term premium and the premium-paying term.
//
// The two products differ in data: a row gives the class-level values, the
// covers offered and whether the premium duration is shortened.
class CallasRisicoBBT : public ErasmusBaseBBT
{
public:
    struct RijT
    {
        ModuleRijT module;
        std::span<const DekkingRijT> dekkingen;
        // The library's "shortened premium duration": 1 yes, 2 no.
        int verkortePremieduur = 2;
    };

    CallasRisicoBBT(ProductDb &aDb, const RijT &aRij) : ErasmusBaseBBT(aDb), fRij(aRij) {}

    VerzekeringModuleInfoT moduleInfo() const override { return ::moduleInfo(fRij.module); }
    void Create() override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;
    bool VerzekerdeBedragenGelijk(const QString &aNaam) const override;

    int berekenPremie() override;

    // The library's arguments of the current inputs, in its order (the
    // outputs left out).
    struct ArgumentenT
    {
        double bedrag = 0;
        int aantalVerzekerden = 0;
        QString ingangsdatum;        // "ddmmyyyy"
        int looptijdMaanden = 0;
        int verkortePremieduur = 2;
        int premiePer = 1;
        int vorm = 1;
        double annuiteitPercentage = 0;
        QString geboortedatum;
        int rookgedrag = 2;
        QString geboortedatumMedeverzekerde;
        int rookgedragMedeverzekerde = 0;
    };
    ArgumentenT argumenten() const;

    // The input check; empty when the inputs pass.
    QString controleer() const;
    // The text of a library error code (empty for a negative code).
    static QString foutTekst(int aCode);

    // The engine's version, received once when the library loaded.
    double versie() const { return fVersie; }

    static constexpr const char *kBestand = "CAL32STD04.dll";

private:
    bool laad();

    const RijT &fRij;
    RekenBibliotheekT fBibliotheek;
    double fVersie = 0;
};

void registreerCallasFamilie(BlackboxRegistryT &aRegistry);
