#include "tools/calculators/MarkeerEuroControls.h"

#include "core/platform/EnvironmentInstellingen.h"
#include "ui/controls/DravelinControls.h"

#include <QWidget>

void MarkeerEuroControls(QWidget &aForm)
{
    const bool euro = EnvironmentInstellingenObjectT::getInstance().getValuta() == 1;
    for (EuroControlT *edit : aForm.findChildren<EuroControlT *>())
        edit->setShowCurrency(euro);
}
