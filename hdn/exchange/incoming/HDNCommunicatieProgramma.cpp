#include "hdn/exchange/incoming/HDNCommunicatieProgramma.h"

#include "core/base/Exceptions.h"
#include "core/platform/Achtergrond.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/Voortgang.h"
#include "hdn/exchange/HDNBerichtOmgeving.h"
#include "hdn/exchange/incoming/HDNProcessChecker.h"
#include "hdn/exchange/incoming/HDNVerzendStatusController.h"
#include "model/ModelKantoor.h"
#include "model/databases/HypotheekDatabase.h"
#include "model/databases/KantoorDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QObject>

HDNCommunicatieDienstenT HDNCommunicatieDienstenT::programma()
{
    HDNCommunicatieDienstenT diensten;
    diensten.database = [] { return &HypotheekDatabaseT::getInstance(); };
    diensten.hdnMap = [] {
        KantoorDatabaseT *database = KantoorDatabaseT::getInstance();
        KantoorDataT *kantoor = database ? database->getKantoor() : nullptr;
        return kantoor ? kantoor->HDNLiteMap.getValue() : QString();
    };
    diensten.helpdeskTelefoon = [] {
        return EnvironmentInstellingenObjectT::getInstance()
            .readString(QStringLiteral("HDNSoftwareLeverancierTelefoon"), true)
            .trimmed();
    };
    diensten.gebruiker = [] {
        return EnvironmentInstellingenObjectT::getInstance().getGebruikersnaam();
    };
    diensten.berichten = HDNBerichtDienstenT::programma();
    diensten.ftp = FTPBerichtDienstenT::programma();
    diensten.kanaalAdres = &HDNKanaalAdres;
    diensten.kanaalPost = &HDNKanaalPost;
    return diensten;
}

HDNCommunicatieProgrammaT::HDNCommunicatieProgrammaT(HDNCommunicatieDienstenT aDiensten)
    : fDiensten(std::move(aDiensten))
{
}

FTPBerichtProcessorT &HDNCommunicatieProgrammaT::ftp()
{
    if (!fFtp)
        fFtp = std::make_unique<FTPBerichtProcessorT>(
            QString(), [this](const QString &aTekst) { fFtpMeldingen << aTekst; }, fDiensten.ftp);
    return *fFtp;
}

void HDNCommunicatieProgrammaT::verzendOutdir(HDNPassVerslagT &aVerslag, QStringList &aMeldingen)
{
    const HDNKantoorInstellingenT kantoor =
        fDiensten.berichten.kantoor ? fDiensten.berichten.kantoor(QString()) : HDNKantoorInstellingenT();
    const QString hdnMap = QDir::cleanPath(kantoor.hdnLiteMap.trimmed());
    if (kantoor.hdnLiteMap.trimmed().isEmpty()) {
        aVerslag.nietIngesteld = HDNCommunicatieTeksten::kGeenHDNMap;
        return;
    }
    if (!QFileInfo(hdnMap).isDir()) {
        aVerslag.nietIngesteld = HDNProcessorTeksten::kGeenHDNMap + QLatin1Char('.');
        return;
    }
    const QString outdir = HDNClientOutMap(hdnMap);
    aVerslag.outdir = outdir;
    const QStringList wachtend = QDir(outdir).entryList({QStringLiteral("*.xml")}, QDir::Files | QDir::Hidden);
    const QUrl adres = fDiensten.kanaalAdres ? fDiensten.kanaalAdres(hdnMap) : QUrl();
    if (adres.isEmpty()) {
        // The office's own HDN software takes them.
        aVerslag.voorSoftware = int(wachtend.size());
        return;
    }
    if (wachtend.isEmpty())
        return;
    const QString indirBasis = kantoor.hdnIndirMap.trimmed().isEmpty() ? hdnMap : kantoor.hdnIndirMap.trimmed();
    const QString indir = QDir(indirBasis).filePath(QStringLiteral("indir"));
    if (!QFileInfo(indir).isDir()) {
        aVerslag.nietIngesteld = HDNProcessorTeksten::kGeenIndir + QLatin1Char('.');
        aVerslag.voorSoftware = int(wachtend.size());
        return;
    }
    const HDNKanaalPostT post = fDiensten.kanaalPost ? fDiensten.kanaalPost : HDNKanaalPostT(&HDNKanaalPost);
    std::unique_ptr<VoortgangT> voortgang = MaakVoortgangVenster();
    if (voortgang) {
        voortgang->SetTopTitle(HDNCommunicatieTeksten::kVerzenden);
        voortgang->StartMain(int(wachtend.size()));
        voortgang->ShowAndRepaint();
    }
    // The window is stepped on its own thread; a step still queued when the
    // sending is over goes with this object, before the window goes.
    QObject stapper;
    HDNKanaalVerloopT verloop;
    verloop.stop = &fVerzendStop;
    if (voortgang)
        verloop.naBericht = [&stapper, venster = voortgang.get()] {
            QMetaObject::invokeMethod(&stapper, [venster] { venster->StepMain(); }, Qt::QueuedConnection);
        };
    HDNKanaalVerslagT verslag;
    // Every wait on the channel is off the window's thread; the files the
    // sending moves are the out and in folders only, which nothing else of
    // the pass touches meanwhile.
    if (!VoerUitTerwijlLusDraait([&] { verslag = VerzendHDNBerichten(outdir, indir, adres, post, verloop); }))
        stopPass(); // the program is stopping: the rest of the pass waits
    aVerslag.verzonden = verslag.verzonden;
    aMeldingen << verslag.meldingen;
}

