#pragma once

// The shared frame of the financing set-up variants: each variant describes
// its sections as rows, the frame writes them in the one order every
// variant has. The heading totals, the need and the funds brought in are
// the calculation's financing summary (model/FinancieringsOverzicht.h), so
// the set-up shows the figures the loan was computed from; each term the
// summary counts has its row under the summary's heading.

#include "model/FinancieringsOverzicht.h"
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
// there is one. The rows add nothing up themselves: the section totals are
// the summary's.
struct OpzetRijT
{
    QString label;
    std::optional<double> bedrag;
    bool tonen = true;
    // A fee charged to the cent, printed as the page and the other
    // documents give it: cents unless whole euros.
    bool centen = false;
};

// Shown when the condition holds and the amount is above 0.
OpzetRijT BedragRij(const QString &aLabel, double aBedrag, bool aVoorwaarde = true);
// Shown when the amount is not 0 (negative amounts show).
OpzetRijT NietNulRij(const QString &aLabel, double aBedrag);
// The NHG guarantee fee: shown with NHG and above 0, to the cent.
OpzetRijT NHGProvisieRij(double aBedrag, bool anNHG);

// Building work with, under NHG, the energy-saving line below it.
void VoegBouwwerkToe(std::vector<OpzetRijT> &aRijen, const QString &aLabel, double aBedrag, bool anNHG,
                     double anEnergie);

// The advice-fee rows: the summary's arrangement fee and fixed box-3 fee, as
// the fee list names them (reports/tables/AdviesvergoedingRegels.h).
std::vector<OpzetRijT> AdviesvergoedingRijen(const AdviesVergoedingArrayFieldT &aVergoedingen,
                                             const FinancieringsOverzichtT &anOverzicht);

// The other costs every kind may borrow besides the premiums: the funeral
// premium, the extra borrowing for an investment mortgage and for the fund
// mix, and for the kinds that have them the investment part and the SNS
// extra-income principal.
template <class F> void VoegMeerLenenToe(std::vector<OpzetRijT> &aRijen, const F &f)
{
    if constexpr (requires { f.ExtraGeleendVoorBeleggen; })
        aRijen.push_back(BedragRij(QStringLiteral("Extra geleend voor beleggen"), f.ExtraGeleendVoorBeleggen.getValue()));
    if constexpr (requires { f.SNSextraInkomenHoofdsom; })
        aRijen.push_back(
            BedragRij(QStringLiteral("Hoofdsom SNS Extra Inkomen Hypotheek"), f.SNSextraInkomenHoofdsom.getValue()));
    aRijen.push_back(BedragRij(QStringLiteral("Koopsom uitvaart"), f.UitvaartKoopsom.getValue()));
    aRijen.push_back(BedragRij(QStringLiteral("Extra lenen beleggershypotheek"), f.ExtraLenenBedragBH.getValue()));
    aRijen.push_back(BedragRij(QStringLiteral("Extra lenen fondsenmix"), f.ExtraLenenBedragFM.getValue()));
}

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
    // The totals of the headings, the need and what is brought in.
    FinancieringsOverzichtT overzicht;
};

ReportT::TablePtr BouwOpzet(const OpzetInvoerT &anInvoer);

// The summary and the closing amounts every variant reads from the
// calculation.
void VulAfsluiting(OpzetInvoerT &anInvoer, const HypotheekBerekeningItemDataT &anItem,
                   const HuidigeSituatieFieldT &aSituatie);

QString MetOfZonderNHG(const QString &aBegin, bool anNHG);

} // namespace financieringsopzet
