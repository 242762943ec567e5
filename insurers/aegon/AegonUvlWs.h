#pragma once

#include "insurers/aegon/AegonBase.h"

enum class AegonUvlProductT;

// An Aegon member that computes through the universal calculation service:
// its row as an Aegon member and the request it sends.
struct AegonUvlRijT
{
    AegonRijT aegon;
    AegonUvlProductT product;
    // VerzekerdeBedragenGelijk and the next cover comparison answer true.
    bool bedragenGelijk = false;
};

// The Aegon products that send one calculateUVL request per calculation to
// the universal calculation service instead of calling the library: the
// savings mortgage policy, "Verzekeren en Beleggen Wonen" and term life
// ("AEGOVRWS"). They keep the Aegon base's class-level data, cover
// descriptions and input checks; the members are rows (AegonUvlRijT).
//
// A calculation fills the request from the inputs (parties and their roles,
// the one cover with its form, the product, the payment agreements), waits
// for the service (no input is handled meanwhile; the family's busy guard
// refuses a second calculation) and reads the payment agreements of the
// answer: "A" the initial deposit, "B" the high premium, "C" the premium.
class AegonUvlBASEwsBBT : public AegonBaseBBT
{
public:
    AegonUvlBASEwsBBT(ProductDb &aDb, const AegonUvlRijT &aRij);

    void Create() override;
    bool VerzekerdeBedragenGelijk(const QString &aNaam) const override;
    bool BedragenGelijkHouden(const QString &aNaam) const override;

    // Each runs BerekenUVL.
    int berekenKapitaal() override;
    int berekenPremie() override;
    int berekenPremieenpremieEenmalig() override;
    int berekenPremieenpremieWissel() override;

    // 0 done, 1 failed with foutmelding.
    int BerekenUVL();
    // Sets the premium-paying term: the term itself, shortened for a
    // decreasing cover (156 months or more by 60, 120..155 by 48, 96..119 by
    // 36, 60..95 by 24); answers the start plus that term.
    TDateTime BepaalEinddatumPremie(int aMaanden, TDateTime aStart);

    // The request of the last calculation, as sent (empty before).
    const QString &laatsteVerzoek() const { return fLaatsteVerzoek; }

private:
    int leesAntwoord(class TKPRResultaat &aResultaat);

    const AegonUvlRijT &fUvlRij;
    QString fLaatsteVerzoek;
};

// The member rows by code ("AEGSPR", "AEGVBWHYP", "AEGOVRWS"); none for
// another code.
const AegonUvlRijT *aegonUvlRij(const QString &aCode);
// Registers the service members whose codes no other Aegon module answers.
void registreerAegonUvlModules(BlackboxRegistryT &aRegistry);
