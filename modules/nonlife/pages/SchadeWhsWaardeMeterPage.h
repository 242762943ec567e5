#pragma once

// Page SC.3, "Herbouwwaardemeter": the contents in m³ of each part of the
// house, the type of house and its surcharges and discounts, from which the
// next page computes the rebuild value. A first estimate (contents × the
// type's price) is held against the separately priced insurer's acceptance
// limit when its meter was chosen. A help window shows how contents are
// measured.

#include "modules/nonlife/pages/SchadePaginaBasis.h"
#include "pages/support/PageFormBuilder.h"
#include "ui/adapters/NonLifeControlAdapters.h"
#include "ui/controls/BaseForm.h"

#include <QDialog>

#include <array>

class QLabel;

class TfrmSchadeWhsWaardeMeter : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmSchadeWhsWaardeMeter(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }
    QLabel *imgTypeWoning() const;
    QLabel *lblOpmerking() const;

private:
    PageFormControlsT fControls;
};

// "Herbouwwaardemeter": how the contents of a building are measured.
class TFrmHbWaardemeterInhoud : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmHbWaardemeterInhoud(QWidget *aParent = nullptr);
};

class SchadeWhsWaardeMeterViewPlaneT : public ViewPlaneT
{
public:
    SchadeWhsWaardeMeterViewPlaneT();
    TfrmSchadeWhsWaardeMeter &Form() const { return *fForm; }

    // Begane grond, 1e and 2e verdieping, dakverdieping, kelder, garage /
    // schuur, overig.
    static constexpr int kDelen = 7;
    std::array<IntegerControlAdapterT *, kDelen> edtInhoud{};
    IntegerControlAdapterT *edtInhoudTot;
    WhsWaardemeterTypeWoningSoortControlAdapterT *cboTypeWoning;
    BooleanControlAdapterT *chkOpslagDakkapel;
    BooleanControlAdapterT *chkOpslagPlatdak;
    BooleanControlAdapterT *chkOpslagSerre;
    BooleanControlAdapterT *chkOpslagSchijfpui;
    BooleanControlAdapterT *chkOpslagHoekwoning;
    BooleanControlAdapterT *chkOpslagFundering;
    ActionControlAdapterT *btnHelp;

private:
    TfrmSchadeWhsWaardeMeter *fForm;
};

class SchadeWhsWaardeMeterPageControllerT : public SchadePaginaBasisT<SchadeWhsWaardeMeterViewPlaneT>
{
public:
    SchadeWhsWaardeMeterPageControllerT();

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    bool Validate() override;

    // The help window; modal unless replaced (tests).
    std::function<void(QDialog &)> toonHulp;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    SchadeKoppelingenT koppelingen(SchadeDataT &aSchade) override;

private:
    bool goudseMeter() const;
    void telOp();
    void volgSerre();
    void toonType();
};

namespace SchadeMeterTeksten {
inline const QString kTitel = QStringLiteral("Herbouwwaardemeter");
inline const QString kOpmerking = QStringLiteral(
    "De gehanteerde prijzen zijn inclusief fundering en gelden tot en met 31-12-06. De herbouwwaardemeter is niet "
    "geschikt voor flatgebouwen, zeer luxe bungalows, villa's, landhuizen, monumentale herenhuizen en gebouwen die "
    "niet voor particuliere bewoning bestemd zijn (zoals kantoorgebouwen) en voor woningen met een herbouwwaarde van "
    "meer dan 450.000 euro.");
inline const QString kLeegOfGroter = QStringLiteral("Het veld [%s] dient leeg dan wel groter dan nul te zijn.");
inline const QString kGroterDanNul = QStringLiteral("Het veld [%s] moet groter dan nul zijn.");
inline const QString kInhoudTotaal = QStringLiteral("inhoud totaal");
} // namespace SchadeMeterTeksten
