#include "exchange/webimport/WebDataEntryHandler.h"

#include "core/platform/EnvironmentInstellingen.h"
#include "exchange/webimport/WebLinks.h"
#include "products/calculationservice/SoapKlant.h"

#include <QXmlStreamReader>

namespace {

VanafAanmaakDatumT periodeVan(int aPeriode)
{
    // The filter's index is the period's value; anything else asks for all.
    return aPeriode >= 1 && aPeriode <= 3 ? static_cast<VanafAanmaakDatumT>(aPeriode) : VanafAanmaakDatumT::Compleet;
}

WebDataRijT rijVan(const UserDataEntryClientT &c)
{
    return {c.Id, c.Naam, c.Adres + QLatin1Char(' ') + c.Huisnummer, c.Postcode, c.Woonplaats,
            c.AanmaakDatum.isValid() ? c.AanmaakDatum.toString(QStringLiteral("dd-MM-yyyy")) : QString()};
}

bool isWelgevormd(const QByteArray &aTekst)
{
    QXmlStreamReader lezer(aTekst);
    while (!lezer.atEnd())
        lezer.readNext();
    return !lezer.hasError();
}

QString foutTekst(const std::exception &anError)
{
    if (const auto *soapFout = dynamic_cast<const soap::SoapFoutT *>(&anError))
        return soapFout->tekst();
    return QString::fromUtf8(anError.what());
}

} // namespace

WebDataEntryHandlerT::WebDataEntryHandlerT(DienstenT aDiensten) : fDiensten(std::move(aDiensten)) {}

std::vector<WebDataRijT> WebDataEntryHandlerT::Rijen(int aPeriode)
{
    std::vector<WebDataRijT> rijen;
    const VanafAanmaakDatumT vanaf = periodeVan(aPeriode);
    if (fKlantProfiel) {
        for (const KlantProfielClientT &c : fKlantProfiel->GetKlantProfielClientsByLicenceInfo(QString(), fDiensten.klantcode, vanaf))
            rijen.push_back(rijVan(c));
    } else if (fUitgaven) {
        for (const UitgavenFormulierClientT &c :
             fUitgaven->GetUitgavenFormulierClientsByLicenceInfo(QString(), fDiensten.klantcode, vanaf))
            rijen.push_back(rijVan(c));
    }
    return rijen;
}

std::optional<QByteArray> WebDataEntryHandlerT::Import(bool aKlantProfiel)
{
    using namespace webdata_teksten;
    try {
        // 1. Connect to the one service of the import.
        fKlantProfiel.reset();
        fUitgaven.reset();
        const QString adres =
            fDiensten.webLink(aKlantProfiel ? weblinks::kKlantProfielService : weblinks::kUitgavenFormulierService);
        if (adres.isEmpty()) {
            fDiensten.melding(kGeenDienst);
            return std::nullopt;
        }
        if (aKlantProfiel)
            fKlantProfiel = fDiensten.klantProfiel(adres);
        else
            fUitgaven = fDiensten.uitgaven(adres);
        // 2, 3. The pick list, from the last month.
        const int gekozen = fDiensten.kiezer(aKlantProfiel ? kTitelKlantProfiel : kTitelUitgaven,
                                             [this](int aPeriode) { return Rijen(aPeriode); }, 3);
        if (gekozen < 0) {
            fDiensten.melding(kGeenKlant);
            return std::nullopt;
        }
        // 4. The export.
        QString tekst;
        if (fKlantProfiel)
            tekst = fKlantProfiel->GetKlantProfielExportXml(gekozen);
        else if (fUitgaven)
            tekst = fUitgaven->GetUitgavenFormulierExportXml(gekozen);
        else {
            fDiensten.melding(kGeenDienst);
            return std::nullopt;
        }
        // 5. Outside text: only a well-formed document goes on.
        if (tekst.trimmed().isEmpty()) {
            fDiensten.melding(kGeenGegevens);
            return std::nullopt;
        }
        const QByteArray document = tekst.toUtf8();
        if (!isWelgevormd(document)) {
            fDiensten.melding(kException + QStringLiteral("de opgeslagen gegevens zijn geen geldig XML-document."));
            return std::nullopt;
        }
        return document;
    } catch (const std::exception &error) {
        fDiensten.melding(kException + foutTekst(error));
        return std::nullopt;
    }
}

WebDataEntryHandlerT::DienstenT WebDataEntryHandlerT::ProgrammaDiensten(KiezerT aKiezer,
                                                                       std::function<void(const QString &)> aMelding)
{
    DienstenT d;
    d.klantProfiel = [](const QString &anAdres) { return GetKlantProfielDataServiceSoap(false, anAdres); };
    d.uitgaven = [](const QString &anAdres) { return GetUitgavenFormulierDataServiceSoap(false, anAdres); };
    d.webLink = &GetWebLink;
    d.klantcode = EnvironmentInstellingenObjectT::getInstance().readString(QStringLiteral("Klantcode"), true);
    d.kiezer = std::move(aKiezer);
    d.melding = std::move(aMelding);
    return d;
}
