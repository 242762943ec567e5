#pragma once

// The clients of the maker's two online data services, where clients of an
// office store their client profile or expenses form: SOAP 1.1,
// document/literal in the namespace kWebDataNamespace (the action is the
// namespace and the operation's name). Over HTTPS with the certificate
// checked (plain HTTP only to this machine); the office's proxy is not used.
// Transport and service faults raise soap::SoapFoutT.

#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

inline constexpr const char *kWebDataNamespace = "http://webtools.demonstratie/dataservice/";

// One stored entry.
struct UserDataEntryClientT
{
    int Id = 0;
    int OwnerId = 0;
    QString Naam;
    QString Adres;
    QString Huisnummer;
    QString Postcode;
    QString Woonplaats;
    QDateTime AanmaakDatum;
    QString Opmerking;
    QString AFMRegistratieNummer;
    QString TarvoLicentieCode;
};

struct KlantProfielClientT : UserDataEntryClientT
{
    bool HeeftGeenHypotheek = false;
};

using UitgavenFormulierClientT = UserDataEntryClientT;
using ArrayOfKlantProfielClientT = std::vector<KlantProfielClientT>;
using ArrayOfUitgavenFormulierClientT = std::vector<UitgavenFormulierClientT>;

// The period of the entries asked for.
enum class VanafAanmaakDatumT
{
    Compleet = 0,
    LaatsteJaar = 1,
    LaatsteHalfJaar = 2,
    LaatsteMaand = 3,
};
QString VanafAanmaakDatumNaam(VanafAanmaakDatumT aWaarde);

class KlantProfielDataServiceSoap
{
public:
    virtual ~KlantProfielDataServiceSoap() = default;
    virtual ArrayOfKlantProfielClientT GetKlantProfielClientsByLicenceInfo(const QString &afmRegistratieNummer,
                                                                           const QString &tarvoLicentieCode,
                                                                           VanafAanmaakDatumT vanafAanmaakDatum) = 0;
    // The stored profile of one entry as a dossier document.
    virtual QString GetKlantProfielExportXml(int clientId) = 0;
};

class UitgavenFormulierDataServiceSoap
{
public:
    virtual ~UitgavenFormulierDataServiceSoap() = default;
    virtual ArrayOfUitgavenFormulierClientT GetUitgavenFormulierClientsByLicenceInfo(
        const QString &afmRegistratieNummer, const QString &tarvoLicentieCode, VanafAanmaakDatumT vanafAanmaakDatum) = 0;
    virtual QString GetUitgavenFormulierExportXml(int clientId) = 0;
};

// The services at an address (the endpoint; with useWSDL the WSDL's location,
// whose endpoint is the same path). An empty address: the development
// service on this machine.
std::unique_ptr<KlantProfielDataServiceSoap> GetKlantProfielDataServiceSoap(bool useWSDL, const QString &anAdres);
std::unique_ptr<UitgavenFormulierDataServiceSoap> GetUitgavenFormulierDataServiceSoap(bool useWSDL,
                                                                                       const QString &anAdres);
