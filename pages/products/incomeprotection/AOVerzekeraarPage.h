#pragma once

// "AOs.1": the insurer choice of a separate income-protection product. The
// adviser picks the insurer's product; the process then shows that
// product's page. Only in a dossier made as a separate income-protection
// product; the page cannot be left without a choice.

#include "pages/products/incomeprotection/AOVKeuzes.h"
#include "pages/products/incomeprotection/AOVPagina.h"
#include "pages/support/PlanePageController.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

class TRadioGroup;

class TfrmAOVerzekeraar : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmAOVerzekeraar(QWidget *aParent = nullptr);
    TRadioGroup *rdgrpAOVerzekeraar;
};

class AOVerzekeraarViewPlaneT : public ViewPlaneT
{
public:
    AOVerzekeraarViewPlaneT();
    TfrmAOVerzekeraar &Form() const { return *fForm; }
    AOVProductControlAdapterT *rdgrpAOVerzekeraar;

private:
    TfrmAOVerzekeraar *fForm;
};

class AOVerzekeraarPageControllerT : public PlanePageControllerT<AOVerzekeraarViewPlaneT>, public AOVPaginaT
{
public:
    AOVerzekeraarPageControllerT();

    // The products offered: those with a page of their own that a separate
    // product may be.
    static ValueSetT AangebodenProducten();
    static const QString kKiesVerzekeraar;

    void LaadAOV(const AOVPaginaDataT &aData) override;
    void BewaarAOV() override;
    void Activate() override;
    bool Validate() override;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    AOVDataT *fPolis = nullptr;
};
