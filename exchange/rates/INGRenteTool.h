#pragma once

// Where the program finds ING's rate tool, and the maximum test's binding to
// it.
//
// The relay's host is the value "Host" under the product key's
// "INGRenteTool" key ("https://host[:port]", a bare host name meaning https,
// or to this machine "http://127.0.0.1:port"). Without it the rate tool is
// not configured: start-up installs no client, and the construction pages
// and the maximum test keep the product database's rates. The certificate
// is always checked; "OnversleuteldToestaan" = 1 under the same key allows a
// peer elsewhere plain HTTP, though the price tool's key then keeps the
// question from going.
//
// The price tool's key comes from the secret store ("INGRenteTool/ApiKey"),
// entered on the office settings' tab "ING Rentetool"; the program carries
// none, and without one the rate tool is not configured either.

#include "exchange/rates/INGrenteWSController.h"
#include "model/ModelKantoorGeheimen.h"

#include <QUrl>

#include <functional>
#include <optional>

namespace ingrente {

inline const QString &kApiKeyNaam = kINGRenteToolSleutelNaam;

// The configured relay host; empty when the rate tool is not configured.
QUrl RelayHost();
QString ApiKey();

// The surroundings of a client on the relay at aHost (the configured one
// when empty); none when there is no host or no key. aVraagOpnieuw is the adviser's
// retry question.
std::optional<INGRenteToolOmgevingT> Omgeving(std::function<bool()> aVraagOpnieuw, const QUrl &aHost = QUrl());

// Installs the maximum test's binding (INGRenteWST) over a client in these
// surroundings; none removes it.
void InstalleerMaximaalBinding(const std::optional<INGRenteToolOmgevingT> &anOmgeving);

} // namespace ingrente
