#include "insurers/falcon/FalconOfferte.h"

#include "products/bridge/ComponentMap.h"

#include <QFile>

namespace {

FalconDocumentFabriekT &falconDocumentFabriek()
{
    static FalconDocumentFabriekT theFabriek;
    return theFabriek;
}

} // namespace

void SetFalconDocumentFabriek(FalconDocumentFabriekT aFabriek)
{
    falconDocumentFabriek() = std::move(aFabriek);
}

std::unique_ptr<FalconDocumentComponentenT> MaakFalconDocumentComponenten()
{
    return falconDocumentFabriek() ? falconDocumentFabriek()() : nullptr;
}

bool ControleerITPRegistratie(const QString &aProgrammaMap)
{
    const QString itp = aProgrammaMap + QStringLiteral("IP/ITP/");
    QString cfg = ZoekInMap(aProgrammaMap, QStringLiteral("IP\\ITP\\itp.cfg"));
    if (cfg.isEmpty())
        cfg = itp + QStringLiteral("itp.cfg");
    QFile f(cfg);
    if (f.open(QIODevice::ReadOnly)) {
        while (!f.atEnd())
            if (f.readLine().left(12) == "ITPDMINIFILE")
                return true;
        f.close();
    }
    if (!f.open(QIODevice::Append))
        return false;
    const QByteArray regels = (QStringLiteral("ITPDMINIFILE=") + itp + QStringLiteral("dm.ini\r\n")
                               + QStringLiteral("ITPRESDIR=") + itp + QStringLiteral("\r\n")
                               + QStringLiteral("ITPPROGDIR=") + itp + QStringLiteral("\r\n"))
                                  .toLocal8Bit();
    return f.write(regels) == regels.size();
}

QString OntbrekendeDocumentComponent(const QString &aProgrammaMap)
{
    for (const char *naam : {"IP\\Bin\\DAT2XMLConverter.dll", "IP\\ITP\\itpoleapi_oem.dll", "IP\\Bin\\chartcreator.dll"})
        if (ZoekInMap(aProgrammaMap, QString::fromLatin1(naam)).isEmpty())
            return aProgrammaMap + QString::fromLatin1(naam).replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QString();
}

QString FalconOfferteNietBeschikbaarTekst()
{
    return QStringLiteral("Het offertedocument van Falcon is op deze computer niet beschikbaar. "
                          "De premie is wel berekend.");
}

QString FalconOfferteMisluktTekst()
{
    return QStringLiteral("Het offertedocument van Falcon kon niet worden gemaakt. De premie is wel berekend.");
}
