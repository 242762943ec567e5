#include "modules/nonlife/exchange/SchadeUnigarantExPage.h"

#include "core/base/Clock.h"
#include "core/base/Exceptions.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/Voortgang.h"
#include "model/ModelDossierSchade.h"
#include "model/ModelKantoor.h"
#include "modules/nonlife/documents/SchadeOverzichtReportGenerator.h"
#include "pages/housing/WoningPaginaHulp.h"
#include "reports/docx/Sjablonen.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QHostAddress>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace sc4t = SchadeUnigarantExTeksten;
using woning_pagina::VeldenT;

namespace {

constexpr int kGoed = 0;
constexpr int kNee = 1;
constexpr int kAnders = 2;

const QString kVerzekeringLooptBij = QStringLiteral("De verzekering loopt bij");
const QString kHetPolisnummer = QStringLiteral("Het polisnummer");
const QString kOmschrijvingAnders = QStringLiteral("De omschrijving anders");

PageGroupSpecT coAssGroep(const char *aNaam, const char *aCaption, const char *aSoort)
{
    PageGroupSpecT g;
    g.name = QString::fromLatin1(aNaam);
    g.caption = QString::fromUtf8(aCaption);
    const QString soort = QString::fromLatin1(aSoort);
    g.rows = {
        {QStringLiteral("Verzekering loopt bij"), {PageControlKindT::Text, QStringLiteral("edtCoAss%1Maatschappij").arg(soort), 260}},
        {QStringLiteral("Polisnummer"), {PageControlKindT::Text, QStringLiteral("edtCoAss%1Polisnummer").arg(soort), 200}},
        {QStringLiteral("Einddatum"), {PageControlKindT::Date, QStringLiteral("dtpCoAss%1Einddatum").arg(soort)}},
    };
    return g;
}

const PageFormSpecT &verzendFormulier()
{
    static const PageFormSpecT spec = [] {
        PageGroupSpecT woning;
        woning.name = QStringLiteral("grpWoning");
        woning.caption = QStringLiteral("Aanvullende gegevens van de woning");
        woning.rows = {
            {QStringLiteral("Bouwkundige staat"), {PageControlKindT::List, QStringLiteral("cboBouwkundigeStaat"), 160}},
            {QString(), SchadeVink(QStringLiteral("chkPandBewoond"), QStringLiteral("Is het pand in de regel permanent bewoond?"))},
            {QString(), SchadeVink(QStringLiteral("chkHuisAanBedrijfspand"), QStringLiteral("Grenst het pand aan een bedrijfspand?"))},
            {QString(), SchadeVink(QStringLiteral("chkWoningVerhuurd"), QStringLiteral("Is er sprake van verhuur?"))},
        };
        PageGroupSpecT recht;
        recht.name = QStringLiteral("grpRechtsbijstand");
        recht.caption = QStringLiteral("Aanvullende gegevens rechtsbijstandverzekering");
        recht.rows = {{QString(), SchadeVink(QStringLiteral("chkRechtJuridischGeschil"),
                                             QStringLiteral("Heeft u al een juridisch geschil of probleem?"))}};
        PageGroupSpecT inboedel;
        inboedel.name = QStringLiteral("grpInboedel");
        inboedel.caption = QStringLiteral("Aanvullende gegevens inboedelverzekering");
        inboedel.rows = {
            {QStringLiteral("Is uw woonhuis voorzien van een elektronische beveiligingssysteem dat ingebouwd is door een "
                            "NCP/Borg erkend bedrijf?"),
             {PageControlKindT::List, QStringLiteral("cboAlarm"), 100}},
            {QStringLiteral("Anders, namelijk"), {PageControlKindT::Text, QStringLiteral("edtAlarmAnders"), 260}},
            {QStringLiteral("Heeft u hiervoor een abonnement met een NCP/Borg erkend Alarmcentrale?"),
             {PageControlKindT::List, QStringLiteral("cboAlarmCentrale"), 100}},
            {QStringLiteral("Anders, namelijk"), {PageControlKindT::Text, QStringLiteral("edtAlarmCentraleAnders"), 260}},
        };
        return PageFormSpecT{woning,
                             coAssGroep("grpCoAssWhs", "Aanvullende gegevens co-assurantie: woonhuisverzekering", "Whs"),
                             coAssGroep("grpCoAssInb", "Aanvullende gegevens co-assurantie: inboedelverzekering", "Inb"),
                             recht, inboedel};
    }();
    return spec;
}

// The program's: the shipped template when the folder lacks it, the document
// in the package insurer's folder.
QString maakProgrammaDocument(const QString &aNaam, SchadeDataT &aSchade)
{
    InstalleerSjabloon(EnvironmentInstellingenObjectT::getInstance().getRapportTemplateFolder(),
                       sc4t::kSjabloon + QStringLiteral(".dotx"));
    QString pad;
    MaakSchadeDocument(sc4t::kSjabloon, aNaam, pad, aSchade);
    return pad;
}

} // namespace

