#include "exchange/webimport/WebDataServices.h"

#include "products/calculationservice/SoapBericht.h"
#include "products/calculationservice/SoapKlant.h"

#include <QUrl>

namespace {

const QString kNs = QString::fromLatin1(kWebDataNamespace);

// The endpoint of an address: a WSDL location loses its query.
QUrl eindpunt(bool useWSDL, const QString &anAdres, int aOntwikkelPoort, const char *aPad)
{
    QUrl url(anAdres.trimmed());
    if (anAdres.trimmed().isEmpty()) {
        url = QUrl(QStringLiteral("http://localhost:%1").arg(aOntwikkelPoort));
        url.setPath(QString::fromLatin1(aPad));
    }
    if (useWSDL)
        url.setQuery(QString());
    return url;
}

// One service of the two: they differ only in their names.
class WebDataDienstT
{
public:
    WebDataDienstT(QUrl anAdres, QString aSoort) : fAdres(std::move(anAdres)), fSoort(std::move(aSoort)) {}

    std::vector<QDomElement> lijst(const QString &afm, const QString &aCode, VanafAanmaakDatumT aVanaf,
                                   soap::EnvelopAntwoordT &anAntwoord)
    {
        const QString operatie = QStringLiteral("Get%1ClientsByLicenceInfo").arg(fSoort);
        anAntwoord = roep(operatie, {soap::WaardeT::letterlijk(QStringLiteral("afmRegistratieNummer"), afm, kNs),
                                     soap::WaardeT::letterlijk(QStringLiteral("tarvoLicentieCode"), aCode, kNs),
                                     soap::WaardeT::letterlijk(QStringLiteral("vanafAanmaakDatum"),
                                                               VanafAanmaakDatumNaam(aVanaf), kNs)});
        const QDomElement resultaat = soap::kindNaam(anAntwoord.resultaat, operatie + QStringLiteral("Result"));
        return soap::kinderenNaam(resultaat, fSoort + QStringLiteral("Client"));
    }

    QString export_(int aClientId)
    {
        const QString operatie = QStringLiteral("Get%1ExportXml").arg(fSoort);
        const soap::EnvelopAntwoordT a =
            roep(operatie, {soap::WaardeT::letterlijk(QStringLiteral("clientId"), QString::number(aClientId), kNs)});
        return soap::kindNaam(a.resultaat, operatie + QStringLiteral("Result")).text();
    }

private:
    soap::EnvelopAntwoordT roep(const QString &anOperatie, std::vector<soap::WaardeT> aParameters)
    {
        soap::HttpVerzoekT v;
        v.adres = fAdres;
        v.soapActie = (kNs + anOperatie).toUtf8();
        soap::WaardeT body = soap::WaardeT::record(anOperatie, QString(), QString(), std::move(aParameters));
        body.ns = kNs;
        v.inhoud = soap::documentVerzoek(body);
        v.metProxy = false;
        return soap::roepAan(v);
    }

    QUrl fAdres;
    QString fSoort;
};

void leesBasis(const QDomElement &e, UserDataEntryClientT &c)
{
    const auto tekst = [&](const char *aNaam) { return soap::kindNaam(e, QString::fromLatin1(aNaam)).text().trimmed(); };
    c.Id = tekst("Id").toInt();
    c.OwnerId = tekst("OwnerId").toInt();
    c.Naam = tekst("Naam");
    c.Adres = tekst("Adres");
    c.Huisnummer = tekst("Huisnummer");
    c.Postcode = tekst("Postcode");
    c.Woonplaats = tekst("Woonplaats");
    c.AanmaakDatum = QDateTime::fromString(tekst("AanmaakDatum"), Qt::ISODate);
    c.Opmerking = tekst("Opmerking");
    c.AFMRegistratieNummer = tekst("AFMRegistratieNummer");
    c.TarvoLicentieCode = tekst("TarvoLicentieCode");
}

class KlantProfielSoapT : public KlantProfielDataServiceSoap
{
public:
    explicit KlantProfielSoapT(QUrl anAdres) : fDienst(std::move(anAdres), QStringLiteral("KlantProfiel")) {}

    ArrayOfKlantProfielClientT GetKlantProfielClientsByLicenceInfo(const QString &afm, const QString &aCode,
                                                                   VanafAanmaakDatumT aVanaf) override
    {
        soap::EnvelopAntwoordT a;
        ArrayOfKlantProfielClientT lijst;
        for (const QDomElement &e : fDienst.lijst(afm, aCode, aVanaf, a)) {
            KlantProfielClientT c;
            leesBasis(e, c);
            c.HeeftGeenHypotheek = soap::janee(soap::kindNaam(e, QStringLiteral("HeeftGeenHypotheek")));
            lijst.push_back(c);
        }
        return lijst;
    }
    QString GetKlantProfielExportXml(int clientId) override { return fDienst.export_(clientId); }

private:
    WebDataDienstT fDienst;
};

class UitgavenFormulierSoapT : public UitgavenFormulierDataServiceSoap
{
public:
    explicit UitgavenFormulierSoapT(QUrl anAdres) : fDienst(std::move(anAdres), QStringLiteral("UitgavenFormulier")) {}

    ArrayOfUitgavenFormulierClientT GetUitgavenFormulierClientsByLicenceInfo(const QString &afm, const QString &aCode,
                                                                             VanafAanmaakDatumT aVanaf) override
    {
        soap::EnvelopAntwoordT a;
        ArrayOfUitgavenFormulierClientT lijst;
        for (const QDomElement &e : fDienst.lijst(afm, aCode, aVanaf, a)) {
            UitgavenFormulierClientT c;
            leesBasis(e, c);
            lijst.push_back(c);
        }
        return lijst;
    }
    QString GetUitgavenFormulierExportXml(int clientId) override { return fDienst.export_(clientId); }

private:
    WebDataDienstT fDienst;
};

} // namespace

QString VanafAanmaakDatumNaam(VanafAanmaakDatumT aWaarde)
{
    switch (aWaarde) {
    case VanafAanmaakDatumT::Compleet: return QStringLiteral("Compleet");
    case VanafAanmaakDatumT::LaatsteJaar: return QStringLiteral("LaatsteJaar");
    case VanafAanmaakDatumT::LaatsteHalfJaar: return QStringLiteral("LaatsteHalfJaar");
    case VanafAanmaakDatumT::LaatsteMaand: return QStringLiteral("LaatsteMaand");
    }
    return QStringLiteral("Compleet");
}

std::unique_ptr<KlantProfielDataServiceSoap> GetKlantProfielDataServiceSoap(bool useWSDL, const QString &anAdres)
{
    return std::make_unique<KlantProfielSoapT>(eindpunt(useWSDL, anAdres, 4595, "/KlantProfielDataService.asmx"));
}

std::unique_ptr<UitgavenFormulierDataServiceSoap> GetUitgavenFormulierDataServiceSoap(bool useWSDL,
                                                                                       const QString &anAdres)
{
    return std::make_unique<UitgavenFormulierSoapT>(
        eindpunt(useWSDL, anAdres, 3798, "/UitgavenFormulierDataService.asmx"));
}
