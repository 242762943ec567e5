#pragma once

// The advised-policies table of the advice report: every insurance,
// savings, investment and annuity product of the household before and
// after the advice. Existing life, savings, investment and term-life
// products first, then the products the advice adds ("Nieuw", red), then
// the existing income protection and annuities; at the foot the average
// monthly premium and the single payments before the advice and, when the
// advice adds anything, after it. The table grows with the rows it writes.

#include "reports/tables/AdviesPolisRegels.h"
#include "reports/tables/BestaandeVoorzieningenTabellen.h"
#include "reports/tables/TabelBouwers.h"

#include <array>
#include <vector>

class BeleggingsrekeningDataT;

// A premium of a row and the sum it goes to.
struct PolisPremieT
{
    enum class SoortT
    {
        Termijn,       // by a payment term (TermijnEnumerationT value)
        OpbouwTermijn, // by an annuity's build-up term
        Eenmalig,      // a single payment
    };
    SoortT soort = SoortT::Eenmalig;
    double bedrag = 0;
    int termijn = 0;

    static PolisPremieT perTermijn(double aBedrag, int aTermijn)
    {
        return {SoortT::Termijn, aBedrag, aTermijn};
    }
    static PolisPremieT perOpbouwTermijn(double aBedrag, int aTermijn)
    {
        return {SoortT::OpbouwTermijn, aBedrag, aTermijn};
    }
    static PolisPremieT eenmalig(double aBedrag) { return {SoortT::Eenmalig, aBedrag, 0}; }

    void telOp(PremieSommenT &aSommen) const;
};

// One product row: columns 0 to 7 and the premiums it adds.
struct PolisRegelT
{
    std::array<QString, 8> cellen;
    std::vector<PolisPremieT> premies;
};

// Columns 5 and 6 and the premium of an investment account's row from its
// first extra deposit; an account without one shows none and adds nothing.
void VulEersteStorting(const BeleggingsrekeningDataT &aRekening, PolisRegelT &aRegel);

// The table being filled with its row counter, the before- and after-advice
// premium sums and whether the advice added a row.
class AdviesPolissenOpbouwT
{
public:
    explicit AdviesPolissenOpbouwT(FilledInReportTableT &aTabel) : fTabel(aTabel) {}

    // Appends one row and returns its index (the counter).
    int voegRijToe();
    // An existing product: its premiums count before the advice, and after
    // it too when the product continues; column 8 shows the status.
    void schrijfBestaand(const PolisRegelT &aRegel, const StatusNaAdviesT &aStatus);
    // A product the advice adds: after the advice only, "Nieuw" in red.
    void schrijfNieuw(const PolisRegelT &aRegel);
    // A row of the advice that is not a product line (the starter loan).
    int voegAdviesRijToe();

    FilledInReportTableT &tabel() { return fTabel; }
    int teller() const { return fTeller; }
    bool heeftAdvies() const { return fAdvies; }
    const PremieSommenT &voorAdvies() const { return fVoor; }
    const PremieSommenT &naAdvies() const { return fNa; }

private:
    int schrijfCellen(const PolisRegelT &aRegel);

    FilledInReportTableT &fTabel;
    int fTeller = 0;
    bool fAdvies = false;
    PremieSommenT fVoor;
    PremieSommenT fNa;
};

// Header texts of the nine columns; "\r" breaks a header's lines.
const std::array<QString, 9> &AdviesPolissenKoppen();

// Bookmark "TabelAdviesPolissen".
ReportT::TablePtr CreateTabelAdviesPolissen(const HuidigeSituatieFieldT &aSituatie,
                                            const HypotheekBerekeningItemDataT &anItem);