TfrmSchadeUnigarantEx::TfrmSchadeUnigarantEx(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, verzendFormulier()))
{
    setObjectName(QStringLiteral("frmSchadeUnigarantEx"));
    bntSendToUnigarant = new QPushButton(sc4t::kKnop, referentiePanel());
    bntSendToUnigarant->setObjectName(QStringLiteral("bntSendToUnigarant"));
    if (auto *stapel = qobject_cast<QVBoxLayout *>(referentiePanel()->layout()))
        stapel->addWidget(bntSendToUnigarant, 0, Qt::AlignLeft);
}

SchadeUnigarantExViewPlaneT::SchadeUnigarantExViewPlaneT()
    : ViewPlaneT(new TfrmSchadeUnigarantEx, true, QStringLiteral("SC.4"))
{
    fForm = static_cast<TfrmSchadeUnigarantEx *>(ViewPlaneT::Form());
    const VeldenT v(*this, fForm->Controls());
    cboBouwkundigeStaat = v.Keuze<BouwkundigeStaatSoortControlAdapterT>("cboBouwkundigeStaat");
    chkPandBewoond = v.Vink("chkPandBewoond");
    chkHuisAanBedrijfspand = v.Vink("chkHuisAanBedrijfspand");
    chkWoningVerhuurd = v.Vink("chkWoningVerhuurd");
    edtCoAssWhsMaatschappij = v.Tekst("edtCoAssWhsMaatschappij");
    edtCoAssWhsPolisnummer = v.Tekst("edtCoAssWhsPolisnummer");
    dtpCoAssWhsEinddatum = v.Datum("dtpCoAssWhsEinddatum");
    edtCoAssInbMaatschappij = v.Tekst("edtCoAssInbMaatschappij");
    edtCoAssInbPolisnummer = v.Tekst("edtCoAssInbPolisnummer");
    dtpCoAssInbEinddatum = v.Datum("dtpCoAssInbEinddatum");
    chkRechtJuridischGeschil = v.Vink("chkRechtJuridischGeschil");
    cboAlarm = v.Keuze<BeveiligingSoortControlAdapterT>("cboAlarm");
    edtAlarmAnders = v.Tekst("edtAlarmAnders");
    cboAlarmCentrale = v.Keuze<BeveiligingSoortControlAdapterT>("cboAlarmCentrale");
    edtAlarmCentraleAnders = v.Tekst("edtAlarmCentraleAnders");
    btnVersturen = AddAction(fForm->bntSendToUnigarant);
}

SchadeUnigarantExPageControllerT::SchadeUnigarantExPageControllerT(UnigarantVerzendDienstenT aDiensten)
    : SchadePaginaBasisT(sc4t::kTitel, QString()), fDiensten(std::move(aDiensten))
{
    if (!fDiensten.maakDocument)
        fDiensten.maakDocument = maakProgrammaDocument;
}

std::unique_ptr<WizardPageViewT> SchadeUnigarantExPageControllerT::CreateView()
{
    auto view = std::make_unique<WizardPageViewT>(std::make_unique<SchadeUnigarantExViewPlaneT>());
    static_cast<SchadeUnigarantExViewPlaneT &>(view->Plane()).btnVersturen->OnClick = [this](ControlAdapterT *) {
        sendToUnigarant();
    };
    return view;
}

SchadeKoppelingenT SchadeUnigarantExPageControllerT::koppelingen(SchadeDataT &aSchade)
{
    SchadeUnigarantExViewPlaneT &p = Plane();
    SchadeUnigarantDataT &u = aSchade.Unigarant.getUnigarant();
    return {{p.cboBouwkundigeStaat, &u.BouwkundigeStaat},
            {p.chkPandBewoond, &u.PandBewoond},
            {p.chkHuisAanBedrijfspand, &u.HuisAanBedrijfspand},
            {p.chkWoningVerhuurd, &u.WoningVerhuurd},
            {p.edtCoAssWhsMaatschappij, &u.CoAssWhsMaatschappij},
            {p.edtCoAssWhsPolisnummer, &u.CoAssWhsPolisnummer},
            {p.dtpCoAssWhsEinddatum, &u.CoAssWhsEinddatum},
            {p.edtCoAssInbMaatschappij, &u.CoAssInbMaatschappij},
            {p.edtCoAssInbPolisnummer, &u.CoAssInbPolisnummer},
            {p.dtpCoAssInbEinddatum, &u.CoAssInbEinddatum},
            {p.chkRechtJuridischGeschil, &u.RechtJuridischGeschil},
            {p.cboAlarm, &u.Alarm},
            {p.edtAlarmAnders, &u.AlarmAnders},
            {p.cboAlarmCentrale, &u.AlarmCentrale},
            {p.edtAlarmCentraleAnders, &u.AlarmCentraleAnders}};
}

