#include "reports/framework/DossierDocumenten.h"

#include "reports/framework/LibreOffice.h"

#include "core/platform/PlatformPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QPrinterInfo>
#include <QProcess>
#include <QUrl>
#include <QStandardPaths>

bool DocumentPrinterT::print(const QString &aPad)
{
    // The path is one argument of the command, never parsed by a shell.
    // LibreOffice prints what it can open (a Word document among them, with
    // its contents page rebuilt) on the default printer and the adviser
    // waits until the printer has it; without it the spooler gets the file.
    // Without any printer nothing would come out while both would report
    // success: that is said, not hidden.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()) && QPrinterInfo::availablePrinterNames().isEmpty())
        return false;
    const LibreOfficeT office;
    if (office.Installed()) {
        const bool metCursor = qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
        if (metCursor)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const bool afgedrukt = office.Print(aPad);
        if (metCursor)
            QGuiApplication::restoreOverrideCursor();
        return afgedrukt;
    }
    return QProcess::startDetached(QStringLiteral("lp"), {QStringLiteral("--"), aPad});
}

bool DocumentOpenerT::open(const QString &aPad)
{
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(aPad)))
        return true;
    return fOffice.Open(aPad);
}

QString DossierDocumentTeksten::NietGeopendTekst(const QString &aPad)
{
    const QFileInfo info(aPad);
    return kNietGeopend.arg(info.fileName(), QDir::toNativeSeparators(info.absolutePath()));
}

QString DossierDocumentTeksten::NietAfgedruktTekst(const QString &aPad)
{
    const QFileInfo info(aPad);
    return kNietAfgedrukt.arg(info.fileName(), QDir::toNativeSeparators(info.absolutePath()));
}

QString DossierDocumentenMap(const QString &anUitvoerRoot, const QString &aSleutel)
{
    if (anUitvoerRoot.trimmed().isEmpty() || !PlatformPathsT::isPlainFileName(aSleutel)
        || aSleutel == QLatin1String(".") || aSleutel == QLatin1String(".."))
        return {};
    const QString root = QDir::cleanPath(QDir(anUitvoerRoot).absolutePath());
    const QString map = QDir::cleanPath(root + QLatin1Char('/') + aSleutel);
    if (!map.startsWith(root + QLatin1Char('/')))
        return {};
    // A root reached through a link is compared as it resolves.
    const QString echteRoot = QFileInfo(root).canonicalFilePath();
    const QString echteMap = QFileInfo(map).canonicalFilePath();
    if (!echteRoot.isEmpty() && !echteMap.isEmpty() && !echteMap.startsWith(echteRoot + QLatin1Char('/')))
        return {};
    return map;
}

QString VeiligeBestandsnaam(const QString &aTekst, int aMaximum)
{
    static const QString kGeweigerd = QStringLiteral("/\\:*?\"<>|");
    QString naam;
    naam.reserve(aTekst.size());
    for (const QChar c : aTekst) {
        if (c.isSpace())
            naam += QLatin1Char(' ');
        else if (kGeweigerd.contains(c) || c.category() == QChar::Other_Control)
            naam += QLatin1Char('-');
        else
            naam += c;
    }
    naam = naam.simplified();
    const auto rand = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('.'); };
    const auto schoon = [&](QString t) {
        while (!t.isEmpty() && rand(t.front()))
            t.remove(0, 1);
        while (!t.isEmpty() && rand(t.back()))
            t.chop(1);
        return t;
    };
    naam = schoon(naam);
    if (naam.size() > aMaximum)
        naam = schoon(naam.left(aMaximum));
    return naam;
}

QString DocumentBestandsnaam(const QDateTime &aMoment, const QString &aBerekening, const QString &aDocument,
                             const QString &anExtensie)
{
    QStringList delen;
    const QString berekening = VeiligeBestandsnaam(aBerekening);
    const QString document = VeiligeBestandsnaam(aDocument);
    if (!berekening.isEmpty())
        delen << berekening;
    if (!document.isEmpty())
        delen << document;
    QString naam = aMoment.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
    if (!delen.isEmpty())
        naam += QLatin1Char(' ') + delen.join(QStringLiteral(" - "));
    const QString extensie = VeiligeBestandsnaam(anExtensie, 10);
    return extensie.isEmpty() ? naam : naam + QLatin1Char('.') + extensie;
}

bool DossierDocumentenT::maakMap() const { return QDir().mkpath(fMap); }

QString DossierDocumentenT::pad(const QString &aNaam) const { return QDir(fMap).filePath(aNaam); }

bool DossierDocumentenT::lijst(std::vector<DocumentT> &aLijst) const
{
    aLijst.clear();
    const QDir map(fMap);
    if (!map.exists() || !map.isReadable())
        return false;
    for (const QFileInfo &info : map.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted)) {
        DocumentT document{info.fileName(), info.lastModified(), info.size()};
        // Before the first listed file that is older; the newest first.
        auto plek = aLijst.begin();
        while (plek != aLijst.end() && plek->gewijzigd >= document.gewijzigd)
            ++plek;
        aLijst.insert(plek, std::move(document));
    }
    return true;
}

QString DossierDocumentenT::nieuweNaam(const QString &aOud, const QString &aInvoer)
{
    const QString invoer = aInvoer.trimmed();
    if (invoer.isEmpty() || invoer.contains(QLatin1Char('/')) || invoer.contains(QLatin1Char('\\'))
        || invoer.contains(QStringLiteral("..")) || invoer == QLatin1String("."))
        return {};
    const QString extensie = QFileInfo(aOud).suffix();
    if (extensie.isEmpty() || invoer.endsWith(QLatin1Char('.') + extensie, Qt::CaseInsensitive))
        return invoer;
    return QFileInfo(invoer).completeBaseName() + QLatin1Char('.') + extensie;
}

QString DossierDocumentenT::vrijeNaam(const QString &aNaam) const
{
    if (!QFileInfo::exists(pad(aNaam)))
        return aNaam;
    const QFileInfo info(aNaam);
    const QString extensie = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const QString basis = aNaam.left(aNaam.size() - extensie.size());
    for (int n = 2;; ++n) {
        const QString naam = QStringLiteral("%1 (%2)%3").arg(basis).arg(n).arg(extensie);
        if (!QFileInfo::exists(pad(naam)))
            return naam;
    }
}

bool DossierDocumentenT::hernoem(const QString &aOud, const QString &anInvoer) const
{
    const QString nieuw = nieuweNaam(aOud, anInvoer);
    if (nieuw.isEmpty())
        return false;
    if (nieuw == aOud)
        return true;
    if (QFileInfo::exists(pad(nieuw)))
        return false;
    return QFile::rename(pad(aOud), pad(nieuw));
}

int DossierDocumentenT::voegToe(const QStringList &aPaden, QStringList &aMislukt) const
{
    int gekopieerd = 0;
    for (const QString &bron : aPaden) {
        const QFileInfo info(bron);
        if (!info.isFile())
            continue;
        const QString doel = pad(info.fileName());
        if (QFileInfo::exists(doel) || !QFile::copy(bron, doel))
            aMislukt << bron;
        else
            ++gekopieerd;
    }
    return gekopieerd;
}
