#pragma once

#include "products/contract/UitvaartBlackbox.h"

#include <QByteArray>
#include <QString>

namespace soap {
struct EnvelopAntwoordT;
}

// Klaverblad's funeral insurance (KBUV): no tariff of its own; for one
// insured at a time it asks the insurer's premium service
// UitvaartKostenVerzekering3.berekenPremie3 (SOAP 1.2, document/literal) and
// keeps the answer in Premie.
//
// The service's address (scheme, host and port; the path is the
// interface's) is the setting "Adres" under the product key's "Klaverblad"
// key, the ten-digit caller identification the setting "CallerId" there;
// the namespaces of the service description are the settings "UitvaartNs"
// and "UitvaartTypenNs" (the demonstration service's when not set). The
// transport verifies the server's certificate and allows plain HTTP only to
// this machine; the caller identification never reaches the log.
class KlaverbladBBT : public UitvaartBlackboxT
{
public:
    // Premium waiver on disability co-insured ("PVA meeverzekeren").
    bool Pva = false;

    // 0 with the premium in Premie (rounded to cents, halves to even); 1
    // with the reason in Foutmelding and Premie 0: the insurer's refusal
    // (any returnCode but "0"), a transport failure, or an answer without a
    // readable premium. Nothing is shown; the page shows Foutmelding.
    int berekenPremie();

    // The parameters of berekenPremie3 for the current inputs, in message
    // order: kapitaal (whole euros without separators, a decimal point only
    // when there are decimals), premieduur (whole years), premietermijn
    // (months; 0 for a single premium), leeftijd, pva ("J"/"N"), cid.
    struct VerzoekT
    {
        QString kapitaal;
        QString premieduur;
        QString premietermijn;
        QString leeftijd;
        QString pva;
        QString cid;
    };
    VerzoekT verzoek() const;
    // The request envelope of the current inputs.
    QByteArray verzoekEnvelop() const;

    struct AntwoordT
    {
        QString returnCode;
        QString returnMessage;
        QString totalePremie;
    };
    // The BerekenPremieResponse of an answer; raises soap::SoapFoutT when it
    // holds none.
    static AntwoordT leesAntwoord(const soap::EnvelopAntwoordT &anAntwoord);

    // The service path and the settings (under the "Klaverblad" key:
    // "Adres", the service's scheme, host and port, and "CallerId"); no
    // address means the service is not configured.
    static QString dienstPad() { return QStringLiteral("/goweb/services/UitvaartKostenVerzekering3"); }
    static QString adres();
    static QString callerId();
    static QString dienstNs();
    static QString typenNs();

    // A capital as the service reads it: 5000 gives "5000", 5000.5 "5000.5".
    static QString kapitaalTekst(double aKapitaal);
};
