#pragma once

#include "products/calculationservice/KPRResultaat.h"

#include <QString>
#include <functional>

class IKPRRequest;

// "De webservice voor de berekening kon niet worden bereikt. Controleer of u
// online bent."
QString UwsNietBereiktTekst();

// The SOAP client of the universal calculation service (service "UWS", port
// "WSHttpBinding_UWSInterface", path "/UWS.svc"). A client made without an
// address uses the address of the setting "Adres" under the product key's
// "UWS" key, by default the service on this machine at port 48150. It is
// reached directly, never through the office's proxy (ProxySetting.ini).
//
// Execute is synchronous: it waits for the answer, at most tijdslimietMs,
// while only the network and timer events of this call are handled (no user
// input), so no second calculation can start from the window meanwhile.
class TQDWUniversalWebservice
{
public:
    explicit TQDWUniversalWebservice(QString anAdres = QString());

    // Success with Message "Succes!" and the answer in Data; a service that
    // cannot be reached (refused, unknown host, no answer in time) gives
    // UwsNietBereiktTekst; a SOAP fault gives its text; anything else the
    // reason. Never raises.
    TKPRResultaat Execute(const IKPRRequest &aRequest) const;

    QString adres() const { return fAdres; }
    int tijdslimietMs = 60000;

    static QString standaardAdres();

private:
    QString fAdres;
};

// Creates a client, runs the request and gives its result; never raises.
// Tests install a fake in place of the service (ScopedKPRUitvoerderT).
TKPRResultaat ExecuteKPRRequest(const IKPRRequest &aRequest);

using KPRUitvoerderT = std::function<TKPRResultaat(const IKPRRequest &)>;
class ScopedKPRUitvoerderT
{
public:
    explicit ScopedKPRUitvoerderT(KPRUitvoerderT anUitvoerder);
    ~ScopedKPRUitvoerderT();
    ScopedKPRUitvoerderT(const ScopedKPRUitvoerderT &) = delete;
    ScopedKPRUitvoerderT &operator=(const ScopedKPRUitvoerderT &) = delete;

private:
    KPRUitvoerderT fVorige;
};
