#pragma once

// The free-input side of a mixed insurance: the dialog in which the adviser
// keeps the list of free-input product names ("Aanpassen
// verzekeringsproductenlijst"), and page C.5 on which a free-input policy
// ("VIAV") gets its insurer and product from that list.

#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"
#include "ui/wizard/WizardPageController.h"

#include <QDialog>
#include <QString>

#include <functional>

class GemengdeVerzekeringDataT;
class LijstVrijeVerzekeringenT;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTreeWidget;
class QWidget;

// An insurer of the product layer: id and name (the insurer box carries the
// id with each name).
struct VrijeVerzekeringMaatschappijT
{
    int id = 0;
    QString naam;
};

class TfrmVrijeVerzekeringnamen : public QDialog
{
    Q_OBJECT
public:
    // The insurers of the product layer's list (kind 7), in any order.
    TfrmVrijeVerzekeringnamen(LijstVrijeVerzekeringenT &aLijst, QList<VrijeVerzekeringMaatschappijT> someMaatschappijen,
                              QWidget *aParent = nullptr);

    enum class ModusT
    {
        Bladeren,
        Toevoegen,
        Wijzigen
    };
    ModusT Modus() const { return fModus; }

    // The buttons of the dialog, as the adviser presses them.
    void Toevoegen();
    void Wijzigen();
    void Verwijderen();
    void Ok();
    void Annuleer();

    QTableWidget *Grid() const { return fGrid; }
    QLineEdit *Naam() const { return fNaam; }
    QComboBox *Maatschappij() const { return fMaatschappij; }
    QWidget *Invoer() const { return fInvoer; }

protected:
    void resizeEvent(QResizeEvent *anEvent) override;

private:
    void vulGrid();
    void zetModus(ModusT aModus);
    void kolommen();

    LijstVrijeVerzekeringenT &fLijst;
    ModusT fModus = ModusT::Bladeren;
    QString fOudeNaam;
    QTableWidget *fGrid;
    QWidget *fInvoer;
    QLineEdit *fNaam;
    QComboBox *fMaatschappij;
    QPushButton *fToevoegen;
    QPushButton *fWijzigen;
    QPushButton *fVerwijderen;
};

class TfrmVrijeVerzSel : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmVrijeVerzSel(QWidget *aParent = nullptr);
    QTreeWidget *Lijst() const { return fLijst; }
    QLabel *Maatschappij() const { return fMaatschappij; }
    QLabel *Product() const { return fProduct; }
    QPushButton *Toevoegen() const { return fToevoegen; }

private:
    QTreeWidget *fLijst;
    QLabel *fMaatschappij;
    QLabel *fProduct;
    QPushButton *fToevoegen;
};

class VrijeVerzSelectieViewT : public ViewPlaneT
{
public:
    VrijeVerzSelectieViewT();
    TfrmVrijeVerzSel &getForm() const { return *fForm; }

private:
    TfrmVrijeVerzSel *fForm;
};

class GemVerzVrijeInvoerPageControllerT : public WizardPageControllerT
{
public:
    // Opens the names dialog over the page (modal in the program).
    using DialoogT = std::function<void(QWidget *aOuder)>;
    explicit GemVerzVrijeInvoerPageControllerT(DialoogT aDialoog = {});

    VrijeVerzSelectieViewT &Plane() { return static_cast<VrijeVerzSelectieViewT &>(GetView().Plane()); }

    // Shows the policy's insurer and product and selects their row.
    void LoadVrijeInvoer(GemengdeVerzekeringDataT &aPolis);
    // Writes the shown insurer and product into the policy.
    void StoreVrijeInvoer(GemengdeVerzekeringDataT &aPolis);
    // Refills the list from the free-insurance list.
    void VulLijst();
    // The adviser picks the row.
    void KiesRij(int aRij);
    void ProductToevoegen();

    QString GekozenMaatschappij() const { return fMaatschappij; }
    QString GekozenProduct() const { return fProduct; }

    void Activate() override;
    bool Validate() override;

    static const QString kTitel;
    static const QString kOmschrijving;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    void BindView() override;

private:
    void toonKeuze();

    DialoogT fDialoog;
    QString fMaatschappij;
    QString fProduct;
};
