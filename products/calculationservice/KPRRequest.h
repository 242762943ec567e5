#pragma once

#include "products/calculationservice/KPRObject.h"

#include <QString>

// A request to the universal calculation service: the name of the service
// function that runs it and the XML it sends. Every request publishes
// `Versie` (the program's file version, filled when it is created) and
// `ServiceFunctie`; GetXML gives the XML of its published properties without
// an XML declaration.
class IKPRRequest
{
public:
    virtual ~IKPRRequest() = default;
    virtual QString ServiceFunctie() const = 0;
    virtual QString GetXML() const = 0;
};

class TBaseKPRRequestObject : public IKPRRequest
{
public:
    TBaseKPRRequestObject();
    QString Versie() const { return fVersie; }
    QString GetXML() const override;

    // The version every new request carries (the running program's).
    static QString programmaVersie();

protected:
    // The element name of the request (its class name without the "T").
    virtual QString tag() const = 0;
    // The XML of the published properties after Versie and ServiceFunctie.
    virtual QString eigenschappenXML() const = 0;

private:
    QString fVersie;
};

// A request whose one property of its own, `XMLInvoer`, carries the whole
// input document that the module built. The classes differ only in their
// service function, so they are rows: kprDelaDlp() and its neighbours.
//
// XMLInvoer that reads as XML element content (one document or a run of
// top-level elements, no declaration) stands inside XMLINVOER as markup, as
// the service reads it; any other text (a command line, broken markup) is
// written escaped, so the request itself stays well-formed XML. A request
// without input (the version request) writes no XMLINVOER at all.
class TKPRTekstRequest : public TBaseKPRRequestObject
{
public:
    TKPRTekstRequest(QString aTag, QString aServiceFunctie, bool aMetInvoer = true);
    QString ServiceFunctie() const override { return fServiceFunctie; }

    QString XMLInvoer;

protected:
    QString tag() const override { return fTag; }
    QString eigenschappenXML() const override;

private:
    QString fTag;
    QString fServiceFunctie;
    bool fMetInvoer;
};

// True when the text may stand as element content unescaped.
bool KPRIsElementInhoud(const QString &aTekst);

TKPRTekstRequest kprDeltaLloydORV();    // "AANVRAAG_DELTA_LLOYD_BEREKEN_ORV"
TKPRTekstRequest kprDeltaLloydHSV();    // "AANVRAAG_DELTA_LLOYD_BEREKEN_HSV"
TKPRTekstRequest kprDelaDlp();          // "AANVRAAG_DELA_DLP"
TKPRTekstRequest kprDelaDup();          // "AANVRAAG_DELA_DUP", the funeral premium message
TKPRTekstRequest kprReaalLUR();         // "AANVRAAG_REAAL_BEREKEN_LUR"
TKPRTekstRequest kprReaalLOR();         // "AANVRAAG_REAAL_BEREKEN_LOR"
TKPRTekstRequest kprReaalULR();         // "AANVRAAG_REAAL_BEREKEN_ULR"
TKPRTekstRequest kprReaalDIL();         // "AANVRAAG_REAAL_BEREKEN_DIL"
TKPRTekstRequest kprReaalCombi();       // "AANVRAAG_REAAL_COMBI"
TKPRTekstRequest kprAllianz();          // "AANVRAAG_ALLIANZ", XMLInvoer the command text
TKPRTekstRequest kprAllianzVersie();    // "VERSIE_ALLIANZ", only VERSIE and SERVICEFUNCTIE
TKPRTekstRequest kprErasmus();          // "AANVRAAG_ERASMUS"
TKPRTekstRequest kprErasmusORV();       // "AANVRAAG_ERASMUS_BEREKEN_ORV"
TKPRTekstRequest kprNNnormen();         // "AANVRAAG_NN_NORMEN"
TKPRTekstRequest kprNNbanksparen();     // "AANVRAAG_NN_BEREKEN_BS"
TKPRTekstRequest kprNNORV();            // "AANVRAAG_NN_BEREKEN_ORV"
