#include "pages/products/investment/NNEKAanvraagRegels.h"

#include "core/base/Dates.h"
#include "core/catalogue/PersonFields.h"
#include "core/enum/Enumerations.h"
#include "core/platform/PlatformPaths.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelHuidigeSituatie.h"
#include "pages/products/investment/NNEKRegels.h"
#include "reports/framework/DossierDocumenten.h"

#include <QDir>

namespace {

constexpr int kNNEKNederland = 26;

QString nnekLegitimatie(int aSoort)
{
    switch (aSoort) {
    case 1: return QStringLiteral("PP");
    case 2: return QStringLiteral("RB");
    case 5: return QStringLiteral("VN");
    default: return {};
    }
}

int nnekPerJaar(int aTermijn)
{
    switch (aTermijn) {
    case termijnMaand: return 12;
    case termijnKwartaal: return 4;
    case termijnHalfJaar: return 2;
    case termijnJaar: return 1;
    default: return 0;
    }
}

std::optional<QDate> nnekDatum(TDateTime aDatum)
{
    const QDate d = QDateFromDate(aDatum);
    return aDatum > 0 && d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

constexpr int kNNEKOpname = 1;
constexpr int kNNEKStorting = 0;

} // namespace

Belegger NNEKBelegger(const PersoonsGegevensFieldT &p, const PersoonsGegevensFieldT &a)
{
    Belegger b;
    b.Achternaam = p.Achternaam.getValue();
    b.Tussenvoegsels = p.Voorvoegsel.getValue();
    b.Voorletters = p.Voornaam.getValue();
    b.GeboorteDt = nnekDatum(p.GeboorteDatum.getValue());
    b.Geslacht = p.Geslacht.getValue() == 1 ? QStringLiteral("V") : QStringLiteral("M");
    b.Straatnaam = a.Straat.getValue();
    b.HuisNr = a.Huisnummer.getValue();
    b.HuisNrToevoeging = a.Huisnummertoevoeging.getValue();
    b.Postcode = a.Postcode.getValue();
    b.Plaatsnaam = a.Plaats.getValue();
    b.Land = NationaliteitTypeFieldT::getLandCode(kNNEKNederland);
    b.Emailadres = p.HOEMailAdres.getValue();
    b.Nationaliteit = NationaliteitTypeFieldT::getLandCode(p.HONationaliteit.getValue());
    b.LegitimatieSoort = nnekLegitimatie(p.LegitimatieType.getValue());
    b.LegitimatieNr = p.LegitimatieNummer.getValue();
    b.BSN = p.Sofinummer.getValue();
    b.TelefoonNrOverdag = p.HOTelefoonNrWerk.getValue();
    b.TelefoonNrAvond = p.HOTelefoonNrPrive.getValue();
    b.FiscaalLand = QStringLiteral("NL");
    return b;
}

Request NNEKBouwRequest(const AnalyseAlgemeenDataT &g, const BeleggingsrekeningDataT &k, const NNEKAanvraagBronT &aBron)
{
    Request r;
    const PersoonsGegevensFieldT &client = g.ClientGegevens;
    const PersoonsGegevensFieldT &partner = g.PartnerGegevens;
    r.Belegger1 = NNEKBelegger(client, client);
    r.Identificatierekening1Nummer = client.getRekeningnummer().getValue();
    r.Identificatierekening1Tenaamstelling = client.BankgiroNummerTnv.getValue();
    r.Identificatierekening1Woonplaats = client.BankgiroNummerPlaats.getValue();
    if (g.heeftPartner()) {
        r.Belegger2 = NNEKBelegger(partner, g.PartnerHeeftAdresClient.getValue() ? client : partner);
        r.Identificatierekening2Nummer = partner.getRekeningnummer().getValue();
        r.Identificatierekening2Tenaamstelling = partner.BankgiroNummerTnv.getValue();
        r.Identificatierekening2Woonplaats = partner.BankgiroNummerPlaats.getValue();
    }
    const TDateTime ingang = k.IngangsDatum.getValue();
    r.Doelkapitaal = k.Einddoel.getValue();
    r.EinddatumGeldlening = nnekDatum(AddMonths(k.Looptijd.getValue() * 12 + k.LooptijdInMnd.getValue(), ingang));
    // Later items of the same kind overwrite earlier ones.
    for (int i = 0; i < k.ExtraStortingen.getCount(); ++i) {
        const ExtraStortingDataT &s = k.ExtraStortingen.getExtraStortingen(i);
        const int termijn = s.Termijn.getValue();
        const int perJaar = nnekPerJaar(termijn);
        if (s.OpnameStorting.getValue() == kNNEKStorting && termijn == termijnEenmalig) {
            r.BedragEersteStorting = s.Bedrag.getValue();
            r.DatumEersteStorting = nnekDatum(ingang);
        } else if (s.OpnameStorting.getValue() == kNNEKStorting && perJaar > 0) {
            r.BedragPeriodiekeStorting = s.Bedrag.getValue();
            r.TermijnPeriodiekeStorting = perJaar;
            r.BegindatumPeriodiekeStorting = nnekDatum(ingang);
            r.IdentificatierekeningPeriodiekeStorting = 1;
        } else if (s.OpnameStorting.getValue() == kNNEKOpname && perJaar > 0) {
            r.BedragPeriodiekeOnttrekking = s.Bedrag.getValue();
            r.TermijnPeriodiekeOnttrekking = perJaar;
            r.BegindatumPeriodiekeOnttrekking = nnekDatum(ingang);
            r.IdentificatierekeningPeriodiekeOnttrekking = 1;
        }
    }
    r.GeldverstrekkerCode = aBron.geldverstrekkerCode;
    r.ISONaam = aBron.isoNaam;
    r.Instapkosten = k.Aankoopkosten.getValue();
    r.ProfielBepaler.ArrAnswers = NNEKAntwoorden(aBron.vraagIds, k.AntwoordenRisicoProfiel.getValue());
    r.ProfielBepaler.Profielstap1 = NNEKProfielstap(k.BeleggingProfiel.getValue());
    r.ProfielBepaler.Profielstap2 = NNEKProfielstap(k.EigenBeleggingProfiel.getValue());
    r.ProfielBepaler.Profielstap3 = NNEKProfielstap(k.BeleggingProfielGekozen.getValue());
    return r;
}

bool NNEKHeeftIdentificatierekening(const AnalyseAlgemeenDataT &g)
{
    if (!g.ClientGegevens.getRekeningnummer().getValue().trimmed().isEmpty())
        return true;
    return g.heeftPartner() && !g.PartnerGegevens.getRekeningnummer().getValue().trimmed().isEmpty();
}

std::optional<QString> NNEKPdfMap(const QString &aRapportMap, const QString &aHypotheekId)
{
    if (aRapportMap.isEmpty() || !PlatformPathsT::isPlainFileName(aHypotheekId))
        return std::nullopt;
    return QDir(aRapportMap).filePath(aHypotheekId) + QDir::separator();
}

QString NNEKPdfNaam(const QDateTime &aMoment)
{
    return aMoment.toString(QStringLiteral("yyyy-MM-dd'   'HH-mm-ss'    '"))
           + QStringLiteral(" Openingsformulier Fondsenmozaïek.pdf");
}

QString NNEKPdfPad(const QString &aMap, const QDateTime &aMoment)
{
    const DossierDocumentenT map(aMap);
    return map.pad(map.vrijeNaam(NNEKPdfNaam(aMoment)));
}
