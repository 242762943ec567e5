#pragma once

#include <QString>
#include <QStringList>

// The demonstration "PreStartup.exe" of the back-office program In Support,
// in its installation folder ("standins/insupport" of the program folder):
//
//   PreStartup.exe /Bericht=<message file>
//
// It records its arguments (SI_CAPTURE_DIR: "insupport-PreStartup-<n>.txt",
// one argument a line, then the message) and notes the message it took in
// "PreStartup.log" beside itself ("Demonstratie In Support 2,60: bericht " +
// path); installed with the program (below "libexec/tarvo/", which may be
// read-only) in the user's state folder instead. Exit code 0 when it took
// the message, 2 for wrong arguments or an unreadable message, 3 when the log
// cannot be written.
//
// "PreStartup.exe --registreer <program folder>" is its installer: the build
// runs it so that the settings of the local machine beside the program name
// its folder as In Support's "INSTALLDIR" with "VERSIE" 2,60 (under
// "Software\Hooge Huys\in Support"); an installation already named there is
// left alone.
namespace si::insupport {

constexpr const char *kComponent = "insupport";
constexpr const char *kVersie = "2,60";
constexpr const char *kLog = "PreStartup.log";

// The log of the program in aEigenMap: "PreStartup.log" there, or in an
// installed program folder "$XDG_STATE_HOME/tarvo/insupport/PreStartup.log".
QString logBestand(const QString &aEigenMap);

// Runs the program on its arguments in aEigenMap (its own folder).
int voerUit(const QStringList &someArgumenten, const QString &aEigenMap);

// Names aEigenMap as In Support's installation in the local machine's
// settings of the program folder, unless one is named; 0 on success.
int registreer(const QString &aProgrammaMap, const QString &aEigenMap);

} // namespace si::insupport
