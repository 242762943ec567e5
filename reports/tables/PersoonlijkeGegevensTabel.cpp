#include "reports/tables/PersoonlijkeGegevensTabel.h"

#include "model/ModelHuidigeSituatie.h"

#include <array>

namespace {

// The labels of rows 1 to 12; the row of each value follows this order.
const std::array<const char *, 12> kPersoonsRijLabels = {
    "Naam",     "Voornaam", "Adres",         "Postcode", "Woonplaats", "Telefoonnummer",
    "E-mailadres", "Geslacht", "Nationaliteit", "Geboortedatum", "BSN", "Bank/IBAN",
};

QString naamMetGeboortenaam(const PersoonsGegevensFieldT &aPersoon)
{
    return aPersoon.getVolledigeNaam() + aPersoon.getGeboortenaamAchtervoegsel();
}

void vulPersoonsKolom(FilledInReportTableT &aTabel, int aKolom, const PersoonsGegevensFieldT &aPersoon,
                      bool aZonderAdres)
{
    const std::array<QString, 12> waarden = {
        naamMetGeboortenaam(aPersoon),
        aPersoon.vnmVoluit.getValue(),
        aZonderAdres ? QString() : aPersoon.getAdresregel(),
        aZonderAdres ? QString() : aPersoon.Postcode.getValue(),
        aZonderAdres ? QString() : aPersoon.Plaats.getValue(),
        aPersoon.HOTelefoonNrPrive.getValue(),
        aPersoon.HOEMailAdres.getValue(),
        aPersoon.Geslacht.getDisplayName(),
        aPersoon.HONationaliteit.getDisplayName(),
        TabelDatum(aPersoon.GeboorteDatum.getValue()),
        aPersoon.Sofinummer.getValue(),
        aPersoon.IBAN.getValue(),
    };
    for (int i = 0; i < int(waarden.size()); ++i)
        aTabel.setCellTexts(aKolom, i + 1, waarden[size_t(i)]);
}

} // namespace

ReportT::TablePtr CreateTabelPersoonlijkeGegevens(const HuidigeSituatieFieldT &aSituatie)
{
    const AnalyseAlgemeenFieldT &algemeen = aSituatie.getHuidigeSituatie().AlgemeneGegevens;
    const bool metPartner = algemeen.heeftPartner();

    auto tabel = std::make_unique<FilledIn3Col2FixedReportTableT>(13);
    tabel->basic = true;
    tabel->frame = false;
    tabel->setCellTexts(0, 0, QStringLiteral("   "));
    tabel->setCellTexts(1, 0, QStringLiteral("Cliënt"));
    tabel->setCellTextsBold(1, 0, true);
    for (int i = 0; i < int(kPersoonsRijLabels.size()); ++i)
        tabel->setCellTexts(0, i + 1, QString::fromUtf8(kPersoonsRijLabels[size_t(i)]));

    vulPersoonsKolom(*tabel, 1, algemeen.getClientGegevens(), false);
    if (metPartner) {
        tabel->setCellTexts(2, 0, QStringLiteral("Partner"));
        tabel->setCellTextsBold(2, 0, true);
        vulPersoonsKolom(*tabel, 2, algemeen.getPartnerGegevens(),
                         algemeen.getAnalyseAlgemeen().PartnerHeeftAdresClient.getValue());
    }
    return tabel;
}
