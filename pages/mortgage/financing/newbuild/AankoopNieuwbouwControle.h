#pragma once

// The checks before the adviser leaves the new-build purchase page, without
// widgets: the field rules, the energy-saving part, the registration, the
// investor mortgage, the own-home reserves, the need, the obligations, the
// starter loan and residual debt under NHG, and the informative notes. The
// page shows the findings in order and keeps the adviser on the page when
// one blocks.

#include "pages/mortgage/financing/common/NHGGrenzen.h"

#include <QString>

#include <functional>
#include <vector>

class AankoopNieuwbouwBerekeningT;
class FinancieringsBladT;

struct NieuwbouwMeldingT
{
    QString tekst;
    // The sheet amount that receives the focus; empty for none.
    QString focus;
    bool blokkeert = true;
};

// What the checks read besides the sheet and the arithmetic.
struct NieuwbouwControleInvoerT
{
    // Numbered values of the product database with their defaults.
    std::function<double(int)> waarde;
    bool koopsubsidie = false;
    bool fondsGekozen = false;
    // Which obligation fields the page has enabled.
    bool inlosVerplichtingenAan = false;
    bool inlosBox1ClientAan = false;
    bool inlosBox1PartnerAan = false;
    // NHG's limits of the year the loan is weighed against.
    NHGGrenzenT nhgGrenzen;
};

class AankoopNieuwbouwControleT
{
public:
    AankoopNieuwbouwControleT(const AankoopNieuwbouwBerekeningT &aReken, NieuwbouwControleInvoerT anInvoer)
        : fReken(aReken), fInvoer(std::move(anInvoer))
    {
    }

    // The focus of the fund choice, which is no amount.
    static inline const QString kFocusFondsen = QStringLiteral("Fondsen");

    // Runs the checks on the last totals; the energy-saving part without
    // NHG is set to 0 on the sheet. Ok when no blocking finding fired.
    bool Valideer(FinancieringsBladT &aBlad);
    const std::vector<NieuwbouwMeldingT> &meldingen() const { return fMeldingen; }

    // The subsidy-budget note shows once per program run.
    static void ResetKoopsubsidieWaarschuwing();

private:
    bool velden(const FinancieringsBladT &aBlad);
    bool beleggen(const FinancieringsBladT &aBlad);
    bool bedragen(FinancieringsBladT &aBlad);
    bool altijd(const FinancieringsBladT &aBlad);
    void meld(const QString &aTekst, const QString &aFocus = {}, bool aBlokkeert = true);

    const AankoopNieuwbouwBerekeningT &fReken;
    NieuwbouwControleInvoerT fInvoer;
    std::vector<NieuwbouwMeldingT> fMeldingen;
};
