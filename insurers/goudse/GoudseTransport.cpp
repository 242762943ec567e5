#include "insurers/goudse/GoudseTransport.h"

#include "core/platform/PlatformPaths.h"
#include "insurers/goudse/GoudseServerAbi.h"
#include "products/bridge/RekenBibliotheek.h"
#include "products/bridge/UitwisselLog.h"
#include "products/calculationservice/SoapBericht.h"
#include "products/calculationservice/SoapKlant.h"

#include <QUrl>
#include <vector>

namespace {

const char *const kExecute = "execute";
const char *const kInitWebServer = "initWebServer";
const char *const kRemoveWebServer = "removeWebServer";

QString &goudsePrefix()
{
    static QString thePrefix = QStringLiteral("GoudseSoap");
    return thePrefix;
}

// The protocol of an address: what comes before its first ':'.
QString goudseProtocol(const QString &anAdres)
{
    const qsizetype dubbelepunt = anAdres.indexOf(QLatin1Char(':'));
    return dubbelepunt < 0 ? QString() : anAdres.left(dubbelepunt);
}

bool goudseLoopback(const QUrl &anAdres)
{
    const QString host = anAdres.host();
    return host == QLatin1String("127.0.0.1") || host.toUpper() == QLatin1String("LOCALHOST");
}

std::vector<TarvoUtf16> goudseUtf16(const QString &aTekst)
{
    std::vector<TarvoUtf16> uit(aTekst.utf16(), aTekst.utf16() + aTekst.size());
    uit.push_back(0);
    return uit;
}

} // namespace

struct GoudseServerT::Impl
{
    RekenBibliotheekT bibliotheek;
};

GoudseServerT::GoudseServerT() : d(new Impl) {}

// Never released during static destruction: the program releases it at its
// end through ontlaad, while the library's own threads can still stop.
GoudseServerT::~GoudseServerT() = default;

GoudseServerT &GoudseServerT::instance()
{
    static GoudseServerT *theServer = new GoudseServerT;
    return *theServer;
}

void GoudseServerT::laad()
{
    if (d->bibliotheek.geladen())
        return;
    const QString pad = PlatformPathsT::withDelimiter(PlatformPathsT::programFolder()) + QLatin1String(kBestand);
    if (d->bibliotheek.laad(pad, {kExecute, kInitWebServer, kRemoveWebServer}))
        return;
    if (!d->bibliotheek.ontbrekendeIngang().isEmpty())
        throw soap::SoapFoutT(QStringLiteral("Kan procedure \"%1\" niet vinden in library GoudseServer.dll")
                                  .arg(d->bibliotheek.ontbrekendeIngang()));
    throw soap::SoapFoutT(QStringLiteral("DLL not found...\r") + d->bibliotheek.reden());
}

bool GoudseServerT::geladen() const
{
    return d->bibliotheek.geladen();
}

void GoudseServerT::ontlaad()
{
    d->bibliotheek.ontlaad();
}

QString GoudseServerT::execute(const QString &anAdres, const QString &aVerzoek)
{
    laad();
    const auto execute = d->bibliotheek.functie<GoudseExecuteT>(kExecute);
    const std::vector<TarvoUtf16> adres = goudseUtf16(anAdres);
    const std::vector<TarvoUtf16> verzoek = goudseUtf16(aVerzoek);
    // A second try with the size the library asked for; beyond 16 MB the
    // answer is refused rather than cut.
    int32_t capaciteit = 1 << 18;
    for (int poging = 0; poging < 2; ++poging) {
        std::vector<TarvoUtf16> antwoord(std::size_t(capaciteit), 0);
        int32_t lengte = 0;
        const int32_t r = execute(adres.data(), verzoek.data(), antwoord.data(), capaciteit, &lengte);
        if (r == TARVO_ANTWOORD_GEREED && lengte >= 0 && lengte < capaciteit)
            return QString::fromUtf16(reinterpret_cast<const char16_t *>(antwoord.data()), lengte);
        if (r != TARVO_ANTWOORD_TE_LANG || lengte <= 0 || lengte >= (1 << 24))
            break;
        capaciteit = lengte + 1;
    }
    throw soap::SoapFoutT(QStringLiteral("GoudseServer.dll gaf geen bruikbaar antwoord op %1.").arg(anAdres));
}

void GoudseServerT::initWebServer(int aPoort)
{
    laad();
    d->bibliotheek.functie<GoudseInitWebServerT>(kInitWebServer)(int32_t(aPoort));
}

void GoudseServerT::removeWebServer()
{
    if (d->bibliotheek.geladen())
        d->bibliotheek.functie<GoudseRemoveWebServerT>(kRemoveWebServer)();
}

QString GoudseServerT::logPrefix()
{
    return goudsePrefix();
}

void GoudseServerT::setLogPrefix(const QString &aPrefix)
{
    goudsePrefix() = aPrefix;
}

GoudseSoapKlantT::GoudseSoapKlantT(const QString &anAdres) : fAdres(anAdres)
{
    const QString protocol = goudseProtocol(anAdres);
    if (protocol.compare(QLatin1String("file"), Qt::CaseInsensitive) == 0) {
        fViaBibliotheek = true;
        fAdres = QStringLiteral("HTTP") + anAdres.mid(protocol.size());
        return;
    }
    if (protocol.compare(QLatin1String("http"), Qt::CaseInsensitive) != 0
        && protocol.compare(QLatin1String("https"), Qt::CaseInsensitive) != 0)
        throw soap::SoapFoutT(QStringLiteral("Protocol \"%1\" wordt niet ondersteund").arg(protocol));
    const QUrl url(anAdres);
    if (goudseLoopback(url)) {
        GoudseServerT::instance().initWebServer(url.port());
        fWebServer = true;
    }
}

GoudseSoapKlantT::~GoudseSoapKlantT()
{
    if (fWebServer)
        GoudseServerT::instance().removeWebServer();
}

QByteArray GoudseSoapKlantT::verstuur(const QByteArray &aSoapActie, const QByteArray &anEnvelop) const
{
    if (!fViaBibliotheek) {
        soap::HttpVerzoekT verzoek;
        verzoek.adres = QUrl(fAdres);
        verzoek.soapActie = aSoapActie;
        verzoek.inhoud = anEnvelop;
        return soap::post(verzoek).inhoud;
    }
    GoudseServerT &server = GoudseServerT::instance();
    server.laad();
    const QString verzoek = QString::fromUtf8(anEnvelop);
    const QString prefix = GoudseServerT::logPrefix();
    // Personal data: only with exchange logging on, in the user's log folder.
    UitwisselLogT::schrijfTekst(prefix + QStringLiteral("In.xml"), verzoek);
    const QString antwoord = server.execute(fAdres, verzoek);
    UitwisselLogT::schrijfTekst(prefix + QStringLiteral("Uit.xml"), antwoord);
    return antwoord.toUtf8();
}

soap::EnvelopAntwoordT GoudseSoapKlantT::roepAan(const QByteArray &aSoapActie, const QByteArray &anEnvelop) const
{
    std::optional<soap::EnvelopAntwoordT> a = soap::leesEnvelop(verstuur(aSoapActie, anEnvelop));
    if (!a)
        throw soap::SoapFoutT(QStringLiteral("Het antwoord van de webservice is geen SOAP-antwoord."));
    if (a->fout)
        throw soap::SoapFoutT(a->foutTekst);
    return std::move(*a);
}
