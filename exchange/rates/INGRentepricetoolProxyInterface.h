#pragma once

// The maker's relay of ING's price tool, IINGpricetoolProxy: SOAP 1.1,
// RPC/encoded, namespace "urn:INGpricetoolIntf-IINGpricetoolProxy", action
// "urn:INGpricetoolIntf-IINGpricetoolProxy#" + operation. It takes the XML
// text of one price-tool question and answers the rates.
//
// The relay's host is configuration (INGRenteToolInstellingen.h); its paths
// are fixed: "/ingwebserviceproxy.exe/soap/IINGpricetoolProxy" for calls,
// ".../wsdl/IINGpricetoolProxy" for its description. The certificate is
// always checked; plain HTTP only to this machine, as every SOAP client.

#include <QString>
#include <QUrl>

#include <memory>
#include <stdexcept>

namespace ingrelay {

inline constexpr const char *kSoapPad = "/ingwebserviceproxy.exe/soap/IINGpricetoolProxy";
inline constexpr const char *kWsdlPad = "/ingwebserviceproxy.exe/wsdl/IINGpricetoolProxy";

// A call that failed: transport, certificate, SOAP fault or an answer that is
// no SOAP. Its Dutch text.
class RelayFoutT : public std::runtime_error
{
public:
    explicit RelayFoutT(const QString &aTekst) : std::runtime_error(aTekst.toStdString()), fTekst(aTekst) {}
    const QString &tekst() const { return fTekst; }

private:
    QString fTekst;
};

// The out values of GetRenteInfo, by the relay's names.
struct RenteInfoUitT
{
    double Rente = 0;
    double Basistarief = 0;
    double LTVtarief = 0;
    double Loyaliteitsfactor = 0;
    double Betaalklantfactor = 0;
    double Dagrentefactor = 0;
    double Variabelefactor = 0;
    double Overbrug = 0;
    // Empty when all went well.
    QString error;
};

struct RentelijstUitT
{
    QString lijst;
    QString error;
};

// Both operations raise RelayFoutT; a non-empty error is the relay's own
// refusal of the question.
class IINGpricetoolProxy
{
public:
    virtual ~IINGpricetoolProxy() = default;
    virtual RenteInfoUitT GetRenteInfo(const QString &aAanroep) = 0;
    virtual RentelijstUitT GetRentelijst(const QString &aAanroep, bool Variabel, bool HeeftLoyaliteit) = 0;
};

// The relay at the given host ("https://host[:port]", or to this machine
// "http://127.0.0.1:port"); the SOAP path is added. aOnversleuteld: the
// office allowed this one service plain HTTP elsewhere than loopback.
std::unique_ptr<IINGpricetoolProxy> GetIINGpricetoolProxy(const QUrl &aHost, bool aOnversleuteld = false);

} // namespace ingrelay
