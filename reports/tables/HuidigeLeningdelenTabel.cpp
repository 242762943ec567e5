#include "reports/tables/HuidigeLeningdelenTabel.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Clock.h"
#include "core/base/Numbers.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelOnderpand.h"

#include <array>
#include <vector>

namespace {

const std::array<const char *, 8> kLdLabels = {
    "Ingangsdatum",           "Hypotheekvorm", "Rente",        "Resterende RVP",
    "Opgegeven rente na RVP", "Bedrag box 1",  "Bedrag box 3", "Oorspronkelijke looptijd",
};

constexpr int kLdRijenPerBlok = 9;
constexpr int kLdDelenPerBlok = 2;

std::array<QString, 8> ldWaarden(const KoopLeningdeelVeldenT &aDeel, TDateTime aStart)
{
    const double aandeel = aDeel.aandeelOp(aStart);
    return {
        TabelDatum(aDeel.IngangsDatum->getValue()),
        aDeel.SoortHypotheek->getDisplayName(),
        RenteTekst(aDeel.Rente->getValue()),
        IntToText(aDeel.rentevastMaandenVanaf(aStart, Today())) + QStringLiteral(" maanden"),
        aDeel.RenteNaRVP->getValue() != 0 ? RenteTekst(aDeel.RenteNaRVP->getValue()) : QStringLiteral("onbekend"),
        FormatBedragKaal(aDeel.BedragBox1->getValue() * aandeel, true),
        FormatBedragKaal(aDeel.BedragBox3->getValue() * aandeel, true),
        IntToText(aDeel.Looptijd->getValue()) + QStringLiteral(" maanden"),
    };
}

// The numbers of the parts to show.
std::vector<int> ldGetoondeDelen(const HSKoopFieldT &aKoop)
{
    std::vector<int> delen;
    for (int nummer = 1; nummer <= 4; ++nummer)
        if (aKoop.deel(nummer).getBedrag() > 0.0)
            delen.push_back(nummer);
    if (delen.empty())
        delen.push_back(1);
    return delen;
}

const HSKoopFieldT &ldKoopVan(const HuidigeSituatieFieldT &aSituatie, LeningdelenPersoonT aPersoon)
{
    const HuidigeSituatieDataT &situatie = aSituatie.getHuidigeSituatie();
    const AnalyseOnderpandFieldT &woning = aPersoon == LeningdelenPersoonT::Client
                                               ? situatie.HuidigeWoonsituatieClient
                                               : situatie.HuidigeWoonsituatiePartner;
    return woning.getHuidigeWoonsituatie().Koop;
}

} // namespace

ReportT::TablePtr CreateTabelHuidigeLeningdelen(const HuidigeSituatieFieldT &aSituatie,
                                                LeningdelenPersoonT aPersoon, TDateTime aStart)
{
    const HSKoopFieldT &koop = ldKoopVan(aSituatie, aPersoon);
    const std::vector<int> delen = ldGetoondeDelen(koop);
    const int blokken = int(delen.size() + kLdDelenPerBlok - 1) / kLdDelenPerBlok;

    auto tabel =
        std::make_unique<FilledIn3Col2FixedReportTableT>(blokken == 1 ? kLdRijenPerBlok : 19);
    tabel->basic = true;
    tabel->frame = false;
    for (int blok = 0; blok < blokken; ++blok) {
        // The second block starts with a spacer row; its heading row follows.
        const int kopRij = blok == 0 ? 0 : kLdRijenPerBlok + 1;
        if (blok > 0)
            tabel->setCellTexts(0, kLdRijenPerBlok, QStringLiteral("   "));
        for (int i = 0; i < int(kLdLabels.size()); ++i)
            tabel->setCellTexts(0, kopRij + 1 + i, QString::fromUtf8(kLdLabels[size_t(i)]));
        for (int kolom = 1; kolom <= kLdDelenPerBlok; ++kolom) {
            const std::size_t index = std::size_t(blok * kLdDelenPerBlok + kolom - 1);
            if (index >= delen.size())
                break;
            const int nummer = delen[index];
            tabel->setCellTexts(kolom, kopRij, QStringLiteral("Leningdeel %1:").arg(nummer));
            tabel->setCellTextsBold(kolom, kopRij, true);
            const std::array<QString, 8> waarden = ldWaarden(koop.deel(nummer), aStart);
            for (int i = 0; i < int(waarden.size()); ++i)
                tabel->setCellTexts(kolom, kopRij + 1 + i, waarden[size_t(i)]);
        }
    }
    return tabel;
}

ReportT::TablePtr CreateTabelHuidigeLeningdelenClient(const HuidigeSituatieFieldT &aSituatie, TDateTime aStart)
{
    return CreateTabelHuidigeLeningdelen(aSituatie, LeningdelenPersoonT::Client, aStart);
}

ReportT::TablePtr CreateTabelHuidigeLeningdelenPartner(const HuidigeSituatieFieldT &aSituatie, TDateTime aStart)
{
    return CreateTabelHuidigeLeningdelen(aSituatie, LeningdelenPersoonT::Partner, aStart);
}
