#pragma once

#include "insurers/ModuleRij.h"
#include "products/contract/VerzekeringBlackbox.h"

#include <array>
#include <cstdint>
#include <memory>

class BlackboxRegistryT;
class RekenBibliotheekT;

// One plan object of "MGMIPlan.dll" (MGMIPlan.h): the calculator's quote,
// projections and withdrawals classes as one interface. Each call answers
// the calculator's result (0 done, anything else a failure code); the object
// is released with this.
class MGMIPlanT
{
public:
    // A new plan of a loaded calculator; nothing when it makes none.
    static std::unique_ptr<MGMIPlanT> maak(const RekenBibliotheekT &aBibliotheek);
    ~MGMIPlanT();
    MGMIPlanT(const MGMIPlanT &) = delete;
    MGMIPlanT &operator=(const MGMIPlanT &) = delete;

    // The quote.
    int zetStorting(std::int64_t aValuta);
    int zetLooptijd(int aMaanden);
    int zetGroei(double aFractie);
    int zetOnttrekModus(int aModus);
    int bereken();
    // The withdrawals.
    int voegOnttrekkingToe(std::int64_t aValuta, int aVanMaand, int aTotMaand, const QString &aFrequentie, int aTeller);
    // The projections: currency values (amount x 10000).
    int aantalMaanden(int &aMaanden);
    int projectie(int aMaand, std::array<std::int64_t, 4> &aWaarden);

    // The entries the calculator must have.
    static std::initializer_list<const char *> ingangen();

private:
    MGMIPlanT(const RekenBibliotheekT &aBibliotheek, void *aPlan) : fBibliotheek(aBibliotheek), fPlan(aPlan) {}
    const RekenBibliotheekT &fBibliotheek;
    void *fPlan;
};

// MGM International Assurance's With Profits Plan: a single deposit that
// grows, with optional periodic withdrawals, projected year by year by the
// insurer's calculator "MGMIPlan.dll" in the program folder. Only the
// capital calculation (starting position 14).
//
// The calculator counts as registered when its file is there and loads with
// its entries; it is looked for at every calculation until it loads, then
// kept for the life of the module.
class MGM_ProfitsPlanBBT : public VerzekeringBlackboxT
{
public:
    explicit MGM_ProfitsPlanBBT(ProductDb &aDb);
    ~MGM_ProfitsPlanBBT() override;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override { return klasseInfo(); }
    void Create() override;
    void InitUitgangsPositie() override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;

    int berekenKapitaal() override;

    // The deposit rules; every failing one sets its text (the last remains).
    int ControleerStorting();
    // Whether the calculator is there and loads.
    bool TypeLibGeregistreerd();

    static constexpr const char *kBestand = "MGMIPlan.dll";
    static QString nietGeregistreerdTekst();
    // The frequency text of a withdrawal's term.
    static QString frequentie(int aTermijn);

private:
    int reken();

    std::unique_ptr<RekenBibliotheekT> fBibliotheek;
};

// "MGMWPP".
void registreerMGMFamilie(BlackboxRegistryT &aRegistry);
