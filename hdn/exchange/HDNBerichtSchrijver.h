#pragma once

// The written form of a prepared HDN message: which of its entities go into
// the document and in what order, and the document itself (declaration, the
// root element with the attributes its HDN version asks for, the entities).
// The send pages write every mortgage application, life application and
// valuation request through it, so the order lives in one place.
//
// Order of a mortgage application (AX): Header; the current homes (only above
// version 46, and only when the client or the partner lives in an
// owner-occupied home); the applicants; the guarantor (first occurrence, when
// the lender takes one and it is present); the parties; the estate agent
// (likewise); the notaries that are present; the intermediary; the
// properties; the loan; the financial covers (when the first is present); the
// income-protection policies (above version 40, when the lender takes them
// and the first is present); the housing-cost insurances (above version 70,
// likewise).
// Order of a life application (LX): Header; policyholders, insured persons,
// premium payers; the parties; the financial covers; the intermediary.
// Order of a valuation request (TX): Header; the valuation; the
// commissioning parties; the parties; the estate agent and the notary (first
// occurrence, when present); the intermediary; the properties.

#include "hdn/definitions/HDNBerichtOpties.h"
#include "hdn/definitions/HDNXml.h"

#include <QByteArray>
#include <QDomDocument>
#include <QString>
#include <QStringList>

#include <vector>

class HDNEntiteitT;
class HDNObjectT;

// The top-level entities of the message the object prepared last, in the
// order they are written. aVersie is the message's HDN version; the lender
// is the one of the object's preparation (none for a life application or a
// valuation request, which do not depend on it).
std::vector<const HDNEntiteitT *> HDNGeschrevenEntiteiten(const HDNObjectT &anObject, HDNBerichtSoortT aSoort,
                                                          int aVersie);

// The message document: the declaration (XML 1.0, utf-8), the root element of
// the kind with the attributes of version aVersie and the arrangement (a
// mortgage or life application only), and the entities above, written by
// the element writer. No line breaks or indentation between elements.
QDomDocument SchrijfHDNBericht(const HDNObjectT &anObject, HDNBerichtSoortT aSoort, int aVersie);

// The document as the bytes of the message file: the declaration on its own
// line, then the elements (and the comments the document holds) without
// line breaks; attributes in a fixed order
// (the sequence number first, then by name), so a message always gives the
// same bytes.
QByteArray HDNBerichtBytes(const QDomDocument &aBericht);

// A prepared message written for sending and checked before it goes out.
struct HDNGecontroleerdBerichtT
{
    // The bytes of the message file (as HDNBerichtBytes gives them).
    QByteArray bytes;
    // What stands in the way of sending it, in Dutch: the preparation's
    // findings (among them a repeated entity with more items than the
    // message has places for), then the findings of the schema check
    // against the definition file the message was prepared from, each
    // beginning with the element's path.
    QStringList bevindingen;
    // The preparation's warnings: told, and the message goes out all the same.
    QStringList waarschuwingen;

    bool isVerzendbaar() const { return !bytes.isEmpty() && bevindingen.isEmpty(); }
};

// The message the object prepared last, written at the version of its
// preparation and checked against the schema of its definition file. The
// send pages write every message through it; one that has findings is not
// sent. Without a prepared message: no bytes and the finding that says so.
HDNGecontroleerdBerichtT SchrijfGecontroleerdHDNBericht(const HDNObjectT &anObject);

// A message its own builder wrote (the document request of the DA form),
// held to the same rule: checked against aSchema, and one with findings is
// not sent.
HDNGecontroleerdBerichtT SchrijfGecontroleerdHDNBericht(QByteArray aBericht,
                                                        const QByteArray &aSchema);

// What the adviser reads when a message is refused: that it was not made,
// then each finding on a line of its own.
QString HDNWeigeringTekst(const QStringList &someBevindingen);
