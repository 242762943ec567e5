#pragma once

#include "shell/browse/BrowseColumns.h"
#include "shell/browse/BrowseFilter.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QSettings;

// The per-user settings of the browse window: an INI file (by default the
// user's configuration root) with the same key paths the values always had,
// "Software\Dravelin\<product>\...". The file is injectable so tests never
// touch the real user configuration.
class BrowseSettingsT
{
public:
    explicit BrowseSettingsT(const QString &aFile = {});
    ~BrowseSettingsT();
    BrowseSettingsT(const BrowseSettingsT &) = delete;
    BrowseSettingsT &operator=(const BrowseSettingsT &) = delete;

    QString fileName() const;
    bool isWritable() const;

    // aKey is a path below the root ("Software/Dravelin/Tarvo/ALG/KolomBreedte").
    std::optional<int> readInteger(const QString &aKey, const QString &aName) const;
    std::optional<bool> readBool(const QString &aKey, const QString &aName) const;
    std::optional<QString> readString(const QString &aKey, const QString &aName) const;
    void writeInteger(const QString &aKey, const QString &aName, int aValue);
    void writeBool(const QString &aKey, const QString &aName, bool aValue);
    void writeString(const QString &aKey, const QString &aName, const QString &aValue);
    void sync();

    // User values of the product key (window geometry of the browse window).
    static QString productKey(const QString &aProduct = QStringLiteral("Tarvo"));

private:
    std::unique_ptr<QSettings> fSettings;
};

// The filters of the shown columns: stored per view under "KolomFilter",
// loaded when the view is set, saved after every change.
class BaseColumnHandlerT;
class FilterRowHandlerT
{
public:
    explicit FilterRowHandlerT(BaseColumnHandlerT &aHandler) : fHandler(aHandler) {}

    // Both report a failure once ("Opvragen van filter: " / "Opslaan van
    // filter: " under "Filter") and go on.
    void loadFilters();
    void saveFilters();
    // Every shown column unfiltered; the list is read again, then saved.
    void clearAllFilters();
    // Takes the edited filter of one column (from the filter dialog), saves
    // and has the list read again.
    void applyFilter(int aColumnNumber, const ColumnItemT &anEdited);

    BrowseFilterT getFilter() const;

private:
    BaseColumnHandlerT &fHandler;
};

// Office data the columns show: intermediary groups, intermediary offices
// and head offices, and the folder of each calculation's documents.
struct BrowseOfficeInfoT
{
    QString officeId;              // restricts the list to this office; empty: all
    QStringList groups;            // names, group number 1 = first
    QList<QPair<QString, QString>> intermediaries; // number, name
    QList<QPair<QString, QString>> headOffices;    // id, name
    QString reportFolder;          // with trailing delimiter; empty: no documents check
};

// The columns of the browse grid with their per-user visibility, order,
// width, sort and filters, in three views. It knows nothing of widgets: the
// form shows what it holds and reports the header's events to it.
class BaseColumnHandlerT
{
public:
    // Settings kinds (subkeys of the view key).
    static inline const QString kZichtbaar = QStringLiteral("KolomZichtbaar");
    static inline const QString kBreedte = QStringLiteral("KolomBreedte");
    static inline const QString kShowVolgorde = QStringLiteral("KolomShowVolgorde");
    static inline const QString kSorteerVolgorde = QStringLiteral("KolomSorteerVolgorde");
    static inline const QString kFilter = QStringLiteral("KolomFilter");

    BaseColumnHandlerT(BrowseSettingsT &aSettings, BrowseOfficeInfoT anOfficeInfo);
    virtual ~BaseColumnHandlerT() = default;

    virtual QString getProductName() const = 0;

    // Called when the list must be read again (filter or order changed) and
    // when the shown columns changed (header and grid are rebuilt).
    std::function<void()> onRequery;
    std::function<void()> onColumnsChanged;

    void setView(int aView);
    int view() const { return fView; }
    void rebuildColumns();

    // Shown columns in display order.
    const QList<ColumnItemT> &columns() const { return fColumns; }
    QList<ColumnItemT> &columnsForUpdate() { return fColumns; }
    int indexOfColumn(int aNumber) const;
    bool isVisible(int aNumber) const;
    QList<int> available() const { return fAvailable; }
    QStringList displayedNumbers() const;

    QString getCaption(int aNumber) const { return BrowseColumnCaption(aNumber, fHK, fSUB); }
    // The column of a header caption; 0 when none matches.
    int getColumnNumber(const QString &aCaption) const;
    QString getKey(int aNumber) const { return QString::fromLatin1(BrowseColumnDef(aNumber).key); }

    BrowseOrderT getOrder() const;
    BrowseFilterT getFilter() const { return fFilters.getFilter(); }
    FilterRowHandlerT &filters() { return fFilters; }
    const BrowseOfficeInfoT &officeInfo() const { return fOffice; }
    void setOfficeInfo(const BrowseOfficeInfoT &anInfo) { fOffice = anInfo; }

    // Header events, by column number.
    // Sorting: false (and "Kan niet sorteren op deze kolom") for columns that
    // cannot be sorted.
    bool clickSection(int aNumber);
    void resizeSection(int aNumber, int aWidth);
    // End of a drag: the columns in their new display order.
    void moveSections(const QList<int> &aNumbersInDisplayOrder);
    void showColumn(int aNumber);
    // Refused with "Er moet minimaal een kolom zichtbaar blijven." for the
    // last visible column.
    bool hideColumn(int aNumber);

    // The column dialog: shown columns in display order (checked), then the
    // other available ones (unchecked).
    struct ColumnSettingT
    {
        int number = 0;
        bool checked = false;
        int width = 0;
    };
    QList<ColumnSettingT> columnSettings() const;
    void applyColumnSettings(const QList<ColumnSettingT> &aRows);

    // Head-office names from "hkname.txt" (the last trimmed line wins).
    void readNames(const QString &aLayoutFolder, bool aBothRoles);
    QString hkName() const { return fHK; }
    QString subName() const { return fSUB; }

    // Settings of the current product and view; -1 / false when missing.
    int readInteger(const QString &aKind, int aNumber) const;
    bool readBoolean(const QString &aKind, int aNumber) const;
    void writeInteger(const QString &aKind, int aNumber, int aValue);
    void writeBoolean(const QString &aKind, int aNumber, bool aValue);
    QString readText(const QString &aKind, int aNumber) const;
    void writeText(const QString &aKind, int aNumber, const QString &aValue);
    QString viewKey() const;
    BrowseSettingsT &settings() { return fSettings; }

private:
    void addColumn(int aNumber, int anIndex);
    void sortByDisplayPosition();
    void requery();

    BrowseSettingsT &fSettings;
    BrowseOfficeInfoT fOffice;
    FilterRowHandlerT fFilters;
    QList<ColumnItemT> fColumns;
    QList<int> fAvailable;
    QString fHK = QStringLiteral("HK");
    QString fSUB = QStringLiteral("HK");
    int fView = kViewAlgemeen;
};

// The mortgage calculations of the dossier database.
class HypotheekColumnHandlerT : public BaseColumnHandlerT
{
public:
    using BaseColumnHandlerT::BaseColumnHandlerT;
    QString getProductName() const override { return QStringLiteral("Tarvo"); }
};
