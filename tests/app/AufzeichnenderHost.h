// The document's host of a running program with every call that tells the views written down, for the
// tests that compare what an edit told.
#pragma once

#include "model/document/DocumentHost.h"

#include <string>
#include <vector>

// The document's host as the program made it, with every call that tells the views written down; the
// message box is written down instead of shown.
class AufzeichnenderHost : public DocumentHost
{
public:
    explicit AufzeichnenderHost(DocumentHost& echt) : m_echt(echt) {}

    std::vector<std::string> log;

    void UpdateAllViews(UpdateHinweis e, bool bOhneErstenPlanView) override
    {
        log.push_back("update " + std::to_string(int(e)) + (bOhneErstenPlanView ? " others" : " all"));
        m_echt.UpdateAllViews(e, bOhneErstenPlanView);
    }
    bool QueryLeaveViews(VerlassenGrund e, int nArg, std::string& message) override
    {
        log.push_back("leave " + std::to_string(int(e)));
        return m_echt.QueryLeaveViews(e, nArg, message);
    }
    int NotifyViews(DokumentMeldung e, int nValue) override
    {
        log.push_back("notify " + std::to_string(int(e)) + " " + std::to_string(nValue));
        return m_echt.NotifyViews(e, nValue);
    }
    bool RouteCommandToViews(int nCommand, int nArg) override
    {
        return m_echt.RouteCommandToViews(nCommand, nArg);
    }
    void RedrawViews() override
    {
        log.push_back("redraw");
        m_echt.RedrawViews();
    }
    void InvalidateLgSicherungView() override
    {
        log.push_back("securing view");
        m_echt.InvalidateLgSicherungView();
    }
    void SetFrameTitle(const std::string& title) override
    {
        log.push_back("title " + title);
        m_echt.SetFrameTitle(title);
    }
    bool IsActiveViewModeSet() override { return m_echt.IsActiveViewModeSet(); }
    void ShowMessage(const std::string& caption, const std::string& body, int nButton) override
    {
        log.push_back("message " + caption + ": " + body + " " + std::to_string(nButton));
    }

private:
    DocumentHost& m_echt;
};
