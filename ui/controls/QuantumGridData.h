#pragma once

// What a results grid shows, as plain descriptions and table models: levels
// (one tab each) of bands (grouped column headers) of typed column headers,
// and the models that answer the views from the adapter's text rows.

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Kinds of a column header; any other value is a text column.
enum QuantumHeaderKindT : int {
    qhkGeheel = 3,      // whole number
    qhkPercentage = 5,  // percentage
    qhkBedrag = 6,      // amount in euros
    qhkTekst = 256,     // text
};

// A text that does not read as a number, in a number column.
inline constexpr double kGeenGetal = -9999;

struct HeaderInfoT
{
    int kind = qhkTekst;
    QString caption;
    bool footer = false;   // the level shows a footer row
    int sourceColumn = 0;  // index into each text row
    int width = -1;        // -1: by caption
};

struct BandInfoT
{
    QString caption;
    int width = -1; // -1: automatic
    std::vector<HeaderInfoT *> headers; // the adapter's headers (not owned)
};

struct LevelInfoT
{
    QString caption;
    std::vector<BandInfoT> bands;

    // The number of headers over all its bands.
    int ColumnCount() const;
};

// The funds of every master row: per master row, per fund row, the cells.
using FondsRijenT = std::vector<std::vector<QStringList>>;

// The numeric kinds: whole number, percentage, amount.
bool IsNumberKind(int aKind);
// A text as a number in the locale's notation (the C notation also passes);
// none when it is no number.
std::optional<double> QuantumGetalOf(const QString &aText);
// The same, kGeenGetal when it is none.
double QuantumGetal(const QString &aText);

// The rows of one level, composed from the adapter's text rows in the order
// of the level's columns.
class QuantumGridDataSourceT : public QAbstractTableModel
{
public:
    QuantumGridDataSourceT(std::vector<QStringList> aRows, std::vector<const HeaderInfoT *> aHeaders,
                           const FondsRijenT *aFunds, bool aTextMode, QObject *aParent = nullptr);

    int rowCount(const QModelIndex &aParent = {}) const override;
    int columnCount(const QModelIndex &aParent = {}) const override;
    // Display: the text for text columns and in text mode; otherwise the
    // number (kGeenGetal for a text that is none), formatted by the column.
    // Qt::EditRole: the raw value the grid's summaries and sorting use.
    QVariant data(const QModelIndex &anIndex, int aRole) const override;
    QVariant headerData(int aSection, Qt::Orientation anOrientation, int aRole) const override;
    // The views never edit; a stored value is kept as text and marks the source modified.
    bool setData(const QModelIndex &anIndex, const QVariant &aValue, int aRole) override;

    // The raw value of a cell (empty beyond the row's cells).
    QVariant Value(int aRow, int aColumn) const;
    const HeaderInfoT *Header(int aColumn) const { return fHeaders.at(size_t(aColumn)); }
    // The master row has fund rows.
    bool HasDetails(int aRow) const;
    bool Modified() const { return fModified; }
    bool TextMode() const { return fTextMode; }
    // The captions of the built columns (the header texts of the view).
    void SetCaptions(const QStringList &aCaptions) { fCaptions = aCaptions; }
    // The column formats: "#,###,###,##0.0%;-" and the two amount formats.
    static QString DisplayText(const HeaderInfoT &aHeader, double aValue, bool aShowNegative);

private:
    std::vector<QStringList> fRows;
    std::vector<const HeaderInfoT *> fHeaders;
    QStringList fCaptions;
    const FondsRijenT *fFunds;
    bool fTextMode;
    bool fModified = false;
};

// The funds under the master row the grid shows details of.
class SubQuantumGridDataSourceT : public QAbstractTableModel
{
public:
    static const QStringList &Captions();

    explicit SubQuantumGridDataSourceT(const FondsRijenT *aFunds, QObject *aParent = nullptr);

    // -1: no master row.
    void SetMaster(int aMasterRow);
    int Master() const { return fMaster; }

    int rowCount(const QModelIndex &aParent = {}) const override;
    int columnCount(const QModelIndex &aParent = {}) const override;
    QVariant data(const QModelIndex &anIndex, int aRole) const override;
    QVariant headerData(int aSection, Qt::Orientation anOrientation, int aRole) const override;

private:
    const FondsRijenT *fFunds;
    int fMaster = -1;
};
