#include "exchange/survey/SYDKlant.h"

#include "core/platform/Registry.h"
#include "products/calculationservice/SoapBericht.h"
#include "products/calculationservice/SoapInterfaces.h"
#include "products/calculationservice/SoapKlant.h"

#include <array>

namespace sydwire {

using soap::WaardeT;

RegistryT instellingen()
{
    return RegistryT(ProductRegistryRoot(), QString::fromLatin1(TarvoProductKey) + QStringLiteral("KTO"), false);
}

const QString kTypenNs = QString::fromLatin1(kSYDTypenNs);

WaardeT tekst(const char *aNaam, const QString &aWaarde)
{
    return WaardeT::xsd(QString::fromLatin1(aNaam), aWaarde, QStringLiteral("string"));
}
WaardeT geheel(const char *aNaam, int aWaarde)
{
    return WaardeT::xsd(QString::fromLatin1(aNaam), QString::number(aWaarde), QStringLiteral("int"));
}
std::vector<WaardeT> account(const char *aNaamVeld, const QString &aNaam, const char *aWachtwoordVeld,
                             const QString &aWachtwoord)
{
    return {tekst(aNaamVeld, aNaam), tekst(aWachtwoordVeld, aWachtwoord)};
}
WaardeT gebruikerInp(const GebruikerInpT &g)
{
    return WaardeT::record(QStringLiteral("Gebruiker"), kTypenNs, QStringLiteral("GebruikerInp"),
                           {tekst("Geslacht", g.Geslacht), tekst("Naam", g.Naam), tekst("Functie", g.Functie),
                            tekst("Email", g.Email)});
}

QString tekstVan(const QDomElement &anOuder, const char *aNaam)
{
    return soap::kindNaam(anOuder, QString::fromLatin1(aNaam)).text();
}
int geheelVan(const QDomElement &anOuder, const char *aNaam)
{
    return tekstVan(anOuder, aNaam).trimmed().toInt();
}
CriteriaLijstT criteriaVan(const QDomElement &aLijst)
{
    CriteriaLijstT lijst;
    for (const QDomElement &item : soap::kinderenNaam(aLijst, QStringLiteral("item")))
        lijst.append(item.text());
    return lijst;
}
OnderzoekT onderzoekVan(const QDomElement &e)
{
    return {geheelVan(e, "ID"),
            tekstVan(e, "Naam"),
            tekstVan(e, "Context"),
            criteriaVan(soap::kindNaam(e, QStringLiteral("Criteria"))),
            tekstVan(e, "Bedrijfsnaam"),
            tekstVan(e, "Positionering")};
}
constexpr std::array<const char *, 2> kVerzendTypen{"vtEventDriven", "vtPeriodiek"};
VerzendHistorieT historieVan(const QDomElement &e)
{
    VerzendHistorieT h;
    h.Datum = QDateTime::fromString(tekstVan(e, "Datum").trimmed(), Qt::ISODate);
    const int type = soap::enumeratieVan(soap::kindNaam(e, QStringLiteral("VerzendType")), kVerzendTypen);
    h.VerzendType = type < 0 ? VerzendTypeT::onbekend : VerzendTypeT(type);
    h.Onderzoek = onderzoekVan(soap::kindNaam(e, QStringLiteral("Onderzoek")));
    return h;
}
NewGebruikerT nieuweGebruikerVan(const QDomElement &e)
{
    return {tekstVan(e, "UserName"), tekstVan(e, "Password")};
}

class SYDSoapT : public ISYD
{
public:
    explicit SYDSoapT(QUrl anAdres) : fAdres(std::move(anAdres))
    {
        fOnversleuteld = instellingen().readBool(QStringLiteral("OnversleuteldToestaan")).value_or(false);
    }

