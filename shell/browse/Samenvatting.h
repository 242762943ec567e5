#pragma once

// The calculation summary window, opened from the summary column of the
// browse list: for one stored calculation, one row per finding with an icon
// and a text, read straight from the dossier database (fast, and the
// calculation is not locked). The window is modal and built once.

#include "persistence/DatabaseConnectie.h"
#include "shell/browse/SamenvattingOpbouw.h"

#include <QColor>
#include <QDialog>
#include <QFrame>
#include <QString>

#include <functional>
#include <memory>

class QLabel;
class QScrollArea;
class QVBoxLayout;

// One row: a heading line and a detail line, and at most one of four icons.
class TFramSamenvatting : public QFrame
{
public:
    // 0x00BBGGRR 0xF8E4D8 with a heading, 0xFFFDE6 without.
    static QColor kleurMetKop();
    static QColor kleurZonderKop();

    TFramSamenvatting(const SamenvattingRijT &aRij, QWidget *aParent);

    QLabel *lblMain() const { return fMain; }
    QLabel *lblSub() const { return fSub; }
    QLabel *ImgJa() const { return fJa; }
    QLabel *imgNee() const { return fNee; }
    QLabel *imgLetop() const { return fLetop; }
    QLabel *imgMin() const { return fMin; }
    QColor kleur() const;

private:
    QLabel *fMain;
    QLabel *fSub;
    QLabel *fJa;
    QLabel *fNee;
    QLabel *fLetop;
    QLabel *fMin;
};

// The connection the window reads through: the dossier database's shared
// connection (left open) or one of its own (closed with the window).
struct SamenvattingVerbindingT
{
    TControllerDB *gedeeld = nullptr;
    std::unique_ptr<TControllerDB> eigen;
    TControllerDB *verbinding() const { return eigen ? eigen.get() : gedeeld; }
};

class TfrmSamenvatting : public QDialog
{
public:
    static inline const QString kGeenDatabase = QStringLiteral("De database kan niet worden geopend.");
    // Opens the connection; raises when it cannot be made.
    using OpenerT = std::function<SamenvattingVerbindingT()>;

    // The program's: the shared connection of the dossier database.
    static SamenvattingVerbindingT StandaardVerbinding();

    // Shows the summary of the calculation aHypotheekId through the
    // program's form runner; "De database kan niet worden geopend." and no
    // window when the connection fails.
    static void showSummary(const QString &aHypotheekId, QWidget *aParent = nullptr,
                            const OpenerT &anOpener = StandaardVerbinding);

    TfrmSamenvatting(const QString &aHypotheekId, QWidget *aParent = nullptr);
    ~TfrmSamenvatting() override;

    bool openConnection(const OpenerT &anOpener);
    void closeConnection();
    // Reads every topic and adds the rows (once).
    void buildSummary();
    void addRow(const SamenvattingRijT &aRij);

    const QString &key() const { return fKey; }
    int rowCount() const { return fRowCount; }
    QScrollArea *ScrollBox1() const { return fScroll; }
    TFramSamenvatting *item(int aNumber) const;

protected:
    // Showing builds the summary (once).
    void showEvent(QShowEvent *anEvent) override;

private:
    QString fKey;
    int fRowCount = 0;
    bool fGebouwd = false;
    SamenvattingVerbindingT fVerbinding;
    QScrollArea *fScroll;
    QVBoxLayout *fRijen;
};
