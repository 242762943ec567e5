#include "shell/browse/BegeleidendeInformatie.h"

#include "ui/controls/FormRunner.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel *vet(const QString &aTekst, QWidget *anOuder)
{
    auto *label = new QLabel(aTekst, anOuder);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

} // namespace

TfrmHKTPInfo::TfrmHKTPInfo(const QString &anAction, const QString &aPrompt, const QString &aClient, QWidget *aParent)
    : QDialog(aParent)
{
    setObjectName(QStringLiteral("TfrmHKTPInfo"));
    setWindowTitle(QStringLiteral("Communicatie met het hoofdkantoor"));
    auto *layout = new QVBoxLayout(this);
    auto *rijen = new QGridLayout;
    rijen->addWidget(vet(QStringLiteral("Cliënt"), this), 0, 0);
    rijen->addWidget(new QLabel(QStringLiteral(":"), this), 0, 1);
    fClient = new QLabel(aClient.trimmed(), this);
    fClient->setObjectName(QStringLiteral("lblClient"));
    rijen->addWidget(fClient, 0, 2);
    rijen->addWidget(vet(QStringLiteral("Soort communicatie"), this), 1, 0);
    rijen->addWidget(new QLabel(QStringLiteral(":"), this), 1, 1);
    fSoort = new QLabel(anAction, this);
    fSoort->setObjectName(QStringLiteral("lblSoort"));
    rijen->addWidget(fSoort, 1, 2);
    rijen->setColumnStretch(2, 1);
    layout->addLayout(rijen);
    fMemo = new QPlainTextEdit(this);
    fMemo->setObjectName(QStringLiteral("memInfo"));
    fMemo->setPlainText(aPrompt);
    fMemo->selectAll();
    layout->addWidget(fMemo, 1);
    auto *knoppen = new QHBoxLayout;
    knoppen->addStretch();
    fAnnuleren = new QPushButton(QStringLiteral("Annuleren"), this);
    fAnnuleren->setObjectName(QStringLiteral("btnAnnuleren"));
    fOK = new QPushButton(QStringLiteral("OK"), this);
    fOK->setObjectName(QStringLiteral("btnOK"));
    fOK->setDefault(true);
    knoppen->addWidget(fAnnuleren);
    knoppen->addWidget(fOK);
    layout->addLayout(knoppen);
    connect(fOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(fAnnuleren, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(480, 280);
}

std::optional<QString> VraagBegeleidendeInformatie(const QString &anAction, const QString &aPrompt,
                                                   const QString &aClient)
{
    TfrmHKTPInfo form(anAction, aPrompt, aClient);
    if (GetFormRunner().run(form) != QDialog::Accepted)
        return std::nullopt;
    return form.memo()->toPlainText();
}
