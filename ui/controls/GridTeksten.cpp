#include "ui/controls/GridTeksten.h"

#include <QHeaderView>
#include <QLocale>
#include <QRegularExpression>
#include <QTreeWidget>

QString MetDuizendtallen(const QString &aCelTekst)
{
    static const QRegularExpression kGetal(QStringLiteral("^(\\s*(?:€ )?-?)(\\d{4,})((?:,\\d+)?%?\\s*)$"));
    const QRegularExpressionMatch m = kGetal.match(aCelTekst);
    if (!m.hasMatch())
        return aCelTekst;
    const QString heel = m.captured(2);
    QString gegroepeerd;
    for (int i = 0; i < heel.size(); ++i) {
        if (i > 0 && (heel.size() - i) % 3 == 0)
            gegroepeerd += u'.';
        gegroepeerd += heel.at(i);
    }
    return m.captured(1) + gegroepeerd + m.captured(3);
}

QString TDuizendtallenDelegateT::displayText(const QVariant &aWaarde, const QLocale &aLocale) const
{
    // A number held as a number gets the Dutch form too, not the locale's.
    if (aWaarde.typeId() == QMetaType::Int || aWaarde.typeId() == QMetaType::LongLong ||
        aWaarde.typeId() == QMetaType::Double)
        return QLocale(QLocale::Dutch).toString(aWaarde.toDouble(), 'f', aWaarde.typeId() == QMetaType::Double ? 2 : 0);
    return MetDuizendtallen(QStyledItemDelegate::displayText(aWaarde, aLocale));
}

QString BestandsGrootteTekst(qint64 aBytes)
{
    const qint64 kB = aBytes <= 0 ? 0 : std::max<qint64>(1, (aBytes + 512) / 1024);
    return QLocale(QLocale::Dutch).toString(kB) + QStringLiteral(" kB");
}

void RichtDocumentenLijstIn(QTreeWidget &aLijst)
{
    QHeaderView *kop = aLijst.header();
    kop->setStretchLastSection(false);
    kop->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int k = 1; k < aLijst.columnCount(); ++k)
        kop->setSectionResizeMode(k, QHeaderView::ResizeToContents);
    if (aLijst.columnCount() > 2) {
        aLijst.headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        // The name column shows the whole name where the list is wide
        // enough; a long one is cut in the middle, keeping its extension.
        aLijst.setTextElideMode(Qt::ElideMiddle);
    }
}
