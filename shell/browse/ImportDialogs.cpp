#include "shell/browse/ImportDialogs.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QDialogButtonBox *okAnnuleren(QDialog &aDialog)
{
    auto *buttons = new QDialogButtonBox(&aDialog);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("Annuleren"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &aDialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &aDialog, &QDialog::reject);
    return buttons;
}

} // namespace

const QString &TfrmImportTarget::caption(KeuzeT aKeuze)
{
    static const QString captions[] = {
        QStringLiteral("In een nieuwe berekening (standaard)"),
        QStringLiteral("In een nieuwe berekening (los scenario)"),
        QStringLiteral("Overschrijf de gegevens in de geselecteerde berekening (standaard)"),
        QStringLiteral("Overschrijf de gegevens in de geselecteerde berekening (los scenario)"),
    };
    return captions[aKeuze];
}

TfrmImportTarget::TfrmImportTarget(QWidget *aParent) : QDialog(aParent), fGroup(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("frmImportTarget"));
    setWindowTitle(QStringLiteral("Selecteer de doelberekening voor de import"));
    auto *layout = new QVBoxLayout(this);
    auto *box = new QGroupBox(QStringLiteral("Hoe wilt u importeren?"), this);
    auto *boxLayout = new QVBoxLayout(box);
    for (KeuzeT keuze : {NieuwStandaard, NieuwLos, OverschrijfStandaard, OverschrijfLos}) {
        auto *button = new QRadioButton(caption(keuze), box);
        fGroup->addButton(button, keuze);
        boxLayout->addWidget(button);
    }
    fGroup->button(NieuwStandaard)->setChecked(true);
    layout->addWidget(box);
    layout->addWidget(okAnnuleren(*this));
}

TfrmImportTarget::KeuzeT TfrmImportTarget::keuze() const
{
    const int id = fGroup->checkedId();
    return id < 0 ? NieuwStandaard : KeuzeT(id);
}

void TfrmImportTarget::setKeuze(KeuzeT aKeuze) { fGroup->button(aKeuze)->setChecked(true); }

TfrmVraag::TfrmVraag(const QString &aCaption, const QString &aPrompt, const QString &aDefault, QWidget *aParent)
    : QDialog(aParent)
{
    setObjectName(QStringLiteral("frmVraag"));
    setWindowTitle(aCaption);
    auto *layout = new QVBoxLayout(this);
    fPrompt = new QLabel(aPrompt, this);
    fAnswer = new QLineEdit(aDefault, this);
    layout->addWidget(fPrompt);
    layout->addWidget(fAnswer);
    layout->addWidget(okAnnuleren(*this));
}

QString TfrmVraag::answer() const { return fAnswer->text(); }

void TfrmVraag::setAnswer(const QString &aText) { fAnswer->setText(aText); }

QString TfrmVraag::prompt() const { return fPrompt->text(); }
