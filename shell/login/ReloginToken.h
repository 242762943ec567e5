#pragma once

// The hand-over of a login from a program that restarts itself to the new
// instance. The restarting program writes a one-time token (random, valid a
// short while) with the user and office into a file only the user can read,
// and passes "/RELOGIN" followed by the token; the new instance accepts the
// login only when both agree, and removes the file whatever the outcome.

#include "core/base/Types.h"

#include <QString>
#include <QStringList>

#include <optional>

struct ReloginT
{
    QString gebruikersnaam;
    QString kantoor;
};

class ReloginTokenT
{
public:
    static inline const QString kSwitch = QStringLiteral("/RELOGIN");
    static inline const QString kBestandsnaam = QStringLiteral("relogin.token");
    // How long a token is valid after it was written: the new instance waits
    // 2.5 seconds before it starts.
    static constexpr int kGeldigSeconden = 60;

    // The file in the user's own configuration folder.
    static QString bestand();

    // Writes a new token for the user and office; the arguments the new
    // instance is to be started with ("/DELAYED", "/RELOGIN", the token).
    // Raises ETarvoError when the file cannot be written.
    static QStringList geefUit(const QString &aGebruikersnaam, const QString &aKantoor,
                               const QString &aBestand = bestand());

    // The token on the command line: the argument after an argument equal to
    // "/RELOGIN" (any case); none when the switch is absent.
    static std::optional<QString> tokenUitArgumenten(const QStringList &anArguments);

    // The login the token hands over, when the token matches the file, has
    // not expired and the file is readable by its owner only. The file is
    // removed in every case, so a token works once.
    static std::optional<ReloginT> neemIn(const QString &aToken, const QString &aBestand = bestand());
};
