#pragma once

// The web portals of insurers whose term-life policies are applied for
// there rather than through the program: their host names are settings of
// the installation (product scope), each with a default; the policy page
// links to them and the page process names Erasmus's portal in its notice.

#include <QString>

enum class RisicoPortaalT
{
    AllianzExtranet,
    AsrCockpit,
    ErasmusDigitaal,
    OGConnect,
};

struct RisicoPortaalInstellingT
{
    RisicoPortaalT portaal;
    // The setting that holds the host name, its default and the path and
    // query the link opens on that host.
    const char *instelling;
    const char *standaardHost;
    const char *pad;
};

// The host name of the portal: the setting, trimmed, or its default.
QString RisicoPortaalHost(RisicoPortaalT aPortaal);
// The address a link opens: "https://" + host + "/" + the portal's path.
QString RisicoPortaalAdres(RisicoPortaalT aPortaal, const QString &aHost);
const RisicoPortaalInstellingT &RisicoPortaalInstelling(RisicoPortaalT aPortaal);