void SchadeUnigarantExPageControllerT::Activate()
{
    fLaden = true;
    SchadePaginaBasisT::Activate();
    SchadeUnigarantExViewPlaneT &p = Plane();
    const SchadeUnigarantDataT &u = fSchade->Unigarant.getUnigarant();
    if (p.cboBouwkundigeStaat->IsEmpty())
        p.cboBouwkundigeStaat->SetValue(kGoed);
    for (BeveiligingSoortControlAdapterT *alarm : {p.cboAlarm, p.cboAlarmCentrale})
        if (alarm->IsEmpty())
            alarm->SetValue(kNee);
    const bool woonhuis = fSchade->WhsVerzUnigarant.getValue();
    const bool inboedel = fSchade->InbVerzUnigarant.getValue();
    for (ControlAdapterT *c : std::initializer_list<ControlAdapterT *>{
             p.chkPandBewoond, p.chkHuisAanBedrijfspand, p.chkWoningVerhuurd, p.cboBouwkundigeStaat})
        c->SetEnabled(woonhuis);
    for (ControlAdapterT *c : std::initializer_list<ControlAdapterT *>{p.cboAlarm, p.edtAlarmAnders, p.cboAlarmCentrale,
                                                                       p.edtAlarmCentraleAnders})
        c->SetEnabled(inboedel);
    p.chkRechtJuridischGeschil->SetEnabled(fSchade->RechtVerzUnigarant.getValue());
    const auto coAss = [](bool aAan, std::initializer_list<ControlAdapterT *> someVelden, bool aVerplicht) {
        for (ControlAdapterT *c : someVelden) {
            c->SetEnabled(aAan);
            woning_pagina::Markeer(*c, aVerplicht);
        }
    };
    coAss(woonhuis && u.CoAssWhs.getValue(), {p.edtCoAssWhsMaatschappij, p.edtCoAssWhsPolisnummer, p.dtpCoAssWhsEinddatum},
          u.CoAssWhs.getValue());
    coAss(inboedel && u.CoAssInb.getValue(), {p.edtCoAssInbMaatschappij, p.edtCoAssInbPolisnummer, p.dtpCoAssInbEinddatum},
          u.CoAssInb.getValue());
    p.edtAlarmAnders->Highlight();
    p.edtAlarmCentraleAnders->Highlight();
    volgAlarm();
    SetModified(false);
    klaarMetLaden();
}

void SchadeUnigarantExPageControllerT::volgAlarm()
{
    SchadeUnigarantExViewPlaneT &p = Plane();
    p.edtAlarmAnders->SetVisible(!p.cboAlarm->IsEmpty() && p.cboAlarm->GetValue() == kAnders);
    p.edtAlarmCentraleAnders->SetVisible(!p.cboAlarmCentrale->IsEmpty() && p.cboAlarmCentrale->GetValue() == kAnders);
}

void SchadeUnigarantExPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    SchadePaginaBasisT::Changed(anAdapter);
    SchadeUnigarantExViewPlaneT &p = Plane();
    if (anAdapter == p.cboAlarm || anAdapter == p.cboAlarmCentrale)
        volgAlarm();
}

bool SchadeUnigarantExPageControllerT::eindeInVerleden(DateTimeControlAdapterT &aDatum)
{
    if (!aDatum.GetEnabled() || !aDatum.GetVisible())
        return false;
    if (!aDatum.IsEmpty() && aDatum.GetValue() > Today())
        return false;
    ShowError(sc4t::kEindeVerleden, &aDatum);
    return true;
}

bool SchadeUnigarantExPageControllerT::Validate()
{
    if (!SchadePaginaBasisT::Validate())
        return false;
    SchadeUnigarantExViewPlaneT &p = Plane();
    const QString &regel = WizardRules::kVeldIngevuld;
    if (!CheckText(*p.edtCoAssWhsMaatschappij, kVerzekeringLooptBij, regel) ||
        !CheckText(*p.edtCoAssInbMaatschappij, kVerzekeringLooptBij, regel) ||
        !CheckText(*p.edtCoAssWhsPolisnummer, kHetPolisnummer, regel) ||
        !CheckText(*p.edtCoAssInbPolisnummer, kHetPolisnummer, regel))
        return false;
    if (!p.cboAlarm->IsEmpty() && p.cboAlarm->GetValue() == kAnders &&
        !CheckText(*p.edtAlarmAnders, kOmschrijvingAnders, regel))
        return false;
    if (!p.cboAlarmCentrale->IsEmpty() && p.cboAlarmCentrale->GetValue() == kAnders &&
        !CheckText(*p.edtAlarmCentraleAnders, kOmschrijvingAnders, regel))
        return false;
    return !eindeInVerleden(*p.dtpCoAssWhsEinddatum) && !eindeInVerleden(*p.dtpCoAssInbEinddatum);
}

