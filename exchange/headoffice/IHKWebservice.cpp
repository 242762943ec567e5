#include "exchange/headoffice/IHKWebservice.h"

#include "core/base/Dates.h"
#include "exchange/headoffice/HKTPStatus.h"
#include "products/calculationservice/SoapBericht.h"
#include "products/calculationservice/SoapInterfaces.h"

#include <QHostAddress>

namespace {

HKKantoorAdresT &kantoorAdres()
{
    static HKKantoorAdresT bron;
    return bron;
}

const QString kTypeNs = QStringLiteral("urn:HKWebserviceIntf");

soap::WaardeT tekst(const char *aNaam, const QString &aWaarde)
{
    return soap::WaardeT::xsd(QString::fromLatin1(aNaam), aWaarde, QStringLiteral("string"));
}

soap::WaardeT getal(const char *aNaam, int aWaarde)
{
    return soap::WaardeT::xsd(QString::fromLatin1(aNaam), QString::number(aWaarde), QStringLiteral("int"));
}

soap::WaardeT moment(const char *aNaam, TDateTime aWaarde)
{
    return soap::WaardeT::xsd(QString::fromLatin1(aNaam),
                              QDateTimeFromDate(aWaarde).toString(Qt::ISODate), QStringLiteral("dateTime"));
}

bool isLoopback(const QString &aHost)
{
    if (aHost.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress adres(aHost);
    return !adres.isNull() && adres.isLoopback();
}

// One call: the request, its attachment (when given) and the answer's
// result element. A transport failure or an HTTP status without a fault is
// an EHKHttpFout; a fault or an answer that is no SOAP a plain SoapFoutT.
class HKWebserviceSoapT : public IHKWebservice
{
public:
    explicit HKWebserviceSoapT(QUrl anAdres) : fAdres(std::move(anAdres)) {}

    void init() override { roep("init", {}); }
    void initEx(int aVersion) override { roep("initEx", {getal("aVersion", aVersion)}); }

    void aanvraag(const QString &aTpId, const QString &aPerson, const QString &aHypotheekId,
                  const QByteArray &anAanvraag, const QString &anInfo) override
    {
        roep("aanvraag", {tekst("aTpId", aTpId), tekst("aPerson", aPerson), tekst("aHypotheekId", aHypotheekId),
                          soap::WaardeT::bijlage(QStringLiteral("anAanvraag"), kBijlageId), tekst("info", anInfo)},
             anAanvraag);
    }

    void document(const QString &aTpId, const QString &aPerson, const QString &aHypotheekId,
                  const QByteArray &aDocument, const QString &aDocumentName, const QString &anInfo) override
    {
        roep("document", {tekst("aTpId", aTpId), tekst("aPerson", aPerson), tekst("aHypotheekId", aHypotheekId),
                          soap::WaardeT::bijlage(QStringLiteral("aDocument"), kBijlageId),
                          tekst("aDocumentName", aDocumentName), tekst("anInfo", anInfo)},
             aDocument);
    }

    void afmelden(const QString &aTpId, const QString &aPerson, const QString &aHypotheekId,
                  const QString &anInfo) override
    {
        roep("afmelden", {tekst("aTpId", aTpId), tekst("aPerson", aPerson), tekst("aHypotheekId", aHypotheekId),
                          tekst("info", anInfo)});
    }

    QString infourl(const QString &aTpId) override { return tekstVan(roep("infourl", {tekst("aTpId", aTpId)})); }

    int status(const QString &aTpId, const QString &aHypotheekId) override
    {
        return statusVan(roep("status", {tekst("aTpId", aTpId), tekst("aHypotheekId", aHypotheekId)}));
    }

    int statusEx(const QString &aTpId, const QString &aHypotheekId, TDateTime &aStatusDate) override
    {
        const soap::EnvelopAntwoordT a = roep(
            "statusEx", {tekst("aTpId", aTpId), tekst("aHypotheekId", aHypotheekId), moment("aStatusDate", aStatusDate)});
        neemMomentTerug(a, aStatusDate);
        return statusVan(a);
    }

    QByteArray getAanvraag(const QString &aTpId, const QString &aPerson, const QString &aHypotheekId,
                           QString &anInfo) override
    {
        return haal("getAanvraag", aTpId, aPerson, aHypotheekId, anInfo, nullptr, nullptr);
    }
    QByteArray getAanvraagEx(const QString &aTpId, const QString &aPerson, const QString &aHypotheekId,
                             QString &anInfo, TDateTime &aStatusDate) override
    {
        return haal("getAanvraagEx", aTpId, aPerson, aHypotheekId, anInfo, nullptr, &aStatusDate);
    }
    QByteArray getAfwijzing(const QString &aTpId, const QString &aPerson, const QString &aHypotheekId,
                            QString &anInfo) override
    {
        return haal("getAfwijzing", aTpId, aPerson, aHypotheekId, anInfo, nullptr, nullptr);
    }
    QByteArray getAfwijzingEx(const QString &aTpId, const QString &aPerson, const QString &aHypotheekId,
                              QString &anInfo, TDateTime &aStatusDate) override
    {
        return haal("getAfwijzingEx", aTpId, aPerson, aHypotheekId, anInfo, nullptr, &aStatusDate);
    }
    QByteArray getOfferte(const QString &aTpId, const QString &aPerson, const QString &aHypotheekId, QString &anInfo,
                          QString &aFileName) override
    {
        return haal("getOfferte", aTpId, aPerson, aHypotheekId, anInfo, &aFileName, nullptr);
    }
    QByteArray getOfferteEx(const QString &aTpId, const QString &aPerson, const QString &aHypotheekId,
                            QString &anInfo, QString &aFileName, TDateTime &aStatusDate) override
    {
        return haal("getOfferteEx", aTpId, aPerson, aHypotheekId, anInfo, &aFileName, &aStatusDate);
    }

    QString getBehandelaar(const QString &aTpId, const QString &aPerson, const QString &aHypotheekId) override
    {
        return tekstVan(roep("getBehandelaar",
                             {tekst("aTpId", aTpId), tekst("aPerson", aPerson), tekst("aHypotheekId", aHypotheekId)}));
    }
    QString checkCommunicatie(const QString &aTPid) override
    {
        return tekstVan(roep("checkCommunicatie", {tekst("aTPid", aTPid)}));
    }
    QString checkCommunicatieDIN(const QString &aTPid) override
    {
        return tekstVan(roep("checkCommunicatieDIN", {tekst("aTPid", aTPid)}));
    }
    QString checkDocuments(const QString &aTpId, const QString &aPerson, const QString &aHypotheekId) override
    {
        return tekstVan(roep("checkDocuments",
                             {tekst("aTpId", aTpId), tekst("aPerson", aPerson), tekst("aHypotheekId", aHypotheekId)}));
    }
    QByteArray getDocument(const QString &aTpId, const QString &aPerson, const QString &aHypotheekId,
                           const QString &aDocumentName, QString &anInfo) override
    {
        const soap::EnvelopAntwoordT a =
            roep("getDocument", {tekst("aTpId", aTpId), tekst("aPerson", aPerson), tekst("aHypotheekId", aHypotheekId),
                                 tekst("aDocumentName", aDocumentName), tekst("anInfo", anInfo)});
        soap::neemTerug(a, QStringLiteral("anInfo"), anInfo);
        return bijlageVan(a);
    }
    bool DoorgevenAX(const QString &aTpId, const QString &aLicentie, const QString &aHypotheekId,
                     const QByteArray &anAX) override
    {
        return soap::janee(resultaatElement(
            roep("DoorgevenAX", {tekst("aTpId", aTpId), tekst("aLicentie", aLicentie), tekst("aHypotheekId", aHypotheekId),
                                 soap::WaardeT::bijlage(QStringLiteral("anAX"), kBijlageId)},
                 anAX)));
    }
    int MyVersion() override { return int(soap::getal(resultaatElement(roep("MyVersion", {})))); }
    QString infourl2(const QString &aTpId, const QString &aLicentieNummer) override
    {
        return tekstVan(roep("infourl2", {tekst("aTpId", aTpId), tekst("aLicentieNummer", aLicentieNummer)}));
    }

private:
    static inline const QString kBijlageId = QStringLiteral("bijlage@tarvo");

    soap::EnvelopAntwoordT roep(const char *anOperatie, std::vector<soap::WaardeT> aParameters,
                                const std::optional<QByteArray> &aBijlage = std::nullopt)
    {
        const soap::SoapInterfaceT &i = soap::soapInterface("IHKWebservice");
        const QString operatie = QString::fromLatin1(anOperatie);
        soap::HttpVerzoekT v;
        v.adres = fAdres;
        v.soapActie = i.actie(operatie);
        v.inhoud = soap::rpcVerzoek(i.namespaceUri(), operatie, aParameters, i.versie);
        if (aBijlage)
            v.bijlagen.push_back({kBijlageId, *aBijlage});
        // No UTF-8 marking in the HTTP header; the XML itself is UTF-8.
        v.utf8Kop = false;
        v.agent = "Tarvo SOAP 1.2";
        v.bevatGeheim = true;
        soap::HttpAntwoordT http;
        try {
            http = soap::post(v);
        } catch (const soap::SoapFoutT &e) {
            throw EHKHttpFout(e.tekst());
        }
        std::optional<soap::GelezenMultipartT> delen = soap::leesMultipart(http.contentType, http.inhoud);
        std::optional<soap::EnvelopAntwoordT> a = soap::leesEnvelop(delen ? delen->envelop : http.inhoud);
        if (!a) {
            if (http.status != 200)
                throw EHKHttpFout(QStringLiteral("Het hoofdkantoor antwoordt met HTTP-status %1.").arg(http.status));
            throw soap::SoapFoutT(QStringLiteral("Het antwoord van het hoofdkantoor is geen SOAP-antwoord."));
        }
        if (a->fout)
            throw soap::SoapFoutT(a->foutTekst);
        if (delen)
            for (soap::MimeDeelT &d : delen->delen)
                a->bijlagen.emplace_back(d.contentId, std::move(d.inhoud));
        return std::move(*a);
    }

    static QDomElement resultaatElement(const soap::EnvelopAntwoordT &a)
    {
        const QDomElement r = soap::kindNaam(a.resultaat, QStringLiteral("return"));
        return r.isNull() ? a.resultaat.firstChildElement() : r;
    }
    static QString tekstVan(const soap::EnvelopAntwoordT &a) { return resultaatElement(a).text(); }
    static int statusVan(const soap::EnvelopAntwoordT &a)
    {
        const std::optional<int> s = THKStatusVanNaam(resultaatElement(a).text().trimmed());
        if (!s)
            throw soap::SoapFoutT(QStringLiteral("Het hoofdkantoor geeft een onbekende status: ") +
                                  resultaatElement(a).text());
        return *s;
    }
    static QByteArray bijlageVan(const soap::EnvelopAntwoordT &a)
    {
        return a.bijlageVan(resultaatElement(a)).value_or(QByteArray());
    }
    static void neemMomentTerug(const soap::EnvelopAntwoordT &a, TDateTime &aMoment)
    {
        const QDomElement e = soap::kindNaam(a.resultaat, QStringLiteral("aStatusDate"));
        const QDateTime d = QDateTime::fromString(e.text().trimmed(), Qt::ISODate);
        if (!e.isNull() && d.isValid())
            aMoment = DateTimeFromQDateTime(d.toLocalTime());
    }

    QByteArray haal(const char *anOperatie, const QString &aTpId, const QString &aPerson, const QString &aHypotheekId,
                    QString &anInfo, QString *aFileName, TDateTime *aStatusDate)
    {
        std::vector<soap::WaardeT> p = {tekst("aTpId", aTpId), tekst("aPerson", aPerson),
                                        tekst("aHypotheekId", aHypotheekId), tekst("anInfo", anInfo)};
        if (aFileName)
            p.push_back(tekst("fileName", *aFileName));
        if (aStatusDate)
            p.push_back(moment("aStatusDate", *aStatusDate));
        const soap::EnvelopAntwoordT a = roep(anOperatie, std::move(p));
        soap::neemTerug(a, QStringLiteral("anInfo"), anInfo);
        if (aFileName)
            soap::neemTerug(a, QStringLiteral("fileName"), *aFileName);
        if (aStatusDate)
            neemMomentTerug(a, *aStatusDate);
        return bijlageVan(a);
    }

    QUrl fAdres;
};

} // namespace

QUrl HKWebserviceUrl(const QString &anAdres, bool aSchade)
{
    QString adres = anAdres.trimmed();
    if (adres.isEmpty())
        return {};
    QString pad;
    int poort = -1;
    if (adres.left(2).toUpper() == QLatin1String("I:")) {
        adres = adres.mid(2);
        poort = aSchade ? kHKPoortSchade : kHKPoortHypotheek;
        pad = QStringLiteral("/soap/IHKWebservice");
    } else {
        pad = aSchade ? QStringLiteral("/scripts/HKTP/hkwebserviceSchade.exe/soap/IHKWebservice")
                      : QStringLiteral("/scripts/HKTP/hkwebservice.exe/soap/IHKWebservice");
    }
    const bool eigenSchema = adres.contains(QStringLiteral("://"));
    QUrl url(eigenSchema ? adres : QStringLiteral("https://") + adres);
    if (!url.isValid() || url.host().isEmpty())
        return {};
    if (!eigenSchema && isLoopback(url.host()))
        url.setScheme(QStringLiteral("http"));
    if (poort > 0)
        url.setPort(poort);
    url.setPath(url.path().endsWith(QLatin1Char('/')) ? url.path().chopped(1) + pad : url.path() + pad);
    return url;
}

void SetHKKantoorAdres(HKKantoorAdresT aBron)
{
    kantoorAdres() = std::move(aBron);
}

std::unique_ptr<IHKWebservice> GetIHKWebservice(const QString &anOfficeId, const QString &anAdres, bool aSchade,
                                                bool aGeenTerugval)
{
    QString adres = anAdres.trimmed();
    if (adres.isEmpty() && !aGeenTerugval && kantoorAdres())
        adres = kantoorAdres()(anOfficeId).trimmed();
    const QUrl url = HKWebserviceUrl(adres, aSchade);
    if (url.isEmpty())
        return nullptr;
    return MaakHKWebservice(url);
}

std::unique_ptr<IHKWebservice> MaakHKWebservice(const QUrl &anEndpoint)
{
    return std::make_unique<HKWebserviceSoapT>(anEndpoint);
}
