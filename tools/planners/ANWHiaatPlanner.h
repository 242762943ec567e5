#pragma once

// The survivor-gap planner "ANW-hiaatberekening": the couple's income now
// beside the surviving partner's income after the client's death (own
// income, the ANW partner benefit and orphan supplement, partner and orphan
// pensions), and the shortfall or surplus between them. A client without a
// partner leaves no surviving partner, so no gap: the partner's inputs go,
// the chart stays empty and a line says why.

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
    QCheckBox *chkPartner;
    QLabel *lblGeenPartner;
    QWidget *grpPartner;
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
    // A partner or none: the partner's inputs shown or hidden, then recalculates.
    void partnerChanged();
    bool heeftPartner() const;

protected:
    QDialog &form() override;
    QChartView &grafiekVak() override;
    PlannerGrafiekT bouwGrafiek() override;
    QString paginaTitel() const override;
    QStringList paginaTabel() override;
    QString afbeeldingsRij() const override;
    QStringList paginaSlot() const override;
    void resetInputs() override;
    // Both persons' birth dates, sexes and incomes (a single client: no
    // partner), and the children under 18.
    void vulIn(const PlannerHuishoudenT &aHuishouden) override;

private:
    std::unique_ptr<TfrmANWHiaatCalculator> fForm;
};
