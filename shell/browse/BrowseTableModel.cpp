#include "shell/browse/BrowseTableModel.h"

#include "core/base/Dates.h"
#include "core/base/Exceptions.h"
#include "model/HDNEnums.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

QString dateText(const QVariant &aValue)
{
    if (aValue.isNull() || !aValue.isValid())
        return {};
    const double day = aValue.toDouble();
    if (day == 0)
        return {};
    return QDateFromDate(day).toString(QStringLiteral("dd-MM-yyyy"));
}

// A date with its time of day; midnight shows the date alone.
QString dateTimeText(const QVariant &aValue)
{
    if (aValue.isNull() || !aValue.isValid())
        return {};
    const double value = aValue.toDouble();
    if (value == 0)
        return {};
    const QString date = QDateFromDate(value).toString(QStringLiteral("dd-MM-yyyy"));
    const QTime time = QTimeFromDate(value);
    if (time == QTime(0, 0))
        return date;
    return date + QLatin1Char(' ') + time.toString(QStringLiteral("hh:mm:ss"));
}

QString displayName(int aColumn, const QVariant &aValue)
{
    const EnumerationT *enumeration = BrowseColumnEnumeration(aColumn);
    if (!enumeration || aValue.isNull() || !aValue.isValid())
        return {};
    return enumeration->displayNameForValue(aValue.toInt());
}

bool isSet(const QVariant &aValue) { return aValue.isValid() && !aValue.isNull(); }

bool folderHasFiles(const QString &aFolder)
{
    return !QDir(aFolder).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty();
}

} // namespace

BrowseTableModelT::BrowseTableModelT(BrowseRowSourceT &aSource, BaseColumnHandlerT &aColumns, QObject *aParent)
    : QAbstractTableModel(aParent), fSource(aSource), fColumns(aColumns)
{
}

void BrowseTableModelT::requery()
{
    BrowseFilterT filter = fColumns.getFilter();
    BrowseOrderT order = fColumns.getOrder();
    // Asked before the reset: a count that fails leaves the list untouched.
    const int count = fSource.count(filter);
    beginResetModel();
    fFilter = std::move(filter);
    fOrder = std::move(order);
    fPages.clear();
    fRecent.clear();
    fOverrides.clear();
    fCount = count;
    fReadFailed = false;
    endResetModel();
}

void BrowseTableModelT::columnsChanged()
{
    beginResetModel();
    endResetModel();
}

int BrowseTableModelT::rowCount(const QModelIndex &aParent) const { return aParent.isValid() ? 0 : fCount; }

int BrowseTableModelT::columnCount(const QModelIndex &aParent) const
{
    return aParent.isValid() ? 0 : int(fColumns.columns().size());
}

int BrowseTableModelT::columnNumberAt(int aSection) const
{
    const auto &columns = fColumns.columns();
    return aSection >= 0 && aSection < columns.size() ? columns.at(aSection).number : -1;
}

const QList<BrowseRowT> &BrowseTableModelT::page(int aPage) const
{
    auto it = fPages.find(aPage);
    if (it == fPages.end()) {
        // Pages are read while the grid paints: a failure must not leave
        // here, and a database that is gone is not asked again for every
        // cell until the adviser refreshes the list.
        static const QList<BrowseRowT> kNoRows;
        if (fReadFailed)
            return kNoRows;
        QList<BrowseRowT> rows;
        try {
            rows = readPage(aPage);
        } catch (...) {
            fReadFailed = true;
            const QString reason = ExceptionText(std::current_exception());
            auto *self = const_cast<BrowseTableModelT *>(this);
            QMetaObject::invokeMethod(
                self, [self, reason] { emit self->pageReadFailed(reason); }, Qt::QueuedConnection);
            return kNoRows;
        }
        if (fPages.size() >= kPagesKept && !fRecent.isEmpty())
            fPages.remove(fRecent.takeFirst());
        it = fPages.insert(aPage, std::move(rows));
        ++fPagesRead;
    } else {
        fRecent.removeOne(aPage);
    }
    fRecent << aPage;
    return it.value();
}

