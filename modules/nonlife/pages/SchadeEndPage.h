#pragma once

// Page SC.8: the summary of the separately priced insurer's chosen covers,
// read only: each cover's amount, the package discount the amounts already
// hold, the costs with the insurance tax and the total, beside the payment
// choices. The page stores nothing.

#include "modules/nonlife/pages/SchadePaginaBasis.h"
#include "pages/support/PageFormBuilder.h"
#include "ui/adapters/NonLifeControlAdapters.h"
#include "ui/controls/BaseForm.h"

class QLabel;

class TfrmSchadeEnd : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmSchadeEnd(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }
    QLabel *lblSubTotaal() const;
    QLabel *lblKostenAssBel() const;
    QLabel *lblTotaal() const;

private:
    PageFormControlsT fControls;
};

class SchadeEndViewPlaneT : public ViewPlaneT
{
public:
    SchadeEndViewPlaneT();
    TfrmSchadeEnd &Form() const { return *fForm; }

    VerzTypeBetalingSoortControlAdapterT *cboVerzTypeBetaling;
    VerzDuurSoortControlAdapterT *cboVerzDuur;
    VerzTermijnSoortControlAdapterT *cboVerzTermijn;
    FloatControlAdapterT *edtKorting;
    FloatControlAdapterT *edtWhsBedrag;
    FloatControlAdapterT *edtInbBedrag;
    FloatControlAdapterT *edtAvpBedrag;
    FloatControlAdapterT *edtSubTotaal;
    FloatControlAdapterT *edtKostenBel;
    FloatControlAdapterT *edtTotaal;

private:
    TfrmSchadeEnd *fForm;
};

class SchadeEndPageControllerT : public SchadePaginaBasisT<SchadeEndViewPlaneT>
{
public:
    SchadeEndPageControllerT();

    void enterPage(SchadeDataT &aSchade) override;
    // Transfers nothing back.
    void leavePage(SchadeDataT &aSchade) override;
    void Activate() override;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    SchadeKoppelingenT koppelingen(SchadeDataT &) override { return {}; }

private:
    bool isKoopsom() const;
};

namespace SchadeEndTeksten {
inline const QString kTitelPremie = QStringLiteral("Schade overzicht (premie)");
inline const QString kTitelKoopsom = QStringLiteral("Schade overzicht (koopsom)");
inline const QString kKostenPremie = QStringLiteral("Prolongatiekosten en assurantiebelasting");
inline const QString kKostenKoopsom = QStringLiteral("Kosten en assurantiebelasting");
} // namespace SchadeEndTeksten
