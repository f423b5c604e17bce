// The loading-plan tab of a running program, opened as the app tests look at it.
#pragma once

#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "views/Befehle.h"
#include "views/CQOR2View.h"
#include "views/CTabbedViewView.h"

#include <QCoreApplication>
#include <QSize>

#include <gtest/gtest.h>

// Paints until the layout no longer changes (the ramp is laid out by the paint before it).
inline void SettlePlan(CQOR2View* plan)
{
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::processEvents();
        plan->RenderFrame();
    }
    QCoreApplication::processEvents();
}

// The plan tab of the active document with the main window at `size` and the loading ramp shown, laid
// out; null when the window has no plan view.
inline CQOR2View* PlanTabWithRamp(CMainFrame* frame, QSize size)
{
    frame->showNormal();
    frame->resize(size);
    CTabbedViewView* host = frame->ActiveChild()->GetTabbedView();
    EXPECT_TRUE(host->SelectTab(host->FindTabOfKind(CTabbedViewView::kPlan)));
    auto* plan = dynamic_cast<CQOR2View*>(host->GetView(CTabbedViewView::kPlan));
    if (!plan)
        return nullptr;
    if (!plan->m_bRampenModus)
        plan->OnBefehl(Befehle::kCmdRampenModus);
    SettlePlan(plan);
    return plan;
}
