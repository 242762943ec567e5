#include "tools/planners/PlannerVenster.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "tools/planners/PlannerHuishouden.h"
#include "ui/controls/DateEdit.h"

#include <QChartView>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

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
    QString fout;
    if (geboren == 0 && aDatum.Tekst().trimmed().isEmpty())
        fout = kGeboortedatumLeeg;
    else if (geboren == 0)
        ; // being typed
    else if (geboren > Today())
        fout = kGeboortedatumNaVandaag;
    else if (geboren <= MakeDate(1, 1, 1900))
        fout = kGeboortedatumVoor1900;
    if (!fout.isEmpty())
        aFout.setText(fout);
    aFout.setVisible(!fout.isEmpty());
    return geboren != 0 && fout.isEmpty();
}

void PlannerVensterT::jarenVolgenGeboortedatum(TDateEdit &aGeboren, QSpinBox &aJaren)
{
    // The years as the adviser (or an opening value) set them, and whether
    // they were what the date then allowed. Kept apart from the field, so
    // the dates a typed date passes through ("15-06-1", "15-06-19") never
    // wear down the years chosen.
    struct KeuzeT
    {
        bool volgt = true;
        int gekozen = 0;
        bool zelf = false; // the follower sets the field
    };
    auto keuze = std::make_shared<KeuzeT>();
    connect(&aJaren, &QSpinBox::valueChanged, &aJaren, [&aGeboren, keuze](int aWaarde) {
        if (keuze->zelf)
            return;
        keuze->gekozen = aWaarde;
        keuze->volgt = aWaarde == MogelijkeJarenGewerktSinds1998(aGeboren.Datum());
    });
    connect(&aGeboren, &TDateEdit::OnChange, &aJaren, [&aGeboren, &aJaren, keuze] {
        if (aGeboren.Datum() == 0)
            return; // no date yet
        const int mogelijk = MogelijkeJarenGewerktSinds1998(aGeboren.Datum());
        keuze->zelf = true;
        aJaren.setValue(keuze->volgt ? mogelijk : std::min(keuze->gekozen, mogelijk));
        keuze->zelf = false;
    });
}

TDateEdit *PlannerVensterT::geboortedatum(QGridLayout *aGroep, const QString &aNaam, const QString &aFoutNaam,
                                          QLabel *&aFout)
{
    auto *edit = new TDateEdit(this);
    edit->setObjectName(aNaam);
    rij(aGroep, QStringLiteral("Geboortedatum"), edit);
    aFout = new QLabel(kGeboortedatumNaVandaag, this);
    aFout->setWordWrap(true);
    aFout->setObjectName(aFoutNaam);
    aFout->setStyleSheet(QStringLiteral("color: red"));
    QSizePolicy plaats = aFout->sizePolicy();
    plaats.setRetainSizeWhenHidden(true);
    aFout->setSizePolicy(plaats);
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
