#pragma once

// UV.4 "Uitvaartverzekeraar": the choice of one of the six funeral insurers.
// Leaving it without a choice is refused; storing it sets the policy's
// insurer, its code and its start date.

#include "modules/funeral/UitvaartPagina.h"
#include "ui/adapters/UitvaartControlAdapters.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

class TRadioGroup;

class TfrmUitvaartVerzekeraar : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmUitvaartVerzekeraar(QWidget *aParent = nullptr);
    TRadioGroup *rdgrpUitvaartVerzekeraar;
};

class UitvaartVerzekeraarViewPlaneT : public ViewPlaneT
{
public:
    UitvaartVerzekeraarViewPlaneT();
    TfrmUitvaartVerzekeraar &Form() const { return *fForm; }
    UitvaartVerzekeraarControlAdapterT *Verzekeraar = nullptr;

private:
    TfrmUitvaartVerzekeraar *fForm;
};

class UitvaartVerzekeraarPageControllerT : public UitvaartPaginaT
{
public:
    static inline const QString kTitel = QStringLiteral("Uitvaartverzekeringen");
    static inline const QString kKiesVerzekeraar = QStringLiteral("Kies een verzekeraar.");

    UitvaartVerzekeraarViewPlaneT &Plane() { return static_cast<UitvaartVerzekeraarViewPlaneT &>(GetView().Plane()); }

    // Keeps the policy's code and shows its insurer.
    void SetData(UitvaartVerzekeringDataT &aPolis);
    // Product, IngangsDatum (from the program's clock) and Maatschappij.
    void StoreData();

    void Activate() override;
    bool Validate() override;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
};