QList<BrowseRowT> BrowseTableModelT::readPage(int aPage) const
{
    const int offset = aPage * kPageSize;
    const int size = qMin(kPageSize, fCount - offset);
    if (offset > fCount / 2 && size > 0) {
        // Past the middle: read from the other end, so the database does
        // not sort the whole list up to a large offset.
        QList<BrowseRowT> rows = fSource.fetch(fFilter, fOrder.reversed(), fCount - offset - size, size);
        std::reverse(rows.begin(), rows.end());
        return rows;
    }
    return fSource.fetch(fFilter, fOrder, offset, kPageSize);
}

const BrowseRowT *BrowseTableModelT::rowAt(int aRow) const
{
    if (aRow < 0 || aRow >= fCount)
        return nullptr;
    const auto &rows = page(aRow / kPageSize);
    const int at = aRow % kPageSize;
    return at < rows.size() ? &rows.at(at) : nullptr;
}

QString BrowseTableModelT::keyAt(int aRow) const
{
    const BrowseRowT *row = rowAt(aRow);
    return row ? row->text(bfHypotheekId) : QString();
}

int BrowseTableModelT::objectIdAt(int aRow) const
{
    const BrowseRowT *row = rowAt(aRow);
    return row ? row->objectId : 0;
}

int BrowseTableModelT::rowOfObject(int anObjectId) const
{
    for (auto it = fPages.cbegin(); it != fPages.cend(); ++it)
        for (int i = 0; i < it.value().size(); ++i)
            if (it.value().at(i).objectId == anObjectId)
                return it.key() * kPageSize + i;
    return -1;
}

QString BrowseTableModelT::officeName(const QString &aNumber) const
{
    const auto cached = fOfficeNames.constFind(aNumber);
    if (cached != fOfficeNames.cend())
        return cached.value();
    QString name;
    for (const auto &office : fColumns.officeInfo().intermediaries)
        if (office.first.compare(aNumber, Qt::CaseInsensitive) == 0) {
            name = office.second;
            break;
        }
    if (name.isEmpty() && !aNumber.isEmpty())
        name = QLatin1Char('?') + aNumber + QLatin1Char('?');
    fOfficeNames.insert(aNumber, name);
    return name;
}

QString BrowseTableModelT::cellText(int aColumnNumber, const BrowseRowT &aRow) const
{
    const auto v = [&](int aField) { return aRow.value(aField); };
    switch (aColumnNumber) {
    case 0: return aRow.text(bfLockedBy);
    case 1: return aRow.text(bfAchternaamClient).trimmed();
    case 2: return dateText(v(bfGeboorteDatumClient));
    case 3: return aRow.text(bfOmschrijving);
    case 4: return aRow.text(bfMaatschappij);
    case 5: return displayName(5, v(bfSoortAanvraag));
    case 6: return dateTimeText(v(bfAanmaakDatum));
    case 7: return dateTimeText(v(bfWijzigingsDatum));
    case 8:
        return isSet(v(bfHDNStatus)) && v(bfHDNStatus).toInt() != 0
                   ? HDNStatusTekst(v(bfHDNStatus).toInt(), fHDNHelpdeskTelefoon)
                   : QString();
    case 9: return aRow.text(bfLaatsteTPMelding);
    case 10: {
        const QString folder = fColumns.officeInfo().reportFolder;
        if (folder.isEmpty())
            return QStringLiteral("0");
        return folderHasFiles(folder + aRow.text(bfHypotheekId) + QStringLiteral("/VOORHK/")) ? QStringLiteral("1")
                                                                                              : QStringLiteral("0");
    }
    case 11: {
        const int status = v(bfHKStatusHK).toInt();
        return status == 1 || status == 2 ? QStringLiteral("1") : QStringLiteral("0");
    }
    case 12: return displayName(12, v(bfHKStatusHK));
    case 13: return aRow.text(bfHKAcceptantHK);
    case 14: {
        const int group = v(bfTPGroep).toInt();
        if (!isSet(v(bfTPGroep)) || group == 0)
            return QStringLiteral("Onbekend");
        const QStringList &groups = fColumns.officeInfo().groups;
        return group >= 1 && group <= groups.size() ? groups.at(group - 1) : QStringLiteral("?");
    }
    case 15: return dateTimeText(v(bfHKTPStatusDatumHK));
    case 16: return displayName(16, v(bfTPStatusHK));
    case 17: return aRow.text(bfTPAcceptantHK);
    case 18: return officeName(aRow.text(bfHKTPTPNR).toLower());
    case 19: return dateTimeText(v(bfLaatsteAanvraagDatum));
    case 20: return aRow.text(bfLaatsteHKMelding);
    case 21: return v(bfTPStatusTP).toInt() == 4 ? QStringLiteral("1") : QStringLiteral("0");
    case 22: return displayName(22, v(bfTPStatusTP));
    case 23: return aRow.text(bfTPAcceptantTP);
    case 24: return dateTimeText(v(bfHKTPStatusDatumTP));
    case 25: return displayName(25, v(bfHKStatusTP));
    case 26: return aRow.text(bfHKAcceptantTP);
    case 27: return v(bfHeeftSchadeKoopsom).toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case 29: return v(bfHeeftUitvaartKoopsom).toBool() ? QStringLiteral("1") : QString();
    case 30: {
        const QString id = aRow.text(bfHKId);
        for (const auto &office : fColumns.officeInfo().headOffices)
            if (!id.isEmpty() && office.first == id)
                return id + QLatin1Char(':') + office.second;
        return {};
    }
    case 31: return displayName(31, v(bfHDNactie));
    case 32: return displayName(32, v(bfMidOfficeStatus));
    case 33: return aRow.text(bfLastUserLog);
    case 35: return QStringLiteral("1");
    default: return {};
    }
}