bool SchadeUnigarantExPageControllerT::viaFtp() const
{
    const SchadeDataT &s = *fSchade;
    const double start = s.UniVerzDatum.getValue();
    for (const DataDateFieldT *datum :
         {&s.UniVerzDatumWhs, &s.UniVerzDatumInb, &s.UniVerzDatumAvp, &s.UniVerzDatumRecht, &s.UniVerzDatumOng})
        if (datum->isNull() != s.UniVerzDatum.isNull() || datum->getValue() != start)
            return false;
    const SchadeUnigarantDataT &u = s.Unigarant.getUnigarant();
    return !u.CoAssWhs.getValue() && !u.CoAssInb.getValue();
}

// The demonstration office's number with the insurer belongs to the
// demonstration server on this machine: an office that went on to a real
// server with that number would send an intermediary the insurer does not
// know, or another office's.
bool SchadeUnigarantExPageControllerT::demonstratieNummerNaarEchteServer() const
{
    if (!fSchade || !fSchade->HKTPTPNR.getValue().trimmed().isEmpty())
        return false;
    KantoorDataT *kantoor = fDiensten.bestand.kantoor ? fDiensten.bestand.kantoor() : nullptr;
    if (!kantoor || kantoor->TPIDs.getTPNummerVerzekeraar(kUnigarantTPIDNaam).trimmed() != kUnigarantDemoTPNummer)
        return false;
    const QString host = fDiensten.ftp.server ? fDiensten.ftp.server().host.trimmed() : QString();
    return host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) != 0 && !QHostAddress(host).isLoopback();
}

void SchadeUnigarantExPageControllerT::sendToUnigarant()
{
    if (!fSchade)
        return;
    BezigT bezig;
    leavePage(*fSchade);
    if (demonstratieNummerNaarEchteServer()) {
        ShowErrorText(sc4t::kDemonstratieNummer + QStringLiteral("\r\n") + sc4t::kNietMogelijk);
        return;
    }
    TSchadeUnigarantGenAscii bestand(*fSchade, fDiensten.bestand);
    QString fout;
    bestand.generateFile(fout);
    if (!fout.isEmpty()) {
        ShowErrorText(fout + QStringLiteral("\r\n") + sc4t::kNietMogelijk);
        return;
    }
    FTPUnigarantProcessorT ftp([this](const QString &aTekst) { ShowErrorText(aTekst); }, fDiensten.ftp);
    if (!QFileInfo(bestand.FileName()).isFile()) {
        ShowErrorText(sc4t::kNietGevonden.arg(bestand.FileName()));
        return;
    }
    const bool automatisch = viaFtp();
    try {
        if (!fSchade->VerstuurdDatum.isNull() && fSchade->VerstuurdDatum.getValue() > 0 &&
            MessageBoxEx(sc4t::kAlVerstuurd, sc4t::kVraagTitel, MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
        if (automatisch) {
            if (!ftp.CheckSettings() || !ftp.sendFile(bestand.FileName()))
                return;
            fSchade->VerstuurdDatum.setValue(Now());
            ShowErrorText(sc4t::kVerstuurd);
            return;
        }
        const QString naam = QStringLiteral("NIA_") + UnigarantProductnummer(*fSchade) + QLatin1Char('_') +
                             fSchade->HypotheekId.getValue();
        const QString pad = fDiensten.maakDocument(naam, *fSchade);
        if (pad.isEmpty() || !QFileInfo(pad).isFile())
            throw ETarvoError(sc4t::kDocumentNiet);
        fSchade->VerstuurdDatum.setValue(Now());
        ShowErrorText(sc4t::kKlaargezet);
    } catch (const std::exception &anError) {
        ShowErrorText((automatisch ? sc4t::kNietVerstuurd : sc4t::kNietKlaargezet) + QString::fromUtf8(anError.what()));
    }
}

void RegistreerSchadeUnigarantVerzending()
{
    SchadePaginaMakersT::registreer(SchadeSlotT::UnigarantEx,
                                    [] { return std::make_unique<SchadeUnigarantExPageControllerT>(); });
}
