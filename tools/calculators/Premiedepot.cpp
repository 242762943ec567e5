#include "tools/calculators/Premiedepot.h"

#include "core/base/Numbers.h"
#include "tools/calculators/MarkeerEuroControls.h"
#include "ui/controls/DravelinControls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QVBoxLayout>

#include <cmath>

namespace {
const QString kBegin = QStringLiteral("Begin");
const QString kEinde = QStringLiteral("Einde");
} // namespace

TfrmPremiedepot::TfrmPremiedepot(QWidget *aParent)
    : KostenToolVensterT(QStringLiteral("frmPremiedepot"), QStringLiteral("Premiedepot"), QStringLiteral("S.6"),
                         aParent)
{
    auto *grid = new QGridLayout;
    edtPremie = new EuroControlT(this);
    edtPremie->setObjectName(QStringLiteral("edtPremie"));
    edtAantalTermijnen = new TNumericEdit(this);
    edtAantalTermijnen->setObjectName(QStringLiteral("edtAantalTermijnen"));
    edtAantalTermijnen->setDecimals(0);
    edtRente = new TNumericEdit(this);
    edtRente->setObjectName(QStringLiteral("edtRente"));
    edtRente->setDecimals(2);
    cmbxBeginEinde = new QComboBox(this);
    cmbxBeginEinde->setObjectName(QStringLiteral("cmbxBeginEinde"));
    cmbxBeginEinde->addItems({kBegin, kEinde});
    edtDepot = new EuroControlT(this);
    edtDepot->setObjectName(QStringLiteral("edtDepot"));
    edtDepot->setReadOnly(true);
    rij(grid, 0, QStringLiteral("Maandpremie:"), edtPremie);
    rij(grid, 1, QStringLiteral("Aantal maanden:"), edtAantalTermijnen);
    rij(grid, 2, QStringLiteral("Depotrente per jaar:"), edtRente, QStringLiteral("%"));
    rij(grid, 3, QStringLiteral("Betaling aan het"), cmbxBeginEinde, QStringLiteral("van de termijn"));
    rij(grid, 4, QStringLiteral("Benodigd depot:"), edtDepot);
    inhoud()->addLayout(grid);

    for (TQDWCustomNumEdit *edit : {static_cast<TQDWCustomNumEdit *>(edtPremie),
                                    static_cast<TQDWCustomNumEdit *>(edtAantalTermijnen),
                                    static_cast<TQDWCustomNumEdit *>(edtRente)})
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] { Change(edit); });
    connect(cmbxBeginEinde, &QComboBox::activated, this, [this] { Change(cmbxBeginEinde); });
    Change(nullptr);
}

void TfrmPremiedepot::Activeer()
{
    MarkeerEuroControls(*this);
    Change(nullptr);
    edtPremie->setFocus();
}

void TfrmPremiedepot::Change(QObject *aSender)
{
    if (aSender == edtPremie)
        fBerekening.Premie = std::max(0.0, edtPremie->Value());
    else if (aSender == edtAantalTermijnen)
        fBerekening.SetAantalTermijnen(std::int32_t(std::trunc(edtAantalTermijnen->Value())));
    else if (aSender == edtRente)
        fBerekening.RentePerTermijn = edtRente->Value() / 100 / 12;
    else if (aSender == cmbxBeginEinde)
        fBerekening.BetalingAanEinde = cmbxBeginEinde->currentText() == kEinde;

    edtAantalTermijnen->setValue(fBerekening.AantalTermijnen);
    cmbxBeginEinde->setCurrentText(fBerekening.BetalingAanEinde ? kEinde : kBegin);
    // Whole euros, halves to even (the edit itself would cut the cents off).
    edtDepot->SetFloatValue(RoundHalfEven(fBerekening.BerekenDepot()));
    edtPremie->SetFloatValue(fBerekening.Premie);
    edtRente->setValue(fBerekening.RentePerTermijn * 100 * 12);
}
