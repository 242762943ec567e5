#pragma once

// The office's website settings, kept by the sibling product's local
// settings service on this computer: the office settings document (root
// "Dravelin", the program's "Versie", then the office record as the model
// writes it), the service's client, and the settings command that fetches
// and locks the settings, lets the adviser edit them and writes them back or
// releases the lock.

#include "products/calculationservice/SoapInterfaces.h"
#include "shell/office/KantoorDiensten.h"

#include <QString>

#include <memory>

class KantoorDataT;
class QWidget;

// The office record as the settings document.
QString KantoorNaarXML(const KantoorDataT &aKantoor);
// Takes the office's own settings of the document's office element into the
// record: its plain fields, not its users, rights, intermediaries or service
// secrets, and not its identity. A document without the office element
// changes nothing (false); true when the record was read. Raises
// EModelXmlError on a malformed document.
bool KantoorVanXML(const QString &aDocument, KantoorDataT &aKantoor);

// The local settings service. Failures raise ETarvoError.
class PorlaDienstT
{
public:
    virtual ~PorlaDienstT() = default;
    virtual bool isLocked() = 0;
    virtual bool isLockedBy(const QString &aLicentieCode) = 0;
    virtual void lockInstellingen(const QString &aLicentieCode) = 0;
    virtual void unlockInstellingen(const QString &aLicentieCode) = 0;
    virtual QString readInstellingenXML(const QString &aLicentieCode, bool aUseLocking) = 0;
    virtual void writeInstellingenXML(const QString &aLicentieCode, const QString &anInstellingenXML,
                                      bool aUseLocking) = 0;
};

namespace PorlaWebservice {
// The default address: the service on this computer.
inline const QString kStandaardAdres = QStringLiteral("http://localhost:33876/soap/IPorlaWebservice");
inline const QString kBeschrijvingPad = QStringLiteral("/wsdl/IPorlaWebservice");
// The setting (product scope) that names another address.
inline const QString kAdresInstelling = QStringLiteral("PorlaWebserviceAdres");
inline const QString kNamespace = soap::soapInterface("IPorlaWebservice").namespaceUri();
} // namespace PorlaWebservice

// A SOAP client of the service at that address (empty: the default); with
// aBeschrijving the description address is used instead of the SOAP one.
// Each call waits at most aTimeoutMs.
std::unique_ptr<PorlaDienstT> CreatePorlaClient(bool aBeschrijving = false, const QString &anAdres = {},
                                                int aTimeoutMs = 30000);

namespace WebsiteTeksten {
inline const QString kAlGelocked = QStringLiteral(
    "De instellingen zijn al door u gelocked. \r\nWilt u de instellingen opnieuw ophalen?\r\n\r\n"
    "(Indien u ja kiest, zullen de laatst ingevoerde gegevens verloren gaan)");
inline const QString kBevestig = QStringLiteral("Bevestig");
} // namespace WebsiteTeksten

// "Instellingen &website": on the installation's settings office. True when
// the adviser confirmed the office dialog and the settings were written.
bool WijzigWebsiteInstellingen(const KantoorBeheerDienstenT &aDiensten, PorlaDienstT &aPorla,
                               const QString &aLicentieCode, QWidget *aParent = nullptr);
