#pragma once

// The request document of every exchange with EDR Works: the element
// Aanvraag with, in order, Referentie, FactuurID, Debiteur (the client, the
// partner when there is one, the children at home), Woonlasten, VasteLasten,
// Factuur (one invoice line), Betaling and an empty Documenten.
//
// Three kinds of request: 1 the consumer credit for the fees, 2 the separate
// advice invoice, 3 the separate mediation invoice. A pre-check leaves the
// calculation's mortgage costs and remaining debt out. The dossier is only
// read.

#include "core/base/Types.h"
#include "exchange/creditcheck/EDRDossierCijfers.h"
#include "exchange/creditcheck/EDRFactuurRegels.h"

#include <QDomDocument>
#include <QString>

class InstellingenObjectT;
class PersoonsGegevensFieldT;

enum EDRAanvraagSoortT : int
{
    edrKrediet = 1,
    edrAdviesFactuur = 2,
    edrBemiddelingsFactuur = 3,
};

class EDRAanvraagT
{
public:
    // aNu is the moment the ground rent's buy-off is measured against;
    // aCijfers the yearly figures of the tax-rate estimate.
    EDRAanvraagT(const EDRBronT &aBron, TDateTime aNu, const InstellingenObjectT &aCijfers);

    // The document of one kind (1, 2 or 3; another kind raises
    // std::invalid_argument).
    QDomDocument bouw(bool aPreCheck, int aSoort);

    // The document's text without the XML declaration, as the request
    // carries it.
    static QString tekstVoorVerzending(const QDomDocument &aDocument);

    // The reference: the follow-up record's debtor number when filled, else
    // the first ten characters of the client's surname, the birth date as
    // yymmdd (a missing date counts as day 0, 30-12-1899, so references
    // given before stay the same) and the last three characters of the
    // citizen service number.
    QString referentie() const;

    // The invoice lines of the last document built.
    const EDRInfoT &factuurRegels() const { return fFactuur; }

private:
    QDomElement element(QDomElement &anOuder, const QString &aNaam, const QString &aTekst = QString());
    QDomElement getal(QDomElement &anOuder, const QString &aNaam, qint64 aWaarde);
    void schrijfDebiteur(QDomElement &anAanvraag, const QString &aReferentie);
    void schrijfPersoon(QDomElement &anOuder, bool isClient);
    void schrijfAdres(QDomElement &aPersoon, bool isClient);
    void schrijfInkomsten(QDomElement &aPersoon, bool isClient);
    void schrijfWoonlasten(QDomElement &anAanvraag, bool aPreCheck);
    void schrijfVasteLasten(QDomElement &anAanvraag);
    void AddLast(QDomElement &aLasten, const QString &aSoort, const QString &anOmschrijving, const QString &aBedragLening,
                 const QString &aRestantLening, qint64 aMaandLast);
    void schrijfKredietLasten(QDomElement &aLasten, bool isClient);
    void schrijfFactuur(QDomElement &anAanvraag, int aSoort);
    void schrijfBetaling(QDomElement &anAanvraag, int aSoort);

    const PersoonsGegevensFieldT &persoon(bool isClient) const;

    EDRBronT fBron;
    TDateTime fNu;
    const InstellingenObjectT &fCijfers;
    QDomDocument fDoc;
    EDRInfoT fFactuur;
};
