#pragma once

// The transfer tax of the purchase of an existing home: the rate by what
// the buyers acquire (a home they will live in, another home, no home) and
// the starter exemption, which each buyer aged at least 18 and not yet 35 at
// the transfer may use once for his or her own share of a home worth at
// most the year's limit. The figures are numbered values of the product
// database (the year's law); the rules are pure functions the purchase
// page and its arithmetic call, and the documents after it.

#include "core/base/Dates.h"

#include <QString>

#include <vector>

class MaximaalProductDbT;

struct OverdrachtsbelastingNormenT
{
    double tariefEigenWoning = 0.02;
    double tariefOverigeWoning = 0.08;
    double tariefNietWoning = 0.104;
    double woningwaardegrens = 555000; // the value of the whole home, at most
    int leeftijdVanaf = 18;            // at least this old at the transfer
    int leeftijdTot = 35;              // and not yet this old

    // The figures of the product database (the process-wide one without a
    // database), each defaulted to the year's law where the database lacks it.
    static OverdrachtsbelastingNormenT uit(MaximaalProductDbT *aDb = nullptr);
};

enum class VerkrijgingT
{
    EigenWoning,   // a home the buyer will use as main residence
    OverigeWoning, // a second home, a home to let
    NietWoning,
};

// What the collateral's kind of occupation ("Hoofdverblijf", "2e woning,
// eigen gebruik", "2e woning,verhuurd") means for the tax.
VerkrijgingT VerkrijgingVanBewoning(int aBewoning);

// Whether a buyer born on that date is of the starter exemption's age on the
// day of the transfer; no birth date is no starter.
bool StartersleeftijdOpOverdracht(TDateTime aGeboortedatum, TDateTime aOverdrachtsdatum,
                                  const OverdrachtsbelastingNormenT &aNormen);

// One buyer: the share acquired (a fraction, the shares adding up to 1) and
// whether the buyer uses the starter exemption.
struct KoperT
{
    double aandeel = 1;
    bool startersvrijstelling = false;
};

struct OverdrachtsbelastingUitkomstT
{
    double bedrag = 0;        // the tax, whole euros
    double vrijgesteld = 0;   // the tax the exemption takes off, whole euros
    bool grensOverschreden = false; // a starter would be exempt but the home is worth more than the limit
};

// The tax on a base (the price less movables) for buyers of a home of that
// value (the highest of price and market value decides the limit). The
// exemption counts only for a home the buyers will live in and worth no
// more than the limit; above it no share is exempt.
OverdrachtsbelastingUitkomstT BerekenOverdrachtsbelasting(double aGrondslag, double aWoningwaarde,
                                                          VerkrijgingT aVerkrijging,
                                                          const std::vector<KoperT> &aKopers,
                                                          const OverdrachtsbelastingNormenT &aNormen);

// The line the purchase page shows under the tax: what the exemption takes
// off, or why it takes nothing; empty when no buyer uses it.
QString OverdrachtsbelastingToelichting(const OverdrachtsbelastingUitkomstT &aUitkomst,
                                        const OverdrachtsbelastingNormenT &aNormen, bool aEenStarter);