    QString echoTest(const QString &Value) override { return roep("echoTest", {tekst("Value", Value)}, false).text(); }
    CriteriaLijstT getCriteriaLijst(const QString &u, const QString &p, int anId) override
    {
        return criteriaVan(roep("getCriteriaLijst", metAccount(u, p, {geheel("OnderzoekID", anId)})));
    }
    OnderzoekT getOnderzoek(const QString &u, const QString &p, int anId) override
    {
        return onderzoekVan(roep("getOnderzoek", metAccount(u, p, {geheel("OnderzoekID", anId)})));
    }
    OnderzoekDetailT getOnderzoekDetail(const QString &u, const QString &p, int anId) override
    {
        const QDomElement e = roep("getOnderzoekDetail", metAccount(u, p, {geheel("OnderzoekID", anId)}));
        return {geheelVan(e, "ID"),
                tekstVan(e, "Taal"),
                tekstVan(e, "Naam"),
                tekstVan(e, "Context"),
                tekstVan(e, "Periode"),
                criteriaVan(soap::kindNaam(e, QStringLiteral("Criteria"))),
                tekstVan(e, "Bedrijfsnaam"),
                tekstVan(e, "Positionering"),
                tekstVan(e, "Onderwerp"),
                tekstVan(e, "Uitnodiging")};
    }
    OnderzoekLijstT getOnderzoekLijst(const QString &u, const QString &p) override
    {
        OnderzoekLijstT lijst;
        for (const QDomElement &item : soap::kinderenNaam(roep("getOnderzoekLijst", metAccount(u, p, {})),
                                                          QStringLiteral("item")))
            lijst.push_back(onderzoekVan(item));
        return lijst;
    }
    VerzendHistorieLijstT getVerzendHistorie(const QString &u, const QString &p, const QString &anEmail) override
    {
        VerzendHistorieLijstT lijst;
        const QDomElement r = roep("getVerzendHistorie", metAccount(u, p, {tekst("Email", anEmail)}));
        for (const QDomElement &item : soap::kinderenNaam(r, QStringLiteral("item")))
            lijst.push_back(historieVan(item));
        return lijst;
    }
    QString sendOnderzoek(const QString &u, const QString &p, int anId, const QString &anEmail,
                          const QString &anAanhef) override
    {
        return roep("sendOnderzoek",
                    metAccount(u, p, {geheel("OnderzoekID", anId), tekst("Email", anEmail), tekst("Aanhef", anAanhef)}))
            .text();
    }
    QByteArray getOnderzoeksData(const QString &u, const QString &p) override
    {
        soap::EnvelopAntwoordT antwoord;
        const QDomElement r = roep("getOnderzoeksData", metAccount(u, p, {}), true, &antwoord);
        if (std::optional<QByteArray> bijlage = antwoord.bijlageVan(r))
            return *bijlage;
        if (!r.attribute(QStringLiteral("href")).isEmpty())
            throw SYDFoutT(QString::fromLatin1(SYDFoutT::kTransportFout),
                           QStringLiteral("De bijlage met de resultaten ontbreekt in het antwoord."));
        return soap::bytesVan(r);
    }
    bool getEmailOptOut(const QString &u, const QString &p, const QString &anEmail) override
    {
        return soap::janee(roep("getEmailOptOut", metAccount(u, p, {tekst("Email", anEmail)})));
    }
    NewAbonneeT addAbonnee(const QString &anAdmin, const QString &aWachtwoord, int aMasterId,
                           const AbonneeInpT &a, const GebruikerInpT &g) override
    {
        std::vector<WaardeT> par = account("AdminUserName", anAdmin, "AdminPassword", aWachtwoord);
        par.push_back(geheel("MasterID", aMasterId));
        par.push_back(WaardeT::record(QStringLiteral("Abonnee"), kTypenNs, QStringLiteral("AbonneeInp"),
                                      {tekst("Bedrijfsnaam", a.Bedrijfsnaam), tekst("Adres", a.Adres),
                                       tekst("Postcode", a.Postcode), tekst("Plaats", a.Plaats),
                                       tekst("Telefoon", a.Telefoon)}));
        par.push_back(gebruikerInp(g));
        const QDomElement r = roep("addAbonnee", par);
        return {geheelVan(r, "AboID"), nieuweGebruikerVan(soap::kindNaam(r, QStringLiteral("NewGebruiker")))};
    }
    NewGebruikerT addGebruiker(const QString &anAdmin, const QString &aWachtwoord, int aMasterId, int anAboId,
                               const GebruikerInpT &g) override
    {
        std::vector<WaardeT> par = account("AdminUserName", anAdmin, "AdminPassword", aWachtwoord);
        par.push_back(geheel("MasterID", aMasterId));
        par.push_back(geheel("AboID", anAboId));
        par.push_back(gebruikerInp(g));
        return nieuweGebruikerVan(roep("addGebruiker", par));
    }

private:
    static std::vector<WaardeT> metAccount(const QString &u, const QString &p, std::vector<WaardeT> aRest)
    {
        std::vector<WaardeT> par = account("UserName", u, "Password", p);
        for (WaardeT &w : aRest)
            par.push_back(std::move(w));
        return par;
    }

