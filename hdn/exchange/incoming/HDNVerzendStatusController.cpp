#include "hdn/exchange/incoming/HDNVerzendStatusController.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Exceptions.h"
#include "core/platform/Log.h"
#include "core/platform/PlatformPaths.h"
#include "hdn/exchange/HDNBerichtOmgeving.h"
#include "hdn/exchange/HDNXml.h"
#include "hdn/exchange/incoming/HDNDossierSlot.h"
#include "hdn/exchange/model/HDNStatusWijziging.h"
#include "model/ModelDossier.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <optional>

using namespace VerzendLogTeksten;
using namespace HDNStatusWaarden;

namespace {

const QString kBron = QStringLiteral("HDNVerzendStatusController");
// A send-log file holds ten short lines; anything this large is no log file.
constexpr qint64 kGrootsteLogBestand = 64 * 1024;
// The software's error copies are messages; larger files are not looked at.
constexpr qint64 kGrootsteFoutkopie = 64 * 1024 * 1024;

// The root element of each kind of application.
QString wortelVan(const QString &aSoort)
{
    static const QHash<QString, QString> wortels{
        {QStringLiteral("AX"), QStringLiteral("OfferteAanvraag")},
        {QStringLiteral("LX"), QStringLiteral("LevenAanvraag")},
        {QStringLiteral("TX"), QStringLiteral("TaxatieAanvraag")}};
    return wortels.value(aSoort.trimmed().toUpper());
}

// The application element of a message: the document element itself, or a
// child of that name when the message sits in an envelope.
QDomElement aanvraagVan(const QDomDocument &aDocument, const QString &aWortel)
{
    const QDomElement document = aDocument.documentElement();
    if (document.tagName() == aWortel)
        return document;
    return document.firstChildElement(aWortel);
}

QString tekstOp(const QDomElement &anElement, const QStringList &aPad)
{
    QDomElement huidig = anElement;
    for (const QString &naam : aPad)
        huidig = huidig.firstChildElement(naam);
    return huidig.text().trimmed();
}

// The key/value lines of one section, keys in lower case; section and keys
// without regard to case. None when the file cannot be read as a log file.
std::optional<QHash<QString, QString>> leesSectie(const QString &aPad, const QString &aSectie)
{
    QHash<QString, QString> waarden;
    QFile bestand(aPad);
    if (QFileInfo(aPad).size() > kGrootsteLogBestand || !bestand.open(QIODevice::ReadOnly))
        return std::nullopt;
    bool inSectie = false;
    const QStringList regels = QString::fromUtf8(bestand.readAll()).split(QLatin1Char('\n'));
    for (QString regel : regels) {
        regel = regel.trimmed();
        if (regel.startsWith(QLatin1Char('[')) && regel.endsWith(QLatin1Char(']'))) {
            inSectie =
                regel.mid(1, regel.size() - 2).trimmed().compare(aSectie, Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype is = regel.indexOf(QLatin1Char('='));
        if (inSectie && is > 0) {
            const QString sleutel = regel.left(is).trimmed().toLower();
            if (!waarden.contains(sleutel))
                waarden.insert(sleutel, regel.mid(is + 1).trimmed());
        }
    }
    return waarden;
}

int getal(const QString &aTekst)
{
    bool ok = false;
    const int waarde = aTekst.trimmed().toInt(&ok);
    return ok ? waarde : 0;
}

// The send moment of the log's six values; none when they make no valid
// date and time (a missing value reads as 0).
std::optional<TDateTime> verzendMoment(const QHash<QString, QString> &someWaarden)
{
    int delen[6] = {};
    const char *sleutels[] = {"jaar", "maand", "dag", "uur", "minuut", "seconde"};
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        delen[i] = someWaarden.value(QString::fromLatin1(sleutels[i]), QStringLiteral("0"))
                       .trimmed()
                       .toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    const QDate datum(delen[0], delen[1], delen[2]);
    const QTime tijd(delen[3], delen[4], delen[5]);
    if (!datum.isValid() || !tijd.isValid())
        return std::nullopt;
    return DateTimeFromParts(datum, tijd);
}

// The message a log file stands for: its name without the ".ini" it ends in.
QString berichtNaam(const QString &aLogNaam)
{
    return aLogNaam.left(aLogNaam.size() - 4);
}

bool isKlaargezet(int aStatus)
{
    return aStatus == kOfferteAanvraagKlaargezet || aStatus == kLevenAanvraagKlaargezet ||
           aStatus == kRisicoAanvraagKlaargezet || aStatus == kTaxatieAanvraagKlaargezet;
}

// The statuses the send log may set, each with the statuses it may follow
// and its history text.
struct VerzendRegelT
{
    int status;
    bool (*toegestaan)(int aHuidig);
    QString (*tekst)(const QString &aTelefoon);
};

const VerzendRegelT kRegels[] = {
    {kMisluktHDNValidate, &isKlaargezet, [](const QString &) { return kAfgewezen; }},
    {kOfferteAanvraagVerstuurd, &isKlaargezet, [](const QString &) { return kVerzonden; }},
    {kBerichtNietVerzonden,
     [](int aHuidig) {
         return aHuidig != kMisluktHDNValidate && aHuidig != kExtranetMislukt &&
                (aHuidig < kEersteSoftwareMelding || aHuidig > kLaatsteSoftwareMelding);
     },
     [](const QString &aTelefoon) { return kNietVerzonden + aTelefoon + QLatin1Char(')'); }},
};

const VerzendRegelT *regelVoor(int aStatus)
{
    const auto *gevonden =
        std::find_if(std::begin(kRegels), std::end(kRegels),
                     [aStatus](const VerzendRegelT &r) { return r.status == aStatus; });
    return gevonden == std::end(kRegels) ? nullptr : gevonden;
}

QString uitkomstTekst(VerzendUitkomstT anUitkomst)
{
    switch (anUitkomst) {
    case VerzendUitkomstT::Gewijzigd:
        return QStringLiteral("bijgewerkt");
    case VerzendUitkomstT::Ongewijzigd:
        return QStringLiteral("ongewijzigd");
    case VerzendUitkomstT::Onbekend:
        return QStringLiteral("onbekend");
    case VerzendUitkomstT::InGebruik:
        return QStringLiteral("in gebruik, volgende keer opnieuw");
    case VerzendUitkomstT::Mislukt:
        return QStringLiteral("mislukt");
    }
    return QString();
}

} // namespace

// ---- folders -----------------------------------------------------------------------------------

HDNMappenT::HDNMappenT(const QString &aHDNMap)
{
    const QDir basis(QDir::cleanPath(aHDNMap.trimmed()));
    outdir = HDNClientOutMap(basis.path());
    verzendLog = QDir(outdir).filePath(kLogMap);
    foutLog = QDir(verzendLog).filePath(kFoutMap);
    errors = basis.filePath(kErrors);
}

// ---- writing -----------------------------------------------------------------------------------

bool WriteVerzendLog(const QDomDocument &aBericht, const QString &aHDNMap,
                     const QString &aBestandsnaam, const QString &aSoort)
{
    const HDNMappenT mappen(aHDNMap);
    if (!QDir().mkpath(mappen.verzendLog)) {
        ShowMessageEx(QStringLiteral("De folder \"") + QDir::toNativeSeparators(mappen.verzendLog) +
                      QStringLiteral(
                          "\" kon niet worden gecreëerd. Er zal geen status van dit bericht kunnen "
                          "worden bijgehouden."));
        return false;
    }
    const QString wortel = wortelVan(aSoort);
    // The log names the message by its file name: nothing outside the folder.
    if (wortel.isEmpty() || !PlatformPathsT::isPlainFileName(aBestandsnaam)) {
        TDebug::Log(QStringLiteral("Geen verzendlog voor bericht \"%1\" van soort \"%2\"")
                        .arg(aBestandsnaam, aSoort),
                    kBron);
        return false;
    }
    const QDomElement aanvraag = aanvraagVan(aBericht, wortel);
    const std::pair<const char *, QStringList> regels[] = {
        {"BerichtType", {}},
        {"HypotheekID", {QStringLiteral("Header"), QStringLiteral("AanvraagVolgNr")}},
        {"Versie", {QStringLiteral("Header"), QStringLiteral("AanvraagVersie")}},
        {"Jaar", {QStringLiteral("Header"), QStringLiteral("VerzendDt"), QStringLiteral("Jaar")}},
        {"Maand", {QStringLiteral("Header"), QStringLiteral("VerzendDt"), QStringLiteral("Maand")}},
        {"Dag", {QStringLiteral("Header"), QStringLiteral("VerzendDt"), QStringLiteral("Dag")}},
        {"Uur", {QStringLiteral("Header"), QStringLiteral("VerzendTijd"), QStringLiteral("Uur")}},
        {"Minuut",
         {QStringLiteral("Header"), QStringLiteral("VerzendTijd"), QStringLiteral("Minuten")}},
        {"Seconde",
         {QStringLiteral("Header"), QStringLiteral("VerzendTijd"), QStringLiteral("Seconden")}},
    };
    QString inhoud = QLatin1Char('[') + kSectie + QStringLiteral("]\r\n");
    for (const auto &[sleutel, pad] : regels) {
        const QString waarde = pad.isEmpty() ? aSoort.trimmed().toUpper() : tekstOp(aanvraag, pad);
        // One value a line: a line break in a message's text cannot add keys.
        inhoud += QString::fromLatin1(sleutel) + QLatin1Char('=') +
                  QString(waarde).remove(QLatin1Char('\r')).remove(QLatin1Char('\n')) +
                  QStringLiteral("\r\n");
    }
    QFile bestand(QDir(mappen.verzendLog).filePath(aBestandsnaam + QStringLiteral(".ini")));
    if (!bestand.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        bestand.write(inhoud.toUtf8()) < 0) {
        TDebug::Log(QStringLiteral("Verzendlog niet geschreven: ") + bestand.fileName() +
                        QLatin1Char(' ') + bestand.errorString(),
                    kBron);
        return false;
    }
    return true;
}

// ---- error copies ------------------------------------------------------------------------------

QString ZoekVerzendFout(const QString &aHypotheekId, int aVersie, const QString &aSoort,
                        const QString &aErrorsMap)
{
    const QString wortel = wortelVan(aSoort);
    if (wortel.isEmpty())
        return QString();
    const QFileInfoList bestanden = QDir(aErrorsMap).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo &info : bestanden) {
        if (info.size() > kGrootsteFoutkopie)
            continue;
        QFile bestand(info.absoluteFilePath());
        if (!bestand.open(QIODevice::ReadOnly))
            continue;
        // The client's folder is outside input too: no entities, no deep nesting.
        const QByteArray inhoud = bestand.readAll();
        QDomDocument document;
        if (!hdn_xml::xmlBezwaar(inhoud).isEmpty() || !document.setContent(inhoud))
            continue;
        const QDomElement header =
            aanvraagVan(document, wortel).firstChildElement(QStringLiteral("Header"));
        if (header.firstChildElement(QStringLiteral("AanvraagVolgNr")).text() == aHypotheekId &&
            getal(header.firstChildElement(QStringLiteral("AanvraagVersie")).text()) == aVersie)
            return info.absoluteFilePath();
    }
    return QString();
}

bool CheckVerzendFout(const QString &aHypotheekId, int aVersie, const QString &aSoort,
                      const QString &aErrorsMap)
{
    const QString kopie = ZoekVerzendFout(aHypotheekId, aVersie, aSoort, aErrorsMap);
    return !kopie.isEmpty() && QFile::remove(kopie);
}

// ---- the run -----------------------------------------------------------------------------------

HDNVerzendStatusControllerT::HDNVerzendStatusControllerT(VerzendLogOmgevingT anOmgeving)
    : fOmgeving(std::move(anOmgeving)), fMappen(fOmgeving.hdnMap)
{
}

void HDNVerzendStatusControllerT::meld(const QString &aTekst)
{
    TDebug::Log(aTekst, kBron);
    fMeldingen << aTekst;
}

void HDNVerzendStatusControllerT::zetApart(const QString &aLogBestand, const QString &aReden)
{
    const QString naam = QFileInfo(aLogBestand).fileName();
    const QString doel = QDir(fMappen.foutLog).filePath(naam);
    const bool gelukt = QDir().mkpath(fMappen.foutLog) &&
                        (!QFile::exists(doel) || QFile::remove(doel)) &&
                        QFile::rename(aLogBestand, doel);
    meld(QStringLiteral("Verzendlog \"%1\" %2: %3")
             .arg(naam, gelukt ? QStringLiteral("apart gezet") : QStringLiteral("niet leesbaar"),
                  aReden));
}

VerzendUitkomstT HDNVerzendStatusControllerT::UpdateHypotheekHDNStatus(const QString &aHypotheekId,
                                                                       int aStatus)
{
    const VerzendRegelT *regel = regelVoor(aStatus);
    if (!regel || !fOmgeving.database)
        return VerzendUitkomstT::Ongewijzigd;
    try {
        const QString tekst = regel->tekst(fOmgeving.helpdeskTelefoon);
        const SlotUitkomstT uitkomst = BewerkOnderSlot(
            *fOmgeving.database, aHypotheekId, fOmgeving.gebruiker, [&](NewDossierDataT &aDossier) {
                if (!regel->toegestaan(HuidigeHDNStatus(aDossier)))
                    return false;
                WijzigHDNStatus(aDossier, aStatus, tekst);
                return true;
            });
        switch (uitkomst) {
        case SlotUitkomstT::Bewerkt:
            return VerzendUitkomstT::Gewijzigd;
        case SlotUitkomstT::Ongewijzigd:
            return VerzendUitkomstT::Ongewijzigd;
        case SlotUitkomstT::Onbekend:
            return VerzendUitkomstT::Onbekend;
        case SlotUitkomstT::InGebruik:
            return VerzendUitkomstT::InGebruik;
        }
    } catch (...) {
        meld(QStringLiteral("HDN-status van aanvraag %1 niet bijgewerkt: %2")
                 .arg(aHypotheekId, ExceptionText(std::current_exception())));
    }
    return VerzendUitkomstT::Mislukt;
}

void HDNVerzendStatusControllerT::verwerk(const TIniRec &anEntry, TDateTime aNu)
{
    if (QFileInfo::exists(anEntry.berichtBestand)) {
        // The software has not taken it yet: the entry stays for the next run.
        const qint64 minuten =
            (MillisecondsSinceEpoch(aNu) - MillisecondsSinceEpoch(anEntry.verzendMoment)) / 60000;
        if (minuten > kWachtMinuten)
            UpdateHypotheekHDNStatus(anEntry.hypotheekId, kBerichtNietVerzonden);
        return;
    }
    const QString foutkopie =
        ZoekVerzendFout(anEntry.hypotheekId, anEntry.versie, anEntry.berichtType, fMappen.errors);
    const int status = foutkopie.isEmpty() ? kOfferteAanvraagVerstuurd : kMisluktHDNValidate;
    const VerzendUitkomstT uitkomst = UpdateHypotheekHDNStatus(anEntry.hypotheekId, status);
    TDebug::Log(QStringLiteral("Verzendlog %1: status %2 voor aanvraag %3 %4")
                    .arg(QFileInfo(anEntry.logBestand).fileName())
                    .arg(status)
                    .arg(anEntry.hypotheekId, uitkomstTekst(uitkomst)),
                kBron);
    // Until the dossier took its status, the entry and the error copy that
    // decides it stay.
    if (uitkomst == VerzendUitkomstT::InGebruik || uitkomst == VerzendUitkomstT::Mislukt)
        return;
    if (!foutkopie.isEmpty())
        QFile::remove(foutkopie);
    QFile::remove(anEntry.logBestand);
}

QStringList HDNVerzendStatusControllerT::ProcessVerzendLog()
{
    fMeldingen.clear();
    if (fOmgeving.hdnMap.trimmed().isEmpty() || !QFileInfo(fMappen.verzendLog).isDir())
        return fMeldingen;

    QList<TIniRec> entries;
    const QFileInfoList bestanden =
        QDir(fMappen.verzendLog).entryInfoList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name);
    for (const QFileInfo &info : bestanden) {
        const QString pad = info.absoluteFilePath();
        const std::optional<QHash<QString, QString>> gelezen = leesSectie(pad, kSectie);
        if (!gelezen) {
            zetApart(pad, QStringLiteral("het bestand is niet te lezen"));
            continue;
        }
        const QHash<QString, QString> &waarden = *gelezen;
        TIniRec entry;
        entry.logBestand = pad;
        entry.berichtType = waarden.value(QStringLiteral("berichttype"), QStringLiteral("AX"));
        entry.hypotheekId = waarden.value(QStringLiteral("hypotheekid"));
        entry.versie = getal(waarden.value(QStringLiteral("versie")));
        entry.berichtBestand = QDir(fMappen.outdir).filePath(berichtNaam(info.fileName()));
        if (entry.hypotheekId.isEmpty()) {
            QFile::remove(pad);
            continue;
        }
        const std::optional<TDateTime> moment = verzendMoment(waarden);
        if (!moment) {
            zetApart(pad, QStringLiteral("datum en tijd vormen geen geldig moment"));
            continue;
        }
        entry.verzendMoment = *moment;

        // One entry per kind and application: the newest version counts.
        const auto eerder = std::find_if(entries.begin(), entries.end(), [&](const TIniRec &e) {
            return e.berichtType == entry.berichtType && e.hypotheekId == entry.hypotheekId;
        });
        if (eerder != entries.end()) {
            if (eerder->versie >= entry.versie) {
                QFile::remove(pad);
                continue;
            }
            QFile::remove(eerder->logBestand);
            entries.erase(eerder);
        }
        entries << entry;
    }

    const TDateTime nu = Now();
    for (const TIniRec &entry : std::as_const(entries))
        verwerk(entry, nu);
    return fMeldingen;
}
