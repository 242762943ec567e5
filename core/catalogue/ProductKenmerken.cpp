#include "core/catalogue/ProductKenmerken.h"

namespace {

const QChar kScheiding = u'#';
const QChar kIs = u'=';

} // namespace

int ProductKenmerkClassT::indexOfKey(int aKey) const
{
    const QString name = QString::number(aKey);
    for (qsizetype i = 0; i < fEntries.size(); ++i) {
        const QString &entry = fEntries.at(i);
        const qsizetype is = entry.indexOf(kIs);
        if (is >= 0 && QStringView(entry).left(is) == name)
            return static_cast<int>(i);
    }
    return -1;
}

int ProductKenmerkClassT::getWaarde(int aKey) const
{
    const int index = indexOfKey(aKey);
    if (index < 0)
        return 0;
    const QString &entry = fEntries.at(index);
    bool ok = false;
    const int value = entry.mid(entry.indexOf(kIs) + 1).toInt(&ok);
    return ok ? value : 0;
}

void ProductKenmerkClassT::setWaarde(int aKey, int aValue)
{
    const QString entry = QString::number(aKey) + kIs + QString::number(aValue);
    const int index = indexOfKey(aKey);
    if (index >= 0)
        fEntries[index] = entry;
    else
        fEntries.append(entry);
    fTekst.clear();
    for (const QString &e : std::as_const(fEntries))
        fTekst += e + kScheiding;
}

void ProductKenmerkClassT::setTekst(const QString &aText)
{
    fTekst = aText;
    fEntries.clear();
    qsizetype start = 0;
    for (qsizetype end = aText.indexOf(kScheiding); end >= 0;
         end = aText.indexOf(kScheiding, start)) {
        fEntries.append(aText.mid(start, end - start));
        start = end + 1;
    }
}
