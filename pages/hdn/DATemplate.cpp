#include "pages/hdn/DATemplate.h"

#include "core/base/Exceptions.h"
#include "core/platform/Log.h"
#include "model/ModelAdressen.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"
#include "ui/wizard/GlyphsEnIconen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr int kTemplateRijHoogte = 31;
constexpr int kTemplateLabelBreedte = 455;
constexpr int kTemplateClientX = 480;
constexpr int kTemplatePartnerX = 545;
// Positions in the shared button icons.
constexpr int kIconBewaar = 5;
constexpr int kIconVerwijder = 3;

QIcon daKnopIcon(int anIndex)
{
    try {
        return dmGlyphsEnIconen().GetButtonIcons().icon(anIndex);
    } catch (const std::exception &) {
        return {};
    }
}

QLabel *daKop(QWidget *aParent, const QString &aTekst, int aX)
{
    auto *label = new QLabel(aTekst, aParent);
    QFont vet = label->font();
    vet.setBold(true);
    label->setFont(vet);
    label->move(aX, 6);
    return label;
}

} // namespace

// ---- a row ------------------------------------------------------------------------------------

TFramDaTemplate::TFramDaTemplate(QWidget *aParent) : QFrame(aParent)
{
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setFixedHeight(kTemplateRijHoogte);
    fMain = new QLabel(this);
    fMain->setObjectName(QStringLiteral("lblMain"));
    fMain->setTextFormat(Qt::PlainText);
    QFont vet = fMain->font();
    vet.setBold(true);
    fMain->setFont(vet);
    fMain->setGeometry(8, 0, kTemplateLabelBreedte, kTemplateRijHoogte);
    fMain->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    fMain->hide();
    fClient = new QCheckBox(this);
    fClient->move(kTemplateClientX, 7);
    fPartner = new QCheckBox(this);
    fPartner->move(kTemplatePartnerX, 7);
}

void TFramDaTemplate::Setup(const QString &aCaption, int aPositie)
{
    fPositie = aPositie;
    fMain->setText(aCaption);
    fMain->show();
    fClient->setObjectName(QStringLiteral("C") + QString::number(aPositie));
    fPartner->setObjectName(QStringLiteral("P") + QString::number(aPositie));
    DAKleur(*this, DAKleuren::kBand);
}

// ---- the dialog -------------------------------------------------------------------------------

TfrmDaTemplate::TfrmDaTemplate(DADocumentDienstenT aDiensten, QWidget *aParent)
    : QDialog(aParent), fDiensten(std::move(aDiensten))
{
    setObjectName(QStringLiteral("frmDaTemplate"));
    setWindowTitle(DATemplateTeksten::kTitel);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    setFixedSize(614, 682);
    auto *hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(0, 0, 0, 0);
    hoofd->setSpacing(0);

    auto *band = new QWidget(this);
    band->setFixedHeight(28);
    DAKleur(*band, DAKleuren::kBand);
    daKop(band, QStringLiteral("Cliënt"), kTemplateClientX - 12);
    daKop(band, QStringLiteral("Partner"), kTemplatePartnerX - 14);
    hoofd->addWidget(band);

    fScroll = new QScrollArea(this);
    fScroll->setObjectName(QStringLiteral("ScrollBox1"));
    fScroll->setWidgetResizable(true);
    fScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *inhoud = new QWidget;
    DAKleur(*inhoud, DAKleuren::kVlak);
    auto *rijen = new QVBoxLayout(inhoud);
    rijen->setContentsMargins(0, 0, 0, 0);
    rijen->setSpacing(0);
    rijen->addStretch(1);
    fScroll->setWidget(inhoud);
    hoofd->addWidget(fScroll, 1);

    auto *onder = new QHBoxLayout;
    onder->setContentsMargins(8, 8, 8, 8);
    fTemplates = new QComboBox(this);
    fTemplates->setObjectName(QStringLiteral("cbDAtemplates"));
    fTemplates->setMinimumWidth(180);
    fBewaar = new QPushButton(daKnopIcon(kIconBewaar), QStringLiteral("Bewaar"), this);
    fBewaar->setObjectName(QStringLiteral("btnDAtemplateBewaar"));
    fVerwijder = new QPushButton(daKnopIcon(kIconVerwijder), QStringLiteral("Verwijder"), this);
    fVerwijder->setObjectName(QStringLiteral("btnDAtemplateVerwijder"));
    auto *ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("btnDAtempleteOK"));
    ok->setDefault(true);
    auto *annuleer = new QPushButton(QStringLiteral("Annuleer"), this);
    annuleer->setObjectName(QStringLiteral("btnDAtemplateAnnuleer"));
    onder->addWidget(fTemplates);
    onder->addWidget(fBewaar);
    onder->addWidget(fVerwijder);
    onder->addStretch(1);
    onder->addWidget(ok);
    onder->addWidget(annuleer);
    hoofd->addLayout(onder);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(annuleer, &QPushButton::clicked, this, &QDialog::reject);
    connect(fBewaar, &QPushButton::clicked, this, &TfrmDaTemplate::btnDAtemplateBewaarClick);
    connect(fVerwijder, &QPushButton::clicked, this, &TfrmDaTemplate::btnDAtemplateVerwijderClick);
}

