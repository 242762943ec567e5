#pragma once

// UV.31, the first funeral cost page: the funeral type, the cemetery (with
// its grave cost from the grave-cost table, chosen in the municipality
// dialog) and the choices of the funeral itself. Its subtotal is kept in
// Sup1; the total with the UV.32 subtotal becomes Grafkosten. A direct
// total, when the calculation carries one, replaces the computation and
// disables every choice.

#include "modules/funeral/UitvaartKostenPagina.h"
#include "ui/adapters/UitvaartKostenControlAdapters.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TEuroControlEx;

class TfrmUitvaart1 : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmUitvaart1(QWidget *aParent = nullptr);

    QLabel *lblHuidigeUitvaartPremie;
    TEuroControlEx *edtHuidigeUitvaartPremie;
    QLabel *lblUitvaartType;
    QComboBox *cmbUitvaartType;
    QLabel *lblUitvaartGemeente;
    QLineEdit *edtUitvaartGemeente;
    QPushButton *btUitvaartGemeente;
    UitvaartKeuzeRasterT *Keuzes; // owned by the form
    QLabel *Label3;               // the total's label, with the difference after a change
    TEuroControlEx *edtGrafkosten;

private:
    std::unique_ptr<UitvaartKeuzeRasterT> fKeuzes;
};

class Uitvaart1ViewPlaneT : public ViewPlaneT
{
public:
    Uitvaart1ViewPlaneT();
    TfrmUitvaart1 &Form() const { return *fForm; }

    FloatControlAdapterT *HuidigeUitvaartpremie = nullptr;
    FloatControlAdapterT *Grafkosten = nullptr;
    UitvaartTypeControlAdapterT *UitvaartType = nullptr;
    StringControlAdapterT *UitvaartGemeente = nullptr;
    ActionControlAdapterT *Selecteer = nullptr;
    CaptionControlAdapterT *Totaal = nullptr;
    UitvaartKeuzeAdaptersT Keuzes;

    // Shows, enables and places the choices of a type.
    void PasSoortToe(UitvaartSoortT aSoort);
    // The type in the combo; Geen when it is empty.
    UitvaartSoortT Soort() const;

private:
    TfrmUitvaart1 *fForm;
};

class Uitvaart1PageControllerT : public UitvaartKostenPaginaT
{
public:
    static inline const QString kTotaalLabel = QStringLiteral("Subtotaal Uitvaartkosten");

    Uitvaart1ViewPlaneT &Plane() { return static_cast<Uitvaart1ViewPlaneT &>(GetView().Plane()); }

    // Loads the calculation of the policy. The stored cemetery is looked up
    // again, so the grave cost counts from the first recomputation; a name
    // the table no longer has costs nothing and empties the box.
    void SetData(UitvaartVerzekeringDataT &aPolis);
    void StoreData();
    // The subtotal into Sup1, the total (with Sup2 unless the type was
    // changed) into the box and Grafkosten; the total.
    double BerekenKosten();
    // The grave cost of the text in the municipality box: 0 when the box is
    // disabled or no row has exactly that name.
    double ZoekGrafkosten();
    // Runs the municipality dialog: OK shows the cemetery with its cost,
    // Cancel empties the box; then the total is recomputed.
    void SelecteerGemeente();

    double GemeenteGrafkosten() const { return fGemeenteGrafkosten; }

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    double directeKosten();

    double fGemeenteGrafkosten = 0;
    bool fKiestGemeente = false;
};
