#pragma once

// Answers of the survey service as its SOAP 1.2 runtime writes them, for the
// loopback tests of the client and the survey windows.

#include <QByteArray>
#include <QString>

namespace sydtest {

inline QByteArray envelop(const QByteArray &aBody)
{
    return "<?xml version=\"1.0\"?>"
           "<env:Envelope xmlns:env=\"http://www.w3.org/2003/05/soap-envelope\" "
           "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xmlns:NS1=\"urn:Api.SYDIntf-ISYD\" xmlns:NS2=\"urn:Api.SYDIntf\"><env:Body>" +
           aBody + "</env:Body></env:Envelope>";
}

inline QByteArray antwoord(const char *anOperatie, const QByteArray &aReturn)
{
    return envelop(QByteArray("<NS1:") + anOperatie + "Response>" + aReturn + "</NS1:" + anOperatie + "Response>");
}

inline QByteArray fout(const QByteArray &aTekst)
{
    return envelop("<env:Fault><env:Code><env:Value>env:Receiver</env:Value></env:Code>"
                   "<env:Reason><env:Text xml:lang=\"nl\">" +
                   aTekst + "</env:Text></env:Reason></env:Fault>");
}

inline QByteArray onderzoek(const char *aNaam, int anId, const QByteArray &aTitel)
{
    return QByteArray("<") + aNaam + " xsi:type=\"NS2:Onderzoek\"><ID xsi:type=\"xsd:int\">" +
           QByteArray::number(anId) + "</ID><Naam>" + aTitel +
           "</Naam><Context>Hypotheekadvies</Context>"
           "<Criteria xsi:type=\"NS2:CriteriaLijst\"><item>Bereikbaarheid</item><item>Duidelijkheid</item>"
           "</Criteria><Bedrijfsnaam>Demonstratie KTO</Bedrijfsnaam><Positionering>Midden</Positionering></" +
           aNaam + ">";
}

inline QByteArray historieItem(const char *aDatum, const char *aType, int anId)
{
    return QByteArray("<item xsi:type=\"NS2:VerzendHistorie\"><Datum>") + aDatum + "</Datum><VerzendType>" + aType +
           "</VerzendType>" + onderzoek("Onderzoek", anId, "Adviesgesprek") + "</item>";
}

// Three records: event-driven, periodic and a type the client does not know.
inline QByteArray historie()
{
    return antwoord("getVerzendHistorie", "<return xsi:type=\"NS2:VerzendHistorieLijst\">" +
                                              historieItem("2026-03-02T14:05:00", "vtEventDriven", 12) +
                                              historieItem("2026-01-15T10:30:00", "vtPeriodiek", 14) +
                                              historieItem("2026-02-01T09:00:00", "vtNieuw", 16) + "</return>");
}

} // namespace sydtest
