// The template view's tool tips: the weights tables over the hint animations and the group loads, and the
// texts of the tool areas the painter left.
#pragma once

#include "views/CVorlagePainter.h"

#include <QPoint>
#include <QRect>

#include <array>
#include <string>

class CFahrzeug;
class CQOR1Doc;
class QWidget;

namespace VorlageToolTip {

// Shows the tool tip at client point `pt` of `viewport` (`globalPos` on the screen) by what the last
// paint left (`erg`) and the rectangles of the four hint animations; hides any and answers false where
// none applies.
bool Zeige(const SVorlageErgebnis& erg, const std::array<QRect, 4>& anim, CQOR1Doc* pDoc, QWidget* viewport,
           QPoint pt, QPoint globalPos);

// The text of the front swing label's tooltip: with the regional version "DE", the width, the corner
// radius and the allowed kingpin distance of the document's vehicle; empty otherwise.
std::string SchwenkradiusText(const CQOR1Doc* pDoc);

// The text of the tool tip over a vehicle's payload area: where the load's centre of gravity may lie,
// from the load area's front, and the load's mass.
std::string NutzbarText(const CFahrzeug& v);

} // namespace VorlageToolTip
