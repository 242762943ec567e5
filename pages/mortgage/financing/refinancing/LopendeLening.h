#pragma once

// The loan a refinancing pays off, as the current home's loan parts hold
// it: what the penalty dialog starts from, and where the refinancing page
// may take the remaining debt when the inventory has not given the loan.

class HSKoopFieldT;

struct LopendeLeningT
{
    double box1 = 0;
    double box3 = 0;
    // Percent; the parts' rates weighted by their amounts.
    double rente = 0;
    // Months; the parts' remaining fixed-rate periods weighted by their
    // amounts, so one penalty estimate covers a loan of several parts.
    int resterendeRVP = 0;

    double bedrag() const { return box1 + box3; }
};

LopendeLeningT LeesLopendeLening(const HSKoopFieldT &aKoop);

// The page may take the remaining debt itself while the loan is at most one
// part (part 1): what is typed is that part's remaining amount, so the
// inventory, H.1 and the maximum see the same loan.
bool SchuldrestInTeVullen(const HSKoopFieldT &aKoop);
void ZetSchuldrest(const HSKoopFieldT &aKoop, double aBox1, double aBox3);

// After the penalty dialog: a one-part loan without a rate or a remaining
// fixed-rate period takes those the adviser typed there. Filled values are
// never overwritten.
void VulLeningVoorwaarden(const HSKoopFieldT &aKoop, double aRente, int aResterendeRVP);
