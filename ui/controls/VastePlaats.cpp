#include "ui/controls/VastePlaats.h"

#include <QEvent>
#include <QLabel>
#include <QSizePolicy>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// Keeps the line at its number of lines when its font changes (a style sheet
// or the screen's scaling applied after the form was built).
class RegelHoogteT : public QObject
{
public:
    RegelHoogteT(QLabel &aRegel, int aRegels) : QObject(&aRegel), fRegel(aRegel), fRegels(aRegels)
    {
        pas();
        aRegel.installEventFilter(this);
    }

    bool eventFilter(QObject *aObject, QEvent *anEvent) override
    {
        if (aObject == &fRegel && anEvent->type() == QEvent::FontChange)
            pas();
        return false;
    }

private:
    void pas()
    {
        const QMargins marges = fRegel.contentsMargins();
        fRegel.setFixedHeight(fRegels * fRegel.fontMetrics().lineSpacing() + marges.top() +
                              marges.bottom() + 2 * fRegel.margin());
    }

    QLabel &fRegel;
    int fRegels;
};

} // namespace

void HoudPlaatsVrij(QWidget &aWidget)
{
    QSizePolicy beleid = aWidget.sizePolicy();
    beleid.setRetainSizeWhenHidden(true);
    aWidget.setSizePolicy(beleid);
}

void MaakMeldingRegel(QLabel &aRegel, int aRegels)
{
    aRegel.setWordWrap(true);
    aRegel.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QSizePolicy beleid = aRegel.sizePolicy();
    beleid.setVerticalPolicy(QSizePolicy::Fixed);
    beleid.setRetainSizeWhenHidden(true);
    aRegel.setSizePolicy(beleid);
    new RegelHoogteT(aRegel, aRegels > 0 ? aRegels : 1);
}

QWidget *PlaatsVoorRegel(QLabel &aRegel)
{
    auto *plaats = new QWidget(aRegel.parentWidget());
    plaats->setObjectName(aRegel.objectName() + QStringLiteral("Plaats"));
    auto *kolom = new QVBoxLayout(plaats);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    kolom->addWidget(&aRegel);
    return plaats;
}

void ToonMelding(QLabel &aRegel, const QString &aMelding)
{
    aRegel.setText(aMelding);
    aRegel.setToolTip(aMelding);
    aRegel.setVisible(!aMelding.isEmpty());
}
