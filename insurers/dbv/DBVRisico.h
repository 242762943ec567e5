#pragma once

#include "products/bridge/RekenBibliotheek.h"
#include "products/contract/VerzekeringBlackbox.h"

class BlackboxRegistryT;

// "DBV Overlijdensrisicoverzekering" ("DBVRV"), priced by DBV's library
// "DBVRisico.DLL" (DBVRisicoAbi.h) with plain arguments; the library answers
// a status code that the module turns into its Dutch text.
//
// The library is looked for in "DBV" under the module folder, then under the
// program's folder; a failed load is tried again at the next calculation.
class DBVRisicoBBT : public VerzekeringBlackboxT
{
public:
    using VerzekeringBlackboxT::VerzekeringBlackboxT;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override;
    void Create() override;
    void InitUitgangsPositie() override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;
    bool DekkingsMethodenGelijk(const QString &aNaam) const override;
    bool VerzekerdeBedragenGelijk(const QString &aNaam) const override;
    bool BedragenGelijkHouden(const QString &aNaam) const override;

    int berekenPremie() override;

    // The library's arguments of the current inputs, in its order (the
    // pointers left out).
    struct ArgumentenT
    {
        int leeftijd1 = 0, geslacht1 = 0, rookt1 = 0;
        int leeftijd2 = 0, geslacht2 = -1, rookt2 = 0;
        int duurJaren = 0;
        int provisieSoort = 1;
        double provisiePercentage = 17.5;
        double bedrag = 0;
        int dekkingType = 0;
        double daling = 0;
        int termijn = 3;
    };
    ArgumentenT argumenten() const;

    // The text of a status: the module's own for the codes it knows, else
    // "Fout" + code + " - " + the library's message.
    static QString statusTekst(int aStatus, const QString &aBibliotheekTekst);

    // The premium-paying term in years the term-life page proposes: a level
    // cover pays over the whole term, a decreasing one 5 years less (4 years
    // less below 13 years).
    static int DBVPremieDuur(int aJaren, bool aDalend);

    static constexpr const char *kBestand = "DBVRisico.DLL";

private:
    bool laad();

    RekenBibliotheekT fBibliotheek;
};

void registreerDBVFamilie(BlackboxRegistryT &aRegistry);
