#include "pages/hdn/HDNDagenVenster.h"

#include "pages/hdn/HDNHistorieKaart.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

HDNDagenVensterT::HDNDagenVensterT(QWidget *aParent) : QDialog(aParent)
{
    resize(900, 600);
    auto *hoofd = new QVBoxLayout(this);
    auto *midden = new QHBoxLayout;
    auto *links = new QVBoxLayout;
    links->addWidget(new QLabel(QStringLiteral(" Selecteer datum"), this));
    fDagen = new QListWidget(this);
    fDagen->setObjectName(QStringLiteral("ListBox1"));
    fDagen->setFixedWidth(140);
    links->addWidget(fDagen);
    midden->addLayout(links);

    fScrollBox = new QScrollArea(this);
    fScrollBox->setObjectName(QStringLiteral("ScrollBox1"));
    fScrollBox->setWidgetResizable(true);
    auto *inhoud = new QWidget;
    auto *kaartLijst = new QVBoxLayout(inhoud);
    kaartLijst->setContentsMargins(0, 0, 0, 0);
    kaartLijst->setSpacing(0);
    kaartLijst->addStretch(1);
    fScrollBox->setWidget(inhoud);
    midden->addWidget(fScrollBox, 1);
    hoofd->addLayout(midden, 1);

    auto *knoppen = new QHBoxLayout;
    fToonDetails = new QPushButton(HDNHistorieTeksten::kToonDetails, this);
    fToonDetails->setObjectName(QStringLiteral("ToonDetailsBtn"));
    fToonDetails->hide();
    fOK = new QPushButton(HDNHistorieTeksten::kSluiten, this);
    fOK->setObjectName(QStringLiteral("OKBtn"));
    fOK->setDefault(true);
    knoppen->addWidget(fToonDetails);
    knoppen->addStretch(1);
    knoppen->addWidget(fOK);
    hoofd->addLayout(knoppen);
    connect(fOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(fDagen, &QListWidget::currentRowChanged, this, [this] { kiesDag(); });
}

namespace {

QLayout *dagenKaartLijst(const QScrollArea *aScrollBox)
{
    return aScrollBox && aScrollBox->widget() ? aScrollBox->widget()->layout() : nullptr;
}

} // namespace

QList<QWidget *> HDNDagenVensterT::kaarten() const
{
    QList<QWidget *> lijst;
    if (QLayout *lijstLayout = dagenKaartLijst(fScrollBox))
        for (int i = 0; i < lijstLayout->count(); ++i)
            if (QWidget *w = lijstLayout->itemAt(i)->widget())
                lijst << w;
    return lijst;
}

int HDNDagenVensterT::aantalKaarten(const QScrollArea *aScrollBox)
{
    QLayout *lijstLayout = dagenKaartLijst(aScrollBox);
    // The closing stretch is no card.
    return lijstLayout ? lijstLayout->count() - 1 : 0;
}

void HDNDagenVensterT::vulDagen(const QStringList &someDagen, int aVanaf)
{
    QStringList dagen = someDagen;
    dagen.removeDuplicates();
    std::sort(dagen.begin(), dagen.end());
    const QSignalBlocker stil(fDagen);
    fDagen->clear();
    fDagen->addItem(HDNHistorieTeksten::kAlles);
    for (auto dag = dagen.crbegin(); dag != dagen.crend(); ++dag)
        fDagen->addItem(dag->mid(aVanaf).left(50));
    fDagen->setCurrentRow(0);
}

QString HDNDagenVensterT::gekozenDag() const
{
    const QListWidgetItem *item = fDagen->currentItem();
    return item ? item->text() : QString();
}

void HDNDagenVensterT::leegKaarten()
{
    fScrollBox->hide();
    for (QWidget *kaart : kaarten())
        delete kaart;
}

void HDNDagenVensterT::voegKaartToe(QScrollArea *aScrollBox, QWidget *aKaart)
{
    auto *lijstLayout = static_cast<QVBoxLayout *>(dagenKaartLijst(aScrollBox));
    aKaart->setParent(aScrollBox->widget());
    // Before the closing stretch: cards stand in the order they were made.
    lijstLayout->insertWidget(lijstLayout->count() - 1, aKaart);
}

void HDNDagenVensterT::toonKaarten() { fScrollBox->show(); }
