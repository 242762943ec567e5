#pragma once

// Page PFA.1: which chapters and appendices of the personal financial advice
// document the office includes, in which part and order, and the office's
// named chapter sets (the template box). The choice is the office's: it
// lives in the office record and is saved on leaving the page either way,
// on saving or deleting a set, on "Volgorde herstellen" and before the document
// is made. Moving forward makes the document, named after the template box.
//
// One list per part of the document: parts 0 to 4 are the chapters (tab
// "Hoofdstukken"), 5 to 9 the appendices (tab "Bijlagen"). An item stands
// for one chapter: its text the display name, its check the inclusion, its
// data the chapter's id; it is disabled when the chapter does not apply.
// Reordering (by dragging an item within or between lists) is only offered
// while the chapters that do not apply are shown too, so that every
// chapter but the headings is in a list.

#include "pages/support/PlanePageController.h"
#include "reports/pfa/PFAGenerator.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <QFont>
#include <QPalette>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <utility>

class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class KantoorDataT;
class NewDossierDataT;
class PFAChapterDataT;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTabWidget;

namespace PFAKeuzeTeksten {
inline const QString kTitel = QStringLiteral("Persoonlijk Financieel Advies");
inline const QString kOmschrijving = QStringLiteral("Kies de hoofdstukken en bijlagen van het document");
inline const QString kHoofdstukken = QStringLiteral("Hoofdstukken (%1)");
inline const QString kBijlagen = QStringLiteral("Bijlagen (%1)");
inline const QString kTipSlepen = QStringLiteral("Wijzig de volgorde van de hoofdstukken door middel van slepen.");
inline const QString kTipLeeg =
    QStringLiteral("Volgorde van de hoofdstukken kan worden aangepast als ook de lege hoofdstukken worden getoond.");
inline const QString kOntbrekend = QStringLiteral("De volgende hoofdstukken zijn niet gevonden:");
inline const QString kGeenKantoor =
    QStringLiteral("Het document kon niet worden gemaakt: er zijn geen kantoorgegevens geopend.");
inline const QString kGeenHoofdstuk =
    QStringLiteral("Er is geen document gemaakt: er is geen hoofdstuk gekozen. Vink op de pagina \"Persoonlijk "
                   "Financieel Advies\" ten minste één hoofdstuk of bijlage aan en klik op de pijl naar rechts.");
} // namespace PFAKeuzeTeksten

inline constexpr int kPFAAantalDelen = 10;

class TfrmPFAChapterSelector : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmPFAChapterSelector(QWidget *aParent = nullptr);

    QTabWidget *cxPageControl1;
    QWidget *tabsheetHoofdstukken;
    QWidget *tabsheetbijlagen;
    // Per part of the document (0..9): its list and its group check box.
    std::array<QListWidget *, kPFAAantalDelen> lijsten{};
    std::array<QCheckBox *, kPFAAantalDelen> groepen{};
    QPushButton *btnAlles;
    QPushButton *btnNiets;
    QPushButton *cmbOpslaan;
    QPushButton *cmbVerwijderen;
    QPushButton *btnResetVolgorde;
    QLabel *lblSelectie;
    QComboBox *cmbxConfig;
    QCheckBox *chkbxToonLeeg;
    QLabel *lblTipVolgorde;
};

class PFAChapterSeclectorViewPlaneT : public ViewPlaneT
{
public:
    PFAChapterSeclectorViewPlaneT();
    TfrmPFAChapterSelector &getForm() const { return *fForm; }

private:
    TfrmPFAChapterSelector *fForm;
};

// What the page uses of the program; empty members take the program's own.
struct PFAKeuzeDienstenT
{
    // The office record, its saving and the document run.
    PFADienstenT pfa;
    // Whether the first year of a 30-year run has assets ("Bezit") and
    // debts ("Schuld") for client and partner together.
    std::function<std::pair<bool, bool>(const HuidigeSituatieFieldT &, const NewDossierDataT *,
                                        const HypotheekBerekeningItemDataT *)>
        bezitEnSchuld;
    std::function<PFAUitkomstT(HypotheekWizardControllerT *, HuidigeSituatieFieldT &, HypotheekBerekeningItemDataT *,
                               const QString &)>
        genereer;
    std::function<void(const QString &)> meld;
};

