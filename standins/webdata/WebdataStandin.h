#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The demonstration online data services of the maker's web tools
// ("Demonstratie"): KlantProfielDataService at
// "/KlantProfielDataService.asmx" and UitgavenFormulierDataService at
// "/UitgavenFormulierDataService.asmx", SOAP 1.1 document/literal in the
// namespace kNamespace, the action being the namespace and the operation.
//
// Whatever licence code is asked, the services answer the same stored
// entries: four client profiles (created 10, 100, 300 and 600 days before
// the request; the oldest stored nothing, so its export is empty) and two
// expenses forms (20 and 400 days). The period filter keeps the entries of
// the last month (31 days), half year (183) or year (365), "Compleet" all.
// An export is a dossier document naming the entry's client; a client
// profile's also carries the answers of the client profile
// (export-klantprofiel.xml, a resource). SI_SCENARIO "soap-fout": every
// call answers a SOAP fault kFoutTekst.
//
// The non-life offer service the browse window's tab "Schade" opens in the
// browser: GET kSchadeOffertePad (with the product in its query) answers an
// HTML page "Demonstratie offertedienst schadeverzekeringen" naming the
// product and the chosen cover; GET kSchadeVragenPad its questions page.
namespace si::webdata {

inline constexpr const char *kNamespace = "http://webtools.demonstratie/dataservice/";
inline constexpr const char *kKlantProfielPad = "/KlantProfielDataService.asmx";
inline constexpr const char *kUitgavenFormulierPad = "/UitgavenFormulierDataService.asmx";
inline constexpr const char *kFoutTekst = "Demonstratie dataservice: de dienst weigert dit verzoek.";
inline constexpr const char *kSchadeOffertePad = "/internet/MaintainApplicationINTFM";
inline constexpr const char *kSchadeVragenPad = "/internet/vragen";

// The whole HTTP answer to one request, at a moment.
QByteArray httpAntwoord(const QByteArray &aKop, const QByteArray &aBody, const QDateTime &aNu);

} // namespace si::webdata
