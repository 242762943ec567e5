#pragma once

// What the document-status database gives back: one received document
// request (DA) as the DA/DX browse lists it, and one requested document with
// everything a DX reply to it needs. Dates are texts "dd-mm-yyyy", as the
// screens show them; times "hh:mm:ss".

#include "core/base/DatabaseError.h"

#include <QString>

// The document-status database cannot be opened or made.
class KestrumDBError : public ETarvoDBError
{
public:
    using ETarvoDBError::ETarvoDBError;
};

// One DA request in the browse list.
struct TKestrData
{
    QString AanvraagVolgNr;
    QString VerzenderNaam;
    QString VerzendDt;
    // The surname of the first party, then " + " and that of the second.
    QString Partijen;
    // Empty when the request sets no final date.
    QString UitersteAanleverDt;
};

// One requested document.
struct TDaDocument
{
    QString SoortDocument;
    QString SoortDocumentOmschr;
    QString Kenmerk;
    QString DocumentStatus;
    QString DocumentStatusOmschr;
    QString DocumentStatusDt;
    QString UitersteAanleverDt;
    // The request's sender and receiver, as the request had them.
    QString VerzenderNrHDN;
    QString VerzenderNaam;
    QString OntvangerNrHDN;
    QString OntvangerNaam;
    // The reply's message kind and the request's header.
    QString BerichtSoort;
    QString BerichtVersie;
    QString OntvangerCode;
    QString VerzendDt;
    QString VerzendTijd;
    QString AanvraagVolgNr;
    QString AanvraagVersie;
    QString PakketNaam;
    QString PakketVersie;
    QString Valuta;
    QString DocumentVolgNr;
    QString RedenAanleveringDocument;
    // The party the document is asked of.
    QString Achternaam;
    QString Tussenvoegsels;
    QString Voorletters;
    QString Geslacht;
    QString GeboorteDt;
    // Where the reply is placed.
    QString OutMap;
    QString RefPartijNAWData_IDREF;
    QString DocumentMijNr;
};
