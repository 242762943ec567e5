#pragma once

// Dialog S.10 "Specificatie Eigen Inbreng": how much of the household's
// savings and share holdings goes into the own contribution of one
// mortgage situation. One row per item with a value above 0, in a
// scrolling list (every item has its place, however many there are); the
// totals show what is left of the reserves and what must come from the
// current account. OK writes only after every row passes its check.

#include "model/EigenInbrengDekking.h"

#include <QDialog>
#include <QString>

#include <optional>
#include <vector>

class AnalyseBestaandeVoorzieningenDataT;
class AnalyseHuidigVermogenDataT;
class EuroControlT;
class HypotheekBerekeningItemDataT;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

class TfrmSpecEigenInbreng : public QDialog
{
    Q_OBJECT
public:
    // Said when the inventory holds no balances, with where they are
    // entered.
    static const QString kGeenTegoeden;

    // One row: the item's label, its balance, "gebruik ik" and the amount
    // used.
    struct RegelT
    {
        QLabel *lblTegoed = nullptr;
        QLineEdit *edtTegoed = nullptr;
        QLabel *lblInbreng = nullptr;
        EuroControlT *edtInbreng = nullptr;
        AnalyseHuidigVermogenDataT *item = nullptr;
    };

    explicit TfrmSpecEigenInbreng(QWidget *aParent = nullptr);

    // Adds a row for an item: its label, balance and the part already put
    // into the mortgage.
    RegelT &VoegRegelToe(const QString &aOmschrijving, double aSaldo, double aInbreng,
                         AnalyseHuidigVermogenDataT *anItem = nullptr);
    const std::vector<RegelT> &KoppelInbrengRegels() const { return fRegels; }

    // Recomputes the totals when the rows pass their check. "Totaal
    // beschikbaar uit reserves" is what the balances can give this post
    // (their sum less what is used elsewhere), from the opening on. Until
    // the adviser has typed in "Ik gebruik voor deze post", that amount
    // follows what the chosen parts give when it was that amount, and is
    // raised to it when they give more (an amount partly from the current
    // account is then covered, not doubled); opened with no own money for
    // this post and parts chosen before, it starts at what they give. The
    // dialog
    // does so at every key typed in an amount, so the totals follow the
    // adviser without a refresh; a failing row is said but takes no focus
    // then, which would move her next keys into another field.
    void WerkTotalenBij();
    // Without rows the message that there is nothing and true; else every
    // row in order until the first that fails. aFocus: a failing row takes
    // the focus (on OK).
    bool ControleerInbreng(bool aFocus = true);
    // One row: amount ≥ 0 and not above its balance; a failing row shows
    // its message and, with aFocus, takes the focus.
    bool ControleerRegel(int anIndex, bool aFocus = true);
    double TotaalInbreng() const;
    // The balances of the rows together.
    double TotaalTegoeden() const;
    bool HeeftTegoeden() const { return !fRegels.empty(); }

    // OK: the rows first; a failing one keeps the dialog open.
    void accept() override;

    QLineEdit *edtGebruiktOverig = nullptr;
    QLineEdit *edtInbrengTotaal = nullptr;
    EuroControlT *edtGebruikHier = nullptr;
    QLineEdit *edtInbreng0 = nullptr;
    QLabel *lblError = nullptr;
    // Says how much must come from the current account, when any.
    QLabel *lblRekeningCourant = nullptr;
    QPushButton *btnRefresh = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancel = nullptr;

protected:
    void showEvent(QShowEvent *anEvent) override;

private:
    std::vector<RegelT> fRegels;
    QVBoxLayout *fRegelLayout = nullptr;
    // "Ik gebruik voor deze post" follows what the reserves give until the
    // adviser types in it herself: a balance chosen is then used on OK
    // without typing the amount a second time. The last total seen, empty
    // before the first.
    std::optional<double> fVorigBeschikbaar;
    bool fGebruikHierGetypt = false;
};

// An amount as the dialog's read-only texts show it, the way its amount
// fields do: "€ 12.500", with cents only when it has them ("€ 1.234,50"),
// and back (0 when not an amount).
QString SpecBedragTekst(double aBedrag);
// The line under the totals when aBedrag (above 0) must come from the
// current account; aTegoedenVrij: the balances hold more than is chosen of
// them, and the line says where to choose it.
QString RekeningCourantTekst(double aBedrag, bool aTegoedenVrij = false);
double SpecBedragWaarde(const QString &aTekst);

// Fills the dialog from the provisions (savings, then shares, each item
// with a value above 0), shows it and on OK writes each row's amount into
// its item's "DeelVerlagenHypo"; answers "Ik gebruik voor deze post", or
// the current amount when cancelled.
double ToonSpecificatieEigenInbreng(AnalyseBestaandeVoorzieningenDataT &aVoorzieningen,
                                    const HypotheekBerekeningItemDataT &aBerekening, double aHuidig);
