#include "shell/browse/BegeleidendeInformatie.h"

#include "ui/controls/FormRunner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmBegeleidendeInformatie::TfrmBegeleidendeInformatie(const QString &anAction, const QString &aPrompt,
                                                       QWidget *aParent)
    : QDialog(aParent)
{
    setObjectName(QStringLiteral("TfrmBegeleidendeInformatie"));
    setWindowTitle(anAction);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Begeleidende informatie:"), this));
    fMemo = new QPlainTextEdit(this);
    fMemo->setObjectName(QStringLiteral("memInfo"));
    fMemo->setPlainText(aPrompt);
    fMemo->selectAll();
    layout->addWidget(fMemo, 1);
    auto *knoppen = new QHBoxLayout;
    knoppen->addStretch();
    fOK = new QPushButton(QStringLiteral("OK"), this);
    fOK->setObjectName(QStringLiteral("btnOK"));
    fOK->setDefault(true);
    fAnnuleren = new QPushButton(QStringLiteral("Annuleren"), this);
    fAnnuleren->setObjectName(QStringLiteral("btnAnnuleren"));
    knoppen->addWidget(fOK);
    knoppen->addWidget(fAnnuleren);
    layout->addLayout(knoppen);
    connect(fOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(fAnnuleren, &QPushButton::clicked, this, &QDialog::reject);
    resize(480, 260);
}

std::optional<QString> VraagBegeleidendeInformatie(const QString &anAction, const QString &aPrompt)
{
    TfrmBegeleidendeInformatie form(anAction, aPrompt);
    if (GetFormRunner().run(form) != QDialog::Accepted)
        return std::nullopt;
    return form.memo()->toPlainText();
}
