#include "exchange/creditcheck/EDRWorksKlant.h"

#include "core/platform/Registry.h"
#include "products/calculationservice/SoapBericht.h"
#include "products/calculationservice/SoapKlant.h"

namespace {

RegistryT instellingen(const char *aSleutel)
{
    return RegistryT(ProductRegistryRoot(), QString::fromLatin1(TarvoProductKey) + QLatin1String(aSleutel), false);
}

QUrl metPad(QString aHost, const char *aPad)
{
    aHost = aHost.trimmed();
    if (aHost.isEmpty())
        return {};
    if (!aHost.contains(QStringLiteral("://")))
        aHost = QStringLiteral("https://") + aHost;
    QUrl adres(aHost);
    if (!adres.isValid() || adres.host().isEmpty())
        return {};
    adres.setPath(QString::fromLatin1(aPad));
    return adres;
}

class EdrWorksSoapT : public IEdrWorksT
{
public:
    explicit EdrWorksSoapT(QUrl anAdres) : fAdres(std::move(anAdres)) {}

    EdrWorksAntwoordT roep(const EdrWorksVerzoekT &aVerzoek) override
    {
        soap::HttpVerzoekT v;
        v.adres = fAdres;
        v.soapActie = EdrWorksActie(aVerzoek.operatie);
        v.inhoud = EdrWorksBericht(aVerzoek);
        v.versie = soap::SoapVersieT::V12;
        // The firm's password travels in every request: never in the clear
        // across a network, whatever the office allows.
        v.bevatGeheim = true;
        const soap::EnvelopAntwoordT a = soap::roepAan(v);
        return LeesEdrWorksAntwoord(aVerzoek.operatie, a.resultaat);
    }

private:
    QUrl fAdres;
};

class EDRwebtellerSoapT : public IEDRwebtellerT
{
public:
    explicit EDRwebtellerSoapT(QUrl anAdres) : fAdres(std::move(anAdres)) {}

    void tel(const EDRwebtellerTellingT &aTelling) override
    {
        soap::HttpVerzoekT v;
        v.adres = fAdres;
        v.soapActie = EDRwebtellerActie(aTelling.operatie);
        v.inhoud = EDRwebtellerBericht(aTelling);
        soap::roepAan(v);
    }

private:
    QUrl fAdres;
};

} // namespace

QUrl EdrWorksAdres(bool aTestserver)
{
    RegistryT r = instellingen("EDRWorks");
    if (aTestserver) {
        const QUrl test = metPad(r.readString(QStringLiteral("TestAdres")).value_or(QString()), kEdrWorksPad);
        if (!test.isEmpty())
            return test;
    }
    const std::optional<QString> adres = r.readString(QStringLiteral("Adres"));
    return metPad(adres ? *adres : QString::fromLatin1(kEdrWorksDemoAdres), kEdrWorksPad);
}

QUrl EDRwebtellerAdres()
{
    return metPad(instellingen("EDRwebteller").readString(QStringLiteral("Host")).value_or(QString()),
                  kEDRwebtellerPad);
}

std::unique_ptr<IEdrWorksT> MaakEdrWorks(const QUrl &anAdres)
{
    return anAdres.isEmpty() ? nullptr : std::make_unique<EdrWorksSoapT>(anAdres);
}

std::unique_ptr<IEDRwebtellerT> MaakEDRwebteller(const QUrl &anAdres)
{
    return anAdres.isEmpty() ? nullptr : std::make_unique<EDRwebtellerSoapT>(anAdres);
}
