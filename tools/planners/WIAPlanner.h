#pragma once

// The disability-gap planner "WIA-berekening": month by month over the first
// 60 months of disability, the continued salary, the wage-related benefit,
// the wage supplement or follow-on benefit or IVA, and the residual
// earnings, from the engine's WIAHiaatCalculatorT; nothing from the AOW date
// on. Its inputs recalculate only while the window is shown.

#include "tools/planners/PlannerController.h"
#include "tools/planners/PlannerVenster.h"

#include <QMetaObject>

class QComboBox;
class QSlider;

class TfrmWIACalculator : public PlannerVensterT
{
public:
    explicit TfrmWIACalculator(QWidget *aParent = nullptr);

    TDateEdit *edtGebDD;
    QLabel *lblGeboortedatumFout; // "De geboortedatum ligt na vandaag."
    QDoubleSpinBox *edtBrutoInkomen;
    QCheckBox *chk13Maand;
    QSpinBox *edtJarenGewerkt;
    QComboBox *cmbInkomenBijAO;
    QSlider *tbAO;
    QLabel *lblAO;
    // Below the entry threshold: no WIA benefit (its place kept when hidden).
    QLabel *lblGeenWIA;
    QSlider *tbRestCapaciteit;
    QLabel *lblRestCapaciteit;
    QCheckBox *chkBxNietDuurzaam;
    QCheckBox *chk3D;
};

class WIAHiaatPlannerControllerT : public PlannerControllerT
{
public:
    static constexpr int kMaanden = 60;
    // Below this degree of disability the WIA pays nothing: after the two
    // years of continued salary only the work the person still does earns.
    static constexpr int kWIADrempel = 35;

    explicit WIAHiaatPlannerControllerT(OpenerT anOpener = {});
    ~WIAHiaatPlannerControllerT() override;

    TfrmWIACalculator &venster() { return *fForm; }
    // The salary-continuation percentages of the first and second year of
    // the list's item (100 and 70 for any other).
    static std::pair<int, int> loonPercentages(int anItem);
    // The page's earnings from work: the wage's residual capacity used,
    // truncated to whole euros.
    static double inkomenUitArbeid(double aMaandloon, int anAOPercentage, int aBenutPercentage);

protected:
    QDialog &form() override;
    QChartView &grafiekVak() override;
    PlannerGrafiekT bouwGrafiek() override;
    QString paginaTitel() const override;
    QStringList paginaTabel() override;
    QString afbeeldingsRij() const override;
    QStringList paginaSlot() const override;
    void resetInputs() override;
    // The client's birth date and income, and the years worked since 1998
    // (JarenGewerktSinds1998Van).
    void vulIn(const PlannerHuishoudenT &aHuishouden) override;
    void verbindInvoer(bool anAan) override;

private:
    std::unique_ptr<TfrmWIACalculator> fForm;
    std::vector<QMetaObject::Connection> fVerbindingen;
};
