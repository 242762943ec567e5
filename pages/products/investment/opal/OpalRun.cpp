#include "pages/products/investment/opal/OpalRun.h"

#include "core/platform/Registry.h"
#include "core/platform/Voortgang.h"
#include "exchange/opal/CommOpalImport.h"
#include "model/ModelBeleggingsrekening.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

const QString OpalRunT::kUninstallSleutel = QStringLiteral(
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\{0085864A-1EE1-4E34-8773-5DFD53026A8B}");
const QString OpalRunT::kProgramma = QStringLiteral("opal.exe");
const QString OpalRunT::kNietGeinstalleerd = QStringLiteral("Het programma Opal is niet ge\u00efnstalleerd.");
const QString OpalRunT::kFoutcode = QStringLiteral("Het programma Opal retourneert de volgende foutcode: ");

OpalRunT::OpalRunT(OpalMapT aMap, OpalRunServicesT aServices) : fMap(std::move(aMap)), fServices(std::move(aServices))
{
    if (!fServices.installLocation)
        fServices.installLocation = leesInstallLocation;
    if (!fServices.start)
        fServices.start = startEnWacht;
}

QString OpalRunT::leesInstallLocation()
{
    const RegistryT sleutel(SystemRegistryRoot(), kUninstallSleutel, false);
    if (!sleutel.isOpen())
        return QString();
    return sleutel.readString(QStringLiteral("InstallLocation")).value_or(QString());
}

int OpalRunT::startEnWacht(const QString &aProgramma, const QStringList &anArgumenten)
{
    QProcess proces;
    proces.setProgram(aProgramma);
    proces.setArguments(anArgumenten);
    proces.setProcessChannelMode(QProcess::ForwardedChannels);
    // Wait on the process's own signals: the window stays painted and
    // nothing polls.
    QEventLoop wacht;
    bool klaar = false;
    QObject::connect(&proces, &QProcess::finished, &wacht, [&] {
        klaar = true;
        wacht.quit();
    });
    QObject::connect(&proces, &QProcess::errorOccurred, &wacht, [&](QProcess::ProcessError aFout) {
        if (aFout == QProcess::FailedToStart) {
            klaar = true;
            wacht.quit();
        }
    });
    std::unique_ptr<VoortgangT> venster = MaakVoortgangVenster();
    if (venster) {
        venster->SetCaption(QStringLiteral("Opal"));
        venster->SetTopTitle(QStringLiteral("Opal is gestart. Sluit Opal af om verder te gaan."));
        venster->ShowAndRepaint();
    }
    proces.start();
    if (!klaar)
        wacht.exec(QEventLoop::ExcludeUserInputEvents);
    if (proces.error() == QProcess::FailedToStart || proces.exitStatus() != QProcess::NormalExit)
        return -1;
    return proces.exitCode();
}

void OpalRunT::verwijderRapportKopieen() const
{
    for (const QString &rapport : OpalBestanden::kRapporten) {
        const QString kopie = fMap.rapportKopie(rapport);
        if (!kopie.isEmpty() && QFile::exists(kopie))
            QFile::remove(kopie);
    }
}

OpalRunUitkomstT OpalRunT::voerUit(const LeningdeelDataT &aLeningdeel, BeleggingsrekeningDataT &aRekening,
                                   const HuidigeSituatieFieldT &aHuidig,
                                   const HypotheekBerekeningItemDataT &aBerekening, OpalInlegT &anInleg)
{
    OpalRunUitkomstT uit;
    aRekening.OpalInlegEWR.setValue(anInleg.eigenWoningReserve);
    aRekening.OpalInlegVVM.setValue(anInleg.vrijVermogen);
    if (!fMap.isGeldig()) {
        uit.exitCode = -1;
        uit.melding = fMap.getFout();
        return uit;
    }
    const QString installLocation = fServices.installLocation();

    TCommOpalImport import(fMap);
    QString importBestand;
    if (import.RestoreProjectFile(aRekening)) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        importBestand = import.GetProjectFileName();
        if (!import.UpdateProjectFile(importBestand, aLeningdeel, aRekening, aHuidig, aBerekening))
            importBestand.clear(); // refused and set aside: start a fresh project
    }
    if (importBestand.isEmpty()) {
        import.BuildImportDocument(aLeningdeel, aRekening, aHuidig, aBerekening);
        if (!import.SaveImportDocument()) {
            uit.exitCode = -1;
            uit.melding = import.getMelding();
            return uit;
        }
        importBestand = import.GetImportFileName();
    }

    // The location must be a folder with Opal's program in it.
    const QFileInfo map(installLocation);
    const QString programma = installLocation.isEmpty() ? QString() : QDir(installLocation).filePath(kProgramma);
    if (installLocation.isEmpty() || !map.isDir() || !QFileInfo(programma).isFile()) {
        uit.exitCode = kCodeNietGeinstalleerd;
    } else {
        uit.exitCode = fServices.start(
            programma, {QStringLiteral("-m=ie"), QStringLiteral("-r=nsec"),
                        QStringLiteral("-i=") + QDir::toNativeSeparators(importBestand), QStringLiteral("-o=rpcdq"),
                        QStringLiteral("-e=") + QDir::toNativeSeparators(fMap.getOpalMap())});
    }

    if (uit.exitCode == 0) {
        TCommOpalExport lezer(fMap);
        lezer.ReadProjectData(anInleg, aBerekening, uit.melding, aRekening);
        // The profile and expected end capital the pages show.
        QString resultaatMelding;
        lezer.ReadPortfolioResults(aRekening, resultaatMelding);
        if (uit.melding.isEmpty() && resultaatMelding.contains(QStringLiteral("apart gezet")))
            uit.melding = resultaatMelding;
        return uit;
    }
    verwijderRapportKopieen();
    if (uit.exitCode == kCodeNietGeinstalleerd)
        uit.melding = kNietGeinstalleerd + installLocation;
    else if (uit.exitCode != 200 && uit.exitCode != 201)
        uit.melding = kFoutcode + QString::number(uit.exitCode);
    return uit;
}
