#pragma once

// The demonstration office's FTP server for the package insurer's (Unigarant)
// upload: pyftpdlib of the system's Python on loopback, one account whose
// password is generated on first use and kept in the user's secret store,
// where the program reads it for the upload. Nothing of the password is
// written in clear or passed on a command line.

#include <QString>

namespace si::ftp {

inline constexpr quint16 kPoort = 48360;
inline const QString kGebruiker = QStringLiteral("demonstratie");

// The local machine's settings in aMap (registry-machine.ini) name this
// server as the demonstration office's Unigarant FTP server; values already
// set are left alone. False when the settings cannot be written.
bool registreer(const QString &aMap);

// The demonstration password from the user's secret store, made there when
// absent; empty when the store cannot be written.
QString zorgVoorWachtwoord();

// The folder the server serves (with "NIA" in it), in the user's data folder.
QString hoofdmap();

// The Python program of the server: argv root port user; the password is the
// first line of standard input, and the server stops when its standard input
// closes (the stand-in that started it has gone).
const char *serverScript();

} // namespace si::ftp