void BrowseTableModelT::setCellOverride(int aRow, int aColumnNumber, const QString &aText)
{
    fOverrides.insert({aRow, aColumnNumber}, aText);
    const int section = fColumns.indexOfColumn(aColumnNumber);
    if (section >= 0)
        emit dataChanged(index(aRow, section), index(aRow, section));
}

namespace {

// Whether an icon column shows its icon for a cell text.
bool showsIcon(int aColumn, const QString &aText)
{
    switch (aColumn) {
    case 0:
    case 9:
    case 20: return !aText.isEmpty();
    case 10:
    case 11:
    case 21:
    case 27:
    case 29: return aText == QLatin1String("1");
    case 35: return true;
    case 31: return aText == QLatin1String("Nieuwe actie") || aText == QLatin1String("Actie verlengd");
    case 32: return aText == QLatin1String("Verzonden");
    default: return false;
    }
}

} // namespace

QVariant BrowseTableModelT::data(const QModelIndex &anIndex, int aRole) const
{
    if (!anIndex.isValid())
        return {};
    const int number = columnNumberAt(anIndex.column());
    if (aRole == Qt::BackgroundRole)
        return anIndex.row() % 2 == 0 ? QColor(Qt::white) : QColor(0xE3, 0xF0, 0xFE);
    if (aRole == Qt::ForegroundRole)
        return QColor(Qt::black);
    if (aRole != Qt::DisplayRole && aRole != Qt::DecorationRole && aRole != Qt::ToolTipRole && aRole != Qt::UserRole)
        return {};
    const BrowseRowT *row = rowAt(anIndex.row());
    if (!row || number < 0)
        return {};
    const auto override = fOverrides.constFind({anIndex.row(), number});
    const QString text = override != fOverrides.cend() ? override.value() : cellText(number, *row);
    const bool icon = BrowseColumnDef(number).icon || number == 31 || number == 32;
    if (aRole == Qt::UserRole)
        return text;
    if (aRole == Qt::DecorationRole)
        return icon && showsIcon(number, text) ? QVariant(fIcons.value(number)) : QVariant();
    if (aRole == Qt::ToolTipRole)
        return BrowseColumnDef(number).icon ? QVariant(text) : QVariant();
    // Icon columns draw the icon instead of their text; 31 and 32 show both.
    return BrowseColumnDef(number).icon ? QVariant() : QVariant(text);
}

QVariant BrowseTableModelT::headerData(int aSection, Qt::Orientation anOrientation, int aRole) const
{
    if (anOrientation != Qt::Horizontal)
        return {};
    const int number = columnNumberAt(aSection);
    if (number < 0)
        return {};
    if (aRole == Qt::DisplayRole)
        return BrowseColumnDef(number).icon ? QVariant() : QVariant(fColumns.getCaption(number));
    if (aRole == Qt::ToolTipRole)
        return fColumns.getCaption(number);
    if (aRole == Qt::DecorationRole && (BrowseColumnDef(number).icon || BrowseColumnDef(number).headerImage))
        return fIcons.value(number);
    return {};
}
