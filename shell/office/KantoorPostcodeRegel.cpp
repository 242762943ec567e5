#include "shell/office/KantoorPostcodeRegel.h"

#include "pages/inventory/PostcodeMeldingRegel.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

QLabel *regelOnder(QLineEdit &aPostcode)
{
    auto *regel = new QLabel(aPostcode.parentWidget());
    regel->setObjectName(aPostcode.objectName() + QStringLiteral("Melding"));
    for (QWidget *w = aPostcode.parentWidget(); w; w = w->parentWidget()) {
        for (QFormLayout *form : w->findChildren<QFormLayout *>()) {
            int rij = -1;
            QFormLayout::ItemRole rol;
            form->getWidgetPosition(&aPostcode, &rij, &rol);
            if (rij >= 0) {
                form->insertRow(rij + 1, QString(), regel);
                return regel;
            }
        }
    }
    return regel;
}

} // namespace

std::shared_ptr<PostcodeMeldingRegelT> KoppelPostcodeRegel(const KantoorAdresVeldenT &aVelden,
                                                           const KantoorPostcodeZoekerT &aZoek,
                                                           std::function<bool()> aActief)
{
    auto melding = std::make_shared<PostcodeMeldingRegelT>(*regelOnder(*aVelden.postcode));
    const auto verlaten = [v = aVelden, aZoek, aActief, regel = std::weak_ptr(melding)] {
        const std::shared_ptr<PostcodeMeldingRegelT> m = regel.lock();
        if (!m || !aZoek || (aActief && !aActief()))
            return;
        // The masked edit shows its blanks for what is not typed.
        const QString postcode = QString(v.postcode->text()).replace(QLatin1Char('_'), QLatin1Char(' ')).trimmed();
        m->Verlaten(postcode, v.huisnummer->text(), [&v, &aZoek, &postcode] {
            QString straat = v.straat->text();
            QString plaats = v.plaats->text();
            const QString tekst = aZoek(postcode, straat, plaats);
            if (straat != v.straat->text())
                v.straat->setText(straat);
            if (plaats != v.plaats->text())
                v.plaats->setText(plaats);
            return tekst;
        });
    };
    QObject::connect(aVelden.postcode, &QLineEdit::editingFinished, aVelden.postcode, verlaten);
    QObject::connect(aVelden.huisnummer, &QLineEdit::editingFinished, aVelden.huisnummer, verlaten);
    return melding;
}
