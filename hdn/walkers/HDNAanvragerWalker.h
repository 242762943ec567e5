#pragma once

// The applicant walker ("Aanvrager" up to HDN version 46, "Hypotheekgever"
// after): one occurrence for the client (applicant index 0) and one for the
// partner. It hands every field to the applicant resolver with its working
// values (income index, self-employed flag, other-income ordinal) and goes
// through the sub-entities:
// - the dates and details of the person, kept or dropped by the person's
//   data and the lender;
// - the work situations, numbered against the employment entries, then the
//   business, then the unspecified income (for lenders that still take work
//   situations under the applicant);
// - the other incomes: lender EQ from the non-conforming entries, lender AA
//   from the person's three other-income entries;
// - the incomes entity, walked by the income walker for lenders that take
//   it instead of work situations;
// - one "Verplichtingen" occurrence per obligation of the person: consumer
//   credits, alimony to the ex-partner and for each child, and the credit
//   register's obligations. The first fills the definition's own
//   occurrence, the others are copies at the same position, so that the
//   writer sends every one of them right after it.

#include "hdn/definitions/HDNWandeling.h"
#include "hdn/resolvers/HDNAanvragerResolver.h"

class AnalyseNonConformingInkomenOverigDataT;
class DuurBedragFieldT;
class VerplichtingBKRDataT;
class VerplichtingFieldT;

// The walker of the walk table: the working values start at their rest
// (income index 0, no business, ordinal 0); the obligation flag is the
// filling's (a flag of its own outside a filling).
void WalkAanvrager(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer);
// The walker with its obligation flag (set once the person's first
// obligation filled the definition's occurrence) and its working values,
// which it changes while it goes through the sub-entities.
void WalkAanvrager(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                   bool &aVerplichtingGevuld, HDNAanvragerInvoerT &aWaarden);

// An "OverigeInkomsten" occurrence of lender EQ from one non-conforming
// other-income entry; its start date is never sent.
void WalkOverigeInkomsten(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                          AnalyseNonConformingInkomenOverigDataT &anEntry);

// The kind texts of the obligations, by person.
struct HDNVerplichtingSoortenT
{
    const char *krediet1;      // revolving credit
    const char *krediet2;      // instalment credit
    const char *alimentatie;   // alimony to the ex-partner
    const char *kind;          // alimony for a child
};
const HDNVerplichtingSoortenT &HDNVerplichtingSoorten(bool aIsClient);

// The obligation walkers: every field of the occurrence to the obligation
// resolver of the source (anInvoer: the applicant as parent, the path
// "Verplichtingen").
void WalkKrediet(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                 VerplichtingFieldT &aKrediet, const QString &aSoortTekst);
void WalkAlimentatiePartner(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                            DuurBedragFieldT &anAlimentatie, const QString &aSoortTekst);
void WalkAlimentatieKinderen(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                             int aMaanden, const QString &aSoortTekst, double aMaandBedrag);
void WalkVerplichting(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                      VerplichtingBKRDataT &aVerplichting, const QString &aSoortTekst);

// The resolver kind of an EQ other-income occurrence.
inline const QString kHDNOverigeInkomstenResolver = QStringLiteral("OverigeInkomsten");
