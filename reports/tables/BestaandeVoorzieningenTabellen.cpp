#include "reports/tables/BestaandeVoorzieningenTabellen.h"

#include "model/ModelHuidigeSituatie.h"

namespace {

void vulKindKolom(FilledInReportTableT &aTabel, int aKolom, int aEersteRij, const KindDataT &aKind)
{
    aTabel.setCellTexts(aKolom, aEersteRij, aKind.Roepnaam.getValue());
    aTabel.setCellTexts(aKolom, aEersteRij + 1, aKind.Geslacht.getDisplayName());
    aTabel.setCellTexts(aKolom, aEersteRij + 2, TabelDatum(aKind.GeboorteDatum.getValue()));
}

} // namespace

ReportT::TablePtr CreateTabelKinderen(const HuidigeSituatieFieldT &aSituatie)
{
    const KinderenArrayFieldT &kinderen = aSituatie.getHuidigeSituatie().AlgemeneGegevens.getKinderenGegevens();
    const int aantal = kinderen.getCount();
    const int blokken = (aantal + 1) / 2;

    auto tabel = std::make_unique<FilledIn3Col2FixedReportTableT>(blokken > 0 ? blokken * 4 - 1 : 0);
    tabel->basic = true;
    tabel->frame = false;
    for (int blok = 0; blok < blokken; ++blok) {
        const int rij = blok * 4;
        tabel->setCellTexts(0, rij, QStringLiteral("Naam"));
        tabel->setCellTexts(0, rij + 1, QStringLiteral("Geslacht"));
        tabel->setCellTexts(0, rij + 2, QStringLiteral("Geboortedatum"));
        vulKindKolom(*tabel, 1, rij, kinderen.getKind(blok * 2));
        if (blok * 2 + 1 < aantal) {
            vulKindKolom(*tabel, 2, rij, kinderen.getKind(blok * 2 + 1));
        } else {
            for (int i = 0; i < 3; ++i)
                tabel->setCellTexts(2, rij + i, QStringLiteral("   "));
        }
    }
    return tabel;
}