    // One call; the answer's "return" element. A SOAP fault and a transport
    // failure raise SYDFoutT with the runtime's class of them.
    QDomElement roep(const char *anOperatie, const std::vector<WaardeT> &aParameters, bool aGeheim = true,
                     soap::EnvelopAntwoordT *anAntwoord = nullptr)
    {
        const soap::SoapInterfaceT &i = soap::soapInterface("ISYD");
        const QString operatie = QString::fromLatin1(anOperatie);
        soap::HttpVerzoekT v;
        v.adres = fAdres;
        v.soapActie = i.actie(operatie);
        v.versie = i.versie;
        v.inhoud = soap::rpcVerzoek(i.namespaceUri(), operatie, aParameters, i.versie);
        v.metProxy = false;
        v.onversleuteldToegestaan = fOnversleuteld;
        v.bevatGeheim = aGeheim;
        soap::HttpAntwoordT http;
        try {
            http = soap::post(v);
        } catch (const soap::SoapFoutT &e) {
            throw SYDFoutT(QString::fromLatin1(SYDFoutT::kTransportFout), e.tekst());
        }
        std::optional<soap::GelezenMultipartT> delen = soap::leesMultipart(http.contentType, http.inhoud);
        std::optional<soap::EnvelopAntwoordT> a = soap::leesEnvelop(delen ? delen->envelop : http.inhoud);
        if (a && delen)
            for (soap::MimeDeelT &d : delen->delen)
                a->bijlagen.emplace_back(d.contentId, std::move(d.inhoud));
        if (!a)
            throw SYDFoutT(QString::fromLatin1(SYDFoutT::kTransportFout),
                           QStringLiteral("Het antwoord van de webservice is geen SOAP-antwoord (HTTP %1).")
                               .arg(http.status));
        if (a->fout)
            throw SYDFoutT(QString::fromLatin1(SYDFoutT::kSoapFout), a->foutTekst);
        const QDomElement r = soap::kindNaam(a->resultaat, QStringLiteral("return"));
        if (anAntwoord)
            *anAntwoord = *a;
        return r;
    }

    QUrl fAdres;
    bool fOnversleuteld = false;
};

} // namespace sydwire

QUrl SYDAdres()
{
    QString host = sydwire::instellingen().readString(QStringLiteral("Host")).value_or(QString()).trimmed();
    if (host.isEmpty())
        return {};
    if (!host.contains(QStringLiteral("://")))
        host = QStringLiteral("https://") + host;
    QUrl adres(host);
    adres.setPath(QString::fromLatin1(kSYDSoapPad));
    return adres;
}

std::unique_ptr<ISYD> GetISYD(bool aUseWSDL, const QUrl &anAdres)
{
    Q_UNUSED(aUseWSDL);
    const QUrl adres = anAdres.isEmpty() ? SYDAdres() : anAdres;
    if (adres.isEmpty())
        return nullptr;
    return std::make_unique<sydwire::SYDSoapT>(adres);
}
