#pragma once

// The office's reference data that advisers pick in dossiers: estate agents
// and notaries (one editor, the fields a table of rows, each kind a row of
// names and texts) and the HDN purchasing combinations the office may send
// applications to. Every add, change or removal goes to the office database
// at once through the office record's lists.

#include "shell/office/KantoorDiensten.h"

#include <QString>

#include <memory>

class DataObjectT;
class KantoorDataT;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class TUnsizableForm;

namespace RelatieTeksten {
inline const QString kGeenBedrijfsnaam = QStringLiteral("U heeft geen bedrijfsnaam ingevuld.");
inline const QString kGeenAchternaam = QStringLiteral("U heeft geen achternaam ingevuld.");
inline const QString kGeenVoorletters = QStringLiteral("U heeft geen voorletters ingevuld.");
inline const QString kGeenTelefoonWerk = QStringLiteral("U heeft geen telefoonnummer van uw werk ingevuld.");
inline const QString kGeenStraatnaam = QStringLiteral("U heeft geen srtaatnaam ingevuld.");
inline const QString kGeenPostcode = QStringLiteral("U heeft geen postcode ingevuld.");
inline const QString kOngeldigEmail =
    QStringLiteral("Het bij kantoor opgegeven e-mailadres is geen geldig e-mailadres.");
inline const QString kGeenHuisnummer = QStringLiteral("U heeft geen huisnummer ingevuld.");
inline const QString kGeenPlaatsnaam = QStringLiteral("U heeft geen Plaatsnaam ingevuld.");
inline const QString kGeenNotarisnummer = QStringLiteral("U heeft geen notarisnummer ingevuld.");
inline const QString kVanUwKantoor = QStringLiteral("van uw kantoor");
inline const QString kVerwijderen = QStringLiteral("Weet u zeker dat u deze gegevens wilt verwijderen?");
inline const QString kBevestiging = QStringLiteral("Bevestiging");

inline const QString kGeenKeuzeMogelijk =
    QStringLiteral("U dient aan te geven of u naar deze inkoopcombinatie mag versturen.");
inline const QString kHDNnummer = QStringLiteral("Het HDNnummer mag moet uit 6 cijfers bestaan");
inline const QString kInkComSelecteren = QStringLiteral("U dient eerst een InkoopCombinatie te selecteren.");
inline const QString kInkComAnnuleren = QStringLiteral("Wilt u het invoeren van de nieuwe inkoopcombinatie annuleren? ");
inline const QString kInkComOpslaan = QStringLiteral("Wilt u de nieuwe inkoopcombinatie opslaan?");
inline const QString kInkComToegewezen = QStringLiteral(
    "U heeft deze InkoopCombinatie reeds toegewezen.\rOm de gegevens te wijzigen druk op de knop wijzigen.\r"
    "Wilt u een nieuwe toewijzen druk op ja.");
} // namespace RelatieTeksten

// The required colour of the settings (0x00BBGGRR) as the edits' background.
void ZetVerplichtKleur(QWidget *aWidget, bool aVerplicht);

// What differs between the estate-agent and the notary editor: names,
// captions and texts. The fields are one table for both.
struct RelatieSoortT
{
    const char *formNaam;       // "TMakelaar"
    QString titel;              // the form's caption
    const char *lijstNaam;      // the list box's object name
    const char *editVoorvoegsel; // "edtmak" / "edtNot"
    const char *datumNaam;      // the birth-date control
    const char *veldVoorvoegsel; // "Mak" / ""
    bool metNotarisnummer;
    bool geboortedatumVerplicht; // marked only, never checked
    QString selecteerEerst;
    QString annulerenVraag;
    QString opslaanVraag;
};

class RelatieLijstT;

// The estate-agent and notary editor.
class RelatieControllerT
{
public:
    RelatieControllerT(const RelatieSoortT &aSoort, KantoorBeheerDienstenT aDiensten, QWidget *aParent);
    virtual ~RelatieControllerT();
    RelatieControllerT(const RelatieControllerT &) = delete;
    RelatieControllerT &operator=(const RelatieControllerT &) = delete;

    // The lists of the office of that id (empty: the logged-in office); the
    // form is shown modally. True when it was shown.
    bool openen(const QString &aKantoorId = {});

    TUnsizableForm &form() { return *fForm; }
    int selectie() const { return fSelectie; }
    bool isNieuw() const { return fNieuw; }
    int aantal() const;

    // The form's buttons and the list.
    void nieuwClick();
    void wijzigenClick();
    void bewarenClick();
    void verwijderenClick();
    void sluitenClick();
    void lijstKlik(int aRij);

