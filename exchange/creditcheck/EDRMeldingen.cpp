#include "exchange/creditcheck/EDRMeldingen.h"

#include <QHash>

namespace {

struct MeldingRegelT
{
    EDRMeldingT nummer;
    const char *tekst;
};

// The firm's texts as advisers know them; only plain typing faults mended.
constexpr MeldingRegelT kMeldingen[] = {
    {EDRMeldingT::GeenAdres, "Er is geen adres/postcode van de cliënt en/of partner (indien van toepassing) ingevuld. "
                             "Dit zijn verplichte gegevens om te communiceren met EDR Works."},
    {EDRMeldingT::GeenInlog, "Er is nog geen gebruikersnaam voor EDR Works opgegeven bij Kantoor-instellingen."},
    {EDRMeldingT::DemoPreCheck, "DEMO !!   De klant wordt geaccepteerd door EDR Works."},
    {EDRMeldingT::AanroepFoutmelding,
     "De aanroep naar de EDR Works webservice (via internet) geeft de volgende foutmelding: "},
    {EDRMeldingT::GeenRekening, "Er is geen rekeningnummer van de cliënt ingevuld. Dit zijn verplichte gegevens voor "
                                "het downloaden van een contract."},
    {EDRMeldingT::GeenLegitimatie, "Er is geen legitimatie van de cliënt en/of partner ingevuld. Dit zijn verplichte "
                                   "gegevens voor het downloaden van een contract."},
    {EDRMeldingT::DemoAanvraag, "In de demo kan geen aanvraag worden ingeschoten in de systemen van EDR Works. Er "
                                "wordt nu een voorbeeld contract getoond."},
    {EDRMeldingT::DemoFactuur, "In de demo kan geen factuur worden ingeschoten in de systemen van EDR Works."},
    {EDRMeldingT::AanroepMislukt, "Aanroepen van de EDR webservice is mislukt."},
    {EDRMeldingT::FactuurAangemaakt, "De factuur is succesvol aangemaakt. Druk op de \"!\" voor meer informatie."},
    {EDRMeldingT::FactuurNietAangemaakt, "De factuur is NIET aangemaakt. Druk op de \"!\" voor meer informatie."},
    {EDRMeldingT::FactuurVeranderd, "De factuur is succesvol veranderd. Druk op de \"!\" voor meer informatie."},
    {EDRMeldingT::FactuurNietVeranderd, "De factuur is NIET veranderd. Druk op de \"!\" voor meer informatie."},
    {EDRMeldingT::DemoContract, "In de demo kan geen contract worden gedownload."},
    {EDRMeldingT::ContractNietOpgeslagen, "Het contract kon niet worden gesaved in de map: "},
    {EDRMeldingT::UploadMislukt, "Er is iets misgegaan. Document is niet ge-upload. Systeemmelding:"},
    {EDRMeldingT::UploadGelukt, "Het uploaden van het document is succesvol verlopen."},
};

const QHash<int, QString> &teksten()
{
    static const QHash<int, QString> t = [] {
        QHash<int, QString> h;
        for (const MeldingRegelT &r : kMeldingen)
            h.insert(int(r.nummer), QString::fromUtf8(r.tekst));
        return h;
    }();
    return t;
}

} // namespace

const QString &EDRMelding(EDRMeldingT aMelding)
{
    static const QString geen;
    const auto it = teksten().constFind(int(aMelding));
    return it == teksten().cend() ? geen : *it;
}

QString EDRMeldingMetReden(EDRMeldingT aMelding, const QString &aReden, const QString &aMap)
{
    const QString &tekst = EDRMelding(aMelding);
    switch (aMelding) {
    case EDRMeldingT::ContractNietOpgeslagen:
        return tekst + QLatin1Char('"') + aMap + QLatin1Char('"') + QLatin1Char('\r') + aReden;
    case EDRMeldingT::UploadMislukt:
        // The colon is followed by a blank before the system's own words.
        return tekst + QLatin1Char(' ') + aReden;
    default:
        return tekst + QLatin1Char('\r') + aReden;
    }
}
