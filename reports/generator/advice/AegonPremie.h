#pragma once

// The AEGON set's guarantee, premium-basis, premium-deposit and commission
// rules, as free functions of plain figures.

#include <QString>

// The fund choice as far as the texts look at it.
struct AegonFondsenT
{
    bool heeft302 = false;
    bool heeft303 = false;
    bool heeft310 = false; // the interest account
    bool lhr100 = false;   // the interest account holds everything
};

// Whether the guarantee text shows: for an LLH product with fund 303 or
// 310, a Leven arrangement with 302 or 303 (not for sub-product "ovr3"),
// and a Spaar arrangement.
bool AegonHeeftGarantie(bool anLLH, bool aLeven, bool aSpaar, const QString &aSubproduct,
                        const AegonFondsenT &someFondsen);

// The premium-basis sentence and whether the loan's rate is stated with it.
struct AegonPremieBasisT
{
    QString tekst;
    bool leningRente = false;
};
AegonPremieBasisT AegonPremieBasis(bool aSpaar, bool anLLHofLHV, bool aNHG, const AegonFondsenT &someFondsen,
                                   double aRente, double aKapitaalBijLeven);

// The deposit's interest as the documents state it (at least 3%) and
// whether the deposit runs long at a higher rate (above 3% and over 15
// years).
struct AegonDepotRenteT
{
    double rente = 3;
    bool vijftienJaar = false;
};
AegonDepotRenteT AegonDepotRente(double aDepotrente, int aDepotduur);
