#include "shell/browse/BrowseColumnHandler.h"

#include "core/base/Exceptions.h"
#include "core/platform/Registry.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTextStream>

#include <algorithm>

// ---- settings --------------------------------------------------------------------------------

BrowseSettingsT::BrowseSettingsT(const QString &aFile)
{
    const QString file = aFile.isEmpty() ? RegistryRootFile(HKEY_CURRENT_USER) : aFile;
    QDir().mkpath(QFileInfo(file).absolutePath());
    fSettings = std::make_unique<QSettings>(file, QSettings::IniFormat);
}

BrowseSettingsT::~BrowseSettingsT() { fSettings->sync(); }

QString BrowseSettingsT::fileName() const { return fSettings->fileName(); }

bool BrowseSettingsT::isWritable() const { return fSettings->isWritable(); }

QString BrowseSettingsT::productKey(const QString &aProduct)
{
    return QStringLiteral("Software/Dravelin/") + aProduct;
}

std::optional<QString> BrowseSettingsT::readString(const QString &aKey, const QString &aName) const
{
    const QString path = aKey + QLatin1Char('/') + aName;
    if (!fSettings->contains(path))
        return std::nullopt;
    const QVariant value = fSettings->value(path);
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

std::optional<int> BrowseSettingsT::readInteger(const QString &aKey, const QString &aName) const
{
    const auto text = readString(aKey, aName);
    if (!text)
        return std::nullopt;
    bool ok = false;
    const int value = text->trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<bool> BrowseSettingsT::readBool(const QString &aKey, const QString &aName) const
{
    const auto text = readString(aKey, aName);
    if (!text)
        return std::nullopt;
    const QString t = text->trimmed().toLower();
    if (t == QLatin1String("true"))
        return true;
    if (t == QLatin1String("false"))
        return false;
    bool ok = false;
    const int value = t.toInt(&ok);
    return ok ? std::optional<bool>(value != 0) : std::nullopt;
}

void BrowseSettingsT::writeInteger(const QString &aKey, const QString &aName, int aValue)
{
    fSettings->setValue(aKey + QLatin1Char('/') + aName, QString::number(aValue));
}

void BrowseSettingsT::writeBool(const QString &aKey, const QString &aName, bool aValue)
{
    fSettings->setValue(aKey + QLatin1Char('/') + aName, aValue ? QStringLiteral("1") : QStringLiteral("0"));
}

void BrowseSettingsT::writeString(const QString &aKey, const QString &aName, const QString &aValue)
{
    fSettings->setValue(aKey + QLatin1Char('/') + aName, aValue);
}

void BrowseSettingsT::sync() { fSettings->sync(); }

// ---- filters ---------------------------------------------------------------------------------

namespace {

class EFilterException : public ETarvoError
{
public:
    using ETarvoError::ETarvoError;
};

} // namespace

void FilterRowHandlerT::loadFilters()
{
    try {
        if (!fHandler.settings().isWritable())
            throw EFilterException(QStringLiteral("Kan filter niet vinden in de registry."));
        for (ColumnItemT &column : fHandler.columnsForUpdate()) {
            column.clearFilter();
            const QString value = fHandler.readText(BaseColumnHandlerT::kFilter, column.number);
            if (!value.isEmpty() && !DecodeColumnFilter(value, column))
                column.clearFilter();
        }
    } catch (const ETarvoError &e) {
        MessageBoxEx(QStringLiteral("Opvragen van filter: \r") + e.message(), QStringLiteral("Filter"), MB_OK);
    }
}

void FilterRowHandlerT::saveFilters()
{
    try {
        if (!fHandler.settings().isWritable())
            throw ETarvoError(QStringLiteral("Kan filter niet opslaan in de registry."));
        for (const ColumnItemT &column : fHandler.columns())
            fHandler.writeText(BaseColumnHandlerT::kFilter, column.number, EncodeColumnFilter(column));
        fHandler.settings().sync();
    } catch (const ETarvoError &e) {
        MessageBoxEx(QStringLiteral("Opslaan van filter: \r") + e.message(), QStringLiteral("Filter"), MB_OK);
    }
}

void FilterRowHandlerT::clearAllFilters()
{
    for (ColumnItemT &column : fHandler.columnsForUpdate())
        column.clearFilter();
    if (fHandler.onRequery)
        fHandler.onRequery();
    saveFilters();
}

void FilterRowHandlerT::applyFilter(int aColumnNumber, const ColumnItemT &anEdited)
{
    const int index = fHandler.indexOfColumn(aColumnNumber);
    if (index < 0)
        return;
    ColumnItemT &column = fHandler.columnsForUpdate()[index];
    column.selected = anEdited.selected;
    column.text = anEdited.text;
    column.textMatch = anEdited.textMatch;
    column.lower = anEdited.lower;
    column.upper = anEdited.upper;
    saveFilters();
    if (fHandler.onRequery)
        fHandler.onRequery();
}

BrowseFilterT FilterRowHandlerT::getFilter() const
{
    return BuildBrowseFilter(fHandler.columns(), fHandler.officeInfo().officeId);
}

// ---- columns ---------------------------------------------------------------------------------

BaseColumnHandlerT::BaseColumnHandlerT(BrowseSettingsT &aSettings, BrowseOfficeInfoT anOfficeInfo)
    : fSettings(aSettings), fOffice(std::move(anOfficeInfo)), fFilters(*this)
{
}

QString BaseColumnHandlerT::viewKey() const
{
    return BrowseSettingsT::productKey(getProductName()) + QLatin1Char('/') + BrowseViewRegistryName(fView);
}

int BaseColumnHandlerT::readInteger(const QString &aKind, int aNumber) const
{
    return fSettings.readInteger(viewKey() + QLatin1Char('/') + aKind, QString::number(aNumber)).value_or(-1);
}

bool BaseColumnHandlerT::readBoolean(const QString &aKind, int aNumber) const
{
    return fSettings.readBool(viewKey() + QLatin1Char('/') + aKind, QString::number(aNumber)).value_or(false);
}

void BaseColumnHandlerT::writeInteger(const QString &aKind, int aNumber, int aValue)
{
    fSettings.writeInteger(viewKey() + QLatin1Char('/') + aKind, QString::number(aNumber), aValue);
}

void BaseColumnHandlerT::writeBoolean(const QString &aKind, int aNumber, bool aValue)
{
    fSettings.writeBool(viewKey() + QLatin1Char('/') + aKind, QString::number(aNumber), aValue);
}

QString BaseColumnHandlerT::readText(const QString &aKind, int aNumber) const
{
    return fSettings.readString(viewKey() + QLatin1Char('/') + aKind, QString::number(aNumber)).value_or(QString());
}

void BaseColumnHandlerT::writeText(const QString &aKind, int aNumber, const QString &aValue)
{
    fSettings.writeString(viewKey() + QLatin1Char('/') + aKind, QString::number(aNumber), aValue);
}

void BaseColumnHandlerT::readNames(const QString &aLayoutFolder, bool aBothRoles)
{
    QFile file(QDir(aLayoutFolder).filePath(QStringLiteral("hkname.txt")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QString last;
    QTextStream in(&file);
    while (!in.atEnd())
        last = in.readLine().trimmed();
    if (aBothRoles) {
        fHK = QStringLiteral("SUBHK");
        fSUB = last;
    } else {
        fHK = last;
        fSUB = last;
    }
}

void BaseColumnHandlerT::setView(int aView)
{
    fView = qBound(0, aView, 2);
    fAvailable = BrowseAvailableColumns(fView);
    rebuildColumns();
    fFilters.loadFilters();
    requery();
}

void BaseColumnHandlerT::addColumn(int aNumber, int anIndex)
{
    ColumnItemT item;
    item.number = aNumber;
    item.kind = BrowseColumnDef(aNumber).kind;
    item.descending = item.kind == FilterKindT::Date;
    item.width = readInteger(kBreedte, aNumber);
    if (item.width < 0) {
        item.width = BrowseColumnDefaultWidth(aNumber);
        writeInteger(kBreedte, aNumber, item.width);
    }
    item.displayPosition = readInteger(kShowVolgorde, aNumber);
    if (item.displayPosition < 0) {
        item.displayPosition = anIndex;
        writeInteger(kShowVolgorde, aNumber, anIndex);
    }
    item.sortPriority = readInteger(kSorteerVolgorde, aNumber);
    if (item.sortPriority < 0) {
        item.sortPriority = anIndex;
        writeInteger(kSorteerVolgorde, aNumber, anIndex);
    }
    fColumns << item;
}

void BaseColumnHandlerT::sortByDisplayPosition()
{
    std::stable_sort(fColumns.begin(), fColumns.end(), [](const ColumnItemT &a, const ColumnItemT &b) {
        return a.displayPosition < b.displayPosition;
    });
}

void BaseColumnHandlerT::rebuildColumns()
{
    fColumns.clear();
    QList<int> visible;
    for (int number : BrowseColumnListOrder())
        if (fAvailable.contains(number) && readBoolean(kZichtbaar, number))
            visible << number;
    if (visible.isEmpty())
        visible = BrowseDefaultColumns(fView);
    for (int i = 0; i < visible.size(); ++i)
        addColumn(visible.at(i), i);
    for (int number = 0; number < kBrowseColumnCount; ++number)
        writeBoolean(kZichtbaar, number, visible.contains(number));
    sortByDisplayPosition();
    fSettings.sync();
    if (onColumnsChanged)
        onColumnsChanged();
}

int BaseColumnHandlerT::indexOfColumn(int aNumber) const
{
    for (int i = 0; i < fColumns.size(); ++i)
        if (fColumns.at(i).number == aNumber)
            return i;
    return -1;
}

bool BaseColumnHandlerT::isVisible(int aNumber) const { return indexOfColumn(aNumber) >= 0; }

QStringList BaseColumnHandlerT::displayedNumbers() const
{
    QStringList numbers;
    for (const ColumnItemT &column : fColumns)
        numbers << QString::number(column.number);
    return numbers;
}

int BaseColumnHandlerT::getColumnNumber(const QString &aCaption) const
{
    for (int number = 0; number < kBrowseColumnCount; ++number)
        if (getCaption(number) == aCaption)
            return number;
    return 0;
}

BrowseOrderT BaseColumnHandlerT::getOrder() const
{
    BrowseOrderT order;
    for (int priority = 0; priority < fColumns.size(); ++priority)
        for (const ColumnItemT &column : fColumns)
            if (column.sortPriority == priority)
                order.addField(getKey(column.number), column.descending);
    return order;
}

void BaseColumnHandlerT::requery()
{
    if (onRequery)
        onRequery();
}

bool BaseColumnHandlerT::clickSection(int aNumber)
{
    const int index = indexOfColumn(aNumber);
    if (index < 0)
        return false;
    if (!BrowseColumnDef(aNumber).sortable) {
        MessageBoxEx(QStringLiteral("Kan niet sorteren op deze kolom"), QStringLiteral("Melding"), MB_OK);
        return false;
    }
    ColumnItemT &clicked = fColumns[index];
    clicked.descending = !clicked.descending;
    const int old = clicked.sortPriority;
    for (ColumnItemT &column : fColumns)
        if (column.number != aNumber && column.sortPriority >= 0 && column.sortPriority < old) {
            ++column.sortPriority;
            writeInteger(kSorteerVolgorde, column.number, column.sortPriority);
        }
    clicked.sortPriority = 0;
    writeInteger(kSorteerVolgorde, aNumber, 0);
    fSettings.sync();
    requery();
    return true;
}

void BaseColumnHandlerT::resizeSection(int aNumber, int aWidth)
{
    const int index = indexOfColumn(aNumber);
    if (index < 0)
        return;
    fColumns[index].width = aWidth;
    writeInteger(kBreedte, aNumber, aWidth);
}

void BaseColumnHandlerT::moveSections(const QList<int> &aNumbersInDisplayOrder)
{
    for (int position = 0; position < aNumbersInDisplayOrder.size(); ++position) {
        const int index = indexOfColumn(aNumbersInDisplayOrder.at(position));
        if (index < 0)
            continue;
        fColumns[index].displayPosition = position;
        writeInteger(kShowVolgorde, fColumns[index].number, position);
    }
    sortByDisplayPosition();
    fSettings.sync();
    if (onColumnsChanged)
        onColumnsChanged();
}

void BaseColumnHandlerT::showColumn(int aNumber)
{
    if (isVisible(aNumber) || !fAvailable.contains(aNumber))
        return;
    addColumn(aNumber, fColumns.size());
    // A column shown again comes last, whatever position it once had.
    fColumns.last().displayPosition = fColumns.size() - 1;
    writeInteger(kShowVolgorde, aNumber, fColumns.last().displayPosition);
    const QString stored = readText(kFilter, aNumber);
    if (!stored.isEmpty() && !DecodeColumnFilter(stored, fColumns.last()))
        fColumns.last().clearFilter();
    writeBoolean(kZichtbaar, aNumber, true);
    sortByDisplayPosition();
    fSettings.sync();
    if (onColumnsChanged)
        onColumnsChanged();
    if (fColumns.last().hasFilter())
        requery();
}

bool BaseColumnHandlerT::hideColumn(int aNumber)
{
    const int index = indexOfColumn(aNumber);
    if (index < 0)
        return false;
    if (fColumns.size() == 1) {
        MessageBoxEx(QStringLiteral("Er moet minimaal een kolom zichtbaar blijven."), QStringLiteral("Melding"), MB_OK);
        return false;
    }
    const ColumnItemT removed = fColumns.takeAt(index);
    writeInteger(kSorteerVolgorde, aNumber, -1);
    for (ColumnItemT &column : fColumns) {
        if (removed.sortPriority >= 0 && column.sortPriority > removed.sortPriority) {
            --column.sortPriority;
            writeInteger(kSorteerVolgorde, column.number, column.sortPriority);
        }
        if (column.displayPosition > removed.displayPosition) {
            --column.displayPosition;
            writeInteger(kShowVolgorde, column.number, column.displayPosition);
        }
    }
    writeBoolean(kZichtbaar, aNumber, false);
    fSettings.sync();
    if (onColumnsChanged)
        onColumnsChanged();
    // A filter on the hidden column no longer restricts the list.
    if (removed.hasFilter())
        requery();
    return true;
}

QList<BaseColumnHandlerT::ColumnSettingT> BaseColumnHandlerT::columnSettings() const
{
    QList<ColumnSettingT> rows;
    for (const ColumnItemT &column : fColumns)
        rows << ColumnSettingT{column.number, true, column.width};
    for (int number : fAvailable) {
        if (isVisible(number))
            continue;
        const int stored = readInteger(kBreedte, number);
        rows << ColumnSettingT{number, false, stored >= 0 ? stored : BrowseColumnDefaultWidth(number)};
    }
    return rows;
}

void BaseColumnHandlerT::applyColumnSettings(const QList<ColumnSettingT> &aRows)
{
    for (int i = 0; i < aRows.size(); ++i) {
        const ColumnSettingT &row = aRows.at(i);
        writeInteger(kBreedte, row.number, row.width);
        writeBoolean(kZichtbaar, row.number, row.checked);
        writeInteger(kShowVolgorde, row.number, i);
        writeInteger(kSorteerVolgorde, row.number, i);
    }
    fSettings.sync();
    setView(fView);
}
