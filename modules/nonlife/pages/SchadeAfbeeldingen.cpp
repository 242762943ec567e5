#include "modules/nonlife/pages/SchadeAfbeeldingen.h"

#include "pages/support/LayoutAfbeelding.h"

#include <QLabel>

QPixmap SchadeAfbeelding(const QString &aNaam, const QString &aMap)
{
    return LayoutAfbeelding(aNaam, QStringLiteral(":/schade/afbeeldingen/"), aMap);
}

void ToonSchadeAfbeelding(QLabel &aLabel, const QString &aNaam)
{
    const QPixmap plaatje = SchadeAfbeelding(aNaam);
    if (plaatje.isNull())
        aLabel.clear();
    else
        aLabel.setPixmap(plaatje);
}
