#include "pages/hdn/DialogElements.h"

#include "pages/hdn/HDNExportActies.h"
#include "ui/controls/FormRunner.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TfrmDialogElements::TfrmDialogElements(QWidget *aParent) : QDialog(aParent)
{
    setObjectName(QStringLiteral("frmDialogElements"));
    setWindowTitle(HDNExportTeksten::kSuccesCaption);
    auto *hoofd = new QVBoxLayout(this);
    fRegel1 = new QLabel(HDNExportTeksten::kSuccesRegel1, this);
    fRegel1->setObjectName(QStringLiteral("Label1"));
    fRegel1->setWordWrap(true);
    hoofd->addWidget(fRegel1);
    auto *knopRegel = new QHBoxLayout;
    fRegel2 = new QLabel(HDNExportTeksten::kSuccesRegel2, this);
    fRegel2->setObjectName(QStringLiteral("Label2"));
    knopRegel->addWidget(fRegel2);
    // The picture of the main window's button that opens the dossier's folder.
    fPlaatje = new QLabel(this);
    fPlaatje->setObjectName(QStringLiteral("Image1"));
    fPlaatje->setPixmap(style()->standardIcon(QStyle::SP_DirOpenIcon).pixmap(32, 32));
    knopRegel->addWidget(fPlaatje);
    knopRegel->addStretch(1);
    hoofd->addLayout(knopRegel);
    fBestandsnaam = new QLabel(HDNExportTeksten::kBestandHeet, this);
    fBestandsnaam->setObjectName(QStringLiteral("lblBestandsnaam"));
    fBestandsnaam->setTextInteractionFlags(Qt::TextSelectableByMouse);
    hoofd->addWidget(fBestandsnaam);
    auto *knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    auto *ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setDefault(true);
    knoppen->addWidget(ok);
    hoofd->addLayout(knoppen);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    setMinimumWidth(560);
}

void TfrmDialogElements::Vul(const HDNExportResultaatT &r)
{
    setWindowTitle(r.caption);
    fRegel1->setText(r.regel1);
    fBestandsnaam->setVisible(r.gelukt);
    if (r.gelukt)
        fBestandsnaam->setText(HDNExportTeksten::kNaamIs + r.bestandsnaam);
}

void TfrmDialogElements::Execute(const HDNExportResultaatT &aResultaat)
{
    TfrmDialogElements form(QApplication::activeWindow());
    form.Vul(aResultaat);
    GetFormRunner().run(form);
}
