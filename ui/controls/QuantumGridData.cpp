#include "ui/controls/QuantumGridData.h"

#include "calculation/engine/FormatBedrag.h"

#include <QLocale>

#include <cmath>

int LevelInfoT::ColumnCount() const
{
    int count = 0;
    for (const BandInfoT &band : bands)
        count += int(band.headers.size());
    return count;
}

bool IsNumberKind(int aKind) { return aKind == qhkGeheel || aKind == qhkPercentage || aKind == qhkBedrag; }

std::optional<double> QuantumGetalOf(const QString &aText)
{
    const QString text = aText.trimmed();
    // The program's texts are Dutch; a point notation also passes.
    bool ok = false;
    double value = QLocale(QLocale::Dutch, QLocale::Netherlands).toDouble(text, &ok);
    if (!ok)
        value = QLocale::c().toDouble(text, &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

double QuantumGetal(const QString &aText) { return QuantumGetalOf(aText).value_or(kGeenGetal); }

// ---------------------------------------------------------------------------

QuantumGridDataSourceT::QuantumGridDataSourceT(std::vector<QStringList> aRows,
                                               std::vector<const HeaderInfoT *> aHeaders, const FondsRijenT *aFunds,
                                               bool aTextMode, QObject *aParent)
    : QAbstractTableModel(aParent), fRows(std::move(aRows)), fHeaders(std::move(aHeaders)), fFunds(aFunds),
      fTextMode(aTextMode)
{
}

int QuantumGridDataSourceT::rowCount(const QModelIndex &aParent) const
{
    return aParent.isValid() ? 0 : int(fRows.size());
}

int QuantumGridDataSourceT::columnCount(const QModelIndex &aParent) const
{
    return aParent.isValid() ? 0 : int(fHeaders.size());
}

QVariant QuantumGridDataSourceT::Value(int aRow, int aColumn) const
{
    if (aRow < 0 || aRow >= int(fRows.size()) || aColumn < 0 || aColumn >= fRows[size_t(aRow)].size())
        return {};
    const QString &text = fRows[size_t(aRow)].at(aColumn);
    if (aColumn < int(fHeaders.size()) && IsNumberKind(fHeaders[size_t(aColumn)]->kind) && !fTextMode)
        return QuantumGetal(text);
    return text;
}

QString QuantumGridDataSourceT::DisplayText(const HeaderInfoT &aHeader, double aValue, bool aShowNegative)
{
    switch (aHeader.kind) {
    case qhkGeheel: return QString::number(std::llround(aValue));
    case qhkPercentage: {
        // "#,###,###,##0.0%;-": negative values show as a dash.
        if (aValue < 0)
            return QStringLiteral("-");
        QLocale dutch(QLocale::Dutch, QLocale::Netherlands);
        return dutch.toString(aValue, 'f', 1) + QLatin1Char('%');
    }
    case qhkBedrag:
        // "€ #,###,###,##0." with the negative amounts shown, else "...;-".
        if (aValue < 0 && std::llround(aValue) != 0) {
            if (!aShowNegative)
                return QStringLiteral("-");
            return QLatin1Char('-') + FormatBedragKaal(-aValue, true);
        }
        return FormatBedragKaal(aValue, true);
    default: return QString::number(aValue);
    }
}

QVariant QuantumGridDataSourceT::data(const QModelIndex &anIndex, int aRole) const
{
    if (!anIndex.isValid())
        return {};
    const int column = anIndex.column();
    const HeaderInfoT *header = column < int(fHeaders.size()) ? fHeaders[size_t(column)] : nullptr;
    switch (aRole) {
    case Qt::EditRole: return Value(anIndex.row(), column);
    case Qt::DisplayRole: {
        const QVariant value = Value(anIndex.row(), column);
        if (header && IsNumberKind(header->kind) && !fTextMode && value.isValid())
            return DisplayText(*header, value.toDouble(), fTextMode);
        return value.toString();
    }
    case Qt::TextAlignmentRole:
        if (header && (header->kind == qhkGeheel || header->kind == qhkPercentage))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (header && header->kind == qhkBedrag)
            return int(Qt::AlignHCenter | Qt::AlignVCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    default: return {};
    }
}

QVariant QuantumGridDataSourceT::headerData(int aSection, Qt::Orientation anOrientation, int aRole) const
{
    if (anOrientation != Qt::Horizontal || aSection < 0 || aSection >= int(fHeaders.size()))
        return QAbstractTableModel::headerData(aSection, anOrientation, aRole);
    const HeaderInfoT &header = *fHeaders[size_t(aSection)];
    if (aRole == Qt::DisplayRole)
        return aSection < fCaptions.size() ? fCaptions.at(aSection) : header.caption;
    if (aRole == Qt::TextAlignmentRole) {
        if (header.kind == qhkGeheel || header.kind == qhkPercentage)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (header.kind == qhkBedrag)
            return int(Qt::AlignHCenter | Qt::AlignVCenter);
    }
    return QAbstractTableModel::headerData(aSection, anOrientation, aRole);
}

bool QuantumGridDataSourceT::setData(const QModelIndex &anIndex, const QVariant &aValue, int aRole)
{
    if (!anIndex.isValid() || aRole != Qt::EditRole || anIndex.row() >= int(fRows.size()))
        return false;
    QStringList &row = fRows[size_t(anIndex.row())];
    while (row.size() <= anIndex.column())
        row.append(QString());
    row[anIndex.column()] = aValue.toString();
    fModified = true;
    emit dataChanged(anIndex, anIndex);
    return true;
}

bool QuantumGridDataSourceT::HasDetails(int aRow) const
{
    return fFunds && aRow >= 0 && aRow < int(fFunds->size()) && !(*fFunds)[size_t(aRow)].empty();
}

// ---------------------------------------------------------------------------

const QStringList &SubQuantumGridDataSourceT::Captions()
{
    static const QStringList captions{QStringLiteral("Fondsnaam"), QStringLiteral("Gemiddeld Hist. rendement"),
                                      QStringLiteral("Beheerkosten"), QStringLiteral("Verdeling"),
                                      QStringLiteral("Profiel")};
    return captions;
}

SubQuantumGridDataSourceT::SubQuantumGridDataSourceT(const FondsRijenT *aFunds, QObject *aParent)
    : QAbstractTableModel(aParent), fFunds(aFunds)
{
}

void SubQuantumGridDataSourceT::SetMaster(int aMasterRow)
{
    beginResetModel();
    fMaster = aMasterRow;
    endResetModel();
}

int SubQuantumGridDataSourceT::rowCount(const QModelIndex &aParent) const
{
    if (aParent.isValid() || fMaster < 0 || !fFunds || fMaster >= int(fFunds->size()))
        return 0;
    return int((*fFunds)[size_t(fMaster)].size());
}

int SubQuantumGridDataSourceT::columnCount(const QModelIndex &aParent) const
{
    return aParent.isValid() ? 0 : int(Captions().size());
}

QVariant SubQuantumGridDataSourceT::data(const QModelIndex &anIndex, int aRole) const
{
    if (!anIndex.isValid() || (aRole != Qt::DisplayRole && aRole != Qt::EditRole) || anIndex.row() >= rowCount())
        return {};
    const QStringList &cells = (*fFunds)[size_t(fMaster)][size_t(anIndex.row())];
    return anIndex.column() < cells.size() ? cells.at(anIndex.column()) : QString();
}

QVariant SubQuantumGridDataSourceT::headerData(int aSection, Qt::Orientation anOrientation, int aRole) const
{
    if (anOrientation == Qt::Horizontal && aRole == Qt::DisplayRole && aSection >= 0 && aSection < Captions().size())
        return Captions().at(aSection);
    return QAbstractTableModel::headerData(aSection, anOrientation, aRole);
}