bool TfrmDaTemplate::Execute(QString &aClient, QString &aPartner, DADocumentDienstenT aDiensten, QWidget *aParent)
{
    TfrmDaTemplate venster(std::move(aDiensten), aParent);
    venster.Toon(aClient, aPartner);
    const bool bevestigd = GetFormRunner().run(venster) == QDialog::Accepted;
    aClient = venster.werkClient();
    aPartner = venster.werkPartner();
    return bevestigd;
}

void TfrmDaTemplate::Toon(const QString &aClient, const QString &aPartner)
{
    fMetSelectie = aClient.size() + aPartner.size() > 0;
    fWerkClient = aClient;
    fWerkPartner = aPartner;
    BuildRows();
    LoadTemplates();
    // Connected once the list is filled, so loading it changes nothing.
    connect(fTemplates, &QComboBox::currentIndexChanged, this, &TfrmDaTemplate::cbDAtemplatesChange,
            Qt::UniqueConnection);
    if (fMetSelectie) {
        fReageren = true;
        ApplyTemplate();
    }
}

void TfrmDaTemplate::BuildRows()
{
    if (!fMetSelectie) {
        fWerkClient.clear();
        fWerkPartner.clear();
    }
    const std::optional<DASoortenDocumentT> soorten = fDiensten.soorten ? fDiensten.soorten() : std::nullopt;
    if (!soorten)
        return;
    for (const DASoortDocumentT &soort : *soorten)
        AddRow(soort);
    if (!fMetSelectie) {
        fWerkClient = QString(fHoogstePositie, QLatin1Char('0'));
        fWerkPartner = fWerkClient;
    }
}

void TfrmDaTemplate::AddRow(const DASoortDocumentT &aSoort)
{
    ++fRijen;
    auto *lijst = static_cast<QVBoxLayout *>(fScroll->widget()->layout());
    auto *rij = new TFramDaTemplate(fScroll->widget());
    rij->setObjectName(QStringLiteral("item") + QString::number(fRijen));
    lijst->insertWidget(lijst->count() - 1, rij);
    rij->Setup(aSoort.caption(), aSoort.positie);
    fHoogstePositie = std::max(fHoogstePositie, aSoort.positie);
    for (QCheckBox *box : {rij->cbClient(), rij->cbPartner()})
        connect(box, &QCheckBox::toggled, this, [this, box] { CheckBoxClick(box); });
}

QList<TFramDaTemplate *> TfrmDaTemplate::rijen() const
{
    return fScroll->widget()->findChildren<TFramDaTemplate *>(Qt::FindDirectChildrenOnly);
}

QCheckBox *TfrmDaTemplate::box(const QString &aNaam) const
{
    return fScroll->widget()->findChild<QCheckBox *>(aNaam);
}

void TfrmDaTemplate::selecteerStil(int anIndex)
{
    const QSignalBlocker stil(fTemplates);
    fTemplates->setCurrentIndex(anIndex);
}

void TfrmDaTemplate::LoadTemplates()
{
    fBewaar->setEnabled(false);
    fVerwijder->setEnabled(false);
    const QSignalBlocker stil(fTemplates);
    fTemplates->clear();
    fTemplateClient.clear();
    fTemplatePartner.clear();
    fTemplates->addItem(DATemplateTeksten::kNieuw);
    fTemplateClient << (fMetSelectie ? fWerkClient : QString());
    fTemplatePartner << (fMetSelectie ? fWerkPartner : QString());
    if (fDiensten.templates) {
        try {
            for (int i = 0; i < fDiensten.templates->getCount(); ++i) {
                const DAtemplateDataT &t = fDiensten.templates->getDAtemplate(i);
                fTemplates->addItem(t._DAnaam.getValue());
                fTemplateClient << t._DAclient.getValue();
                fTemplatePartner << t._DApartner.getValue();
            }
        } catch (...) {
            TDebug::Log(ExceptionText(std::current_exception()), QStringLiteral("TfrmDaTemplate.LoadTemplates"));
        }
    }
    fTemplates->setCurrentIndex(0);
}

void TfrmDaTemplate::CheckBoxClick(QCheckBox *aBox)
{
    if (fReageren) {
        fBewaar->setEnabled(true);
        fVerwijder->setEnabled(false);
        selecteerStil(0);
    }
    const int n = aBox->objectName().mid(1).toInt();
    const QChar teken = aBox->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    if (aBox->objectName().startsWith(QLatin1Char('C')))
        fWerkClient = ZetDAStatus(fWerkClient, n, teken);
    else
        fWerkPartner = ZetDAStatus(fWerkPartner, n, teken);
}

