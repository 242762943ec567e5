#pragma once

#include "insurers/erasmus/ErasmusBase.h"
#include "products/bridge/RekenBibliotheek.h"

class BlackboxRegistryT;

// The term life "Erasmus Leven Risico Plan": the module sends risicoInvoer
// to Erasmus's engine and reads the term premium and the end of premium
// payment from its answer. The two members differ in the road to the engine.
class ErasmusRisicoBaseBBT : public ErasmusBaseBBT
{
public:
    using ErasmusBaseBBT::ErasmusBaseBBT;

    void Create() override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;

protected:
    // Reads the engine's answer: status "true" (any case) sets the
    // premium-paying term through its setter, then the premium, and answers
    // 0; any other status answers 1 with the engine's statusmelding. An
    // answer without status, premium or a readable end date fails with a
    // Dutch text naming aComponent.
    int leesAntwoord(const QString &anAntwoord, const QString &aComponent);
};

// "Erasmus Leven Risico Plan (OUD)" ("ERMORV"): the engine is the library
// "EOL_3.DLL" (EolAbi.h) in "Erasmus" under the application folder or the
// program's folder, loaded once; a failed load is tried again at the next
// calculation.
class ErasmusRisicoBBT : public ErasmusRisicoBaseBBT
{
public:
    using ErasmusRisicoBaseBBT::ErasmusRisicoBaseBBT;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override;
    int berekenPremie() override;

    static constexpr const char *kBestand = "EOL_3.DLL";
    // The answer buffer handed to the engine, in UTF-16 elements.
    static constexpr int kAntwoordCapaciteit = 65536;

private:
    RekenBibliotheekT fBibliotheek;
};

// "Erasmus Leven Risico Plan" ("ERMORVWS"): the same document through the
// universal calculation service ("AANVRAAG_ERASMUS_BEREKEN_ORV").
class ErasmusRisicoWSBBT : public ErasmusRisicoBaseBBT
{
public:
    using ErasmusRisicoBaseBBT::ErasmusRisicoBaseBBT;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override;
    int berekenPremie() override;
};

void registreerErasmusFamilie(BlackboxRegistryT &aRegistry);
