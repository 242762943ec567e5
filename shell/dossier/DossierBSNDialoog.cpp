#include "shell/dossier/DossierBSNDialoog.h"

#include "pages/inventory/AdresHulp.h"
#include "shell/dossier/DossierManager.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <initializer_list>
#include <tuple>

namespace {

template <class W> W *metObjectNaam(W *aWidget, const char *aName)
{
    aWidget->setObjectName(QString::fromLatin1(aName));
    return aWidget;
}

} // namespace

TfrmDossierBSNdialog::TfrmDossierBSNdialog(QWidget *aParent) : QDialog(aParent)
{
    setObjectName(QStringLiteral("frmDossierBSNdialog"));
    setWindowTitle(DossierBSNTeksten::kTitel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QStringLiteral("Binnen een dossier zijn de burgerservicenummers van de personen een verplicht gegeven."), this));
    layout->addWidget(new QLabel(
        QStringLiteral("Geef de nummers a.u.b. nu op zodat het dossier gecomplementeerd kan worden."), this));
    auto *rijen = new QGridLayout;
    lblBSNclientPre = metObjectNaam(new QLabel(this), "lblBSNclientPre");
    edtBSNclient = metObjectNaam(new QLineEdit(this), "edtBSNclient");
    lblBSNclientPost = metObjectNaam(new QLabel(QStringLiteral(" (   .  .  .    )"), this), "lblBSNclientPost");
    lblBSNpartnerPre = metObjectNaam(new QLabel(this), "lblBSNpartnerPre");
    edtBSNpartner = metObjectNaam(new QLineEdit(this), "edtBSNpartner");
    lblBSNpartnerPost = metObjectNaam(new QLabel(QStringLiteral(" (   .  .  .    )"), this), "lblBSNpartnerPost");
    int rij = 0;
    for (auto [pre, edit, post] : {std::tuple{lblBSNclientPre, edtBSNclient, lblBSNclientPost},
                                   std::tuple{lblBSNpartnerPre, edtBSNpartner, lblBSNpartnerPost}}) {
        edit->setMaxLength(9);
        edit->installEventFilter(this);
        post->setFont(QFont(QStringLiteral("Monospace")));
        connect(edit, &QLineEdit::textChanged, post,
                [post](const QString &aTekst) { post->setText(DossierManagerControllerT::BSNVoorbeeld(aTekst)); });
        rijen->addWidget(pre, rij, 0);
        rijen->addWidget(edit, rij, 1);
        rijen->addWidget(post, rij, 2);
        ++rij;
    }
    layout->addLayout(rijen);
    btnOk = metObjectNaam(new QPushButton(QStringLiteral("Ok"), this), "btnOk");
    btnOk->setDefault(true);
    layout->addWidget(btnOk, 0, Qt::AlignRight);
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
}

bool TfrmDossierBSNdialog::eventFilter(QObject *aWatched, QEvent *anEvent)
{
    // Digits, backspace and delete; any other character is refused with a
    // beep.
    if ((aWatched == edtBSNclient || aWatched == edtBSNpartner) && anEvent->type() == QEvent::KeyPress) {
        const auto *toets = static_cast<QKeyEvent *>(anEvent);
        const QString tekst = toets->text();
        const bool wisToets = toets->key() == Qt::Key_Backspace || toets->key() == Qt::Key_Delete;
        const bool cijfer = tekst.size() == 1 && tekst.at(0) >= QLatin1Char('0') && tekst.at(0) <= QLatin1Char('9');
        if (!wisToets && !tekst.isEmpty() && tekst.at(0).isPrint() && !cijfer) {
            QApplication::beep();
            return true;
        }
    }
    return QDialog::eventFilter(aWatched, anEvent);
}

void TfrmDossierBSNdialog::btnOkClick()
{
    if (!IsGeldigBSN(edtBSNclient->text())) {
        ShowMessageEx(DossierBSNTeksten::kOngeldig.arg(lblBSNclientPre->text()));
        return;
    }
    if (!edtBSNpartner->isHidden() && !IsGeldigBSN(edtBSNpartner->text())) {
        ShowMessageEx(DossierBSNTeksten::kOngeldig.arg(lblBSNpartnerPre->text()));
        return;
    }
    accept();
}

QString TfrmDossierBSNdialog::Opgemaakt(const QString &aBSN)
{
    return aBSN.mid(0, 3) + QLatin1Char(' ') + aBSN.mid(3, 3) + QLatin1Char(' ') + aBSN.mid(6, 3);
}

bool VraagBSN(const QString &aClientNaam, const QString &aPartnerNaam, bool aMetPartner, QString &aPartnerBSN,
              QString &aClientBSN, QWidget *aParent)
{
    TfrmDossierBSNdialog dialoog(aParent);
    for (QWidget *w : std::initializer_list<QWidget *>{dialoog.lblBSNpartnerPre, dialoog.edtBSNpartner,
                                                      dialoog.lblBSNpartnerPost})
        w->setVisible(aMetPartner);
    dialoog.lblBSNclientPre->setText(DossierBSNTeksten::kLabel + aClientNaam);
    dialoog.lblBSNpartnerPre->setText(DossierBSNTeksten::kLabel + aPartnerNaam);
    dialoog.edtBSNclient->setText(QString(aClientBSN).remove(QLatin1Char('.')));
    dialoog.edtBSNpartner->setText(QString(aPartnerBSN).remove(QLatin1Char('.')));
    if (GetFormRunner().run(dialoog) != QDialog::Accepted) {
        ShowMessageEx(DossierBSNTeksten::kGeannuleerd);
        aClientBSN.clear();
        aPartnerBSN.clear();
        return false;
    }
    aClientBSN = TfrmDossierBSNdialog::Opgemaakt(dialoog.edtBSNclient->text());
    aPartnerBSN = aMetPartner ? TfrmDossierBSNdialog::Opgemaakt(dialoog.edtBSNpartner->text()) : QString();
    return true;
}
