#pragma once

// The client of the client-satisfaction survey service ("Klant Tevredenheids
// Onderzoek", KTO): SOAP 1.2, RPC/encoded, interface "urn:Api.SYDIntf-ISYD"
// with the types of "urn:Api.SYDIntf".
//
// The endpoint is configuration: the value "Host" under the product key's
// "KTO" key (a host name, "https://host" or, to this machine,
// "http://127.0.0.1:port"); the SOAP path is "/soap/ISYD". Every call goes to
// that one endpoint: an acceptance service is only another host setting for
// testing. Without a host the service is not configured and GetISYD gives
// none, so nothing is called. The server's certificate is always checked; a
// peer that speaks only plain HTTP can be allowed it with
// "OnversleuteldToestaan" = 1 under the same key, but a call carrying the
// office's password is then refused all the same.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <stdexcept>
#include <vector>

enum class VerzendTypeT
{
    vtEventDriven,
    vtPeriodiek,
    onbekend, // a name the service added later
};

using CriteriaLijstT = QStringList;

struct OnderzoekT
{
    int ID = 0;
    QString Naam;
    QString Context;
    CriteriaLijstT Criteria;
    QString Bedrijfsnaam;
    QString Positionering;
};
using OnderzoekLijstT = std::vector<OnderzoekT>;

struct OnderzoekDetailT
{
    int ID = 0;
    QString Taal;
    QString Naam;
    QString Context;
    QString Periode;
    CriteriaLijstT Criteria;
    QString Bedrijfsnaam;
    QString Positionering;
    QString Onderwerp;
    QString Uitnodiging;
};

struct VerzendHistorieT
{
    QDateTime Datum;
    VerzendTypeT VerzendType = VerzendTypeT::onbekend;
    OnderzoekT Onderzoek;
};
using VerzendHistorieLijstT = std::vector<VerzendHistorieT>;

struct AbonneeInpT
{
    QString Bedrijfsnaam;
    QString Adres;
    QString Postcode;
    QString Plaats;
    QString Telefoon;
};
struct GebruikerInpT
{
    QString Geslacht;
    QString Naam;
    QString Functie;
    QString Email;
};
struct NewGebruikerT
{
    QString UserName;
    QString Password;
};
struct NewAbonneeT
{
    int AboID = 0;
    NewGebruikerT NewGebruiker;
};

// A failure of a call: the runtime's class of it ("ERemotableException" for
// a SOAP fault, "ESOAPHTTPException" for the transport) and its text.
class SYDFoutT : public std::runtime_error
{
public:
    SYDFoutT(QString aKlasse, const QString &aTekst)
        : std::runtime_error(aTekst.toStdString()), fKlasse(std::move(aKlasse)), fTekst(aTekst)
    {
    }
    const QString &klasse() const { return fKlasse; }
    const QString &tekst() const { return fTekst; }
    bool isSoapFout() const { return fKlasse == QLatin1String(kSoapFout); }

    static constexpr const char *kSoapFout = "ERemotableException";
    static constexpr const char *kTransportFout = "ESOAPHTTPException";

private:
    QString fKlasse;
    QString fTekst;
};

// The service's eleven operations; each raises SYDFoutT.
class ISYD
{
public:
    virtual ~ISYD() = default;
    virtual QString echoTest(const QString &Value) = 0;
    virtual CriteriaLijstT getCriteriaLijst(const QString &UserName, const QString &Password, int OnderzoekID) = 0;
    virtual OnderzoekT getOnderzoek(const QString &UserName, const QString &Password, int OnderzoekID) = 0;
    virtual OnderzoekDetailT getOnderzoekDetail(const QString &UserName, const QString &Password,
                                                int OnderzoekID) = 0;
    virtual OnderzoekLijstT getOnderzoekLijst(const QString &UserName, const QString &Password) = 0;
    virtual VerzendHistorieLijstT getVerzendHistorie(const QString &UserName, const QString &Password,
                                                     const QString &Email) = 0;
    virtual QString sendOnderzoek(const QString &UserName, const QString &Password, int OnderzoekID,
                                  const QString &Email, const QString &Aanhef) = 0;
    // The results as a zip archive (the answer's attachment).
    virtual QByteArray getOnderzoeksData(const QString &UserName, const QString &Password) = 0;
    virtual bool getEmailOptOut(const QString &UserName, const QString &Password, const QString &Email) = 0;
    virtual NewAbonneeT addAbonnee(const QString &AdminUserName, const QString &AdminPassword, int MasterID,
                                   const AbonneeInpT &Abonnee, const GebruikerInpT &Gebruiker) = 0;
    virtual NewGebruikerT addGebruiker(const QString &AdminUserName, const QString &AdminPassword, int MasterID,
                                       int AboID, const GebruikerInpT &Gebruiker) = 0;
};

inline constexpr const char *kSYDSoapPad = "/soap/ISYD";
inline constexpr const char *kSYDTypenNs = "urn:Api.SYDIntf";

// The configured SOAP endpoint; empty when no host is configured.
QUrl SYDAdres();

// The client on the given address, else on the configured endpoint; none
// when neither is there. The service description names that same endpoint,
// so with aUseWSDL the client posts to the SOAP path as well.
std::unique_ptr<ISYD> GetISYD(bool aUseWSDL = false, const QUrl &anAdres = QUrl());