    // The control of a field by its name without the prefix ("Huisnummer").
    QLineEdit *edit(const char *aNaam) const;
    QDateEdit *geboorteDatum() const { return fDatum; }
    QRadioButton *rdbtnMan = nullptr;
    QRadioButton *rdbtnVrouw = nullptr;
    QListWidget *lijst = nullptr;
    QPushButton *btnNieuw = nullptr;
    QPushButton *btnWijzigen = nullptr;
    QPushButton *btnVerwijderen = nullptr;
    QPushButton *btnBewaren = nullptr;
    QPushButton *btnSluiten = nullptr;

protected:
    virtual std::unique_ptr<RelatieLijstT> maakLijst(KantoorDataT &aKantoor) = 0;

private:
    void bouwForm();
    void vulLijst();
    void alleenLezen();
    void bewerkbaar();
    void leegEdits();
    void toon(const DataObjectT &anItem);
    void neemOver(DataObjectT &anItem);
    bool controleer();
    bool bewaar();

    const RelatieSoortT &fSoort;
    KantoorBeheerDienstenT fDiensten;
    std::unique_ptr<TUnsizableForm> fForm;
    std::unique_ptr<RelatieLijstT> fLijst;
    QDateEdit *fDatum = nullptr;
    int fSelectie = -1;
    // The postcode lookup's line under the postcode.
    std::shared_ptr<PostcodeMeldingRegelT> fPostcodeMelding;
    bool fNieuw = false;
};

class MakelaarControllerT : public RelatieControllerT
{
public:
    explicit MakelaarControllerT(KantoorBeheerDienstenT aDiensten, QWidget *aParent = nullptr);

protected:
    std::unique_ptr<RelatieLijstT> maakLijst(KantoorDataT &aKantoor) override;
};

class NotarisControllerT : public RelatieControllerT
{
public:
    explicit NotarisControllerT(KantoorBeheerDienstenT aDiensten, QWidget *aParent = nullptr);

protected:
    std::unique_ptr<RelatieLijstT> maakLijst(KantoorDataT &aKantoor) override;
};

// The purchasing-combination editor: the rows are given; it assigns them
// (InkComMogelijk 1), changes their data and removes them again (0), the
// row and its data staying.
class InkoopCombinatieControllerT
{
public:
    explicit InkoopCombinatieControllerT(KantoorBeheerDienstenT aDiensten, QWidget *aParent = nullptr);
    ~InkoopCombinatieControllerT();
    InkoopCombinatieControllerT(const InkoopCombinatieControllerT &) = delete;
    InkoopCombinatieControllerT &operator=(const InkoopCombinatieControllerT &) = delete;

    bool openen(const QString &aKantoorId = {});

    TUnsizableForm &form() { return *fForm; }
    int selectie() const { return fSelectie; }
    bool isNieuw() const { return fNieuw; }

    void toewijzenClick();
    void wijzigenClick();
    void bewarenClick();
    void verwijderenClick();
    void sluitenClick();
    void lijstKlik(int aRij);
    void mogelijkGewijzigd();
    void naamGewijzigd();

    QListWidget *lstbxInkComSelecteren = nullptr;
    QComboBox *cmbxInkComMogelijk = nullptr;
    QComboBox *cmbxInkComBedrijfsNaam = nullptr;
    QLineEdit *edtInkComContactpersoon = nullptr;
    QLineEdit *edtInkComStraatnaam = nullptr;
    QLineEdit *edtInkComHuisnummer = nullptr;
    QLineEdit *edtInkComHuisnummerToevoeging = nullptr;
    QLineEdit *edtInkComPostcode = nullptr;
    QLineEdit *edtInkComPlaatsNaam = nullptr;
    QLineEdit *edtInkComTelefoonWerk = nullptr;
    QLineEdit *edtInkComTelefoonMobiel = nullptr;
    QLineEdit *edtInkComFax = nullptr;
    QLineEdit *edtInkComEmail = nullptr;
    QLineEdit *edtInkComHDNnummer = nullptr;
    QPushButton *btnToewijzen = nullptr;
    QPushButton *btnWijzigen = nullptr;
    QPushButton *btnVerwijderen = nullptr;
    QPushButton *btnBewaren = nullptr;
    QPushButton *btnSluiten = nullptr;

private:
    void bouwForm();
    void vulLijst();
    void zetBewerkbaar(bool anAan);
    void leegEdits();
    void toon(int aRij);
    bool controleer();
    bool bewaar();
    int zoek(const QString &aNaam, bool aLaatste) const;

    KantoorBeheerDienstenT fDiensten;
    std::unique_ptr<TUnsizableForm> fForm;
    KantoorDataT *fKantoor = nullptr;
    int fSelectie = -1;
    // The postcode lookup's line under the postcode.
    std::shared_ptr<PostcodeMeldingRegelT> fPostcodeMelding;
    bool fNieuw = false;
    bool fVult = false;
};

// The e-mail rule of the reference data: a filled address has an "@" after
// its first character and a "." from the "@" on (within 200 characters).
bool IsGeldigRelatieEmail(const QString &anEmail);
