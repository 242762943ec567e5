#include "model/ModelKantoorPFA.h"

#include <algorithm>

namespace {

QString drieCijfers(int aValue) { return QStringLiteral("%1").arg(aValue, 3, 10, QLatin1Char('0')); }

} // namespace

PFAChapterSelectDataT *PFAConfigDataT::findChapterSelect(int anId)
{
    for (int i = 0; i < Hoofdstukken.getCount(); ++i) {
        if (Hoofdstukken.getItems(i).Id.getValue() == anId)
            return &Hoofdstukken.getItems(i);
    }
    return nullptr;
}

PFAChapterDataT *PFAChapterArrayFieldT::findById(int anId)
{
    for (int i = 0; i < getCount(); ++i) {
        if (getItems(i).Id.getValue() == anId)
            return &getItems(i);
    }
    return nullptr;
}

std::vector<PFAChapterSortItemT> PFAChapterArrayFieldT::getSortedList()
{
    std::vector<PFAChapterSortItemT> result;
    result.reserve(static_cast<size_t>(getCount()));
    for (int i = 0; i < getCount(); ++i) {
        PFAChapterDataT &chapter = getItems(i);
        result.push_back({drieCijfers(chapter.Parent.getValue()) + drieCijfers(chapter.Childnr.getValue()), &chapter});
    }
    std::stable_sort(result.begin(), result.end(),
                     [](const PFAChapterSortItemT &a, const PFAChapterSortItemT &b) { return a.key < b.key; });
    return result;
}

PFAConfigDataT *PFAConfigArrayFieldT::findByOmschrijving(const QString &anOmschrijving)
{
    for (int i = 0; i < getCount(); ++i) {
        if (getItems(i).Omschrijving.getValue() == anOmschrijving)
            return &getItems(i);
    }
    return nullptr;
}
