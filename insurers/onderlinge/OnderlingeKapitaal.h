#pragma once

#include "core/base/Types.h"

#include <QString>
#include <vector>

class BlackBoxJaarResultaatT;
class OnderlingeBaseBBT;
struct OnderlingeUitvoerT;

namespace onderlinge {
class AntwoordT;
class SessieT;

// The tariff key of a capital insurance from the guaranteed capital G and the
// insured amounts.
struct KapitaalSleutelT
{
    QString sleutel;
    // Fixed by the guaranteed capital: the calculation runs once with it,
    // without rounds towards the target.
    bool vast = false;
    // For "31" and "2-31": P = G / R x 100 and R.
    double percentage = 0;
    double risicoBedrag = 0;
    // Not empty: the key cannot be chosen.
    QString fout;
};

// aClient and aPartner: who is insured; aRestitutie: premium restitution is
// the cover of the single insured person.
KapitaalSleutelT kapitaalSleutel(double aGarantie, double aClientBedrag, double aPartnerBedrag, bool aClient,
                                 bool aPartner, bool aRestitutie);

// The points of a term that get a year result: every month offset j from 0
// to the term whose month count m (the start month 1..12 plus j) is a whole
// year, and the last offset.
struct JaarPuntT
{
    int maandTelling = 0; // m
    int jaar = 0;         // m div 12
    // The library reports values for it (its series hold an item).
    bool gerapporteerd = false;
};
std::vector<JaarPuntT> jaarPunten(int aStartMaand, int aLooptijdMaanden);

// Fills the years between reported ones in the four spans after the 10th,
// 15th, 20th and 25th year, for the capital at the chosen return, the
// surrender value of the guaranteed capital, the sum of premiums and the
// copy of the historical surrender value.
void interpoleer(std::vector<BlackBoxJaarResultaatT> &aRijen, int aLooptijdMaanden);

// The clause flags from the result codes.
void leesClausules(const AntwoordT &aCodes, OnderlingeUitvoerT &aUitvoer);

} // namespace onderlinge

// The calculation of a capital (mixed) insurance after the template was
// asked: with a fixed key once with the second inputs, otherwise the single
// calculation and at most three rounds towards the target capital; then the
// common read-out.
class OnderlingeKapitaalT
{
public:
    OnderlingeKapitaalT(OnderlingeBaseBBT &aModule, onderlinge::SessieT &aSessie,
                        const onderlinge::KapitaalSleutelT &aSleutel, int anAantal);
    // 0 done, 1 failed with the module's foutmelding.
    int bereken();

    static QString voorbeeldKapitaalNulTekst();
    static QString garantieKapitaalTeHoogTekst();
    static QString risicoDekkingTeGrootTekst();

private:
    int berekenVast();
    int berekenIteratief();
    int vraagSjabloon(const QString &aCode);
    int rekenTweede(const QString &aCode);
    void leesUit(onderlinge::AntwoordT &aWaarden);
    // The insured person's amount, or the larger of the two.
    double risicoBedrag() const;

    OnderlingeBaseBBT &fModule;
    onderlinge::SessieT &fSessie;
    onderlinge::KapitaalSleutelT fSleutel;
    int fAantal;
};
