#pragma once

// The thirteen tabs beside the table of the scenario result page: the
// client's profile answers for the scenario shown, the motivation of the
// advice, the compliance checklists and the waiver. This class decides
// which tabs show, moves their controls to and from the dossier, applies the
// answer rules between questions and makes the check when the adviser leaves
// a tab or the page. The page owns it and calls it; it shows its questions
// through the program's message dialog.

#include "pages/results/scenario/ResultaatScenarioBaseView.h"
#include "ui/adapters/AdapterValueTransfer.h"

#include <QString>

#include <array>
#include <functional>
#include <map>
#include <utility>
#include <vector>

class KlantProfielMemoDataT;
class KlantProfielNewDataT;
class RapportageAdviesDataT;

// The adapters of the profile questions, registered on the view in their
// place in its order; each radio group offers only its question's answers.
struct ProfielAdaptersT
{
    std::map<QString, EnumerationControlAdapterT *> vragen; // by control name
    std::map<QString, StringControlAdapterT *> teksten;     // by control name
    std::array<BooleanControlAdapterT *, 7> ol3{};          // "chkAntwoord61_1" to "_7"

    void registreer(ResultaatScenarioBaseViewPlaneT &aPlane);
};

// What besides the kind decides which motivation and checklist tabs show.
struct ProfielTabVlaggenT
{
    bool motivatie = false;
    bool checklistAO = false;
    bool checklistWW = false;
    bool checklistOL = false;
    bool breakEven = false;
};

class ProfielTabsT
{
public:
    using ContradictieT = std::pair<QString, QString>;
    static inline const QString kNietOpgeslagen = QStringLiteral("De antwoorden konden niet worden opgeslagen: ");

    // aFout shows a text as the page's error (the checklists' message).
    ProfielTabsT(ResultaatScenarioBaseViewPlaneT &aPlane, const ProfielAdaptersT &anAdapters,
                 std::function<void(const QString &)> aFout);

    // The data the tabs show; the table tab is shown again.
    void zetGegevens(KlantProfielNewDataT *aProfiel, KlantProfielMemoDataT *aMemo, RapportageAdviesDataT *aRapportage);

    // Which tabs show for scenario kind aSoort (none when aVerbergen), and
    // the motivation memo of the kind highlighted as a field to fill in.
    void zetZichtbaarheid(int aSoort, bool aVerbergen, const ProfielTabVlaggenT &aVlaggen);
    // The waiver is never asked: its group, memo and tab are hidden; the
    // waiver text of the dossier stays as it is.
    void verbergAfstandsverklaring();
    bool isZichtbaar(int aTab) const;

    const ProfielAdaptersT &adapters() const { return fAdapters; }
    // Where the checklists' message goes (the page's error text).
    void setFoutMelding(std::function<void(const QString &)> aFout) { fFout = std::move(aFout); }

    // The tab now shown, as the page last saw it.
    int actieveTab() const { return fActief; }
    // The tab-change event: checks the tab being left, and loads the new one
    // when the check holds; else the tab being left is shown again.
    void tabGewisseld(int aNieuw);
    // Loads the controls of tab aTab from the dossier (a profile tab: every
    // answer, the focus on its first question).
    void laad(int aTab);
    // Stores the controls of tab aTab into the dossier; a hidden tab stores
    // nothing.
    void bewaar(int aTab);

    // The answer rules between the death questions (ol.3's "Anders:", ol.4
    // and ol.5 after box 6) and ll.7 and ll.8 after ll.4; called after every
    // change of a profile control and after loading.
    void pasAntwoordRegelsToe();
    bool isProfielAdapter(const ControlAdapterT *anAdapter) const;

    // The check when the shown tab is left or the page is validated; stores
    // what it checked when it holds. Never raises: a failure is shown and
    // refuses the change.
    bool checkProfileTabs();

    // "Het antwoord van vraag ... is (mogelijk) tegenstrijdig ..." for each
    // pair, then "Wilt u dit negeren?"; false only on No.
    static bool confirmContradictions(const std::vector<ContradictieT> &somePairs);
    static QString contradictieTekst(const std::vector<ContradictieT> &somePairs);
    // With aVraag set asks "Vraag <label> is nog niet beantwoord. Doorgaan?";
    // false only on No.
    static bool confirmUnanswered(bool aVraag, const QString &aLabel);
    // "Vraag ao.4 is ..." or "Vragen ao.4, ao.6 zijn ...".
    static QString onbeantwoordTekst(const QStringList &someLabels);

private:
    bool isProfielTab(int aTab) const;
    void transferProfiel(TransferDirectionT aRichting);
    void transferMemos(TransferDirectionT aRichting);
    void transferChecklist(int aTab, TransferDirectionT aRichting);
    void transferTab(int aTab, TransferDirectionT aRichting);
    QStringList onbeantwoord(int aTab) const;
    std::vector<ContradictieT> contradicties(int aTab) const;
    int antwoord(const char *aControl) const;
    bool ol3Aangevinkt(int aVan, int aTot) const;
    bool controleer();

    ResultaatScenarioBaseViewPlaneT &fPlane;
    const ProfielAdaptersT &fAdapters;
    std::function<void(const QString &)> fFout;
    KlantProfielNewDataT *fProfiel = nullptr;
    KlantProfielMemoDataT *fMemo = nullptr;
    RapportageAdviesDataT *fRapportage = nullptr;
    int fActief = 0;
    bool fTerugzetten = false;
};
