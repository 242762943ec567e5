#include "reports/tables/PensioenopgaveTabellen.h"

#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelZelfstandigInkomen.h"

#include <array>
#include <functional>

namespace pensioenopgave {

// Widths 9, 17, 9, 8, 12, 8, 15 and 15 percent; the amounts and ages of
// columns 2 to 7 to the right.
class FOFilledInReportTableT : public FilledInReportTableT
{
public:
    using FilledInReportTableT::FilledInReportTableT;
    int getColumnWidthInPercentage(int aColumn) const override
    {
        static constexpr std::array<int, 8> kBreedtes = {9, 17, 9, 8, 12, 8, 15, 15};
        return aColumn >= 0 && aColumn < getColumnCount() && aColumn < int(kBreedtes.size())
                   ? kBreedtes[size_t(aColumn)]
                   : 0;
    }
    CellAlignmentT getCellAlignments(int aColumn, int) const override
    {
        return aColumn >= 2 ? catRightJustify : catLeftJustify;
    }
};

} // namespace pensioenopgave

namespace wezenpensioen {

// Columns 2 to 5 to the right; no widths.
class FOFilledInReportTableT : public FilledInReportTableT
{
public:
    using FilledInReportTableT::FilledInReportTableT;
    CellAlignmentT getCellAlignments(int aColumn, int) const override
    {
        return aColumn >= 2 ? catRightJustify : catLeftJustify;
    }
};

} // namespace wezenpensioen

namespace {

using OpgaveRegelT = std::function<void(FilledInReportTableT &, int, const UPODataT &)>;
using OpgaveBedragT = std::function<double(const UPODataT &)>;

// One column of a "Totaal" row: the column and the amount summed into it.
struct OpgaveTotaalKolomT
{
    int kolom;
    OpgaveBedragT bedrag;
};

// The block of one person: an empty row, the statements, an empty row and
// the total. Nothing for a person without statements.
void schrijfOpgaveBlok(FilledInReportTableT &aTabel, const UPOArrayFieldT &aOpgaven, const OpgaveRegelT &aRegel,
                       const std::vector<OpgaveTotaalKolomT> &aTotalen)
{
    if (aOpgaven.getCount() == 0)
        return;
    AddRow(aTabel);
    for (int i = 0; i < aOpgaven.getCount(); ++i)
        aRegel(aTabel, AddRow(aTabel), aOpgaven.getObjects(i));
    AddRow(aTabel);
    const int totaal = AddRow(aTabel);
    aTabel.setCellTexts(0, totaal, QStringLiteral("Totaal"));
    for (const OpgaveTotaalKolomT &kolom : aTotalen) {
        if (kolom.kolom >= aTabel.getColumnCount())
            continue;
        double som = 0;
        for (int i = 0; i < aOpgaven.getCount(); ++i)
            som += kolom.bedrag(aOpgaven.getObjects(i));
        aTabel.setCellTexts(kolom.kolom, totaal, TabelBedrag(som));
    }
}

QString koptekst(std::initializer_list<const char *> aRegels)
{
    QStringList regels;
    for (const char *regel : aRegels)
        regels << QString::fromUtf8(regel);
    return regels.join(QChar(13));
}

const AnalyseInkomenFieldT &inkomenVan(const HuidigeSituatieFieldT &aSituatie)
{
    return aSituatie.getHuidigeSituatie().InkomenGegevens;
}

} // namespace

