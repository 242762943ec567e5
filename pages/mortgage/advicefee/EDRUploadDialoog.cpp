#include "pages/mortgage/advicefee/EDRUploadDialoog.h"

#include "exchange/creditcheck/EDRWerk.h"

#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

EDRUploadDialoogT::EDRUploadDialoogT(EDRWerkT &aWerk, int aReferentie, QWidget *anOuder)
    : QDialog(anOuder), fWerk(aWerk), fReferentie(aReferentie)
{
    setWindowTitle(QStringLiteral("Uploaden van gescande documenten naar EDR Works"));
    setObjectName(QStringLiteral("frmEDRUploaden"));
    kiesBestand = [this](const QString &aTitel) {
        return QFileDialog::getOpenFileName(this, aTitel, QString(),
                                            QStringLiteral("Documenten (*.pdf *.jpg *.jpeg *.png *.tif *.tiff);;"
                                                           "Alle bestanden (*)"));
    };
    auto *l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Referentienummer: %1").arg(aReferentie), this));
    // Every kind but "Onbekend", in the table's order.
    for (const EnumerationTableItemT &rij : creditcheck_tables::kEDRdocumentsoortTable) {
        if (rij.value == 0)
            continue;
        auto *knop = new QPushButton(QString::fromUtf8(rij.name), this);
        knop->setObjectName(QStringLiteral("btnUpload%1").arg(rij.value));
        const int soort = rij.value;
        connect(knop, &QPushButton::clicked, this, [this, soort, knop] { upload(soort, knop); });
        l->addWidget(knop);
    }
    auto *sluiten = new QPushButton(QStringLiteral("Sluiten"), this);
    connect(sluiten, &QPushButton::clicked, this, &QDialog::accept);
    l->addWidget(sluiten);
}

void EDRUploadDialoogT::upload(int aDocumentsoort, QPushButton *aKnop)
{
    const QString naam = aKnop->text().remove(QStringLiteral(" ✓"));
    const QString bestand = kiesBestand(QStringLiteral("Upload %1").arg(naam));
    if (fWerk.AddAttachment(fReferentie, AttachmentTypeVoor(aDocumentsoort), bestand))
        aKnop->setText(naam + QStringLiteral(" ✓"));
}