void HDNCommunicatieProgrammaT::checkStatusses()
{
    // The first step of a pass: a stop asked for in the last one is over.
    ftp().ResumeAfterStop();
    fVerzendStop = false;
    try {
        ftp().CheckStatusses();
    } catch (...) {
        fFtpMeldingen << ExceptionText(std::current_exception());
    }
}

void HDNCommunicatieProgrammaT::processFTPindir()
{
    try {
        ftp().processFTPindir();
    } catch (...) {
        fFtpMeldingen << ExceptionText(std::current_exception());
    }
}

bool HDNCommunicatieProgrammaT::processIndir(QStringList &aMeldingen)
{
    aMeldingen << fFtpMeldingen;
    fFtpMeldingen.clear();
    if (!fProcessor)
        fProcessor = std::make_unique<HDNBerichtProcessorT>(
            QString(), QString(), [this](const QString &aTekst) { fMeldingen << aTekst; }, fDiensten.berichten);
    fMeldingen.clear();
    const bool xx = fProcessor->ProcessIndir();
    aMeldingen << fMeldingen;
    return xx;
}

void HDNCommunicatieProgrammaT::stopPass()
{
    // The sending after the message on its way.
    fVerzendStop = true;
    if (fProcessor)
        fProcessor->Stop();
    // The servicers' folders too: the pass ends after the operation on the
    // server that runs now.
    if (fFtp)
        fFtp->Stop();
}

QStringList HDNCommunicatieProgrammaT::processVerzendLog()
{
    VerzendLogOmgevingT omgeving;
    omgeving.database = fDiensten.database ? fDiensten.database() : nullptr;
    omgeving.hdnMap = fDiensten.hdnMap ? fDiensten.hdnMap() : QString();
    omgeving.helpdeskTelefoon =
        fDiensten.helpdeskTelefoon ? fDiensten.helpdeskTelefoon() : QString();
    omgeving.gebruiker = fDiensten.gebruiker ? fDiensten.gebruiker() : QString();
    return HDNVerzendStatusControllerT(std::move(omgeving)).ProcessVerzendLog();
}

TDateTime HDNCommunicatieProgrammaT::clientRunStart(const QString &aLogFolder)
{
    return THDNChecker::Check(aLogFolder, QString());
}

void HDNCommunicatieProgrammaT::vergeet()
{
    fProcessor.reset();
    fFtp.reset();
    fMeldingen.clear();
    fFtpMeldingen.clear();
}

namespace {
HDNCommunicatieProgrammaT &programHDNCommunicatieProgramma()
{
    static HDNCommunicatieProgrammaT communicatie;
    return communicatie;
}
} // namespace

HDNCommunicatieT &ProgramHDNCommunicatie()
{
    return programHDNCommunicatieProgramma();
}

void VergeetProgramHDNCommunicatie()
{
    programHDNCommunicatieProgramma().vergeet();
}
