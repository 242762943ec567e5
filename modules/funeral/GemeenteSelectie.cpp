#include "modules/funeral/GemeenteSelectie.h"

#include "calculation/engine/FormatBedrag.h"
#include "modules/funeral/GemeenteGrafKosten.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The province boxes in the order the dialog shows them: alphabetical.
std::vector<const UitvaartProvincieT *> alfabetisch()
{
    std::vector<const UitvaartProvincieT *> lijst;
    for (const UitvaartProvincieT &p : kUitvaartProvincies)
        lijst.push_back(&p);
    std::sort(lijst.begin(), lijst.end(),
              [](const auto *a, const auto *b) { return qstrcmp(a->naam, b->naam) < 0; });
    return lijst;
}

// Names sort without regard to case, as the table's file is ordered; the
// same order on every machine.
bool eerder(const QString &a, const QString &b)
{
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

} // namespace

TfrmGemeenteSelectie::TfrmGemeenteSelectie(QWidget *aParent) : TfrmGemeenteSelectie(GemeenteGrafKosten(), aParent) {}

TfrmGemeenteSelectie::TfrmGemeenteSelectie(const GemeenteGrafKostenT &aTabel, QWidget *aParent)
    : QDialog(aParent), fTabel(aTabel)
{
    setObjectName(QStringLiteral("frmGemeenteSelectie"));
    setWindowTitle(QStringLiteral("Selecteer Uitvaartgemeente"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto *provincies = new QGroupBox(QStringLiteral("Provincie"), this);
    provincies->setObjectName(QStringLiteral("grpProvincie"));
    auto *vakjes = new QGridLayout(provincies);
    int plaats = 0;
    for (const UitvaartProvincieT *p : alfabetisch()) {
        auto *vakje = new QCheckBox(QString::fromUtf8(p->naam), provincies);
        vakje->setObjectName(QString::fromLatin1(p->vakje));
        vakjes->addWidget(vakje, plaats % 6, plaats / 6);
        ++plaats;
        fVakjes[p->nummer] = vakje;
        connect(vakje, &QCheckBox::clicked, this, [this] { VulGemeenten(); });
    }

    auto *gemeenten = new QGroupBox(QStringLiteral("Gemeente"), this);
    gemeenten->setObjectName(QStringLiteral("grpGemeente"));
    auto *lijst = new QVBoxLayout(gemeenten);
    lbGemeentes = new QListWidget(gemeenten);
    lbGemeentes->setObjectName(QStringLiteral("lbGemeentes"));
    lbGemeentes->setMinimumSize(520, 260);
    lblTotaleGrafKosten = new QLabel(gemeenten);
    lblTotaleGrafKosten->setObjectName(QStringLiteral("lblTotaleGrafKosten"));
    lijst->addWidget(lbGemeentes);
    lijst->addWidget(lblTotaleGrafKosten);
    connect(lbGemeentes, &QListWidget::itemSelectionChanged, this, [this] { lbGemeentesClick(); });

    btOk = new QPushButton(QStringLiteral("Ok"), this);
    btOk->setObjectName(QStringLiteral("btOk"));
    btOk->setDefault(true);
    btAnnuleer = new QPushButton(QStringLiteral("Annuleer"), this);
    btAnnuleer->setObjectName(QStringLiteral("btAnnuleer"));
    connect(btOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btAnnuleer, &QPushButton::clicked, this, &QDialog::reject);
    auto *knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    knoppen->addWidget(btOk);
    knoppen->addWidget(btAnnuleer);

    auto *stapel = new QVBoxLayout(this);
    stapel->addWidget(provincies);
    stapel->addWidget(gemeenten, 1);
    stapel->addLayout(knoppen);

    VulGemeenten();
}

void TfrmGemeenteSelectie::VulGemeenten()
{
    btOk->setEnabled(false);
    {
        const QSignalBlocker stil(lbGemeentes);
        lbGemeentes->clear();
    }
    lblTotaleGrafKosten->clear();
    QStringList namen;
    for (const TGemeenteGrafKostenRecord &rij : fTabel.rijen())
        if (rij.Provincie < fVakjes.size() && fVakjes[rij.Provincie]->isChecked())
            namen << rij.Naam;
    std::sort(namen.begin(), namen.end(), eerder);
    const QSignalBlocker stil(lbGemeentes);
    lbGemeentes->addItems(namen);
}

QString TfrmGemeenteSelectie::GeselecteerdeTekst() const
{
    const QList<QListWidgetItem *> gekozen = lbGemeentes->selectedItems();
    return gekozen.isEmpty() ? QString() : gekozen.front()->text();
}

void TfrmGemeenteSelectie::lbGemeentesClick()
{
    const QString tekst = GeselecteerdeTekst();
    btOk->setEnabled(!tekst.isEmpty());
    if (tekst.isEmpty())
        return;
    if (const TGemeenteGrafKostenRecord *rij = fTabel.zoek(tekst))
        lblTotaleGrafKosten->setText(kIndicatie + FormatBedragKaal(rij->Kosten, true));
}
