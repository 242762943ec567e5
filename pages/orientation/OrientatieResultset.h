#pragma once

// The figures of the orientation pages, for the orientation report: plain
// amounts in euros, all 0 until a page computes them. Owned by the
// orientation process for its lifetime; not saved with the dossier.

struct OrientatieResultset
{
    // Indicative net income per month, whole euros.
    double nettoInkomenClient = 0;
    double nettoInkomenPartner = 0;
    // [first applicant, second applicant, both][burden, mortgage][rate: the
    // entered test rate, 4 %, the general norm's test rate, 6 %]; the
    // burden first, then the mortgage.
    double verantwoord[3][2][4] = {};
    // [example 1..4][gross interest, net interest, repayment, obligations,
    // deposit, term-life premium, gross cost, net cost, debt at the end].
    double voorbeelden[4][9] = {};
    // [total, 80 % disability, 50 % with residual capacity, 50 % without,
    // unemployment, death][joint yearly income, responsible burden,
    // responsible mortgage].
    double scenariosClient[6][3] = {};
    double scenariosPartner[6][3] = {};
};
