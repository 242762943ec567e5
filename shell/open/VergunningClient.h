#pragma once

// The maker's check of an intermediary's permit number under the financial
// supervision act, per funder. The service is reached over SOAP; until the
// outside-services layer brings a SOAP client, the program's client reports
// the service as not reachable, which the caller treats as "no answer" and
// lets the adviser continue.

#include <QString>

#include <memory>

// The service's answer, in the service's order.
enum TfdCheck : int
{
    fdOK = 0,
    fdNN = 1,
    fdERROR = 2,
    fdBEPERKINGEN = 3
};

// The permit service.
class IWFTwebservice
{
public:
    virtual ~IWFTwebservice() = default;
    // A text from the service (connection test). Raises when not reachable.
    virtual QString TestWFT() = 0;
    // The check of a permit number for a funder, with the service's message
    // for the adviser. Raises when not reachable.
    virtual TfdCheck ValidateFDvergunning(const QString &aVergunningNr, const QString &aFunder,
                                          QString &aMelding) = 0;
};

// The installation setting that holds the host of the permit service (for
// instance "https://service.example.nl/"); unset: the service is not used.
inline const QString kWFTHostInstelling = QStringLiteral("WFTWebserviceHost");
// The service's path below the host.
inline const QString kWFTSoapPad = QStringLiteral("scripts/WFT.exe/soap/IWFTwebservice");

// The endpoint for a host: the host with one "/" and the fixed path; empty
// for an empty host.
QString WFTEndpoint(const QString &aHost);

// The client for an endpoint. Without a SOAP transport in the program every
// client reports the service as not reachable (naming the endpoint, or that
// none is configured).
std::unique_ptr<IWFTwebservice> GetIWFTwebservice(const QString &anEndpoint);

// The client for the endpoint of the installation's setting.
std::unique_ptr<IWFTwebservice> GetIWFTwebserviceUitInstellingen();
