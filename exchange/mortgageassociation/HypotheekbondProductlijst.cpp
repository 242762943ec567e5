#include "exchange/mortgageassociation/HypotheekbondProductlijst.h"

#include "core/platform/Download.h"
#include "core/platform/Log.h"
#include "core/platform/MiscClasses.h"
#include "exchange/mortgageassociation/HypotheekbondSchema.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <array>

namespace hypotheekbond {

namespace {

// By SoortHypotheek: aflossingsvrij, annuïteit, lineair, spaar, leven,
// krediet, effecten, hybride, unit-linked, bankspaar, BEW, ongedefinieerd.
constexpr std::array<int, 12> kAflosvormCodes = {1, 6, 7, 2, 3, 9, 5, 4, 4, 11, 6, 99};

std::vector<QDomElement> kinderen(const QDomElement &anOuder)
{
    std::vector<QDomElement> uit;
    for (QDomElement e = anOuder.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        uit.push_back(e);
    return uit;
}

bool isLoopback(const QUrl &anAdres)
{
    const QString host = anAdres.host().toLower();
    return host == QLatin1String("127.0.0.1") || host == QLatin1String("::1") || host == QLatin1String("localhost");
}

bool adresToegestaan(const QUrl &anAdres)
{
    const QString schema = anAdres.scheme().toLower();
    return schema == QLatin1String("https") || (schema == QLatin1String("http") && isLoopback(anAdres));
}

ProductlijstT gProductlijst;
bool gGelezen = false;

} // namespace

std::optional<int> aflosvormCode(int aSoortHypotheek)
{
    if (aSoortHypotheek < 0 || aSoortHypotheek >= int(kAflosvormCodes.size()))
        return std::nullopt;
    return kAflosvormCodes[size_t(aSoortHypotheek)];
}

bool ProductlijstT::lees(const QByteArray &aXml)
{
    QDomDocument doc;
    if (!doc.setContent(aXml))
        return false;
    const QDomElement wortel = doc.documentElement();
    if (wortel.tagName() != QLatin1String("maatschappijen"))
        return false;
    // Only the first child of the root is read; names below it play no part.
    const QDomElement eerste = wortel.firstChildElement();
    if (eerste.isNull())
        return true;
    for (const QDomElement &niveau1 : kinderen(eerste))
        for (const QDomElement &niveau2 : kinderen(niveau1))
            for (const QDomElement &label : kinderen(niveau2)) {
                if (!label.hasAttribute(QStringLiteral("ID")))
                    return false;
                const QString labelId = label.attribute(QStringLiteral("ID"));
                for (const QDomElement &product : kinderen(label)) {
                    bool ok = false;
                    const int id = product.attribute(QStringLiteral("ID")).trimmed().toInt(&ok);
                    if (!ok || !product.hasAttribute(QStringLiteral("aflosvorm_code")))
                        return false;
                    voegToe(labelId + QLatin1Char('#') + product.attribute(QStringLiteral("aflosvorm_code")), id);
                }
            }
    return true;
}

bool ProductlijstT::leesBestand(const QString &aPad)
{
    QFile f(aPad);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    return lees(f.readAll());
}

std::optional<int> ProductlijstT::zoek(const QString &aSleutel) const
{
    for (const auto &[sleutel, id] : fItems)
        if (sleutel.compare(aSleutel, Qt::CaseInsensitive) == 0)
            return id;
    return std::nullopt;
}

int ProductlijstT::productID(int aLabelId, int aSoortHypotheek) const
{
    const std::optional<int> code = aflosvormCode(aSoortHypotheek);
    if (!code || aLabelId <= 0)
        return kOnbekendProduct;
    return zoek(QString::number(aLabelId) + QLatin1Char('#') + QString::number(*code)).value_or(kOnbekendProduct);
}

ProductlijstT &programmaProductlijst()
{
    return gProductlijst;
}

bool programmaProductlijstGelezen()
{
    return gGelezen;
}

void markeerProgrammaProductlijstGelezen(bool aGelezen)
{
    gGelezen = aGelezen;
}

QUrl productlijstAdres()
{
    QString host = geconfigureerdeHost();
    if (host.isEmpty())
        return {};
    if (!host.contains(QStringLiteral("://")))
        host = QStringLiteral("https://") + host;
    QUrl adres(host);
    adres.setPath(QString::fromLatin1(kProductlijstPad));
    return adres;
}

bool vernieuwProductlijst(const QString &aMap, const QUrl &anAdres, int aTijdslimietMs)
{
    if (!anAdres.isValid() || anAdres.isEmpty())
        return false;
    if (!adresToegestaan(anAdres)) {
        TDebug::Log(QStringLiteral("Productenlijst niet opgehaald: alleen via https (") + anAdres.toString() +
                        QLatin1Char(')'),
                    QStringLiteral("Hypotheekbond"));
        return false;
    }
    const QDir map(aMap);
    const QString nieuw = map.filePath(QString::fromLatin1(kNieuweProductlijstBestand));
    const QString inGebruik = map.filePath(QString::fromLatin1(kProductlijstBestand));
    TDownloadHandler handler;
    handler.SetReadTimeout(aTijdslimietMs);
    QFile::remove(nieuw);
    if (!handler.Prepare(anAdres.toString()) ||
        handler.Download(anAdres.toString(), nieuw, true) != TDownloadHandler::Succesvol) {
        TDebug::Log(QStringLiteral("Productenlijst niet opgehaald: ") + handler.message(),
                    QStringLiteral("Hypotheekbond"));
        QFile::remove(nieuw);
        return false;
    }
    // An answer that is no list (an error page, an empty list) never
    // replaces the list in use.
    ProductlijstT proef;
    if (!proef.leesBestand(nieuw) || proef.aantal() == 0) {
        TDebug::Log(QStringLiteral("Productenlijst afgewezen: het antwoord is geen lijst met producten"),
                    QStringLiteral("Hypotheekbond"));
        QFile::remove(nieuw);
        return false;
    }
    if (QFile::exists(inGebruik)) {
        QFile::setPermissions(inGebruik, QFile::permissions(inGebruik) | QFileDevice::WriteOwner);
        if (!QFile::remove(inGebruik)) {
            QFile::remove(nieuw);
            return false;
        }
    }
    return QFile::rename(nieuw, inGebruik);
}

bool LeesProductlijst(ProductlijstT &aLijst, const QString &aMap, const QUrl &anAdres, QString *aMelding)
{
    vernieuwProductlijst(aMap, anAdres);
    const QString pad = QDir(aMap).filePath(QString::fromLatin1(kProductlijstBestand));
    // The demonstration association lists the demonstration lenders only;
    // their numbers would be wrong at the real association, so only an
    // office whose association is on this machine falls back to them.
    if (!QFileInfo::exists(pad) && anAdres.isValid() && isLoopback(anAdres)) {
        TDebug::Log(QStringLiteral("Productenlijst van de demonstratie gebruikt"), QStringLiteral("Hypotheekbond"));
        ProductlijstT demo;
        if (demo.leesBestand(QString::fromLatin1(kDemonstratieProductlijst)) && demo.aantal() > 0) {
            aLijst = std::move(demo);
            return true;
        }
    }
    if (!QFileInfo::exists(pad) || !aLijst.leesBestand(pad)) {
        if (aMelding)
            *aMelding = QString::fromLatin1(kProductlijstFout);
        else
            ShowTarvoMessage(QString::fromLatin1(kProductlijstFout));
        return false;
    }
    return true;
}

} // namespace hypotheekbond
