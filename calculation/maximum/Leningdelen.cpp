#include "calculation/maximum/Leningdelen.h"

#include "core/platform/Log.h"
#include "products/productdb/BlackBoxDatabaseController.h"

#include <tuple>

namespace {

auto invoer(const TLeningDeel &d)
{
    return std::tie(d.Arrangement, d.Bedrag, d.RentevastPeriode, d.RVPMaanden, d.Rente, d.Box3,
                    d.Variabel, d.RenteVast, d.SoortHypotheek, d.LooptijdMaanden);
}

// The fixed-rate period's length of every part, in the parts' order.
std::vector<std::int32_t> periodeLengtes(ProductDb &aDb,
                                         const std::vector<TInputLeningDeel> &aDelen)
{
    std::vector<std::int32_t> maanden;
    try {
        productdb::TControllerDB lezer(QStringLiteral("RazIvazidevizodUZ"), true, aDb);
        for (const TInputLeningDeel &deel : aDelen) {
            auto rs = lezer.OpenQuery(
                QStringLiteral("SELECT LooptijdInMaanden FROM rvp WHERE (NOT inactief) "
                               "AND (LeningGUID = ?) AND (naam = ?)"),
                {deel.Arrangement, deel.RentevastPeriode});
            maanden.push_back(rs->Eof() ? 0 : rs->intValue(QStringLiteral("LooptijdInMaanden")));
        }
    } catch (const std::exception &fout) {
        TDebug::Log(QStringLiteral("Rentevaste perioden van de leningdelen niet te lezen: ") +
                        QString::fromUtf8(fout.what()),
                    QStringLiteral("MaakLeningdelen"));
        maanden.assign(aDelen.size(), -1);
    }
    return maanden;
}

TLeningDeel maakItem(const TInputLeningDeel &aDeel, double aBedrag, bool aBox3,
                     std::int32_t aRVPMaanden)
{
    TLeningDeel item;
    item.Arrangement = aDeel.Arrangement;
    item.Bedrag = aBedrag;
    item.Box3 = aBox3;
    item.RentevastPeriode = aDeel.RentevastPeriode;
    item.RVPMaanden = aRVPMaanden;
    item.Rente = aDeel.Rente;
    item.RenteVast = aDeel.RenteVast;
    item.SoortHypotheek = aDeel.SoortHypotheek;
    item.LooptijdMaanden = aDeel.LooptijdMaanden;
    item.Variabel = aDeel.RVPSoort == 5;
    return item;
}

} // namespace

bool TLeningDeel::operator==(const TLeningDeel &anAnder) const
{
    return invoer(*this) == invoer(anAnder);
}

std::vector<TLeningDeel> MaakLeningdelen(ProductDb &aDb,
                                         const std::vector<TInputLeningDeel> &aDelen)
{
    std::vector<TLeningDeel> items;
    if (aDelen.empty())
        return items;
    const std::vector<std::int32_t> maanden = periodeLengtes(aDb, aDelen);
    for (std::size_t i = 0; i < aDelen.size(); ++i) {
        const TInputLeningDeel &deel = aDelen[i];
        if (deel.BedragBox1 > 0)
            items.push_back(maakItem(deel, deel.BedragBox1, false, maanden[i]));
        if (deel.BedragBox3 > 0)
            items.push_back(maakItem(deel, deel.BedragBox3, true, maanden[i]));
    }
    return items;
}