class PFAChapterSelectorControllerT : public PlanePageControllerT<PFAChapterSeclectorViewPlaneT>
{
public:
    explicit PFAChapterSelectorControllerT(PFAKeuzeDienstenT aDiensten = {});
    ~PFAChapterSelectorControllerT() override;

    // The list text and the hint of a chapter, from its file name, in the
    // adviser's Dutch ("cliënt", a capital at the start).
    static QString ChapterDisplayName(const QString &aFileNaam);
    static QString ChapterHintText(const QString &aFileNaam);
    // The number renumbering gives the first item of a part's list.
    static int EerstePositie(int aDeel);

    // On every entry: the assets and debts flags of the calculation item,
    // the lists and the template box from the office record; the page's
    // hint style goes in.
    void LoadPage(NewDossierDataT *aDossier, HuidigeSituatieFieldT *aSituatie, HypotheekBerekeningItemDataT *anItem,
                  HypotheekWizardControllerT *aWizard = nullptr);
    void Activate() override;
    // Puts the hint style back, saves the office record; always true.
    bool CanLeave() override;
    // Forward with no chapter or appendix ticked makes no document: the
    // adviser is told what to tick and stays on the page.
    bool Validate() override;

    void FillLists();
    void FillConfigList();
    void UpdateCounts();
    void StoreSelection();
    void SelectAllClick();
    void SelectNoneClick();
    void ApplyConfig(const QString &aNaam);
    void SaveConfigClick();
    void DeleteConfigClick();
    void ResetOrderClick();
    void ToonLeegChanged();
    void GroepChanged(int aDeel);
    // Stores the choice, saves the office record and makes the document;
    // without an office record there are no chapters to make it from, which
    // the adviser is told. Answers how the run ended (no document: nothing
    // made).
    PFAUitkomstT GenerateDocument();
    // The hint style of before the page, on every way out.
    void HerstelHintStijl();

    // Dragging: whether an item may be picked up, may receive a drop, and
    // the drop itself (aDoelIndex -1: on no item, the chapter goes last).
    bool MagSlepen(int aDeel, int anIndex) const;
    bool MagNeerzetten(int aDeel, int anIndex) const;
    bool DropChapter(int aBronDeel, int aBronIndex, int aDoelDeel, int aDoelIndex);
    void RenumberList(int aDeel);

    int AantalHoofdstukken() const { return fAantalHoofdstukken; }
    // Whether the office's stored selection includes a chapter or an
    // appendix (a part heading alone makes no document).
    bool HeeftGekozenHoofdstuk() const;
    int AantalBijlagen() const { return fAantalBijlagen; }
    KantoorDataT *Kantoor() const { return fKantoor; }
    // The hint of an item: its chapter's hint text.
    QString HintVan(int aDeel, int anIndex) const;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    void AddChapterItem(PFAChapterDataT &aChapter, bool anEnabled);
    PFAChapterDataT *chapterVan(const QListWidgetItem *anItem) const;
    void tekenItem(QListWidgetItem *anItem);
    void tekenAlles();
    void bewaar();
    bool isHintStijlActief() const { return fVorigePalet.has_value(); }
    QListWidget *lijst(int aDeel) const;

    PFAKeuzeDienstenT fDiensten;
    KantoorDataT *fKantoor = nullptr;
    NewDossierDataT *fDossier = nullptr;
    HuidigeSituatieFieldT *fSituatie = nullptr;
    HypotheekBerekeningItemDataT *fItem = nullptr;
    HypotheekWizardControllerT *fWizard = nullptr;
    int fAantalHoofdstukken = 0;
    int fAantalBijlagen = 0;
    bool fVullen = false;
    std::optional<QPalette> fVorigePalet;
    QFont fVorigFont;
};
