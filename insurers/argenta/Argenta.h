#pragma once

#include "insurers/ModuleRij.h"
#include "products/contract/VerzekeringBlackbox.h"

#include <vector>

class BlackboxRegistryT;
class TariefTabelT;

// The projection of an Argenta savings insurance, made per calculation from
// the module's inputs: month by month the premium, a fixed cost of 5 and the
// death-risk charge on the sum at risk of the client and, when insured, the
// partner (survivors table A alone, B with a partner), growing at the yearly
// return derived from the nominal invoerRendement.
class TArgenta
{
public:
    explicit TArgenta(const VerzekeringBlackboxT &aModule);

    // The value at the end of the term for a monthly premium; with
    // aRegistreer the value at each year end goes into jaarWaarden().
    double EindWaarde(double aPremie, bool aRegistreer = false);
    // The monthly premium that reaches the target (1 when a premium of 1
    // already exceeds it); aGevonden false when no premium reaches it within
    // the search's rounds.
    double BepaalPremie(bool &aGevonden);
    // The product checks; the last failing check's text, empty when all pass.
    QString Controleer() const;

    const std::vector<double> &jaarWaarden() const { return fJaarWaarden; }
    double eindWaarde() const { return fEindWaarde; }
    // The number of survivors at a (fractional) age from the table in use,
    // on the straight line between whole ages; 0 past the table.
    double overlevenden(double aLeeftijd) const;
    // The yearly return a, from the nominal monthly-compounded percentage.
    double jaarRendement() const;

    // The growth steps of the search for an upper premium (1.2 times each).
    static constexpr int kMaxGroeiRonden = 250;

private:
    double risicoLast(double aLeeftijd, int aMaand, double aRisico) const;

    TDateTime fGeboorteClient = 0, fGeboortePartner = 0;
    int fLeeftijdClient = 0, fLeeftijdPartner = 0;
    double fJarenClient = 0, fJarenPartner = 0;
    double fDoel = 0;
    double fRendement = 0;
    double fStorting = 0;
    TDateTime fStart = 0;
    bool fPartnerVerzekerd = false;
    bool fClientMan = true, fPartnerMan = true;
    int fLooptijd = 0;
    std::vector<double> fJaarWaarden;
    double fEindWaarde = 0;
    double fDekking = 0;
    // Table A, or B when a partner is insured.
    const TariefTabelT *fTabel = nullptr;
};

// An Argenta savings insurance: its class-level values are a row.
struct ArgentaRijT
{
    ModuleRijT module;
};

// The Argenta savings insurance and its labels: the premium from the
// projection's search, the year-end values as year rows. Cover
// "Gelijkblijvend", monthly premium, starting positions 7, 8 and 21.
class ArgentaspaarBBT final : public VerzekeringBlackboxT
{
public:
    ArgentaspaarBBT(ProductDb &aDb, const ArgentaRijT &aRij)
        : VerzekeringBlackboxT(aDb), fRij(aRij)
    {
    }

    VerzekeringModuleInfoT moduleInfo() const override { return ::moduleInfo(fRij.module); }
    void Create() override;
    void InitUitgangsPositie() override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;
    bool DekkingsMethodenGelijk(const QString &) const override { return true; }
    bool VerzekerdeBedragenGelijk(const QString &) const override { return true; }
    int berekenPremie() override;

private:
    const ArgentaRijT &fRij;
};

void registreerArgentaFamilie(BlackboxRegistryT &aRegistry);
