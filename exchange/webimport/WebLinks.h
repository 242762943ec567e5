#pragma once

// The web addresses the program opens or calls: the maker's web tools, the
// insurance management tool and the two online data services of clients'
// profiles and expenses forms. Each key's address comes from the
// installation's settings (the services fall back to the demonstration
// service on this machine); the file "weblinks.xml" in the user's settings
// folder may override any key: its root element holds one element per key
// (name compared without case), whose text is the address; the first match
// wins. An override must be an https address (plain http only to this
// machine); a file that is not well-formed XML is reported once and the
// settings stay in force.

#include <QString>
#include <QStringList>

#include <functional>

namespace weblinks {

inline const QString kWebToolsLogin = QStringLiteral("WEBTOOLS_LOGIN");
inline const QString kWebToolsInfoPage = QStringLiteral("WEBTOOLS_INFOPAGE");
inline const QString kBeheersTool = QStringLiteral("BEHEERSTOOL");
inline const QString kKlantProfielService = QStringLiteral("KLANTPROFIEL_SERVICE");
inline const QString kUitgavenFormulierService = QStringLiteral("UITGAVENFORMULIER_SERVICE");

inline const QString kBestand = QStringLiteral("weblinks.xml");
// The demonstration data services (standins/si-webdata).
inline const QString kDemoDienst = QStringLiteral("http://127.0.0.1:48350");

// Every key that has an address.
const QStringList &Sleutels();

// The override of aKey in the text of a "weblinks.xml"; empty when the file
// names no usable address for it. anOngeldig is set when the text is no
// well-formed XML.
QString OverrideUit(const QByteArray &aTekst, const QString &aKey, bool *anOngeldig = nullptr);

// Where the report of a broken "weblinks.xml" goes (the program installs its
// message box; without one it goes to the log only).
void ZetMelder(std::function<void(const QString &)> aMelder);

// Whether an address may be used: https, or http to this machine.
bool IsToegestaanAdres(const QString &anAdres);

} // namespace weblinks

// The address of a key; empty for a key not in the table.
QString GetWebLink(const QString &aKey);
