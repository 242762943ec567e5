#pragma once

// The children page (K.1, shown as "K.1.K"): up to twelve rows, one a child,
// with first name, initials, prefix, surname, sex, birth date and the parent
// or carer it belongs to; rows are added below and deleted with the rows
// after them moving up. The number of children is the client's
// HOKinderAantal; storing brings the household's list to that number and
// writes it to the client and the partner.
//
// A household read from elsewhere may hold more than twelve children: the
// page shows the first twelve, leaves the others as they are and counts
// them on storing; adding stays off.

#include "pages/persons/PersoonAdapters.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"
#include "ui/wizard/WizardPageController.h"

#include <QStringList>

#include <array>
#include <memory>

class AnalyseAlgemeenDataT;
class KeuzeKnoppenAdapterT;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TDateEdit;

class TfrmKinderen : public TbaseForm
{
    Q_OBJECT
public:
    static constexpr int kRijen = 12;
    explicit TfrmKinderen(QWidget *aParent = nullptr);

    // Row n (0-based) holds child n + 1; its controls are named with n + 1
    // ("edtRoepnaam1", "pnlKind1", ...).
    struct RijT
    {
        QFrame *pnlKind;
        QLineEdit *edtRoepnaam;
        QLineEdit *edtVoorletters;
        QLineEdit *edttussenvoegsel;
        QComboBox *cmbbxAchternaam;
        QWidget *pnlGeslacht;
        QRadioButton *rbtnM;
        QRadioButton *rbtnV;
        TDateEdit *dtGebDatum;
        QComboBox *cmbbxVerzorgende;
        QPushButton *btnWisKind;
    };
    std::array<RijT, kRijen> rijen;
    QFrame *Panel2;
    QPushButton *btnAdd;
};

class KinderenViewPlaneT : public ViewPlaneT
{
public:
    KinderenViewPlaneT();
    TfrmKinderen &Form() const { return *fForm; }

    // Rows 1 to 12.
    StringControlAdapterT &Roepnaam(int n) const { return *rij(n).roepnaam; }
    StringControlAdapterT &Voorletters(int n) const { return *rij(n).voorletters; }
    StringControlAdapterT &Voorvoegsels(int n) const { return *rij(n).voorvoegsels; }
    StringControlAdapterT &Achternaam(int n) const { return *rij(n).achternaam; }
    KeuzeKnoppenAdapterT &Geslacht(int n) const { return *rij(n).geslacht; }
    DateTimeControlAdapterT &Geboortedatum(int n) const { return *rij(n).geboortedatum; }
    RelatieKindTypeControlAdapterT &eigenaar(int n) const { return *rij(n).eigenaar; }
    ContainerControlAdapterT &KindGroup(int n) const { return *rij(n).groep; }
    ActionControlAdapterT &ButtonWisKind(int n) const { return *rij(n).wis; }
    ActionControlAdapterT &ButtonAdd() const { return *fAdd; }
    ContainerControlAdapterT &AddPanel() const { return *fAddPanel; }

private:
    struct AdaptersT
    {
        StringControlAdapterT *roepnaam, *voorletters, *voorvoegsels, *achternaam;
        KeuzeKnoppenAdapterT *geslacht;
        DateTimeControlAdapterT *geboortedatum;
        RelatieKindTypeControlAdapterT *eigenaar;
        ContainerControlAdapterT *groep;
        ActionControlAdapterT *wis;
    };
    const AdaptersT &rij(int n) const { return fRijen.at(size_t(n - 1)); }

    TfrmKinderen *fForm;
    std::array<AdaptersT, TfrmKinderen::kRijen> fRijen;
    ActionControlAdapterT *fAdd;
    ContainerControlAdapterT *fAddPanel;
};

class KinderenPageControllerT : public WizardPageControllerT
{
public:
    KinderenPageControllerT();

    KinderenViewPlaneT &Plane() { return static_cast<KinderenViewPlaneT &>(GetView().Plane()); }

    // Binds the page to the household; the number of rows shown becomes the
    // client's number of children.
    void LoadKinderen(AnalyseAlgemeenDataT &aHuishouden);
    // The rows into the household's children; the number into client and
    // partner.
    void StoreKinderen(AnalyseAlgemeenDataT &aHuishouden);
    void StoreKind(int anIndex);
    void ShowKind(int anIndex);

    // "Toevoegen" and the delete button of row n (1 to 12).
    void AddKind();
    void DeleteKindClick(int aRij);
    void DeleteKind(int aRij);

    int AantalGetoond() const { return fAantal; }
    // The surnames offered in every row's surname list.
    QStringList Achternamen() const;

    void Activate() override;
    void ControlExit(ControlAdapterT *anAdapter) override;
    bool Validate() override;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    void toonRijen();
    void leegRij(int aRij);
    void kopieerRij(int aVan, int aNaar);
    void zetAchternamen(const QStringList &someNamen);
    bool kanToevoegen() const;

    AnalyseAlgemeenDataT *fHuishouden = nullptr;
    int fAantal = 0;
    // Children past the twelfth that the household held when it was
    // loaded; the page keeps them.
    int fVerborgen = 0;
};
