#include "modules/restoration/documents/HerstelAdviesTabellen.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Dates.h"
#include "core/enum/Enumerations.h"
#include "model/ModelGemengdeVerzekering.h"

#include <vector>

namespace herstel {

namespace {

// The cover methods by their value in the enumeration of cover methods.
enum class DekkingSoortT
{
    Geen,
    Gelijk,
    Lineair,
    Annuitair,
    Anders,
};

// Lower case, "ï" as "i": names compare as the adviser reads them.
QString vergelijkbaar(const QString &aTekst)
{
    return aTekst.trimmed().toLower().replace(QChar(0x00EF), QLatin1Char('i'));
}

DekkingSoortT dekkingSoort(const QString &aMethode)
{
    const QString m = vergelijkbaar(aMethode);
    if (m.isEmpty())
        return DekkingSoortT::Geen;
    // The text an older version stored for level cover.
    if (m == QLatin1String("verzekerd gelijkblijvend kapitaal"))
        return DekkingSoortT::Gelijk;
    const OverlijdensdekkingMethodeEnumerationT &e = OverlijdensdekkingMethodeEnumerationT::getInstance();
    for (int i = 0; i < e.count(); ++i) {
        if (vergelijkbaar(e.displayNameForIndex(i)) != m)
            continue;
        switch (e.valueForIndex(i)) {
        case 0:
            return DekkingSoortT::Geen;
        case 1:
            return DekkingSoortT::Gelijk;
        case 3:
        case 4:
            return DekkingSoortT::Lineair;
        case 5:
        case 6:
            return DekkingSoortT::Annuitair;
        default:
            return DekkingSoortT::Anders;
        }
    }
    return DekkingSoortT::Anders;
}

QString euro(double aBedrag)
{
    return FormatBedragKaal(true, true, aBedrag);
}

QString euroStreep(double aBedrag)
{
    return FormatBedrag(true, true, false, aBedrag);
}

QString datum(TDateTime aDatum)
{
    return aDatum > 0 ? FormatDateTimeText(QStringLiteral("dd-mm-yyyy"), aDatum) : QString();
}

std::unique_ptr<HATabelT> tabel(const std::vector<std::pair<QString, QString>> &aRijen, bool aBasic)
{
    auto t = std::make_unique<HATabelT>(int(aRijen.size()), 2);
    t->basic = aBasic;
    for (std::size_t r = 0; r < aRijen.size(); ++r) {
        t->setCellTexts(0, int(r), aRijen[r].first);
        t->setCellTexts(1, int(r), aRijen[r].second);
    }
    return t;
}

QString dekkingClient(const GemengdeVerzekeringDataT &p)
{
    return HerstelDekkingTekst(p.DekkingsmethodeClient.getValue(), p.BedragClient.getValue(),
                               p.BedragClientDaaltNaar.getValue());
}

QString dekkingPartner(const GemengdeVerzekeringDataT &p)
{
    return HerstelDekkingTekst(p.DekkingsmethodePartner.getValue(), p.BedragPartner.getValue(),
                               p.BedragPartnerDaaltNaar.getValue());
}

} // namespace

int HATabelT::getColumnWidthInPercentage(int aColumn) const
{
    return aColumn < 2 ? 50 : 0;
}

CellAlignmentT HATabelT::getCellAlignments(int aColumn, int) const
{
    return aColumn < 2 ? catLeftJustify : catRightJustify;
}

QString HerstelDekkingTekst(const QString &aMethode, double aBedrag, double aDaaltNaar)
{
    switch (dekkingSoort(aMethode)) {
    case DekkingSoortT::Geen:
        return QStringLiteral("n.v.t.");
    case DekkingSoortT::Gelijk:
        // The older text keeps its own spelling.
        return (vergelijkbaar(aMethode) == QLatin1String("verzekerd gelijkblijvend kapitaal")
                    ? aMethode.trimmed()
                    : QStringLiteral("verzekerd gelijkblijvend kapitaal"))
               + QLatin1Char(' ') + euro(aBedrag);
    case DekkingSoortT::Lineair:
        return euro(aBedrag) + QStringLiteral(", lineair dalend naar ") + euro(aDaaltNaar);
    case DekkingSoortT::Annuitair:
        return euro(aBedrag) + QStringLiteral(", annuïtair dalend naar ") + euro(aDaaltNaar);
    case DekkingSoortT::Anders:
        break;
    }
    return aMethode;
}

std::unique_ptr<HATabelT> MakeTabelHAHuidig(const GemengdeVerzekeringDataT &p)
{
    const TDateTime ingang = p.BestaandePolisDatum.getValue();
    const int maanden = p.Looptijd.getValue() * 12 + p.LooptijdInMnd.getValue();
    return tabel(
        {
            {QStringLiteral("Maatschappij"), p.VrijeMaatschappijNaam.getValue()},
            {QStringLiteral("Product"), p.VrijeProduktnaam.getValue()},
            {QStringLiteral("Ingangsdatum"), datum(ingang)},
            {QStringLiteral("Einddatum"), ingang > 0 ? datum(AddMonths(maanden, ingang)) : QString()},
            {QStringLiteral("Premie"), FormatBedragCenten(true, true, false, p.Premie.getValue())
                                           + QStringLiteral(" per ") + p.Termijn.getDisplayName()},
            {QStringLiteral("Verwachte eindopbrengst bij afsluiten polis"), euroStreep(p.KapitaalBijLeven.getValue())},
            {QStringLiteral("Verwachte eindopbrengst op basis van 4%"),
             euroStreep(p.BestaandePolisGeschatDoelvermogen.getValue())},
            {QStringLiteral("Gegarandeerd eindkapitaal"), euroStreep(p.Garantiekapitaalgedeelte.getValue())},
            {QStringLiteral("Huidige (afkoop)waarde"), euroStreep(p.BestaandePolisWaarde.getValue())},
            {QStringLiteral("Overlijdensdekking 1e verzekerde"), dekkingClient(p)},
            {QStringLiteral("Overlijdensdekking 2e verzekerde"), dekkingPartner(p)},
            {QStringLiteral("Polis verpand"),
             p.BestaandePolisNietVerpand.getValue() ? QStringLiteral("Nee") : QStringLiteral("Ja")},
            {QStringLiteral("Lijfrente"), QStringLiteral("Nee")},
        },
        false);
}

std::unique_ptr<HATabelT> MakeTabelHAORVHuidig(const GemengdeVerzekeringDataT &p)
{
    return tabel({{QStringLiteral("Overlijdensdekking 1e verzekerde"), dekkingClient(p)},
                  {QStringLiteral("Overlijdensdekking 2e verzekerde"), dekkingPartner(p)}},
                 true);
}

} // namespace herstel
