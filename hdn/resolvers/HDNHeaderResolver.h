#pragma once

// The resolvers of the Header and the intermediary (TussenPersoon): who
// sends the message to whom, its kind and version, the sending moment, the
// adviser's free text lines and return boxes, and the office as contact.
//
// The product-code resolver also sets the walk values every later resolver
// of the message reads (the lender arrangement and record, the Stater and
// ABN flags, the message's HDN version). Everything is read from the dossier
// and calculation being sent, never from what is open on the screen.

#include "hdn/definitions/HDNWandeling.h"

// The Header's own fields go to ResolveProductCode, the intermediary's to
// ResolveContactPersoon; the sub-entities are served by path.
void ResolveHeader(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep);
void ResolveProductCode(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep);
void ResolveContactPersoon(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep);

// The message version as the Header writes it: a point before the last
// digit (70 gives "7.0", 110 gives "11.0").
QString HDNBerichtVersieTekst(int aVersie);

// The placeholder e-mail addresses of the distribution organisations that
// take applications for lenders BO, AR, UC, BN and GM (our own examples).
struct HDNDistributieAdressenT
{
    static inline const QString eerste = QStringLiteral("aanvragen@distributie-een.example");
    static inline const QString tweede = QStringLiteral("aanvragen@distributie-twee.example");
    static inline const QString derde = QStringLiteral("aanvragen@distributie-drie.example");
};
