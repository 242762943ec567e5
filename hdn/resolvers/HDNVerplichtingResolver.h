#pragma once

// The resolvers of the applicant's financial obligations. The applicant
// walker makes one "Verplichtingen" occurrence per obligation and fills it
// with the resolver of the obligation's source: a consumer credit or the
// alimony to an ex-partner of the person's additions and deductions, the
// alimony paid for one child, or one obligation of the credit-register list.
//
// The kind text tells whose obligation it is and what kind of credit:
// "ClientCK1"/"PartnerCV1" a revolving credit, "ClientCK2"/"PartnerCV2" an
// instalment credit, "ClientAV"/"PartnerAV" alimony to the ex-partner,
// "ClientAVK"/"PartnerAVK" alimony for a child. A field walked under any path
// but "Verplichtingen" keeps its load value.

#include "hdn/definitions/HDNWandeling.h"

class DuurBedragFieldT;
class VerplichtingBKRDataT;
class VerplichtingFieldT;

inline const QString kHDNVerplichtingenPad = QStringLiteral("Verplichtingen");

// Consumer credit 1 or 2 ("ConsumptiefKrediet1"/"2").
void ResolveKredieten(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep, VerplichtingFieldT &aKrediet,
                      const QString &aSoortTekst);
// The alimony to the ex-partner ("AlimentatieVerplichtingen", a yearly amount).
void ResolveAlimentatiePartner(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                               DuurBedragFieldT &anAlimentatie, const QString &aSoortTekst);
// The alimony for one child: its month count and monthly amount.
void ResolveAlimentatieKinderen(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep, int aMaanden,
                                const QString &aSoortTekst, double aMaandBedrag);
// One obligation of the credit register.
void ResolveVerplichtingen(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep, VerplichtingBKRDataT &aVerplichting,
                           const QString &aSoortTekst);

// The HDN obligation code of a register kind ("Soort"), with the lender code
// of the message (empty without arrangement).
QString HDNVerplichtingCode(int aSoort, const QString &aMijCode);
