#include "pages/hdn/HDNPaginaLayout.h"

#include "pages/support/PageFormBuilder.h"
#include "ui/controls/BaseForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

void HDNPersoonKolommen(TbaseForm &aForm, const PageFormControlsT &aControls, const QStringList &aClientGroepen,
                        const QStringList &aPartnerGroepen)
{
    QGroupBox *panel = aForm.referentiePanel();
    auto *stack = qobject_cast<QVBoxLayout *>(panel->layout());
    if (!stack || aClientGroepen.isEmpty())
        return;
    const int plaats = stack->indexOf(aControls.group(aClientGroepen.first()));
    auto *rij = new QHBoxLayout;
    for (const auto &[naam, titel, groepen] :
         {std::tuple{QStringLiteral("grpbxClient"), QStringLiteral("Cliënt"), aClientGroepen},
          std::tuple{QStringLiteral("grpbxPartner"), QStringLiteral("Partner"), aPartnerGroepen}}) {
        auto *kader = new QGroupBox(titel, panel);
        kader->setObjectName(naam);
        auto *kolom = new QVBoxLayout(kader);
        for (const QString &groep : groepen)
            if (QGroupBox *box = aControls.group(groep)) {
                stack->removeWidget(box);
                box->setParent(kader);
                kolom->addWidget(box);
            }
        kolom->addStretch(1);
        rij->addWidget(kader, 1);
    }
    stack->insertLayout(plaats < 0 ? 0 : plaats, rij);
}
