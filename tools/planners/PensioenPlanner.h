#pragma once

// The pension planner "Lang leven": for the client and, ticked, the partner
// the monthly supplement missing after the state-pension date, its
// duration, the months until it starts and the monthly premium that saves
// the annuity's purchase sum (PensioenCalculatorT), and a chart of the
// yearly gross amounts over 30 years from the year the youngest turns 60.
// The inputs start from the window's designed values, replaced by the open
// dossier's persons where the menu hands them (neemOver). Birth dates are
// typed as everywhere in the program (TDateEdit); one after today is refused
// with a red note and dashes.

#include "tools/planners/PlannerController.h"
#include "tools/planners/PlannerVenster.h"

#include "core/base/Types.h"

#include <optional>

class QLabel;
class TDateEdit;
class PensioenCalculatorT;

class TfrmPensioenCalculator : public PlannerVensterT
{
public:
    explicit TfrmPensioenCalculator(QWidget *aParent = nullptr);

    // One person's inputs and the five texts of their results.
    struct PersoonT
    {
        TDateEdit *edtGebDD = nullptr;
        QLabel *lblGeboortedatumFout = nullptr; // "De geboortedatum ligt na vandaag."
        QDoubleSpinBox *edtBrutoInkomen = nullptr;
        QDoubleSpinBox *edtBrutoPensioen = nullptr;
        QDoubleSpinBox *edtBrutoGewenstPensioen = nullptr;
        QSpinBox *edtDuurBrutoGewenstPensioen = nullptr;
        QLabel *lblGemAanvullling = nullptr;
        QLabel *lblDuurAanvulling = nullptr;
        QLabel *lblDuurIngangsdatum = nullptr;
        QLabel *lblPremie = nullptr;
        QLabel *lblKoopsom = nullptr;
        QGroupBox *grpbxInput = nullptr;
        QGroupBox *grpbxOutput = nullptr;
    };
    PersoonT client;
    PersoonT partner;
    QCheckBox *chkbxPartner = nullptr;

private:
    void bouwPersoon(PersoonT &aPersoon, const QString &anInvoerTitel, const QString &aUitvoerTitel,
                     const QString &anAchtervoegsel);
};

class PensioenPlannerControllerT : public PlannerControllerT
{
public:
    // The window with its designed values, its events connected and a first
    // recalculation.
    explicit PensioenPlannerControllerT(OpenerT anOpener = {});
    ~PensioenPlannerControllerT() override;

    TfrmPensioenCalculator &venster() { return *fForm; }
    // Shows or hides the partner's groups, then recalculates.
    void partnerClick();
    // The birth date as typed; 0 while it is no complete date.
    static TDateTime geboortedatum(const TfrmPensioenCalculator::PersoonT &aPersoon);
    // The reference date of the last recalculation: the 60th birthday of
    // the youngest (the partner counted only when ticked).
    TDateTime Peildatum() const { return fPeildatum; }

    static constexpr int kMaxDuur = 35;
    static constexpr int kJaren = 30;

protected:
    QDialog &form() override;
    QChartView &grafiekVak() override;
    PlannerGrafiekT bouwGrafiek() override;
    QString paginaTitel() const override;
    QStringList paginaTabel() override;
    QString afbeeldingsRij() const override;
    QStringList paginaSlot() const override;
    // The dossier's persons in place of the designed ones (neemOver): birth
    // dates, the income after the pension age the state pension (a couple's
    // or a single's, holiday allowance included; other pensions the adviser
    // adds), the gross monthly income where known (the desired income then
    // 70 % of it, the classic pension aim), and the partner ticked only for a
    // household with one.
    void vulIn(const PlannerHuishoudenT &aHuishouden) override;

private:
    // Limits the duration to 35 years; the whole years used.
    static int begrensDuur(QSpinBox &anEdit);
    // The person's calculator, computed, with the five texts shown.
    std::unique_ptr<PensioenCalculatorT> reken(const TfrmPensioenCalculator::PersoonT &aPersoon);
    static bool wenstMinderDanPensioen(const TfrmPensioenCalculator::PersoonT &aPersoon);
    // False, with the red note shown, for no date or one after today.
    static bool geldigeGeboortedatum(const TfrmPensioenCalculator::PersoonT &aPersoon);
    static void streepjes(const TfrmPensioenCalculator::PersoonT &aPersoon);

    std::unique_ptr<TfrmPensioenCalculator> fForm;
    TDateTime fPeildatum = 0;
};
