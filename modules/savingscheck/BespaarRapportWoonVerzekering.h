#pragma once

// Page BR.wv, "Specificatie woonverzekeringen": the household's current
// liability, continuous travel, accident and legal-aid insurance (supplier,
// premium, term, cover) and the travel insurance's additional covers with
// their questions. A group is shown only for an insurance chosen on the
// savings main page; the values of a hidden group pass through unchanged.
// All of it in the savings report; see BespaarRapportPagina.h.

#include "modules/savingscheck/BespaarRapportPagina.h"

#include <span>

class TfrmBespaarWoonverzekeringen : public TfrmBespaarRapport
{
    Q_OBJECT
public:
    explicit TfrmBespaarWoonverzekeringen(QWidget *aParent = nullptr);
};

class BespaarRapportWoonverzekeringViewPlaneT : public BespaarRapportViewPlaneT
{
public:
    BespaarRapportWoonverzekeringViewPlaneT();
    static std::span<const BespaarVeldT> Velden();
};

class BespaarRapportWoonVerzekeringPageControllerT : public BespaarRapportPageControllerT
{
public:
    BespaarRapportWoonVerzekeringPageControllerT();
    BespaarRapportWoonverzekeringViewPlaneT &Plane()
    {
        return static_cast<BespaarRapportWoonverzekeringViewPlaneT &>(RapportPlane());
    }

    // Takes no partner flag.
    void SetData(NewDossierDataT *aDossier, const QString &aRapport)
    {
        BespaarRapportPageControllerT::SetData(aDossier, aRapport, false);
    }

    // The header, then the rules of the four check boxes, so the questions
    // open consistent with the loaded answers.
    void Activate() override;
    // The check boxes' rules: baggage, car assistance, replacement
    // transport, cancellation.
    void Changed(ControlAdapterT *anAdapter) override;
    // The fifteen checks of the groups shown; the first that fails shows
    // its message.
    bool Validate() override;

    // The information text of a button (its pieces joined); empty for any
    // other name.
    static QString InfoTekst(const QString &aKnop);
    static std::span<const BespaarStempelT> Stempels();

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    void ToonGroepen(const BespaarRapportXML &aRapport) override;
};
