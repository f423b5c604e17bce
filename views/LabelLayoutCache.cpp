// Measured and fitted texts of the plan's load labels, kept per font so a repaint shapes each text once.
#include "views/LabelLayoutCache.h"

#include "draw2d/BeschriftungsPlatz.h"

#include <functional>

namespace {

// Past this many texts of one font (zooming through many widths) the entries start over.
constexpr std::size_t kHoechstensTexte = 8192;

} // namespace

// The name's hash is folded with the number and then the width. Each step mixes in shifted copies
// of the running hash, so keys that share a name but differ in number or width spread apart.
std::size_t LabelLayoutCache::SchluesselHash::operator()(const Schluessel& k) const
{
    std::size_t h = std::hash<std::string>()(k.name);
    h ^= std::hash<int>()(k.nNummer) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    h ^= std::hash<int>()(k.nMax) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}

// The metrics object is built once per font, and ascent and height are read from it here, so later
// paints reuse them.
LabelLayoutCache::ProSchrift::ProSchrift(const QFont& f)
    : font(f), fm(f), ascent(fm.ascent()), height(fm.height())
{
}

// Fonts are matched by a linear search using QFont equality, and a new entry is appended when none
// matches. Entries are held by unique_ptr, so a reference handed out earlier stays valid while the
// vector grows.
LabelLayoutCache::ProSchrift& LabelLayoutCache::Of(const QFont& font)
{
    for (const std::unique_ptr<ProSchrift>& s : m_fonts)
        if (s->font == font)
            return *s;
    m_fonts.push_back(std::make_unique<ProSchrift>(font));
    return *m_fonts.back();
}

// A hit returns the stored string. A miss fits the text through
// BeschriftungsPlatz::FitLabelToWidth and stores it. The returned reference lasts only until a
// later miss clears the map.
const QString& LabelLayoutCache::Fitted(const QFont& font, const std::string& name, int nNummer, int nMax)
{
    ProSchrift& s = Of(font);
    Schluessel k{name, nNummer, nMax};
    auto it = s.fitted.find(k);
    if (it != s.fitted.end())
        return it->second;
    // The whole map is emptied rather than trimmed, so the text that finds 8192 entries already
    // stored becomes the only one in a fresh map.
    if (s.fitted.size() >= kHoechstensTexte)
        s.fitted.clear();
    QString t = BeschriftungsPlatz::FitLabelToWidth(s.fm, name, nNummer, nMax);
    return s.fitted.emplace(std::move(k), std::move(t)).first->second;
}

// The pixel width of the text is cached per font under the same clearing rule.
int LabelLayoutCache::Advance(const QFont& font, const QString& text)
{
    ProSchrift& s = Of(font);
    auto it = s.advance.constFind(text);
    if (it != s.advance.constEnd())
        return *it;
    if (static_cast<std::size_t>(s.advance.size()) >= kHoechstensTexte)
        s.advance.clear();
    const int w = s.fm.horizontalAdvance(text);
    s.advance.insert(text, w);
    return w;
}

// The layout is prepared once in plain-text format for an identity transform and the font, then
// reused until the map is cleared.
const QStaticText& LabelLayoutCache::Layout(const QFont& font, const QString& text)
{
    ProSchrift& s = Of(font);
    auto it = s.layout.find(text);
    if (it != s.layout.end())
        return *it;
    if (static_cast<std::size_t>(s.layout.size()) >= kHoechstensTexte)
        s.layout.clear();
    QStaticText t(text);
    t.setTextFormat(Qt::PlainText);
    t.prepare(QTransform(), font);
    return *s.layout.insert(text, t);
}

std::size_t LabelLayoutCache::Size() const
{
    std::size_t n = 0;
    for (const std::unique_ptr<ProSchrift>& s : m_fonts)
        n += s->fitted.size() + static_cast<std::size_t>(s->advance.size() + s->layout.size());
    return n;
}
