#pragma once

// The dossier manager: the panel of the browse window's "Dossier" tab that
// finds a person dossier by one criterion (citizen service number, surname,
// birth date or dossier name) and starts the creation of a new one. The
// form itself is never shown: its panel is moved into the tab.

#include "core/base/Types.h"

#include <QIcon>
#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class BDEObjectTreeStorageT;
class HypotheekDatabaseT;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TDateEdit;
struct DossierInfoT;

namespace DossierManagerTeksten {
inline const QString kGeenDossiers = QStringLiteral("Sorry, geen dossiers gevonden met deze zoekcriteria");
} // namespace DossierManagerTeksten

struct DossierManagerServicesT
{
    HypotheekDatabaseT *database = nullptr; // required
    // The dossier window on a dossier's storage (required to open one).
    std::function<void(std::shared_ptr<BDEObjectTreeStorageT>)> openDossierWindow;
    // The program's information box, for the wizards' "&Info" menu.
    std::function<void(QWidget *)> showInfo;
    QIcon icon;
};

class TfrmDossierManager : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmDossierManager(QWidget *aParent = nullptr);

    QWidget *pnlMain;
    QGroupBox *grpbxOpenDossier, *grpbxNewDossier, *GroupBox1;
    QRadioButton *rbBNS, *rbNaam, *rbGebDatum, *rbDosnaam;
    QLineEdit *edtBSN, *edtAchternaam, *edtDossiernaam;
    TDateEdit *edtGeboortedatum;
    QLabel *lblBSNtekst;
    QPushButton *btnZoekDossier, *btnNewDossier;
    QCheckBox *chkbxStartMetDossier;

protected:
    bool eventFilter(QObject *aWatched, QEvent *anEvent) override;
};

class DossierManagerControllerT : public QObject
{
    Q_OBJECT
public:
    DossierManagerControllerT(QWidget *anOwner, DossierManagerServicesT aServices, QObject *aParent = nullptr);
    ~DossierManagerControllerT() override;

    TfrmDossierManager &Form() const { return *fForm; }

    // "Nieuw dossier maken" (also the browse window's "Dossier|Nieuw").
    void newDossier();
    // One dossier out of a list: a single one at once, otherwise chosen in
    // the results dialog.
    void openDossierFromList(const std::vector<DossierInfoT> &aDossiers);
    // "Zoek dossier a.h.v. criteria".
    void searchDossier();
    // Empties the unchecked criteria and enables only the checked one.
    void updateCriteria();

    // The BSN preview: "( ", nine places (a digit or a blank) with points
    // before the 3rd, 5th and 7th, " )".
    static QString BSNVoorbeeld(const QString &aBSN);
    // The BSN as searched: three groups of three characters with points.
    static QString BSNGezocht(const QString &aBSN);

private:
    void editChanged(QRadioButton *aKnop, bool aGevuld);
    void openDossier(const DossierInfoT &anInfo);
    void toonVenster(std::shared_ptr<BDEObjectTreeStorageT> aStorage);

    DossierManagerServicesT fServices;
    std::unique_ptr<TfrmDossierManager> fForm;
    bool fBijwerken = false;
};
