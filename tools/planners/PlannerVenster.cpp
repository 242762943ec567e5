#include "tools/planners/PlannerVenster.h"

#include "core/base/Clock.h"
#include "ui/controls/DateEdit.h"

#include <QChartView>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLocale>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

PlannerVensterT::PlannerVensterT(const QString &aTitel, const QString &anObjectNaam, QWidget *aParent)
    : QDialog(aParent), fInvoer(new QVBoxLayout)
{
    setObjectName(anObjectNaam);
    setWindowTitle(aTitel);
    // Amounts are Dutch whatever the machine's locale: the inputs of every
    // planner inherit the window's locale ("€ 12.345", "2,5").
    setLocale(QLocale(QLocale::Dutch, QLocale::Netherlands));
    auto *hoofd = new QVBoxLayout(this);
    auto *midden = new QHBoxLayout;
    midden->addLayout(fInvoer);
    grafiek = new QChartView(this);
    grafiek->setObjectName(QStringLiteral("Grafiek"));
    grafiek->setRenderHint(QPainter::Antialiasing);
    grafiek->setMinimumSize(620, 420);
    midden->addWidget(grafiek, 1);
    hoofd->addLayout(midden, 1);
    auto *knoppen = new QHBoxLayout;
    knoppen->addStretch();
    btnAfdrukken = new QPushButton(QStringLiteral("&Afdrukken"), this);
    btnAfdrukken->setObjectName(QStringLiteral("btnAfdrukken"));
    btnSluiten = new QPushButton(QStringLiteral("&Sluiten"), this);
    btnSluiten->setObjectName(QStringLiteral("btnSluiten"));
    knoppen->addWidget(btnAfdrukken);
    knoppen->addWidget(btnSluiten);
    hoofd->addLayout(knoppen);
    connect(btnSluiten, &QPushButton::clicked, this, &QDialog::reject);
}

QGridLayout *PlannerVensterT::groep(const QString &aTitel)
{
    auto *box = new QGroupBox(aTitel, this);
    auto *grid = new QGridLayout(box);
    fInvoer->addWidget(box);
    return grid;
}

void PlannerVensterT::rij(QGridLayout *aGroep, const QString &aLabel, QWidget *anInvoer, QWidget *aTweede)
{
    const int r = aGroep->rowCount();
    auto *label = new QLabel(aLabel, this);
    label->setBuddy(anInvoer);
    aGroep->addWidget(label, r, 0);
    aGroep->addWidget(anInvoer, r, 1);
    if (aTweede != nullptr)
        aGroep->addWidget(aTweede, r, 2);
}

bool GeldigeGeboortedatum(const TDateEdit &aDatum, QLabel &aFout)
{
    const TDateTime geboren = aDatum.Datum();
    const bool toekomst = geboren > Today();
    aFout.setVisible(toekomst);
    return geboren != 0 && !toekomst;
}

TDateEdit *PlannerVensterT::geboortedatum(QGridLayout *aGroep, const QString &aNaam, const QString &aFoutNaam,
                                          QLabel *&aFout)
{
    auto *edit = new TDateEdit(this);
    edit->setObjectName(aNaam);
    rij(aGroep, QStringLiteral("Geboortedatum"), edit);
    aFout = new QLabel(QStringLiteral("De geboortedatum ligt na vandaag."), this);
    aFout->setObjectName(aFoutNaam);
    aFout->setStyleSheet(QStringLiteral("color: red"));
    aFout->setVisible(false);
    aGroep->addWidget(aFout, aGroep->rowCount(), 1, 1, 2);
    return edit;
}

QDoubleSpinBox *PlannerVensterT::bedrag(const QString &aNaam)
{
    auto *edit = new QDoubleSpinBox(this);
    edit->setObjectName(aNaam);
    edit->setPrefix(QStringLiteral("€ "));
    edit->setDecimals(0);
    edit->setRange(0, 10000000);
    edit->setGroupSeparatorShown(true);
    // Dutch whatever the system's language: "€ 2.500".
    edit->setLocale(QLocale(QLocale::Dutch));
    return edit;
}

QSpinBox *PlannerVensterT::getal(const QString &aNaam, int aVan, int aTot)
{
    auto *edit = new QSpinBox(this);
    edit->setObjectName(aNaam);
    edit->setRange(aVan, aTot);
    return edit;
}

QCheckBox *PlannerVensterT::vinkje(const QString &aNaam, const QString &aTekst)
{
    auto *box = new QCheckBox(aTekst, this);
    box->setObjectName(aNaam);
    return box;
}

QRadioButton *PlannerVensterT::keuze(const QString &aNaam, const QString &aTekst)
{
    auto *knop = new QRadioButton(aTekst, this);
    knop->setObjectName(aNaam);
    return knop;
}

void PlannerVensterT::sluitInvoer()
{
    fInvoer->addStretch();
}
