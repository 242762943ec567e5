#pragma once

// The bank-package pages of the savings check: BP.1 (private packages) and
// BP.2 (business packages). The adviser enters the household's accounts,
// passes, cards and balances; every time an input field is left the page
// asks the comparison service (exchange/knab) for one result per bank and
// shows them as a grid of monthly (BP.1) or yearly (BP.2) amounts and as a
// bar chart of each bank's difference from the reference package. The
// inputs live in item 0 of the dossier's "Bankpakket"; the results do not.
//
// Without a configured service the page says so and sends nothing; a
// service that cannot be reached, or an answer that is no XML, empties the
// grid and the chart and says why on the page. Fewer results than the grid
// has columns leave "-" in the others (and no difference row without the
// reference); results beyond the grid are not read.

#include "modules/savingscheck/BankpakketGrid.h"
#include "modules/savingscheck/BesparenProcess.h"
#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <QStringList>

#include <map>
#include <span>

class BankpakketDataT;
class DataSimpleFieldT;
class QChart;
class QChartView;
class QLabel;
class QTabWidget;
class QTableView;

// One input of a page: its control, caption and dossier field.
struct BankInvoerT
{
    const char *naam;
    const char *caption;
    bool bedrag; // an amount in euros, else a count
    DataSimpleFieldT &(*veld)(BankpakketDataT &);
};

class TfrmBankpakket : public TbaseForm
{
    Q_OBJECT
public:
    TfrmBankpakket(std::span<const BankInvoerT> someInvoer, const BankGridOpzetT &anOpzet, QWidget *aParent = nullptr);

    const PageFormControlsT &Controls() const { return fControls; }
    QLabel *lblMelding;
    QTabWidget *pcResultaten;
    QTableView *grdResultaten;
    QChartView *chtResultaten;
    QChart *Grafiek() const;

private:
    PageFormControlsT fControls;
};

class BankpakketViewPlaneT : public ViewPlaneT
{
public:
    BankpakketViewPlaneT(const QString &aPageCode, std::span<const BankInvoerT> someInvoer,
                         const BankGridOpzetT &anOpzet);
    TfrmBankpakket &Form() const { return *fForm; }

    // The input adapters by control name.
    SimpleDataControlAdapterT *Invoer(const char *aNaam) const { return fInvoer.at(QLatin1String(aNaam)); }
    IntegerControlAdapterT *Aantal(const char *aNaam) const;
    FloatControlAdapterT *Bedrag(const char *aNaam) const;
    bool IsInvoer(const ControlAdapterT *anAdapter) const;
    BankGridModelT &Grid() const { return *fGrid; }

private:
    TfrmBankpakket *fForm;
    std::map<QString, SimpleDataControlAdapterT *> fInvoer;
    BankGridModelT *fGrid;
};

// What both pages share: loading and storing the inputs, running the
// comparison on every field exit, the grid, the remarks and the chart.
class BankpakketPaginaBasisT : public PlanePageControllerT<BankpakketViewPlaneT>, public BesparenPaginaT
{
public:
    void SetData(NewDossierDataT *aDossier, HypotheekBerekeningItemDataT *aBerekening);
    void GetData();
    void Laad(const BesparenPaginaDataT &aData) override;
    QString Bewaar() override;

    void Changed(ControlAdapterT *anAdapter) override;
    void ControlExit(ControlAdapterT *anAdapter) override;

    // Asks the service and fills the grid and the chart.
    virtual void Bereken() = 0;
    // A click on a cell: in the remark row of a result column with a remark,
    // the remark in the program's message box.
    void GridSelectCell(int aRij, int aKolom);
    // The remark of a result column ("name\rmessage").
    QString Opmerking(int aKolom) const { return fOpmerkingen.value(aKolom); }
    // What the page says about the comparison (not configured, unreachable,
    // no valid XML); empty when the results stand.
    QString Melding() const;

protected:
    BankpakketPaginaBasisT(QString aTitel, QString anOmschrijving, QString aPageCode,
                           std::span<const BankInvoerT> someInvoer, BankGridOpzetT anOpzet);

    // The defaults of empty inputs after loading.
    virtual void ZetStandaarden() = 0;
    std::unique_ptr<WizardPageViewT> CreateView() override;

    // Empties the result columns and the chart and shows the text.
    void LeegResultaten(const QString &aMelding);
    // Empties rows vanRij.. of the result columns and the remarks.
    void LeegKolommen(int vanRij);
    void ZetMelding(const QString &aMelding);
    int Aantal(const char *aNaam) const;
    double Bedrag(const char *aNaam) const;
    // Fills a result column: the name in row 0, the texts in rows 1...
    void VulKolom(int aKolom, const QString &aNaam, const QStringList &someTeksten);
    // The remark row's text and the column's remark.
    void ZetOpmerking(int aKolom, int aRij, const QString &aNaam, const QString &aFoutmelding);

    NewDossierDataT *fDossier = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    bool fBezig = false;

private:
    BankpakketDataT *pakket() const;
    void transfer(TransferDirectionT aRichting);

    QString fPageCode;
    std::span<const BankInvoerT> fInvoer;
    BankGridOpzetT fOpzet;
    QStringList fOpmerkingen;
};

// BP.1, "Vergelijking bankpakketten": ten private packages against the
// reference "Knab plusrekening" (result 10), amounts per month.
class BankpakketPageControllerT : public BankpakketPaginaBasisT
{
public:
    BankpakketPageControllerT();
    void Bereken() override;
    static const BankGridOpzetT &GridOpzet();

protected:
    void ZetStandaarden() override;
    void AfterChange() override;
};

// BP.2, "Vergelijking zakelijke bankpakketten": three business packages
// against the reference (result 4), amounts per year.
class BankpakketZakelijkPageControllerT : public BankpakketPaginaBasisT
{
public:
    BankpakketZakelijkPageControllerT();
    void Bereken() override;
    static const BankGridOpzetT &GridOpzet();

protected:
    void ZetStandaarden() override;
};
