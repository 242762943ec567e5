// The demonstration Opal: see OpalStandin.h.
//
// "opal.exe --registreer <programmamap>" is the stand-in's installer: the
// build runs it so that the settings of the local machine beside the
// program name the stand-in's folder as Opal's "InstallLocation" (a value
// already there, a real Opal's, is left alone).

#include "standins/opal/OpalStandin.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

namespace {

int registreer(const QString &aProgrammaMap, const QString &aEigenMap)
{
    QSettings instellingen(QDir(aProgrammaMap).filePath(QStringLiteral("registry-machine.ini")), QSettings::IniFormat);
    const QString sleutel = QStringLiteral("SOFTWARE/Microsoft/Windows/CurrentVersion/Uninstall/"
                                           "{0085864A-1EE1-4E34-8773-5DFD53026A8B}/InstallLocation");
    if (instellingen.value(sleutel).toString().isEmpty())
        instellingen.setValue(sleutel, QDir(aEigenMap).absolutePath() + QLatin1Char('/'));
    instellingen.sync();
    return instellingen.status() == QSettings::NoError ? 0 : 3;
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList argumenten;
    for (int i = 1; i < argc; ++i)
        argumenten << QString::fromLocal8Bit(argv[i]);
    if (argumenten.size() == 2 && argumenten[0] == QLatin1String("--registreer"))
        return registreer(argumenten[1], QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath());
    return si::opal::voerUit(argumenten);
}
