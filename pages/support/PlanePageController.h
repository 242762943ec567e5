#pragma once

// What most page controllers of the advice wizard share: their view plane
// typed, the page's title and description put in the header each time the
// page is shown, and one hook after every change the adviser makes (where a
// page applies its enabling rules).

#include "ui/view/ViewFramework.h"
#include "ui/wizard/WizardPageController.h"

#include <QString>

template <class P> class PlanePageControllerT : public WizardPageControllerT
{
public:
    PlanePageControllerT(QString aTitle, QString aDescription)
        : fTitle(std::move(aTitle)), fDescription(std::move(aDescription))
    {
    }

    P &Plane() { return static_cast<P &>(GetView().Plane()); }

    // The framework's activation, then the header texts.
    void Activate() override
    {
        WizardPageControllerT::Activate();
        Plane().TitleCaption->SetCaption(fTitle);
        Plane().DescriptionCaption->SetCaption(fDescription);
    }

    // The framework's handling (the page is modified), then AfterChange.
    void Changed(ControlAdapterT *anAdapter) override
    {
        WizardPageControllerT::Changed(anAdapter);
        AfterChange();
    }

protected:
    virtual void AfterChange() {}

private:
    QString fTitle;
    QString fDescription;
};
