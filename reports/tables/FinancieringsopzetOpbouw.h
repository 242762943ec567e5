#pragma once

// The shared frame of the financing set-up variants: each variant describes
// its sections as rows (what is shown and what counts), the frame writes
// them in the one order every variant has and keeps the sums.

#include "reports/framework/Report.h"
#include "reports/framework/ReportTable.h"

#include <QString>

#include <optional>
#include <vector>

class AdviesVergoedingArrayFieldT;
class HypotheekBerekeningItemDataT;
class HuidigeSituatieFieldT;

namespace financieringsopzet {

// Labels and headings left (columns 0 and 3), amounts right.
class FOFilledInReportTableT : public FilledInReportTableT
{
public:
    using FilledInReportTableT::FilledInReportTableT;
    CellAlignmentT getCellAlignments(int aColumn, int) const override
    {
        return aColumn == 0 || aColumn == 3 ? catLeftJustify : catRightJustify;
    }
};

// One row of a section: the label in column 0, the amount in column 1 when
// there is one. What the row adds to its section's sum is kept apart from
// whether it is shown: some amounts count without a row, some rows show a
// text only.
struct OpzetRijT
{
    QString label;
    std::optional<double> bedrag;
    bool tonen = true;
    double telt = 0.0;
};

// Shown when the condition holds and the amount is above 0; counts always.
OpzetRijT BedragRij(const QString &aLabel, double aBedrag, bool aVoorwaarde = true);
// Shown and counted when the amount is not 0 (negative amounts show).
OpzetRijT NietNulRij(const QString &aLabel, double aBedrag);
// Counts only when shown.
OpzetRijT AlsGetoond(OpzetRijT aRij);
// Counts nothing.
OpzetRijT TeltNiet(OpzetRijT aRij);
double Som(const std::vector<OpzetRijT> &aRijen);

// Building work with, under NHG, the energy-saving line below it.
void VoegBouwwerkToe(std::vector<OpzetRijT> &aRijen, const QString &aLabel, double aBedrag, bool anNHG,
                     double anEnergie);

// The advice-fee rows over the mortgage amount before the arrangement fee.
std::vector<OpzetRijT> AdviesvergoedingRijen(const AdviesVergoedingArrayFieldT &aVergoedingen, double aBasis);

// "Gefinancieerd via EDR Works" when the follow-up object finances the fee.
std::optional<OpzetRijT> EDRRij(const HypotheekBerekeningItemDataT &anItem, double aHeleBedrag);

// What one variant puts in the frame.
struct OpzetInvoerT
{
    QString titel;
    QString eersteKop;
    std::vector<OpzetRijT> eersteSectie;
    QString eersteTotaal;
    std::vector<OpzetRijT> financieringskosten;
    bool overigeKop = false;
    std::vector<OpzetRijT> overigeKosten;
    std::vector<OpzetRijT> eigenMiddelen;
    bool eigenTotaal = false;
    double hypotheekbedrag = 0.0;
    std::optional<double> inschrijving; // the row only where the variant has it
    double bedragBox3 = 0.0;
    std::optional<double> bankgarantie;
};

ReportT::TablePtr BouwOpzet(const OpzetInvoerT &anInvoer);

// The closing amounts every variant reads from the calculation.
void VulAfsluiting(OpzetInvoerT &anInvoer, const HypotheekBerekeningItemDataT &anItem,
                   const HuidigeSituatieFieldT &aSituatie);

QString MetOfZonderNHG(const QString &aBegin, bool anNHG);

} // namespace financieringsopzet
