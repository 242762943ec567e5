#pragma once

// The button row of the send's small dialogs: "Ok" (the default) and
// "Annuleren", right-aligned, accepting and rejecting the dialog.

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

struct DialogKnoppenT
{
    QPushButton *ok = nullptr;
    QPushButton *annuleer = nullptr;
    QHBoxLayout *rij = nullptr;
};

inline DialogKnoppenT MaakOkAnnuleer(QDialog &aDialoog)
{
    DialogKnoppenT k;
    k.ok = new QPushButton(QStringLiteral("Ok"), &aDialoog);
    k.ok->setObjectName(QStringLiteral("btnOk"));
    k.ok->setDefault(true);
    k.annuleer = new QPushButton(QStringLiteral("Annuleren"), &aDialoog);
    k.annuleer->setObjectName(QStringLiteral("btnAnnuleer"));
    QObject::connect(k.ok, &QPushButton::clicked, &aDialoog, &QDialog::accept);
    QObject::connect(k.annuleer, &QPushButton::clicked, &aDialoog, &QDialog::reject);
    k.rij = new QHBoxLayout;
    k.rij->addStretch();
    k.rij->addWidget(k.ok);
    k.rij->addWidget(k.annuleer);
    return k;
}
