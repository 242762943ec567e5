#pragma once

// The client of EDR Works, one object per exchange: it builds the request
// document from the open dossier, reads the firm's answers and computes the
// fingerprint of the dossier data a credit check rests on. The operations
// that call the firm's service and the usage counter build on these.

#include "core/base/Types.h"
#include "exchange/creditcheck/EDRAanvraag.h"
#include "exchange/creditcheck/EDRResults.h"

#include <QDomDocument>
#include <QString>

class InkomenItemDataT;
class NewDossierDataT;

class EDRInfoHandler
{
public:
    // The document of a request of aSoort (EDRAanvraagSoortT) about the
    // dossier's current calculation. The ground rent is measured against
    // the clock's current moment, the tax rate against the yearly figures.
    QDomDocument BuildAanvraag(NewDossierDataT &aDossier, bool aPreCheck, int aSoort);

    // The credit-check answer with its options measured against aKrediet
    // (F − A). Raises EDRAntwoordFoutT on a text that is no XML.
    static EDRResultCreditCheckT ParseCreditCheck(const QString &anAntwoord, double aKrediet);

    // What a stored credit check rests on, lower case: "advies=" F − A
    // rounded, "postcodenr1=" and "postcodenr2=" the postcode and house
    // number of client and partner, "finbehoefte=" the remaining mortgage
    // debt of the request and "marktwaarde=" its VVE amount (the name is
    // historical: stored fingerprints carry the VVE amount there, so it
    // stays). The credit-check page compares it with the stored one.
    static QString GetCreditCheckData(NewDossierDataT &aDossier);

    static double GetBrutoMaandInkomen(const InkomenItemDataT &anInkomen);
    // The dossier's yearly ground rent, rounded, against the clock's now.
    static qint64 GetErfpachtcanon(NewDossierDataT &aDossier);

    // The invoice lines of the last document built.
    const EDRInfoT &factuurRegels() const { return fFactuur; }

private:
    EDRInfoT fFactuur;
};
