// A view for the drawing tests: answers a scripted state and records what the drawings leave behind.
#pragma once

#include "draw2d/IPlanDrawView.h"
#include "model/vehicle/CFahrzeug.h"

#include <QPainter>

#include <map>
#include <string>
#include <utility>
#include <vector>

// Implements the view with public fields: the getters hand back what a test scripts before
// drawing, and the setters and tracker calls store what the drawing reports, for the test to read
// afterwards.
class RecordingPlanView : public IPlanDrawView
{
public:
    // Scripted state.
    CQOR1Doc* m_pDoc = nullptr;
    bool m_bExport = false;
    bool m_bPrinting = false;
    int m_nShiftX = 0;
    int m_nShiftY = 0;
    int m_nAktivIndex = 1;
    bool m_bTowingPair = false;
    // MetresToPixels uses this together with m_dZoom: with the defaults, 2 m gives int(194 * 2 *
    // 0.25) = 97 pixels.
    int m_nPixProMeter = 194;
    double m_dZoom = 0.25;
    QRect m_rcLadeflaeche;
    int m_nSelAchse = -1;
    const tagZLINFO* m_pEditZL = nullptr;
    // The one vehicle of a pair a report picture shows, or none.
    const CFahrzeug* m_pEinzelFahrzeug = nullptr;

    // What was left behind.
    std::map<HotSpot, QRect> m_hot;
    // Keyed by kind and index, so a second report for the same pair replaces the first rectangle.
    std::map<std::pair<AuflagerSpot, int>, QRect> m_auf;
    // Maps each tool id to its latest rectangle and text; SetToolTip overwrites an existing entry.
    std::map<int, std::pair<QRect, std::string>> m_tips;
    std::vector<int> m_removedTips;
    std::vector<std::pair<int, QRect>> m_labels; // in the order reported; id 0 clears
    // Stays at -1.0 until a drawing reports a centre of gravity.
    double m_dSchwerpunkt = -1.0;
    std::vector<QRect> m_achsTracker;
    std::vector<QRect> m_zlTracker;

    const CQOR1Doc* GetDocument() const override { return m_pDoc; }
    // The test's vehicles are its own: the answer is the check itself, as the template view gives it.
    bool IsLadungZulaessig(const CFahrzeug& f) const override
    {
        // Any nonzero result of CheckLadung counts as permitted; the cast lets the const reference
        // reach it.
        return const_cast<CFahrzeug&>(f).CheckLadung() != 0;
    }
    bool IsBildExport() const override { return m_bExport; }
    bool IsPrinting() const override { return m_bPrinting; }
    int GetDrawShiftX() const override { return m_nShiftX; }
    int GetDrawShiftY() const override { return m_nShiftY; }
    int GetViewAktivIndex() const override { return m_nAktivIndex; }
    bool HasTowingPair() const override { return m_bTowingPair; }
    int MetresToPixels(double m) const override { return static_cast<int>(m_nPixProMeter * m * m_dZoom); }
    QRect GetLadeflaecheRect() const override { return m_rcLadeflaeche; }
    int GetSelAchse() const override { return m_nSelAchse; }
    const tagZLINFO* GetEditZL() const override { return m_pEditZL; }
    // True exactly when a test has set m_pEinzelFahrzeug.
    bool IsEinzelBild() const override { return m_pEinzelFahrzeug != nullptr; }
    const CFahrzeug* GetEinzelFahrzeug() const override { return m_pEinzelFahrzeug; }

    void SetHotSpot(HotSpot which, const QRect& rc) override { m_hot[which] = rc; }
    void SetToolTip(int toolId, const QRect& rc, const std::string& text) override
    {
        m_tips[toolId] = {rc, text};
    }
    void RemoveToolTip(int toolId) override
    {
        // Logged before erasing, so removing an id that was never set is still recorded.
        m_removedTips.push_back(toolId);
        m_tips.erase(toolId);
    }
    void SetLabelRect(int id, const QRect& rc) override { m_labels.emplace_back(id, rc); }
    void SetSchwerpunktPos(double x) override { m_dSchwerpunkt = x; }
    void SetAuflagerRect(AuflagerSpot which, int index, const QRect& rc) override
    {
        m_auf[{which, index}] = rc;
    }
    void ZeichneAchsTracker(QPainter& painter, const QRect& rc) override
    {
        m_achsTracker.push_back(rc);
        // Save and restore keep the dashed magenta pen and the empty brush out of the drawing's
        // later painting.
        painter.save();
        painter.setPen(QPen(Qt::magenta, 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rc);
        painter.restore();
    }
    void ZeichneZLTracker(QPainter& painter, const QRect& rc) override
    {
        m_zlTracker.push_back(rc);
        painter.save();
        painter.setPen(QPen(Qt::magenta, 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rc);
        painter.restore();
    }

    // Label ids in report order, without the clearing 0s.
    std::vector<int> LabelIds() const
    {
        // For reports (0, a), (3, b), (0, c), (5, d) this gives {3, 5}.
        std::vector<int> ids;
        for (const auto& [id, rc] : m_labels)
            if (id != 0)
                ids.push_back(id);
        return ids;
    }
};
