#include "shell/browse/Samenvatting.h"

#include "model/databases/HypotheekDatabase.h"
#include "persistence/DatabaseConnectie.h"
#include "shell/browse/SamenvattingGegevens.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/Hourglass.h"
#include "ui/controls/TarvoShowMessage.h"
#include "ui/wizard/GlyphsEnIconen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QColor svUitBGR(quint32 aBGR) { return QColor(int(aBGR & 0xFF), int((aBGR >> 8) & 0xFF), int((aBGR >> 16) & 0xFF)); }

QLabel *svIcoon(const char *aNaam, const char *aGlyph, QWidget *aParent)
{
    auto *label = new QLabel(aParent);
    label->setObjectName(QString::fromLatin1(aNaam));
    label->setPixmap(GlyphPixmap(QString::fromLatin1(aGlyph), 16));
    label->setFixedSize(18, 18);
    label->hide();
    return label;
}

} // namespace

QColor TFramSamenvatting::kleurMetKop() { return svUitBGR(0xF8E4D8u); }
QColor TFramSamenvatting::kleurZonderKop() { return svUitBGR(0xFFFDE6u); }

TFramSamenvatting::TFramSamenvatting(const SamenvattingRijT &aRij, QWidget *aParent)
    : QFrame(aParent)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, aRij.main.isEmpty() ? kleurZonderKop() : kleurMetKop());
    setPalette(p);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 2);
    fJa = svIcoon("ImgJa", "ok", this);
    fNee = svIcoon("imgNee", "cross", this);
    fLetop = svIcoon("imgLetop", "warning", this);
    fMin = svIcoon("imgMin", "minus", this);
    for (QLabel *label : {fJa, fNee, fLetop, fMin})
        layout->addWidget(label);
    auto *teksten = new QVBoxLayout;
    teksten->setSpacing(0);
    fMain = new QLabel(aRij.main, this);
    fMain->setObjectName(QStringLiteral("lblMain"));
    QFont vet = fMain->font();
    vet.setBold(true);
    fMain->setFont(vet);
    fMain->setVisible(!aRij.main.isEmpty());
    fSub = new QLabel(aRij.sub, this);
    fSub->setObjectName(QStringLiteral("lblSub"));
    fSub->setVisible(!aRij.sub.isEmpty());
    teksten->addWidget(fMain);
    teksten->addWidget(fSub);
    layout->addLayout(teksten, 1);
    switch (aRij.icoon) {
    case SamenvattingIcoonT::Ja: fJa->show(); break;
    case SamenvattingIcoonT::Nee: fNee->show(); break;
    case SamenvattingIcoonT::LetOp: fLetop->show(); break;
    case SamenvattingIcoonT::Min: fMin->show(); break;
    case SamenvattingIcoonT::Geen: break;
    }
}

QColor TFramSamenvatting::kleur() const { return palette().color(QPalette::Window); }

// ---------------------------------------------------------------------------

SamenvattingVerbindingT TfrmSamenvatting::StandaardVerbinding()
{
    SamenvattingVerbindingT verbinding;
    verbinding.gedeeld = &HypotheekDatabaseT::getInstance().directeVerbinding();
    return verbinding;
}

void TfrmSamenvatting::showSummary(const QString &aHypotheekId, QWidget *aParent, const OpenerT &anOpener)
{
    TfrmSamenvatting form(aHypotheekId, aParent);
    if (!form.openConnection(anOpener)) {
        ShowMessageEx(kGeenDatabase);
        return;
    }
    // Built before it is shown, so a test's form runner sees the rows too.
    form.buildSummary();
    GetFormRunner().run(form);
    form.closeConnection();
}

TfrmSamenvatting::TfrmSamenvatting(const QString &aHypotheekId, QWidget *aParent)
    : QDialog(aParent), fKey(aHypotheekId)
{
    setObjectName(QStringLiteral("frmSamenvatting"));
    setWindowTitle(QStringLiteral("Samenvatting"));
    auto *layout = new QVBoxLayout(this);
    fScroll = new QScrollArea(this);
    fScroll->setObjectName(QStringLiteral("ScrollBox1"));
    fScroll->setWidgetResizable(true);
    auto *binnen = new QWidget(fScroll);
    fRijen = new QVBoxLayout(binnen);
    fRijen->setContentsMargins(0, 0, 0, 0);
    fRijen->setSpacing(0);
    fRijen->addStretch(1);
    fScroll->setWidget(binnen);
    layout->addWidget(fScroll);
    resize(560, 520);
}

TfrmSamenvatting::~TfrmSamenvatting() { closeConnection(); }

bool TfrmSamenvatting::openConnection(const OpenerT &anOpener)
{
    try {
        fVerbinding = anOpener();
    } catch (const std::exception &) {
        fVerbinding = {};
    }
    return fVerbinding.verbinding() != nullptr && fVerbinding.verbinding()->isConnected();
}

void TfrmSamenvatting::closeConnection()
{
    // Only a connection of its own is closed; the shared one stays open.
    fVerbinding.eigen.reset();
    fVerbinding.gedeeld = nullptr;
}

void TfrmSamenvatting::buildSummary()
{
    if (fGebouwd || !fVerbinding.verbinding())
        return;
    fGebouwd = true;
    HourglassGuardT busy;
    SqlSamenvattingBronT bron(*fVerbinding.verbinding(), fKey);
    for (const SamenvattingRijT &rij : SamenvattingOpbouwT(bron).bouw())
        addRow(rij);
}

void TfrmSamenvatting::showEvent(QShowEvent *anEvent)
{
    buildSummary();
    QDialog::showEvent(anEvent);
}

void TfrmSamenvatting::addRow(const SamenvattingRijT &aRij)
{
    ++fRowCount;
    auto *frame = new TFramSamenvatting(aRij, fRijen->parentWidget());
    frame->setObjectName(QStringLiteral("item") + QString::number(fRowCount));
    fRijen->insertWidget(fRijen->count() - 1, frame);
}

TFramSamenvatting *TfrmSamenvatting::item(int aNumber) const
{
    return dynamic_cast<TFramSamenvatting *>(
        fScroll->widget()->findChild<QFrame *>(QStringLiteral("item") + QString::number(aNumber)));
}
