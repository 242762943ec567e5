#pragma once

#include <QString>
#include <QUrl>
#include <memory>
#include <optional>

// The maker's counter of valuation requests (SOAP interface INTSteller): every
// valuation request that leaves the workstation is counted there once, after
// the request itself was made. A failing count raises soap::SoapFoutT for the
// calling page to report with its send error; the answer is not used.
//
// The host is configuration: the value "Host" under the product key's
// "NTSteller" key (a host name, "https://host" or, to this machine,
// "http://127.0.0.1:port"). Without a host the counter is not configured:
// the count is skipped with a log line and the request goes on. A peer that
// speaks only plain HTTP can be allowed it with "OnversleuteldToestaan" = 1
// under the same key (off by default; every such call is logged).

// The eight operations, in declaration order; Fitrextel only in the second
// declaration (GetINTSteller).
enum class NTStellerOperatieT
{
    NTStel,
    Vijfpunt20tel,
    TaxatieHDNVijfpunt20tel,
    TaxatieHDNNTStel,
    TaxatieHDNTaxatheektel,
    TaxatieHDNHamertel,
    TaxatieHDNMarmertel,
    Fitrextel,
};

// The operation's name on the wire.
QString NTStellerOperatieNaam(NTStellerOperatieT anOperatie);

// The sending office and installation, the same in every count.
struct NTStelKantoorT
{
    QString kantoornaam;  // the office's bedrijfsnaam
    QString kantoorAdres; // street, number and addition joined by blanks
    QString email;
    QString lic; // the installation's customer number
};

struct NTStelTellingT
{
    NTStellerOperatieT operatie = NTStellerOperatieT::NTStel;
    NTStelKantoorT kantoor;
    QString ntsNummer; // NTStel only
    QString tabelnaam; // not for Fitrextel
    QString extra;     // Fitrextel only
};

// The count of an HDN valuation request to valuer 3 to 7 (3 "Vijfpunt20",
// 4 "Taxatheek", 5 "Marmer", 6 "Hamer", 7 "NTS"); nothing for another valuer.
std::optional<NTStelTellingT> TaxatieHDNTelling(int aTaxateur, const NTStelKantoorT &aKantoor);
NTStelTellingT NTSTelling(const NTStelKantoorT &aKantoor, const QString &anNtsNummer);
NTStelTellingT Vijfpunt20Telling(const NTStelKantoorT &aKantoor);
NTStelTellingT FitrexTelling(const NTStelKantoorT &aKantoor, const QString &anExtra);

class INTSteller
{
public:
    virtual ~INTSteller() = default;
    // One count; the service's boolean answer. Raises soap::SoapFoutT.
    virtual bool tel(const NTStelTellingT &aTelling) = 0;
};

// The SOAP path on the host.
inline constexpr const char *kNTStellerPad = "/scripts/webtellers.exe/soap/INTSteller";

// The configured endpoint; empty when no host is configured.
QUrl NTStellerAdres();

// The first declaration (operations 1 to 7), with the office's proxy; none
// when the counter is not configured and no address is given.
std::unique_ptr<INTSteller> MaakNTSteller(const QUrl &anAdres = QUrl());
// The second declaration (with Fitrextel), without the proxy. Without an
// address the configured endpoint; the service description (useWSDL) names
// that same endpoint, so the client posts to the SOAP path either way. None
// when not configured.
std::unique_ptr<INTSteller> GetINTSteller(bool aUseWSDL, const QUrl &anAdres = QUrl());

// Counts through MaakNTSteller (GetINTSteller for Fitrextel); false, with a
// log line, when the counter is not configured. Raises soap::SoapFoutT when
// the count fails.
bool TelTaxatie(const NTStelTellingT &aTelling);
