#pragma once

// The demonstration office's FTP server for the package insurer's (Unigarant)
// upload and the NTS valuation upload: pyftpdlib of the system's Python on
// loopback, one account for each ("demonstratie" with the folder "NIA",
// NTS's own user with the folder "NTS"), whose passwords are generated on
// first use and kept in the user's secret store, where the program reads
// them for the uploads. Nothing of a password is written in clear or passed
// on a command line.

#include <QString>

namespace si::ftp {

inline constexpr quint16 kPoort = 48360;
inline const QString kGebruiker = QStringLiteral("demonstratie");
// The folder of the NTS account below the server's folder.
inline const QString kNTSMap = QStringLiteral("NTS");

// The local machine's settings in aMap (registry-machine.ini) name this
// server as the demonstration office's Unigarant FTP server and as its NTS
// server (plain FTP on this machine, NTS's user name); values already set
// are left alone. False when the settings cannot be written.
bool registreer(const QString &aMap);

// The demonstration password from the user's secret store, made there when
// absent; empty when the store cannot be written.
QString zorgVoorWachtwoord();
// The NTS account's password, kept where the program's NTS upload reads it.
QString zorgVoorNTSWachtwoord();

// The folder the server serves (with "NIA" in it), in the user's data folder.
QString hoofdmap();

// The Python program of the server: argv root port user ntsuser; the
// passwords are the first two lines of standard input (the user's, NTS's),
// and the server stops when its standard input closes (the stand-in that
// started it has gone).
const char *serverScript();

} // namespace si::ftp