ReportT::TablePtr CreateTabelSamenvattingOpgegevenUPO(const HuidigeSituatieFieldT &aSituatie)
{
    const UPOArrayFieldT &client = inkomenVan(aSituatie).getUPOCL();
    const UPOArrayFieldT &partner = inkomenVan(aSituatie).getUPOPA();
    if (client.getCount() == 0 && partner.getCount() == 0)
        return nullptr;

    const bool achtKolommen = aSituatie.heeftPartner() || partner.getCount() > 0;
    auto tabel = std::make_unique<pensioenopgave::FOFilledInReportTableT>(1, achtKolommen ? 8 : 6);
    tabel->basic = false;
    const std::array<QString, 8> kop = {
        QStringLiteral("Eigenaar"),
        koptekst({"pensioen-", "uitvoerder", "/werkgever"}),
        koptekst({"vroeg-", "pensioen"}),
        koptekst({"Vanaf", "leeftijd"}),
        koptekst({"Ouderdoms-", "pensioen"}),
        koptekst({"Vanaf", "leeftijd"}),
        koptekst({"Nabestaanden-", "pensioen", "bij overlijden voor", "pensioenleeftijd"}),
        koptekst({"Nabestaanden-", "pensioen", "bij overlijden na", "pensioenleeftijd"}),
    };
    for (int kolom = 0; kolom < tabel->getColumnCount(); ++kolom)
        tabel->setCellTexts(kolom, 0, kop[size_t(kolom)]);

    auto regelVan = [](const QString &anEigenaar) {
        return [anEigenaar](FilledInReportTableT &aTabel, int aRij, const UPODataT &aOpgave) {
            aTabel.setCellTexts(0, aRij, anEigenaar);
            aTabel.setCellTexts(1, aRij, aOpgave.UpoWerkgever.getValue());
            aTabel.setCellTexts(2, aRij, TabelBedrag(aOpgave.UpoVroegPensioen.getValue()));
            if (aOpgave.UpoVroegPensioen.getValue() > 0)
                aTabel.setCellTexts(3, aRij, QString::number(aOpgave.UpoStartLeeftijdVroegPensioen.getValue()));
            aTabel.setCellTexts(4, aRij, TabelBedrag(aOpgave.UpoOP.getValue()));
            aTabel.setCellTexts(5, aRij, QString::number(aOpgave.UpoLeeftijd.getValue()));
            if (aTabel.getColumnCount() == 8) {
                aTabel.setCellTexts(6, aRij, TabelBedrag(aOpgave.UpoNPvoorPD.getValue()));
                aTabel.setCellTexts(7, aRij, TabelBedrag(aOpgave.UpoNPnaPD.getValue()));
            }
        };
    };
    const std::vector<OpgaveTotaalKolomT> totalen = {
        {2, [](const UPODataT &o) { return o.UpoVroegPensioen.getValue(); }},
        {4, [](const UPODataT &o) { return o.UpoOP.getValue(); }},
        {6, [](const UPODataT &o) { return o.UpoNPvoorPD.getValue(); }},
        {7, [](const UPODataT &o) { return o.UpoNPnaPD.getValue(); }},
    };
    schrijfOpgaveBlok(*tabel, client, regelVan(QStringLiteral("cliënt")), totalen);
    schrijfOpgaveBlok(*tabel, partner, regelVan(QStringLiteral("Partner")), totalen);
    return tabel;
}

ReportT::TablePtr CreateTabelSamenvattingOpgegevenWP(const HuidigeSituatieFieldT &aSituatie)
{
    const UPOArrayFieldT &client = inkomenVan(aSituatie).getUPOCL();
    const UPOArrayFieldT &partner = inkomenVan(aSituatie).getUPOPA();
    if (client.getCount() == 0 && partner.getCount() == 0)
        return nullptr;

    auto tabel = std::make_unique<wezenpensioen::FOFilledInReportTableT>(1, 6);
    tabel->basic = false;
    const std::array<const char *, 6> kop = {"Eigenaar",      "pensioen uitvoerder/ werkgever", "Wezenpensioen",
                                             "Tot Leeftijd", "Wezenpensioen",                  "Tot Leeftijd"};
    for (int kolom = 0; kolom < int(kop.size()); ++kolom)
        tabel->setCellTexts(kolom, 0, QString::fromUtf8(kop[size_t(kolom)]));

    auto regelVan = [](const QString &anEigenaar) {
        return [anEigenaar](FilledInReportTableT &aTabel, int aRij, const UPODataT &aOpgave) {
            aTabel.setCellTexts(0, aRij, anEigenaar);
            aTabel.setCellTexts(1, aRij, aOpgave.UpoWerkgever.getValue());
            aTabel.setCellTexts(2, aRij, TabelBedrag(aOpgave.upoWP18voorPD.getValue()));
            aTabel.setCellTexts(3, aRij, QStringLiteral("18"));
            aTabel.setCellTexts(4, aRij, TabelBedrag(aOpgave.upoWPvoorPD.getValue()));
            aTabel.setCellTexts(5, aRij, QStringLiteral("21"));
        };
    };
    const std::vector<OpgaveTotaalKolomT> totalen = {
        {2, [](const UPODataT &o) { return o.upoWP18voorPD.getValue(); }},
        {4, [](const UPODataT &o) { return o.upoWPvoorPD.getValue(); }},
    };
    schrijfOpgaveBlok(*tabel, client, regelVan(QStringLiteral("cliënt")), totalen);
    schrijfOpgaveBlok(*tabel, partner, regelVan(QStringLiteral("partner")), totalen);
    return tabel;
}
