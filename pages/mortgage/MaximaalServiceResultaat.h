#pragma once

// Window S.11 ("Resultaten van de maximaalberekening"): the indicative
// maximum mortgage of every lender, or of every arrangement, for a test that
// the quick maximum tools filled from a few inputs. The window runs the test
// for each lender that takes part, lists one row per lender with the general
// entry (lender 0) last, sorts on any column (a direction per column kept for
// the program's run) and exports the inputs and the list as an HTML page
// that the desktop opens. The exported pages live in a temporary folder of
// the window and are removed when it closes.
//
// The quick tools open it through ToonMaximaalServiceResultaat.

#include "ui/controls/BaseForm.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class BlackboxMaximaalT;
class QLabel;
class QPushButton;
class PrivateTempFolderT;
class QTreeWidget;

// What the window uses outside itself; an empty member takes the program's own.
struct MaximaalServiceDienstenT
{
    // The ids of the lenders to list (the general entry 0 may be among them;
    // it is listed last in any case); default: the lenders of the program's
    // product layer.
    std::function<QList<int>()> geldverstrekkers;
    // The test's run for a lender and arrangement, answering its outcome;
    // default: BlackboxMaximaalT::BerekenMaximaal.
    std::function<std::uint8_t(BlackboxMaximaalT &, int aMaatschappijId, const QString &anArrangementCode)> bereken;
    // Hands an exported page to the desktop; false when it could not.
    // Default: the desktop's own handler of local files.
    std::function<bool(const QString &aPad)> open;
};

class TfrmMaximaalServiceResultaat : public TbaseForm
{
    Q_OBJECT
public:
    using DienstenT = MaximaalServiceDienstenT;

    // The columns of the list.
    enum KolomT { kolNaam, kolMaxLening, kolExplain, kolGHF, kolOVL, kolAflossingsvrij, kolRente, kolAantal };

    static const QString kTitel;
    static const QString kTitelJuli; // + the current year
    // The footnote of the star columns.
    static inline const QString kSterUitleg = QStringLiteral(
        "Max. lening eigen rekenwijze: het maximum volgens de eigen rekenwijze van de geldverstrekker. De rente is de "
        "annuïteitenrente uit de rentetabel, zonder de op- en afslagen die M.1 voor de situatie meerekent "
        "(kolom \"Rente effect\"); de rente kan daardoor afwijken van die in M.1.");
    static const QString kExportFout;

    explicit TfrmMaximaalServiceResultaat(DienstenT aDiensten = {}, QWidget *aParent = nullptr);
    ~TfrmMaximaalServiceResultaat() override;

    // Fills the list for the test (owned by the caller; it must outlive the
    // window): a row per lender, or per arrangement with aPerArrangement,
    // then the general entry; sorted on the maximum loan.
    void Toon(BlackboxMaximaalT &aBerekening, bool aPerArrangement);

    // A click on a column's caption: sorts on that column in its current
    // direction and then turns the direction round.
    void SorteerOpKolom(int aKolom);
    // The direction the next sort on the column takes (true: ascending);
    // the same for every window of the program's run, false at first.
    static bool SorteerOplopend(int aKolom);

    // "Export": writes the page and hands it to the desktop; false (with the
    // message shown) when that failed.
    bool Exporteer();
    // The pages exported so far that the window still holds.
    const QStringList &ExportBestanden() const { return fExportBestanden; }

    // The list's texts as the export writes them.
    QStringList Kolomkoppen() const;
    QList<QStringList> Rijen() const;
    // The lender id each row keeps.
    int MaatschappijVanRij(int aRij) const;

    // Closing removes the exported pages, whichever way the window closes.
    void done(int aResultaat) override;

    QTreeWidget *mainView;
    QLabel *Label1; // the explanation of the calculation
    QLabel *Label2; // the form number
    QLabel *Label3;
    QLabel *Label4;
    QLabel *Label5;
    QPushButton *btnSluiten;
    QPushButton *btnExport;

private:
    void zetUitleg(const BlackboxMaximaalT &aBerekening);
    // Removes the exported pages and their folder.
    void ruimExportOp();

    DienstenT fDiensten;
    BlackboxMaximaalT *fBerekening = nullptr;
    std::unique_ptr<PrivateTempFolderT> fExportMap;
    QStringList fExportBestanden;
};

// The one way in: fills window S.11 for the test and shows it modally
// (through the program's form runner); returns when it is closed.
void ToonMaximaalServiceResultaat(BlackboxMaximaalT &aBerekening, bool aPerArrangement, QWidget *aParent = nullptr,
                                  MaximaalServiceDienstenT aDiensten = {});

// The number a column's text sorts by: the first "." and the first ","
// read as the decimal sign, a trailing "%" left off; 0 for a text that is no
// number ("Geen dekking nodig", "-").
double MaximaalServiceSorteerGetal(const QString &aTekst);

// The file of a row's logo: the name the product database gives, in the
// lenders' layout folder. Empty for an empty name or one that holds a path,
// so that no name reaches outside that folder.
QString MaximaalServiceLogoPad(const QString &aMap, const QString &aNaam);
