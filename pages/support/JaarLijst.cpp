#include "pages/support/JaarLijst.h"

#include "ui/adapters/ControlAdapterFramework.h"

#include <QList>

#include <algorithm>

void VulJaarLijst(StringControlAdapterT &aLijst, int aVan, int aTot)
{
    aLijst.ClearItems();
    aLijst.AddItem(QString());
    for (int jaar = aVan; jaar <= aTot; ++jaar)
        aLijst.AddNumberItem(jaar);
    aLijst.SetItemIndex(0);
}

void KiesJaar(StringControlAdapterT &aLijst, int aJaar)
{
    if (aJaar <= 0) {
        if (aLijst.GetItemCount() > 0)
            aLijst.SetItemIndex(0);
        return;
    }
    const QString tekst = QString::number(aJaar);
    if (!aLijst.GetItems().contains(tekst)) {
        QList<int> jaren;
        for (const QString &item : aLijst.GetItems()) {
            bool ok = false;
            const int j = item.toInt(&ok);
            if (ok)
                jaren << j;
        }
        jaren << aJaar;
        std::sort(jaren.begin(), jaren.end());
        aLijst.ClearItems();
        aLijst.AddItem(QString());
        for (int j : jaren)
            aLijst.AddNumberItem(j);
    }
    aLijst.SetText(tekst);
}

std::optional<int> GekozenJaar(const StringControlAdapterT &aLijst)
{
    bool ok = false;
    const int jaar = aLijst.GetText().trimmed().toInt(&ok);
    return ok ? std::optional<int>(jaar) : std::nullopt;
}
