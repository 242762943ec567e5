#include "modules/restoration/HerstelAdviesDialogen.h"

#include "ui/controls/TarvoShowMessage.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFont>
#include <QFontDatabase>
#include <QFormLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

double TotaalKostenPercentage(double anOnderTer, double aPolisKosten1, double aMaandpremie)
{
    double totaal = anOnderTer;
    if (aMaandpremie > 0)
        totaal += aPolisKosten1 / 12.0 / aMaandpremie * 100.0;
    return totaal;
}

QString KostenMelding(double aTotaal)
{
    if (aTotaal <= kMaxKostenPercentage)
        return {};
    return QStringLiteral("Het totale kostenpercentage (huidig ") + QString::number(aTotaal, 'f', 2).replace('.', ',')
        + QStringLiteral("%) mag niet groter zijn dan 1,25%");
}

namespace {

QDoubleSpinBox *getal(QWidget *aParent, const QString &aNaam, double aWaarde, double aMax = 1e9)
{
    auto *edit = new QDoubleSpinBox(aParent);
    edit->setObjectName(aNaam);
    edit->setDecimals(2);
    edit->setRange(0, aMax);
    edit->setValue(aWaarde);
    return edit;
}

QDialogButtonBox *knoppen(QDialog *aDialog, const QString &aAnnuleer)
{
    auto *box = new QDialogButtonBox(aDialog);
    box->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("btnOK"));
    box->addButton(aAnnuleer, QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("btnAnnuleer"));
    QObject::connect(box, &QDialogButtonBox::accepted, aDialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, aDialog, &QDialog::reject);
    return box;
}

} // namespace

TKostenDetailsDialog::TKostenDetailsDialog(const herstel::KostenDetailsT &d, double aMaandpremie, QWidget *aParent)
    : QDialog(aParent), fMaandpremie(aMaandpremie)
{
    setObjectName(QStringLiteral("KostenDetailsDialog"));
    setWindowTitle(QStringLiteral("Kosten"));
    edtPolis1 = getal(this, QStringLiteral("edtPolis1"), d.polisKosten1);
    edtDuur1 = getal(this, QStringLiteral("edtDuur1"), d.polisKosten1Looptijd, 100);
    edtPolis2 = getal(this, QStringLiteral("edtPolis2"), d.polisKosten2);
    edtDuur2 = getal(this, QStringLiteral("edtDuur2"), d.polisKosten2Looptijd, 100);
    edtOnderTer = getal(this, QStringLiteral("edtOnderTer"), d.fondsKostenTotGrens, 100);
    edtBovenTer = getal(this, QStringLiteral("edtBovenTer"), d.fondsKostenBovenGrens, 100);
    edtOmslagbedrag = getal(this, QStringLiteral("edtOmslagbedrag"), d.fondsBedrag);
    edtGarantieOpslag = getal(this, QStringLiteral("edtGarantieOpslag"), d.garantieOpslag, 100);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Poliskosten periode 1 (per jaar)"), edtPolis1);
    form->addRow(QStringLiteral("Duur periode 1 (jaren)"), edtDuur1);
    form->addRow(QStringLiteral("Poliskosten periode 2 (per jaar)"), edtPolis2);
    form->addRow(QStringLiteral("Duur periode 2 (jaren)"), edtDuur2);
    form->addRow(QStringLiteral("Fondskosten (TER) tot omslagbedrag (%)"), edtOnderTer);
    form->addRow(QStringLiteral("Fondskosten (TER) boven omslagbedrag (%)"), edtBovenTer);
    form->addRow(QStringLiteral("Omslagbedrag"), edtOmslagbedrag);
    form->addRow(QStringLiteral("Garantieopslag (%)"), edtGarantieOpslag);
    auto *stapel = new QVBoxLayout(this);
    stapel->addLayout(form);
    stapel->addWidget(knoppen(this, QStringLiteral("Annuleer")));
}

herstel::KostenDetailsT TKostenDetailsDialog::Details() const
{
    return {edtPolis1->value(),          int(std::trunc(edtDuur1->value())), edtPolis2->value(),
            int(std::trunc(edtDuur2->value())), edtOnderTer->value(),         edtBovenTer->value(),
            edtOmslagbedrag->value(),    edtGarantieOpslag->value()};
}

void TKostenDetailsDialog::accept()
{
    const QString melding = KostenMelding(TotaalKostenPercentage(edtOnderTer->value(), edtPolis1->value(), fMaandpremie));
    if (!melding.isEmpty()) {
        ShowMessageEx(melding);
        return;
    }
    QDialog::accept();
}

TfrmRisicoList::TfrmRisicoList(const QStringList &aRegels, QWidget *aParent) : QDialog(aParent)
{
    setObjectName(QStringLiteral("frmRisicoList"));
    setWindowTitle(QStringLiteral("Risicoverzekeringen"));
    lstRisico = new QListWidget(this);
    lstRisico->setObjectName(QStringLiteral("lstRisico"));
    // The lines are columns of fixed width.
    lstRisico->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    lstRisico->addItems(aRegels);
    lstRisico->setMinimumWidth(900);
    auto *stapel = new QVBoxLayout(this);
    stapel->addWidget(lstRisico);
    stapel->addWidget(knoppen(this, QStringLiteral("Annuleren")));
}

int TfrmRisicoList::GekozenRegel() const
{
    return lstRisico->currentRow();
}
