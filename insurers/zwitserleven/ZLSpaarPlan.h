#pragma once

#include "insurers/ModuleRij.h"
#include "insurers/zwitserleven/ZLRekenmodule.h"
#include "products/contract/VerzekeringBlackbox.h"

// A Zwitserleven savings plan on "zleven.dll": what the BelegPlan and the
// Zeker Wonen Plan send and allow.
struct ZLSpaarPlanRijT
{
    ModuleRijT module = {.maatschappijNaam = "Zwitserleven", .maatschappijId = 83, .vorm = 1};
    const char *kewVariant = "P28";
    const char *variant = "P41";
    const char *plan = "N";
    // The office's commission entry and the closing commission without one.
    const char *provisieCode = "ZLBELEG";
    int standaardProvisie = 100;
    bool doorlopendeProvisie = true;
    int maxLooptijdNietKEW = 600;
    int minStorting = 250;
    int minLooptijd = 60;
    // The Zeker Wonen Plan: its texts say "dat", its first high-low ratio is
    // the deposit's and it always builds year results.
    bool zekerWonen = false;
    bool alleenMaand = false;
    bool premieDepot = false;
    int premievrijstellingKeuze = 2;
    const char *logRegel = "ZL risico created";
};

// Zwitserleven's unit-linked savings plans ("ZLBSP" BelegPlan,
// ZLBelegSpaarPlanBBT, and "ZLZWP" Zeker Wonen Plan, ZLZekerWonenPlanBBT, as
// rows): the premium or capital from entry bp_recu4_ru of "zleven.dll"
// (ZLRecords.h) with the fund slots and deposit lists, the result codes and
// their explanations, the minimum premium, the high-low limit of a KEW
// policy, and the year values less the surrender costs from the library's
// monthly value list.
class ZLSpaarPlanBBT : public VerzekeringBlackboxT
{
public:
    ZLSpaarPlanBBT(ProductDb &aDb, const ZLSpaarPlanRijT &aRij);
    ~ZLSpaarPlanBBT() override;

    VerzekeringModuleInfoT moduleInfo() const override { return ::moduleInfo(fRij.module); }
    void Create() override;
    void InitUitgangsPositie() override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;
    bool DekkingsMethodenGelijk(const QString &) const override { return false; }
    bool VerzekerdeBedragenGelijk(const QString &) const override { return false; }

    int berekenKapitaal() override;
    int berekenPremie() override;
    int berekenPremieenpremieEenmalig() override;
    int berekenPremieenpremieWissel() override;

    // The product's input rules; 0 passes.
    int controleer();
    // The record of the running calculation.
    zleven::RecuRecordT vulRecord() const;
    // Checks, call and reading; 0 on success.
    int roepRecuAan();
    // The monthly values of the answer into year results.
    void vulJaarResultaten(const QString &aMaandWaarden);

    // The fund shares and returns, ten slots for the funds "3500" to "3509".
    std::pair<QString, QString> fondsSlots();
    // Deposit lists A, B and C.
    std::array<QString, 3> stortingsLijsten() const;

    // Fixed two decimals with a point.
    static QString bedragTekst(double aBedrag);
    // "." or "," as the decimal point; 0 when no number.
    static double leesBedrag(const QString &aTekst);
    // The explanation of a result code ("" for codes without one).
    QString uitleg(int aCode) const;
    int maandenPerTermijn() const;

private:
    const ZLSpaarPlanRijT &fRij;
    ZLRekenmoduleT fRekenmodule;
};

void registreerZLSpaarPlannen(BlackboxRegistryT &aRegistry);