void TfrmDaTemplate::cbDAtemplatesChange()
{
    if (fTemplates->currentIndex() <= 0) {
        fVerwijder->setEnabled(false);
        fBewaar->setEnabled(true);
        selecteerStil(0);
    } else {
        fVerwijder->setEnabled(true);
        fBewaar->setEnabled(false);
    }
    fReageren = false;
    ApplyTemplate();
    fReageren = true;
}

void TfrmDaTemplate::ApplyTemplate()
{
    const int index = std::max(0, fTemplates->currentIndex());
    const QString client = fTemplateClient.value(index);
    const QString partner = fTemplatePartner.value(index);
    const auto gevraagd = [](const QString &aTekst, int aPositie) {
        return aPositie <= aTekst.size() && aTekst.at(aPositie - 1) != QLatin1Char('0');
    };
    for (TFramDaTemplate *rij : rijen()) {
        // A box whose state changes runs its click, so the working texts follow.
        rij->cbClient()->setChecked(gevraagd(client, rij->positie()));
        rij->cbPartner()->setChecked(gevraagd(partner, rij->positie()));
    }
}

void TfrmDaTemplate::btnDAtemplateBewaarClick()
{
    QString naam;
    if (!TfrmDAtempletenaam::Execute(naam, this))
        return;
    QString client(fHoogstePositie, QLatin1Char('0'));
    QString partner = client;
    for (TFramDaTemplate *rij : rijen()) {
        if (rij->cbClient()->isChecked())
            client[rij->positie() - 1] = QLatin1Char('1');
        if (rij->cbPartner()->isChecked())
            partner[rij->positie() - 1] = QLatin1Char('1');
    }
    if (!fDiensten.templates)
        return;
    auto sjabloon = std::make_unique<DAtemplateDataT>();
    sjabloon->_DAnaam.setValue(naam);
    sjabloon->_DAclient.setValue(client);
    sjabloon->_DApartner.setValue(partner);
    try {
        fDiensten.templates->add(std::move(sjabloon));
    } catch (...) {
        MessageBoxEx(ExceptionText(std::current_exception()), DATemplateTeksten::kTitel, MB_OK | MB_ICONWARNING);
        return;
    }
    LoadTemplates();
    selecteerStil(std::max(0, fTemplates->findText(naam, Qt::MatchExactly | Qt::MatchCaseSensitive)));
}

void TfrmDaTemplate::btnDAtemplateVerwijderClick()
{
    const int index = fTemplates->currentIndex();
    if (index <= 0 || !fDiensten.templates)
        return;
    try {
        fDiensten.templates->remove(fDiensten.templates->getDAtemplate(index - 1));
    } catch (...) {
        MessageBoxEx(ExceptionText(std::current_exception()), DATemplateTeksten::kTitel, MB_OK | MB_ICONWARNING);
        return;
    }
    LoadTemplates();
    selecteerStil(0);
    fReageren = false;
    ApplyTemplate();
    fReageren = true;
}

// ---- the name of a new template ---------------------------------------------------------------

TfrmDAtempletenaam::TfrmDAtempletenaam(QWidget *aParent) : QDialog(aParent)
{
    setObjectName(QStringLiteral("frmDAtempletenaam"));
    setWindowTitle(DATemplateTeksten::kNaamTitel);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    DAKleur(*this, DAKleuren::kBand);
    auto *hoofd = new QVBoxLayout(this);
    hoofd->addWidget(new QLabel(DATemplateTeksten::kNaamVraag, this));
    fNaam = new QLineEdit(DATemplateTeksten::kNaamStandaard, this);
    fNaam->setObjectName(QStringLiteral("edtDAtemplatenaam"));
    hoofd->addWidget(fNaam);
    DAOkAnnuleer(*this, *hoofd);
}

bool TfrmDAtempletenaam::Execute(QString &aNaam, QWidget *aParent)
{
    TfrmDAtempletenaam venster(aParent);
    const bool bevestigd = GetFormRunner().run(venster) == QDialog::Accepted;
    aNaam = venster.edtDAtemplatenaam()->text();
    return bevestigd;
}

void DAKleur(QWidget &aWidget, const QColor &aKleur)
{
    aWidget.setAutoFillBackground(true);
    QPalette palet = aWidget.palette();
    palet.setColor(QPalette::Window, aKleur);
    aWidget.setPalette(palet);
}

void DAOkAnnuleer(QDialog &aDialoog, QBoxLayout &aLayout)
{
    auto *knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    auto *ok = new QPushButton(QStringLiteral("Ok"), &aDialoog);
    ok->setDefault(true);
    auto *annuleer = new QPushButton(QStringLiteral("Annuleer"), &aDialoog);
    knoppen->addWidget(ok);
    knoppen->addWidget(annuleer);
    aLayout.addLayout(knoppen);
    QObject::connect(ok, &QPushButton::clicked, &aDialoog, &QDialog::accept);
    QObject::connect(annuleer, &QPushButton::clicked, &aDialoog, &QDialog::reject);
}
