#pragma once

// UV.32, the second funeral cost page: the ashes or the memorial, the
// rituals and transport abroad, free extra costs, and for a burial the
// refreshments and keepsake. Its subtotal is kept in Sup2; the total with
// the stored UV.32 subtotal Sup1 becomes Grafkosten. Entered after UV.31
// changed the funeral type, it clears its choices first.

#include "modules/funeral/UitvaartKostenPagina.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

class QLabel;
class TEuroControlEx;

class TfrmUitvaart2 : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmUitvaart2(QWidget *aParent = nullptr);

    UitvaartKeuzeRasterT *Keuzes; // owned by the form
    QLabel *lblGrafMeerkosten;
    TEuroControlEx *edtGrafMeerkosten;
    QLabel *Label3;
    TEuroControlEx *edtGrafkosten;

private:
    std::unique_ptr<UitvaartKeuzeRasterT> fKeuzes;
};

class Uitvaart2ViewPlaneT : public ViewPlaneT
{
public:
    Uitvaart2ViewPlaneT();
    TfrmUitvaart2 &Form() const { return *fForm; }

    FloatControlAdapterT *Grafkosten = nullptr;
    FloatControlAdapterT *GrafMeerkosten = nullptr;
    CaptionControlAdapterT *Totaal = nullptr;
    UitvaartKeuzeAdaptersT Keuzes;

    void PasSoortToe(UitvaartSoortT aSoort);

private:
    TfrmUitvaart2 *fForm;
};

class Uitvaart2PageControllerT : public UitvaartKostenPaginaT
{
public:
    static inline const QString kTotaalLabel = QStringLiteral("Totaal Uitvaartkosten");

    Uitvaart2ViewPlaneT &Plane() { return static_cast<Uitvaart2ViewPlaneT &>(GetView().Plane()); }

    // Shows the choices of the stored type (a burial for 0, else a
    // cremation) and loads them.
    void SetData(UitvaartVerzekeringDataT &aPolis);
    void StoreData();
    // The subtotal into Sup2, the total with Sup1 into the box and
    // Grafkosten; the total.
    double BerekenKosten();

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    UitvaartSoortT fSoort = UitvaartSoortT::Begrafenis;
};
