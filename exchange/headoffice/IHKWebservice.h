#pragma once

// The head office's web service IHKWebservice (SOAP 1.1, RPC/encoded,
// namespace "urn:HKWebserviceIntf-IHKWebservice", THKStatus by its value
// names in "urn:HKWebserviceIntf"). The intermediary's installation is its
// only client. Attachments travel as MIME parts of the message (SOAP with
// attachments); what is sent is an encrypted exchange file, what comes back
// the encrypted file the receiver decrypts. An in/out parameter is replaced
// by the value the answer carries.
//
// Safety: the service is spoken over HTTPS with the server's certificate
// checked; plain HTTP only to this machine (SoapKlant.h). Every call may
// carry client data, so none goes elsewhere in the clear.

#include "core/base/Types.h"
#include "products/calculationservice/SoapKlant.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

// The transport failed (no connection, no answer, an HTTP error without a
// SOAP fault): the caller may try once more.
class EHKHttpFout : public soap::SoapFoutT
{
public:
    using soap::SoapFoutT::SoapFoutT;
};

class IHKWebservice
{
public:
    virtual ~IHKWebservice() = default;

    virtual void init() = 0;
    virtual void initEx(int aVersion) = 0;
    virtual void aanvraag(const QString &aTpId, const QString &aPerson, const QString &aHypotheekId,
                          const QByteArray &anAanvraag, const QString &anInfo) = 0;
    virtual void document(const QString &aTpId, const QString &aPerson, const QString &aHypotheekId,
                          const QByteArray &aDocument, const QString &aDocumentName, const QString &anInfo) = 0;
    virtual void afmelden(const QString &aTpId, const QString &aPerson, const QString &aHypotheekId,
                          const QString &anInfo) = 0;
    virtual QString infourl(const QString &aTpId) = 0;
    // THKStatus as its ordinal (HKStatus).
    virtual int status(const QString &aTpId, const QString &aHypotheekId) = 0;
    virtual int statusEx(const QString &aTpId, const QString &aHypotheekId, TDateTime &aStatusDate) = 0;
    virtual QByteArray getAanvraag(const QString &aTpId, const QString &aPerson, const QString &aHypotheekId,
                                   QString &anInfo) = 0;
    virtual QByteArray getAanvraagEx(const QString &aTpId, const QString &aPerson, const QString &aHypotheekId,
                                     QString &anInfo, TDateTime &aStatusDate) = 0;
    virtual QByteArray getAfwijzing(const QString &aTpId, const QString &aPerson, const QString &aHypotheekId,
                                    QString &anInfo) = 0;
    virtual QByteArray getAfwijzingEx(const QString &aTpId, const QString &aPerson, const QString &aHypotheekId,
                                      QString &anInfo, TDateTime &aStatusDate) = 0;
    virtual QByteArray getOfferte(const QString &aTpId, const QString &aPerson, const QString &aHypotheekId,
                                  QString &anInfo, QString &aFileName) = 0;
    virtual QByteArray getOfferteEx(const QString &aTpId, const QString &aPerson, const QString &aHypotheekId,
                                    QString &anInfo, QString &aFileName, TDateTime &aStatusDate) = 0;
    virtual QString getBehandelaar(const QString &aTpId, const QString &aPerson, const QString &aHypotheekId) = 0;
    virtual QString checkCommunicatie(const QString &aTPid) = 0;
    virtual QString checkCommunicatieDIN(const QString &aTPid) = 0;
    virtual QString checkDocuments(const QString &aTpId, const QString &aPerson, const QString &aHypotheekId) = 0;
    virtual QByteArray getDocument(const QString &aTpId, const QString &aPerson, const QString &aHypotheekId,
                                   const QString &aDocumentName, QString &anInfo) = 0;
    virtual bool DoorgevenAX(const QString &aTpId, const QString &aLicentie, const QString &aHypotheekId,
                             const QByteArray &anAX) = 0;
    virtual int MyVersion() = 0;
    virtual QString infourl2(const QString &aTpId, const QString &aLicentieNummer) = 0;
};

// The service's ports of the stand-alone ("I:") form of an address.
inline constexpr int kHKPoortHypotheek = 33124;
inline constexpr int kHKPoortSchade = 33125;

// The endpoint of an address: "I:host" (either case) gives
// "host:33124/soap/IHKWebservice" (33125 for non-life); any other address the
// script path "host/scripts/HKTP/hkwebservice.exe/soap/IHKWebservice"
// (hkwebserviceSchade.exe for non-life). The scheme is https, or http for a
// loopback host; an address that names its own scheme keeps it (the
// transport refuses plain http off this machine). Empty for an empty address.
QUrl HKWebserviceUrl(const QString &anAdres, bool aSchade);

// The office record's address of an office id (empty: the current office);
// the program installs the office database's.
using HKKantoorAdresT = std::function<QString(const QString &aKantoorId)>;
void SetHKKantoorAdres(HKKantoorAdresT aBron);

// The client of an address. An empty address falls back to the office
// record's WebserviceAdres of anOfficeId unless aGeenTerugval is set (the
// office settings testing a typed address); still empty: none. The office's
// proxy applies.
std::unique_ptr<IHKWebservice> GetIHKWebservice(const QString &anOfficeId, const QString &anAdres, bool aSchade,
                                                bool aGeenTerugval);
// The client of an endpoint as it is (tests, the office settings).
std::unique_ptr<IHKWebservice> MaakHKWebservice(const QUrl &anEndpoint);
