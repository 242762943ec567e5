#pragma once

// The survivor-gap planner "ANW-hiaatberekening": the couple's income now
// beside the surviving partner's income after the client's death (own
// income, the ANW partner benefit and orphan supplement, partner and orphan
// pensions), and the shortfall or surplus between them.

#include "tools/planners/PlannerController.h"
#include "tools/planners/PlannerVenster.h"

class QButtonGroup;

class TfrmANWHiaatCalculator : public PlannerVensterT
{
public:
    explicit TfrmANWHiaatCalculator(QWidget *aParent = nullptr);

    TDateEdit *edtClientDate;
    QLabel *lblClientDatumFout;
    QRadioButton *chkClientMan;
    QRadioButton *chkClientVrouw;
    QDoubleSpinBox *edtClientInkomen;
    QCheckBox *chk13MaandC;
    TDateEdit *edtPartnerDate;
    QLabel *lblPartnerDatumFout;
    QRadioButton *chkPartnerMan;
    QRadioButton *chkPartnerVrouw;
    QDoubleSpinBox *edtPartnerInkomen;
    QCheckBox *chk13MaandP;
    QCheckBox *chk45AO;
    QSpinBox *edtKinderen;
    QDoubleSpinBox *edtWezenPensioen;
    QDoubleSpinBox *edtPartnerPensioen;
    QCheckBox *chk3D;
};

class ANWHiaatPlannerControllerT : public PlannerControllerT
{
public:
    static constexpr int kMaxKinderen = 25;

    explicit ANWHiaatPlannerControllerT(OpenerT anOpener = {});
    ~ANWHiaatPlannerControllerT() override;

    TfrmANWHiaatCalculator &venster() { return *fForm; }
    // Keeps the number of children within 0..25, then recalculates.
    void kinderenChanged();

protected:
    QDialog &form() override;
    QChartView &grafiekVak() override;
    PlannerGrafiekT bouwGrafiek() override;
    QString paginaTitel() const override;
    QStringList paginaTabel() override;
    QString afbeeldingsRij() const override;
    QStringList paginaSlot() const override;
    void resetInputs() override;
    // Both persons' birth dates, sexes and incomes, and the children under 18.
    void vulIn(const PlannerHuishoudenT &aHuishouden) override;

private:
    std::unique_ptr<TfrmANWHiaatCalculator> fForm;
};
