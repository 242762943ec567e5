#include "exchange/central/TarvoWebservice.h"

#include "core/base/Exceptions.h"
#include "core/platform/Log.h"
#include "core/platform/Registry.h"
#include "products/calculationservice/SoapBericht.h"
#include "products/calculationservice/SoapInterfaces.h"
#include "products/calculationservice/SoapKlant.h"

#include <QFile>

namespace {

RegistryT centraalInstellingen()
{
    return RegistryT(ProductRegistryRoot(), QString::fromLatin1(TarvoProductKey) + QStringLiteral("TarvoWebservice"),
                     false);
}

QByteArray leesBijlage(const QString &aBestand)
{
    QFile f(aBestand);
    if (!f.open(QIODevice::ReadOnly))
        throw soap::SoapFoutT(QStringLiteral("De bijlage %1 kan niet worden gelezen.").arg(aBestand));
    return f.readAll();
}

class TarvoWebserviceSoapT : public ITarvoWebservice
{
public:
    explicit TarvoWebserviceSoapT(QUrl anAdres) : fAdres(std::move(anAdres)) {}

    void FDWH(const QString &anAanvraagBestand) override
    {
        roep(QStringLiteral("FDWH"), {}, QStringLiteral("anAanvraag"), anAanvraagBestand);
    }

    void SendExport(const QString &anEmailKlant, const QString &anEmailBody, const QString &anExportBestand) override
    {
        roep(QStringLiteral("SendExport"), {tekst("emailKlant", anEmailKlant), tekst("emailbody", anEmailBody)},
             QStringLiteral("anExport"), anExportBestand);
    }

    void SendBankgarantieNaarNationaleWaarborg(const QString &anEmailKlant, const QString &anEmailBody,
                                               const QString &aTerugbericht, const QString &anExportBestand) override
    {
        roep(QStringLiteral("SendBankgarantieNaarNationaleWaarborg"),
             {tekst("emailKlant", anEmailKlant), tekst("emailbody", anEmailBody),
              tekst("terugbericht", aTerugbericht)},
             QStringLiteral("anExport"), anExportBestand);
    }

private:
    static soap::WaardeT tekst(const char *aNaam, const QString &aWaarde)
    {
        return soap::WaardeT::xsd(QString::fromLatin1(aNaam), aWaarde, QStringLiteral("string"));
    }

    void roep(const QString &anOperatie, std::vector<soap::WaardeT> aParameters, const QString &aBijlageNaam,
              const QString &aBestand)
    {
        const soap::SoapInterfaceT &i = soap::soapInterface("ITarvoWebservice");
        const QString contentId = aBijlageNaam + QStringLiteral("@tarvo");
        aParameters.push_back(soap::WaardeT::bijlage(aBijlageNaam, contentId));
        soap::HttpVerzoekT v;
        v.adres = fAdres;
        v.soapActie = i.actie(anOperatie);
        v.inhoud = soap::rpcVerzoek(i.namespaceUri(), anOperatie, aParameters, i.versie);
        v.bijlagen.push_back({contentId, leesBijlage(aBestand)});
        // The attachments carry client data: never in the clear off loopback.
        v.bevatGeheim = true;
        (void)soap::roepAan(v);
    }

    QUrl fAdres;
};

std::unique_ptr<ITarvoWebservice> vereist(const QUrl &anAdres)
{
    std::unique_ptr<ITarvoWebservice> dienst = GetITarvoWebservice(false, anAdres);
    if (!dienst)
        throw ETarvoError(kCentraleDienstNietIngesteld);
    return dienst;
}

} // namespace

QUrl TarvoWebserviceAdres()
{
    // Without the setting: the demonstration service on this machine; an
    // empty setting: not configured.
    QString host = centraalInstellingen()
                       .readString(QStringLiteral("Host"))
                       .value_or(QString::fromLatin1(kTarvoWebserviceDemonstratie))
                       .trimmed();
    if (host.isEmpty())
        return {};
    if (!host.contains(QStringLiteral("://")))
        host = QStringLiteral("https://") + host;
    QUrl adres(host);
    adres.setPath(QString::fromLatin1(kTarvoWebservicePad));
    return adres;
}

std::unique_ptr<ITarvoWebservice> GetITarvoWebservice(bool aUseWSDL, const QUrl &anAdres)
{
    Q_UNUSED(aUseWSDL);
    const QUrl adres = anAdres.isEmpty() ? TarvoWebserviceAdres() : anAdres;
    if (adres.isEmpty() || !adres.isValid())
        return nullptr;
    return std::make_unique<TarvoWebserviceSoapT>(adres);
}

void SendFDWHFile(const QString &aBestand, const QUrl &anAdres)
{
    try {
        std::unique_ptr<ITarvoWebservice> dienst = GetITarvoWebservice(false, anAdres);
        if (!dienst) {
            TDebug::Log(QStringLiteral("De centrale dienst is niet ingesteld; het datawarehouse-record is niet verstuurd."),
                        QStringLiteral("SendFDWHFile"));
            return;
        }
        dienst->FDWH(aBestand);
    } catch (const soap::SoapFoutT &e) {
        TDebug::Log(e.tekst(), QStringLiteral("SendFDWHFile"));
    } catch (const std::exception &e) {
        TDebug::Log(QString::fromUtf8(e.what()), QStringLiteral("SendFDWHFile"));
    } catch (...) {
        TDebug::Log(QStringLiteral("Onbekende fout"), QStringLiteral("SendFDWHFile"));
    }
}

void SendHelpdeskExport(const QString &anEmail, const QString &aBody, const QString &anAttachment,
                        const QUrl &anAdres)
{
    vereist(anAdres)->SendExport(anEmail, aBody, anAttachment);
}

QString BankgarantieEmailBody(const BankgarantieGegevensT &g)
{
    const QString r = QStringLiteral("\r");
    return QStringLiteral("Dit is een garantie opdracht verstuurd vanuit \"TARVO\"") + r + r +
           QStringLiteral("Tussenpersoon : ") + g.kantoornaam + QStringLiteral(", adviseur ") + g.adviseur + r + r +
           QStringLiteral("PC en plaats  : ") + g.kantoorPostcode + QStringLiteral(" ") + g.kantoorPlaats + r +
           QStringLiteral("AFM-nummer    : ") + g.afmNummer;
}

QString BankgarantieTerugbericht(const BankgarantieGegevensT &g)
{
    const QString r = QStringLiteral("\r");
    QString t = r + QStringLiteral("Enkele gegevens uit de aanvraag ") + r + QStringLiteral("Naam klant : ") +
                g.klantNaam + r + QStringLiteral("Adres klant: ") + g.klantAdres + r + QStringLiteral("Woning     : ") +
                g.woning + r;
    if (g.nieuwbouw)
        t += QStringLiteral("Bouwnummer : ") + g.bouwnummer + r + QStringLiteral("Situatienmr: ") + g.situatienummer;
    return t;
}

void SendBankgarantie(const QString &anEmail, const BankgarantieGegevensT &aGegevens, const QString &aBerichtBestand,
                      const QUrl &anAdres)
{
    vereist(anAdres)->SendBankgarantieNaarNationaleWaarborg(anEmail, BankgarantieEmailBody(aGegevens),
                                                            BankgarantieTerugbericht(aGegevens), aBerichtBestand);
}
