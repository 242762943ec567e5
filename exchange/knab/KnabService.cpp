#include "exchange/knab/KnabService.h"

#include "core/platform/Registry.h"
#include "products/calculationservice/SoapBericht.h"
#include "products/calculationservice/SoapInterfaces.h"
#include "products/calculationservice/SoapKlant.h"

namespace {

RegistryT knabInstellingen()
{
    return RegistryT(ProductRegistryRoot(), QString::fromLatin1(TarvoProductKey) + QStringLiteral("Knabservice"),
                     false);
}

class KnabserviceSoapT : public IKnabservice
{
public:
    explicit KnabserviceSoapT(QUrl anAdres) : fAdres(std::move(anAdres)) {}

    int Calculate(const QString &aDataIn, QString &aDataOut) override
    {
        return roep(QStringLiteral("Calculate"), aDataIn, aDataOut);
    }
    int CalculateZakelijk(const QString &aDataIn, QString &aDataOut) override
    {
        return roep(QStringLiteral("CalculateZakelijk"), aDataIn, aDataOut);
    }

private:
    int roep(const QString &anOperatie, const QString &aDataIn, QString &aDataOut)
    {
        const soap::SoapInterfaceT &i = soap::soapInterface("IKnabservice");
        soap::HttpVerzoekT v;
        v.adres = fAdres;
        v.soapActie = i.actie(anOperatie);
        v.inhoud = soap::rpcVerzoek(i.namespaceUri(), anOperatie,
                                    {soap::WaardeT::xsd(QStringLiteral("DataIn"), aDataIn, QStringLiteral("string")),
                                     soap::WaardeT::xsd(QStringLiteral("DataOut"), aDataOut, QStringLiteral("string"))},
                                    i.versie);
        // The household's accounts and balances: never in the clear.
        v.bevatGeheim = true;
        const soap::EnvelopAntwoordT antwoord = soap::roepAan(v);
        aDataOut = soap::kindNaam(antwoord.resultaat, QStringLiteral("DataOut")).text();
        return int(soap::getal(soap::kindNaam(antwoord.resultaat, QStringLiteral("return"))));
    }

    QUrl fAdres;
};

} // namespace

QUrl KnabserviceAdres()
{
    QString host = knabInstellingen().readString(QStringLiteral("Host")).value_or(QString()).trimmed();
    if (host.isEmpty())
        return {};
    if (!host.contains(QStringLiteral("://")))
        host = QStringLiteral("https://") + host;
    QUrl adres(host);
    adres.setPath(QString::fromLatin1(kKnabservicePad));
    return adres;
}

std::unique_ptr<IKnabservice> GetIKnabservice(bool aUseWSDL, const QUrl &anAdres)
{
    Q_UNUSED(aUseWSDL);
    const QUrl adres = anAdres.isEmpty() ? KnabserviceAdres() : anAdres;
    if (adres.isEmpty() || !adres.isValid())
        return nullptr;
    return std::make_unique<KnabserviceSoapT>(adres);
}
