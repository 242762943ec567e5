#pragma once

// The banded results grid of the calculation's result pages (scenario
// results, savings and withdrawal sources, investment accounts compared).
// A page declares its grid as plain descriptions (levels of bands of typed
// column headers), fills the text rows of the base adapter and the funds
// rows, and calls Refresh: the adapter builds the views (levels as tabs),
// their read-only typed columns, data sources, styles and cell drawing, and
// prints them. Pages derive their own adapters where they need more
// (summaries, further drawing) through the two column hooks.

#include "core/base/Exceptions.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/controls/QuantumGridData.h"

#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QTableView;
class QuantumBandedViewT;
class QuantumGridT;
class QuantumLayoutT;
class QuantumPrinterT;
class QuantumStyleRepositoryT;
class SubQuantumGridDataSourceT;
class TQuantumGridStyles;

class EQuantumGrid : public ETarvoError
{
public:
    using ETarvoError::ETarvoError;
};

// A built column: the view it is in, its place there, and its descriptions.
struct ColumnInfoT
{
    QTableView *view = nullptr;
    int level = 0;
    int band = 0;
    const HeaderInfoT *header = nullptr;
    int position = 0; // in the view
    QString caption;
    int width = -1;   // fixed width; -1: best fit up to kBestFitMax
};

class QuantumGridControlAdapterT : public BaseGridControlAdapterT
{
public:
    static constexpr int kMinHeaders = 20;
    static constexpr int kBestFitMax = 79;
    static inline const QString kNietAlleComponenten =
        QStringLiteral("Niet alle componenten gevonden voor constructie van QuantumGridControlAdapter");

    QuantumGridControlAdapterT(QuantumLayoutT *aLayout, bool aFullChrome, bool aPlain, QuantumPrinterT *aPrinter,
                               QuantumStyleRepositoryT *aRepository, QuantumGridT *aGrid);
    ~QuantumGridControlAdapterT() override;

    // A form of that class (made by aFormClass, owned by the adapter) with
    // its first layout control, grid, style repository and printer; a form
    // without all four raises EQuantumGrid.
    static std::unique_ptr<QuantumGridControlAdapterT>
    CreateFromForm(const std::function<QWidget *()> &aFormClass, bool aFullChrome, bool aPlain);

    const bool PlainGrid;
    const bool FullChrome;
    bool ShowNegativeAmounts = false;

    QuantumGridT *Grid() const { return fGrid; }
    QuantumLayoutT *Layout() const { return fLayout; }
    QuantumPrinterT *Printer() const { return fPrinter; }
    QWidget *Form() const { return fForm.get(); }
    TQuantumGridStyles *Styles() const { return fStyles.get(); }

    // ---- descriptions ----
    // Without aExact at least kMinHeaders.
    int GetHeaderCount(bool anExact = false) const;
    int GetColumnCount() const override { return GetHeaderCount(false); }
    HeaderInfoT *GetHeader(int anIndex) const;
    LevelInfoT *GetLevel(int anIndex) const;
    int GetLevelCount() const { return int(fLevels.size()); }
    // Replaces the item at anIndex; beyond the end empty items are appended
    // first (text headers on source column 0; levels without bands).
    void SetHeader(int anIndex, std::unique_ptr<HeaderInfoT> aHeader);
    void SetLevel(int anIndex, std::unique_ptr<LevelInfoT> aLevel);

    // ---- data ----
    // The funds rows grow as needed; the text is stored trimmed.
    void SetSubCellText(int aMasterRow, int aFundRow, int aColumn, const QString &aText);
    const FondsRijenT &FundsRows() const { return fFunds; }
    // Builds the views when there are none, then loads the data.
    void Refresh();
    // Amount and percentage columns (and columns beyond the built ones,
    // column 0 apart) formatted in euros; "-" for a text that is no number.
    QString GetCellText(int aColumn, int aRow) const override;
    QString GetRawCellText(int aColumn, int aRow) const;

    // ---- views ----
    virtual void ClearLevels();
    void ClearColumnInfos();
    int ViewCount() const { return int(fViews.size()); }
    QuantumBandedViewT *View(int aLevel) const { return fViews.at(size_t(aLevel)); }
    const std::vector<QTableView *> &FundsViews() const { return fFundsViews; }
    const std::vector<ColumnInfoT> &ColumnInfos() const { return fColumnInfos; }
    // The data source of a level's view; none in plain mode or before LoadData.
    QuantumGridDataSourceT *DataSource(int aLevel) const;
    QuantumGridDataSourceT *CurrentDataSource() const { return fCurrentSource; }
    // The width a column gets by its caption: -1 for a best fit.
    static int WidthByCaption(const QString &aCaption);
    // The header's caption without the band's caption (case ignored).
    static QString ColumnCaption(const QString &aHeader, const QString &aBand);

    void PrintPreview();

    // Frees the data of the base and of this adapter / makes it anew; a
    // page that changes its descriptions calls both before Refresh.
    void FreeData();
    void CreateData();

protected:
    // Hooks for the pages' own adapters; empty here.
    virtual void ColumnCreated(ColumnInfoT &aColumn);
    virtual void ColumnsCreated(ColumnInfoT &aColumn);

private:
    void BuildViews();
    void LoadData();
    void AddFundsLevel();
    void applyCommonSettings(QTableView &aView, const LevelInfoT *aLevel);
    void fundsMasterChanged();

    std::unique_ptr<QWidget> fForm;
    QPointer<QuantumLayoutT> fLayout;
    QPointer<QuantumGridT> fGrid;
    QPointer<QuantumPrinterT> fPrinter;
    QPointer<QuantumStyleRepositoryT> fRepository;
    std::unique_ptr<TQuantumGridStyles> fStyles;

    std::vector<std::unique_ptr<HeaderInfoT>> fHeaders;
    std::vector<std::unique_ptr<LevelInfoT>> fLevels;
    std::vector<QuantumBandedViewT *> fViews;
    std::vector<QTableView *> fFundsViews;
    std::vector<ColumnInfoT> fColumnInfos;
    FondsRijenT fFunds;
    QuantumGridDataSourceT *fCurrentSource = nullptr;
};
