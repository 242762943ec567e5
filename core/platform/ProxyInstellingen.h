#pragma once

#include <QString>

class QNetworkAccessManager;
class QNetworkProxy;

// The office's web proxy, from "ProxySetting.ini": first the one in the
// user's configuration folder, else the one beside the program. Section
// "Proxy" in any case (two spellings of it are one section), keys in any
// case:
//
//   "Actief" (0/1), "URL", "Port", "Naam", "Pass" (scrambled)  the file the
//                                       installation writes
//   "Aan", "Host", "Poort", "Gebruiker"  the program's own older keys, read
//                                       when the first ones are absent
//
// A password is never kept in a file nor used from one: a "Pass"
// (unscrambled once) or an older clear "Wachtwoord" is moved into the secret
// store under kProxyWachtwoordSleutel and removed from the file. When the
// store cannot take it, it is still removed from the file and holds for this
// run only, and the adviser is told to give it again; a file that cannot be
// rewritten keeps its password unused (it never reaches the store) and the
// adviser is told what to do. Each of these is said once per run.
//
// Every outside call of the program that goes through the office's proxy
// takes it from here (ApplyProxySettings): the SOAP clients, the download
// handler (logos, lists), the loader update and the login window's fetches.
// The universal calculation service's client is given no proxy at all.
inline constexpr const char *kProxyWachtwoordSleutel = "ProxySetting/Wachtwoord";

struct ProxyInstellingenT
{
    bool actief = false;
    // -1: no port given (also when the key holds no number).
    int poort = -1;
    QString host;
    QString wachtwoord;
    QString gebruiker;

    // The proxy text: the host, with ":" and the port when the port is 0 or
    // more.
    QString proxyTekst() const;
};

// Reads the files anew on every call (nothing cached). Not active, or no
// file: not active, port -1 and empty texts.
ProxyInstellingenT ReadProxySettings();
// Forgets a password kept for this run only because the secret store could
// not take it: the next read asks the files and the store again.
void VergeetSessieProxyWachtwoord();

// The proxy a transport gets: none when the settings are not active or give
// no host, else an HTTP proxy at the host and port with the user and
// password. Without "Port" the proxy is the host alone: the port its address
// carries ("host:3128"), else HTTP's own port 80.
QNetworkProxy ProxyVan(const ProxyInstellingenT &anInstellingen);

// ReadProxySettings, then the proxy set on the transport.
void ApplyProxySettings(QNetworkAccessManager &aTransport);
