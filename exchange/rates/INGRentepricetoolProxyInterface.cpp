#include "exchange/rates/INGRentepricetoolProxyInterface.h"

#include "products/calculationservice/SoapBericht.h"
#include "products/calculationservice/SoapInterfaces.h"
#include "products/calculationservice/SoapKlant.h"

namespace ingrelay {

namespace {

using soap::WaardeT;

WaardeT tekst(const char *aNaam, const QString &aWaarde)
{
    return WaardeT::xsd(QString::fromLatin1(aNaam), aWaarde, QStringLiteral("string"));
}
WaardeT janee(const char *aNaam, bool aWaarde)
{
    return WaardeT::xsd(QString::fromLatin1(aNaam), aWaarde ? QStringLiteral("true") : QStringLiteral("false"),
                        QStringLiteral("boolean"));
}

class RelaySoapT : public IINGpricetoolProxy
{
public:
    RelaySoapT(QUrl anAdres, bool anOnversleuteld) : fAdres(std::move(anAdres)), fOnversleuteld(anOnversleuteld) {}

    RenteInfoUitT GetRenteInfo(const QString &aAanroep) override
    {
        const QDomElement r = roep(QStringLiteral("GetRenteInfo"), {tekst("aAanroep", aAanroep)});
        const auto getal = [&r](const char *aNaam) { return soap::getal(soap::kindNaam(r, QString::fromLatin1(aNaam))); };
        RenteInfoUitT uit;
        uit.Rente = getal("Rente");
        uit.Basistarief = getal("Basistarief");
        uit.LTVtarief = getal("LTVtarief");
        uit.Loyaliteitsfactor = getal("Loyaliteitsfactor");
        uit.Betaalklantfactor = getal("Betaalklantfactor");
        uit.Dagrentefactor = getal("Dagrentefactor");
        uit.Variabelefactor = getal("Variabelefactor");
        uit.Overbrug = getal("Overbrug");
        uit.error = soap::kindNaam(r, QStringLiteral("error")).text();
        return uit;
    }

    RentelijstUitT GetRentelijst(const QString &aAanroep, bool Variabel, bool HeeftLoyaliteit) override
    {
        const QDomElement r =
            roep(QStringLiteral("GetRentelijst"),
                 {tekst("aAanroep", aAanroep), janee("Variabel", Variabel), janee("HeeftLoyaliteit", HeeftLoyaliteit)});
        return {soap::kindNaam(r, QStringLiteral("lijst")).text(), soap::kindNaam(r, QStringLiteral("error")).text()};
    }

private:
    // One call; the operation's answer element, whose children are the out
    // values.
    QDomElement roep(const QString &anOperatie, const std::vector<WaardeT> &aParameters)
    {
        const soap::SoapInterfaceT &i = soap::soapInterface("IINGpricetoolProxy");
        soap::HttpVerzoekT v;
        v.adres = fAdres;
        v.soapActie = i.actie(anOperatie);
        v.versie = i.versie;
        v.inhoud = soap::rpcVerzoek(i.namespaceUri(), anOperatie, aParameters, i.versie);
        // The rate tool gets no proxy settings.
        v.metProxy = false;
        v.onversleuteldToegestaan = fOnversleuteld;
        // The question carries the price tool's key.
        v.bevatGeheim = true;
        try {
            fAntwoord = soap::roepAan(v);
        } catch (const soap::SoapFoutT &e) {
            throw RelayFoutT(e.tekst());
        }
        return fAntwoord.resultaat;
    }

    QUrl fAdres;
    bool fOnversleuteld;
    // Holds the document the answer's elements live in.
    soap::EnvelopAntwoordT fAntwoord;
};

} // namespace

std::unique_ptr<IINGpricetoolProxy> GetIINGpricetoolProxy(const QUrl &aHost, bool aOnversleuteld)
{
    if (aHost.isEmpty() || !aHost.isValid())
        return nullptr;
    QUrl adres = aHost;
    adres.setPath(QString::fromLatin1(kSoapPad));
    return std::make_unique<RelaySoapT>(adres, aOnversleuteld);
}

} // namespace ingrelay
