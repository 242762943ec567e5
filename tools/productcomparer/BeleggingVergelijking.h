#pragma once

// The comparer's investment-account tab without its window: for every
// investment-account product the monthly deposit that reaches the target
// capital twice: once at the comparison return of the chosen investment
// profile, once at the return of the product's own funds mixed for that
// profile (or, for a product whose return is not fund-based, at its fixed
// return for the profile).

#include "tools/productcomparer/RisicoVergelijking.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class BeleggingBlackboxT;

// The fixed return of a product that is not fund-based, for a profile, with
// the text that goes with it; 0 and "Profiel niet ondersteund." for a
// combination the product has none for.
struct BeleggingProfielRendementT
{
    double rendement = 0;
    QString tekst;
};
// The numbered values come from the product database's general values.
BeleggingProfielRendementT BeleggingProfielRendement(int aProfiel, const QString &aCode,
                                                     const std::function<double(int anId)> &aWaarde);

// The profile whose funds a product mixes: the chosen one, else one lower,
// else 0.
int BeleggingFondsProfiel(const BeleggingBlackboxT &aModule, int aProfiel);

// Runs the module for the deposit per term that reaches its target capital
// (the projection grows in proportion to the deposit). 1 with the module's
// message when it refuses or no deposit reaches the target.
int BeleggingBerekenInleg(BeleggingBlackboxT &aModule, double &anInleg);

struct BeleggingVergelijkingInvoerT
{
    VergelijkerGegevensT gegevens;
    double doelvermogen = 200000;
    int profiel = 4; // "Neutraal"
};

enum BeleggingKolomT
{
    belRekening,
    belInlegVergelijking,
    belOpmerkingVergelijking,
    belInlegFondsen,
    belBrutoRendement,
    belOpmerkingFondsen,
    belAantal
};

struct BeleggingVergelijkingRijT
{
    std::array<QString, belAantal> cellen;
    // One per fund of a fund-based product: name, historical return,
    // management costs, share (marked "@@" when above 0), profile name.
    QList<QStringList> fondsen;
};

struct BeleggingVergelijkingVolgT
{
    std::function<void(int aGedaan, int anAantal)> voortgang;
    std::function<void(const BeleggingVergelijkingRijT &aRij)> rij;
    // A numbered value of the product database (the program's: ValWaardenT).
    std::function<double(int anId)> waarde;
};

void VergelijkBeleggingsrekeningen(const BeleggingVergelijkingInvoerT &anInvoer, const VergelijkerBronT &aBron,
                                   const BeleggingVergelijkingVolgT &aVolg);

namespace belegging_vergelijking {
inline const QString kProfielNiet = QStringLiteral("Profiel niet ondersteund.");
inline const QString kFondsprofielNiet = QStringLiteral("Ondersteunt fondsprofiel niet");
inline const QString kVrij = QStringLiteral("n.v.t. rendementkeus vrij");
inline const QString kMarkering = QStringLiteral("@@");
} // namespace belegging_vergelijking
