#pragma once

// The editor of the office's own client-profile questions: the question
// list, the question definition and the answer definition, three modal
// dialogs over KlantProfielVragenT. The browse window's "Instellingen" menu
// opens the list.
//
// A new question is saved first (which closes its dialog); only when it is
// opened again with "Wijzig" can answers be added. Questions delivered with
// the system ("Basis") are neither changed nor removed from the list.

#include "shell/office/KlantProfielVragen.h"

#include <QDialog>
#include <QString>
#include <QTreeWidgetItem>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTreeWidget;

namespace KlantProfielVragenTeksten {
inline const QString kLijstTitel = QStringLiteral("Klantprofiel - Vragen definities");
inline const QString kVraagTitel = QStringLiteral("Klantprofiel - Definitie vraag");
inline const QString kAntwoordTitel = QStringLiteral("Klantprofiel - Antwoord definitie");
inline const QString kMenuItem = QStringLiteral("Klantprofiel - Vragen definities...");
inline const QString kGeenVraag = QStringLiteral("Er is nog geen vraag geselecteerd!");
inline const QString kBasisBewerken = QStringLiteral("Deze vraag zit in de basis en kan niet bewerkt worden!");
inline const QString kBasisVerwijderen = QStringLiteral("Deze vraag zit in de basis en kan niet verwijderd worden!");
inline const QString kVraagVerwijderen = QStringLiteral("Wilt u deze vraag verwijderen?");
inline const QString kBevestig = QStringLiteral("Bevestig");
inline const QString kEerstOpslaan =
    QStringLiteral("Er kunnen nog geen antwoorden toegevoegd worden,\rde vraag moet eerst opgeslagen zijn!");
inline const QString kGeenAntwoord = QStringLiteral("Er is geen antwoord geselecteerd");
inline const QString kNogGeenAntwoord = QStringLiteral("Er is nog geen antwoord geselecteerd!");
inline const QString kAntwoordVerwijderen = QStringLiteral("Wilt u dit antwoord verwijderen?");
inline const QString kIdOnbekend = QStringLiteral("ID van de vraag kan niet gevonden worden!");
inline const QString kOpslaanMislukt = QStringLiteral("Opslaan mislukt: ");
inline const QString kJa = QStringLiteral("Ja");
inline const QString kNee = QStringLiteral("Nee");
} // namespace KlantProfielVragenTeksten

// What a row of the question list keeps of its question.
struct RowIDHolderT
{
    int id = -1;
    bool basis = false;
};

// A row of the question list; the list owns it (and so its holder).
class KlProfVraagItemT : public QTreeWidgetItem
{
public:
    KlProfVraagItemT(QTreeWidget *aLijst, const KlProfVraagRijT &aRij);
    const RowIDHolderT &Holder() const { return fHolder; }

private:
    RowIDHolderT fHolder;
};

class TfrmKlantProfEditAntw : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmKlantProfEditAntw(QWidget *aParent = nullptr);
    void Laad(const KlProfAntwoordT &anAntwoord);
    // The fields into the answer (its ids stay).
    void Bewaar(KlProfAntwoordT &anAntwoord) const;

    QLineEdit *edtAntw;
    QSpinBox *edtVolgorde;
    QComboBox *cmbType;
    QPushButton *btnBewaar;
    QPushButton *btnSluiten;
};

class TfrmKlantProfEditVraag : public QDialog
{
    Q_OBJECT
public:
    // anId -1: a new question.
    TfrmKlantProfEditVraag(const KlantProfielVragenT &aVragen, int anId, QWidget *aParent = nullptr);
    int VraagId() const { return fVraag.id; }

    // The answer buttons and "Bewaren" (also the buttons' clicks).
    void NieuwAntwoord();
    void WijzigAntwoord();
    void VerwijderAntwoord();
    void Bewaren();

    QLineEdit *edtVraag;
    QLineEdit *edtOmschr;
    QComboBox *cmbGroep;
    QPlainTextEdit *mem1;
    QPlainTextEdit *mem2;
    QCheckBox *chkPrintPFA;
    QSpinBox *edtVolgorde;
    QCheckBox *chkActief;
    QCheckBox *chkVerplicht;
    QCheckBox *chkBasis;
    QSpinBox *edtScore;
    QGroupBox *grpAntwoord;
    QTreeWidget *lvAntwoorden;
    QPushButton *btnAntwNieuw;
    QPushButton *btnAntwWijzig;
    QPushButton *btnAntwVerwijder;
    QPushButton *btnBewaren;
    QPushButton *btnSluiten;

private:
    void laad();
    void vulAntwoorden();
    // The id in the selected answer row's caption; none (after the message)
    // when it is not a number.
    std::optional<int> geselecteerdAntwoord() const;

    const KlantProfielVragenT &fVragen;
    KlProfVraagT fVraag;
};

class TfrmKlantProfMainVragen : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmKlantProfMainVragen(const KlantProfielVragenT &aVragen, QWidget *aParent = nullptr);

    // Rebuilds the list from the tables.
    void Vul();
    void Nieuw();
    void Wijzig();
    void Verwijder();

    QTreeWidget *lvVragen;
    QPushButton *btnNieuw;
    QPushButton *btnWijzig;
    QPushButton *btnVerwijder;
    QPushButton *btnSluiten;

protected:
    void showEvent(QShowEvent *anEvent) override;

private:
    const KlProfVraagItemT *geselecteerd() const;

    const KlantProfielVragenT &fVragen;
};

// The question list, modally, on the given connection source.
void ToonKlantProfielVragen(QWidget *aParent, KlProfVerbindingBronT aBron = KlantProfielVragenT::programmaVerbinding());
