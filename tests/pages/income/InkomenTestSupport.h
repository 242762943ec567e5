#pragma once

#include "pages/income/InkomenGegevensPage.h"

// The person columns of the income pages.
inline constexpr int kClient = 0;
inline constexpr int kPartner = 1;

// Goes forward past the employment pages of the ticked employments (a new
// dossier ticks the first), typing a yearly salary where a column asks one.
// W is a page test's wizard or a program test: page<P>() and forward().
template <class W> void voorbijDienstverbanden(W &t)
{
    for (int stap = 0; stap < 6; ++stap) {
        auto *dienstverband = t.template page<InkomenGegevensPageControllerT>();
        if (!dienstverband)
            return;
        FloatControlAdapterT &salaris = *dienstverband->Plane().Kolom(stap % 2).inkomen;
        salaris.SetValue(2000);
        salaris.DoChange();
        salaris.DoExit();
        t.forward();
    }
}
