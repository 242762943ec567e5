#include "hdn/exchange/incoming/FTPChecker.h"

#include "calculation/engine/IniBestand.h"
#include "core/platform/Log.h"
#include "core/platform/SecretStore.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kCheckerBron = QStringLiteral("FTPChecker");
const QString kInloggen = QStringLiteral("INLOGGEN");

// The older files' shift: every character's code one lower than the real one.
QString ontschuif(const QString &aTekst)
{
    QString echt = aTekst;
    for (QChar &teken : echt)
        teken = QChar(char16_t(teken.unicode() + 1));
    return echt;
}

int standaardPoort(FTPSwitchEnum aServicer)
{
    switch (aServicer) {
    case ftpStater:
        return 2123;
    case ftpABNAMRO:
        return 21;
    default:
        return 0;
    }
}

bool tlsUit(const QString &aWaarde)
{
    const QString w = aWaarde.trimmed().toLower();
    return w == QLatin1String("0") || w == QLatin1String("nee") || w == QLatin1String("uit");
}

} // namespace

FTPCheckerT::FTPCheckerT(QString anIniMap, SecretStoreT &aKluis) : fIniMap(std::move(anIniMap)), fKluis(aKluis)
{
    for (FTPSwitchEnum servicer : {ftpStater, ftpQuion, ftpABNAMRO})
        ReadIni(servicer);
}

QString FTPCheckerT::bestandsnaam(FTPSwitchEnum aServicer)
{
    static const std::array<QString, 3> namen{QStringLiteral("ftpstater.ini"), QStringLiteral("ftpquion.ini"),
                                              QStringLiteral("ftpabnamro.ini")};
    return namen.at(size_t(aServicer));
}

QString FTPCheckerT::clientNaam(FTPSwitchEnum aServicer)
{
    static const std::array<QString, 3> namen{QStringLiteral("FPTStaterClient"), QStringLiteral("FPTQuionClient"),
                                              QStringLiteral("FPTABNAMROClient")};
    return namen.at(size_t(aServicer));
}

QString FTPCheckerT::servicerNaam(FTPSwitchEnum aServicer)
{
    static const std::array<QString, 3> namen{QStringLiteral("Stater"), QStringLiteral("Quion"),
                                              QStringLiteral("ABN AMRO")};
    return namen.at(size_t(aServicer));
}

QString FTPCheckerT::kluisNaam(FTPSwitchEnum aServicer)
{
    return QStringLiteral("FTP ") + servicerNaam(aServicer);
}

void FTPCheckerT::ReadIni(FTPSwitchEnum aServicer)
{
    FTPServicerT &servicer = fServicers.at(size_t(aServicer));
    servicer = FTPServicerT();
    servicer.server.poort = standaardPoort(aServicer);
    const QString bestand = QDir(fIniMap).filePath(bestandsnaam(aServicer));
    if (fIniMap.isEmpty() || !QFileInfo(bestand).isFile())
        return;
    servicer.bestaat = true;
    IniBestandT ini;
    if (!ini.laad(bestand)) {
        TDebug::Log(QStringLiteral("%1 kan niet worden gelezen").arg(bestand), kCheckerBron);
        return;
    }

    // An account still in the file moves into the secret store.
    const QString oudeGebruiker = ini.lees(kInloggen, QStringLiteral("username")).value_or(QString());
    const QString oudWachtwoord = ini.lees(kInloggen, QStringLiteral("password")).value_or(QString());
    if (!oudeGebruiker.isEmpty() || !oudWachtwoord.isEmpty()) {
        const QString gebruiker = ontschuif(oudeGebruiker);
        if (!gebruiker.contains(QLatin1Char('\n')) &&
            fKluis.put(kluisNaam(aServicer), gebruiker + QLatin1Char('\n') + ontschuif(oudWachtwoord))) {
            ini.verwijderSectie(kInloggen);
            if (ini.bewaar(bestand))
                TDebug::Log(QStringLiteral("De FTP-inloggegevens van %1 zijn uit %2 naar de kluis verplaatst")
                                .arg(servicerNaam(aServicer), bestandsnaam(aServicer)),
                            kCheckerBron);
            else
                TDebug::Log(QStringLiteral("De FTP-inloggegevens van %1 staan in de kluis, maar %2 kan niet worden "
                                           "bijgewerkt")
                                .arg(servicerNaam(aServicer), bestandsnaam(aServicer)),
                            kCheckerBron);
        } else {
            TDebug::Log(QStringLiteral("De FTP-inloggegevens van %1 kunnen niet in de kluis worden bewaard")
                            .arg(servicerNaam(aServicer)),
                        kCheckerBron);
        }
    }
    const QString account = fKluis.get(kluisNaam(aServicer));
    const qsizetype scheiding = account.indexOf(QLatin1Char('\n'));
    servicer.server.gebruiker = scheiding < 0 ? account : account.left(scheiding);
    servicer.server.wachtwoord = scheiding < 0 ? QString() : account.mid(scheiding + 1);

    // Each piece as it stands; the rest after the last "," only when not empty.
    const QString ids = ini.lees(QStringLiteral("MAATSCHAPPIJEN"), QStringLiteral("ids")).value_or(QString());
    QStringList stukken = ids.split(QLatin1Char(','));
    if (stukken.last().isEmpty())
        stukken.removeLast();
    servicer.lenders = stukken;

    const QString sectie = QStringLiteral("SERVER");
    servicer.server.host = ini.lees(sectie, QStringLiteral("host")).value_or(QString()).trimmed();
    if (const auto poort = ini.lees(sectie, QStringLiteral("poort"))) {
        bool goed = false;
        const int waarde = poort->trimmed().toInt(&goed);
        servicer.server.poort = goed ? waarde : -1;
    }
    servicer.server.tls = !tlsUit(ini.lees(sectie, QStringLiteral("tls")).value_or(QString()));
    servicer.server.caBestand = ini.lees(sectie, QStringLiteral("cabestand")).value_or(QString()).trimmed();
}

FTPSwitchEnum FTPCheckerT::ServicerForLender(int aLender) const
{
    const QString id = QString::number(aLender);
    FTPSwitchEnum gevonden = ftpGeen;
    for (FTPSwitchEnum servicer : {ftpStater, ftpQuion, ftpABNAMRO})
        if (fServicers.at(size_t(servicer)).lenders.contains(id))
            gevonden = servicer;
    return gevonden;
}

bool FTPCheckerT::HasLenders(int aServicer) const
{
    return aServicer >= ftpStater && aServicer <= ftpABNAMRO && !fServicers.at(size_t(aServicer)).lenders.isEmpty();
}

bool FTPCheckerT::IniBestaat() const
{
    for (const FTPServicerT &servicer : fServicers)
        if (servicer.bestaat)
            return true;
    return false;
}
