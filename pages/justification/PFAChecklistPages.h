#pragma once

// The model AFM checklists of the personal-financial-advice document: one
// page per checklist, each a fixed list of numbered questions answered
// "Ja"/"Nee" (or also "N.V.T."), stored in the report-advice record as
// "Vraag<n>PFAChecklist<naam>". The seven checklists differ only in data:
// they are rows of PFAChecklistTabel(), and one view and one page controller
// serve them all; the per-checklist class names are aliases over the row's
// index.

#include "model/PFAChecklisten.h"
#include "pages/support/PlanePageController.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class EnumerationControlAdapterT;
class RapportageAdviesDataT;

// The form "TfrmPFAChecklist<naam>": per question its label
// "lblVraag<n>PFAChecklist<naam>" and box "cmbVraag<n>PFAChecklist<naam>".
class TfrmPFAChecklist : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmPFAChecklist(const PFAChecklistT &aLijst, QWidget *aParent = nullptr);
};

class PFAChecklistViewT : public ViewPlaneT
{
public:
    explicit PFAChecklistViewT(const PFAChecklistT &aLijst);
    // Question n (1-based); none beyond the questions shown.
    EnumerationControlAdapterT *Vraag(int aVraag) const;
    int AantalVragen() const { return int(fVragen.size()); }

private:
    std::vector<EnumerationControlAdapterT *> fVragen;
};

class PFAChecklistPageControllerT : public PlanePageControllerT<PFAChecklistViewT>
{
public:
    explicit PFAChecklistPageControllerT(int anIndex);

    const PFAChecklistT &Lijst() const;
    int Index() const { return fIndex; }

    void LoadData(RapportageAdviesDataT *aRapportage);
    void StoreData();
    // The framework's check, then the questions in number order: the first
    // one unanswered stops with "Vraag <n> moet nog beantwoord worden".
    bool Validate() override;

    static QString Melding(int aVraag);

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    void transfer(bool aNaarVeld);

    int fIndex;
    RapportageAdviesDataT *fRapportage = nullptr;
};

// The class of one checklist (PFAChecklistFiscaliteitenPageControllerT and
// so on) is the shared controller on that checklist's row.
template <int N> class PFAChecklistPageOfT : public PFAChecklistPageControllerT
{
public:
    PFAChecklistPageOfT() : PFAChecklistPageControllerT(N) {}
};
using PFAChecklistFiscaliteitenPageControllerT = PFAChecklistPageOfT<pfaFiscaliteiten>;
using PFAChecklistOversluitenPageControllerT = PFAChecklistPageOfT<pfaOversluiten>;
using PFAChecklistOverlijdensrisicoverzekeringPageControllerT = PFAChecklistPageOfT<pfaOverlijdensrisico>;
using PFAChecklistArbeidsongeschiktheidsverzekeringPageControllerT = PFAChecklistPageOfT<pfaArbeidsongeschiktheid>;
using PFAChecklistWerkeloosheidsverzekeringPageControllerT = PFAChecklistPageOfT<pfaWerkeloosheid>;
using PFAChecklistHypothecairKredietPageControllerT = PFAChecklistPageOfT<pfaHypothecairKrediet>;
using PFAChecklistHypothecairKredietViaBelVerzPageControllerT = PFAChecklistPageOfT<pfaViaBeleggingsverzekering>;
