/*
 * Builds report layouts in code. ReportLayout owns five fixed sections and one header and footer
 * pair per group, and each ReportSection owns its controls. The add helpers create a control, set
 * the fields its kind needs and return it for chained settings. Every new control name is checked
 * against the whole layout, so names are unique across all sections without regard to case. In
 * name lookups, the find forms return nullptr and the plain forms throw std::out_of_range.
 */
#include "report/report_layout.h"

#include <stdexcept>

ReportControl::ReportControl(ControlKind kind, QString name, const QRect& rect)
    : m_kind(kind), m_name(std::move(name))
{
    // Stores the rect as four plain ints, so a layout can set left, top, width and height one by
    // one; rect() rebuilds the QRect from them.
    setRect(rect);
}

void ReportControl::setRect(const QRect& r)
{
    // Width and height come from QRect's width() and height(), so {0, 0, 9000, 400} reads back as
    // width 9000 and height 400.
    left = r.left();
    top = r.top();
    width = r.width();
    height = r.height();
}

bool ReportControl::setPicture(const QString& file)
{
    // The picture is replaced even when the file cannot be read, so a failed load clears any
    // earlier picture.
    QImage image(file);
    picture = image;
    return !picture.isNull();
}

// Each chainable setter returns the control itself, so addLabel(...).bold().fontSize(14) sets both
// values on the new control.
ReportControl& ReportControl::align(TextAlign a)
{
    alignment = a;
    return *this;
}

ReportControl& ReportControl::bold(bool on)
{
    font.bold = on;
    return *this;
}

ReportControl& ReportControl::italic(bool on)
{
    font.italic = on;
    return *this;
}

ReportControl& ReportControl::fontSize(double points)
{
    font.size = points;
    return *this;
}

ReportControl& ReportControl::fontFamily(const QString& family)
{
    font.family = family;
    return *this;
}

ReportControl& ReportControl::grows(bool on)
{
    canGrow = on;
    return *this;
}

ReportControl& ReportControl::back(const QColor& color)
{
    backColor = color;
    return *this;
}

ReportControl& ReportControl::fore(const QColor& color)
{
    foreColor = color;
    return *this;
}

ReportSection::ReportSection(ReportLayout& layout, SectionKind kind, QString sectionName)
    : name(std::move(sectionName)), m_layout(layout), m_kind(kind)
{
}

ReportControl& ReportSection::add(ControlKind kind, const QString& controlName, const QRect& rect)
{
    // The name check runs before the control is created, so an empty or taken name throws and
    // leaves the section unchanged.
    m_layout.checkNewName(controlName);
    // Controls are held through unique_ptr, so references returned by earlier adds stay valid as
    // more controls are added.
    m_controls.push_back(std::make_unique<ReportControl>(kind, controlName, rect));
    return *m_controls.back();
}

ReportControl& ReportSection::addLabel(const QString& controlName, const QRect& rect,
                                       const QString& caption)
{
    ReportControl& c = add(ControlKind::Label, controlName, rect);
    c.caption = caption;
    return c;
}

ReportControl& ReportSection::addPageLabel(const QString& controlName, const QRect& rect,
                                           const QString& caption)
{
    ReportControl& c = addLabel(controlName, rect, caption);
    // Only this helper sets pageTokens, so %p, %P and %d in a plain label's caption print as
    // written.
    c.pageTokens = true;
    return c;
}

ReportControl& ReportSection::addBound(ControlKind kind, const QString& controlName,
                                       const QRect& rect, const QString& field,
                                       const QString& format, const QString& member)
{
    ReportControl& c = add(kind, controlName, rect);
    c.dataField = field;
    c.format = format;
    c.dataMember = member;
    return c;
}

ReportControl& ReportSection::addField(const QString& controlName, const QRect& rect,
                                       const QString& field, const QString& format,
                                       const QString& member)
{
    return addBound(ControlKind::Field, controlName, rect, field, format, member);
}

ReportControl& ReportSection::addSum(const QString& controlName, const QRect& rect,
                                     const QString& field, const QString& format,
                                     const QString& member)
{
    ReportControl& c = addBound(ControlKind::Function, controlName, rect, field, format, member);
    c.function = ReportFunction::Sum;
    return c;
}

ReportControl& ReportSection::addCount(const QString& controlName, const QRect& rect,
                                       const QString& format, const QString& member)
{
    // A count binds no field, because it counts rows instead of reading a value.
    ReportControl& c = addBound(ControlKind::Function, controlName, rect, {}, format, member);
    c.function = ReportFunction::Count;
    return c;
}

ReportControl& ReportSection::addImage(const QString& controlName, const QRect& rect)
{
    return add(ControlKind::Image, controlName, rect);
}

ReportControl& ReportSection::addLine(const QString& controlName, const QRect& rect)
{
    return add(ControlKind::Line, controlName, rect);
}

ReportControl& ReportSection::addBox(const QString& controlName, const QRect& rect)
{
    return add(ControlKind::Box, controlName, rect);
}

ReportControl& ReportSection::addBar(const QString& controlName, const QRect& rect,
                                     const QColor& fill)
{
    // A bar is a filled box with no border: lineWidth 0 replaces the default 15-twip border.
    ReportControl& c = add(ControlKind::Box, controlName, rect);
    c.fillColor = fill;
    c.lineWidth = 0;
    return c;
}

ReportControl& ReportSection::addBarcode(const QString& controlName, const QRect& rect,
                                         const QString& field, const QString& member)
{
    return addBound(ControlKind::Barcode, controlName, rect, field, {}, member);
}

ReportControl* ReportSection::findControl(const QString& controlName) const
{
    for (const auto& c : m_controls)
        if (c->name().compare(controlName, Qt::CaseInsensitive) == 0)
            return c.get();
    return nullptr;
}

ReportControl& ReportSection::control(const QString& controlName) const
{
    if (ReportControl* c = findControl(controlName))
        return *c;
    throw std::out_of_range(
        QStringLiteral("No control %1 in section %2").arg(controlName, name).toStdString());
}

ReportLayout::ReportLayout(QString windowCaption)
    : caption(std::move(windowCaption)),
      m_reportHeader(std::make_unique<ReportSection>(*this, SectionKind::ReportHeader,
                                                     QStringLiteral("ReportHeader"))),
      m_pageHeader(std::make_unique<ReportSection>(*this, SectionKind::PageHeader,
                                                   QStringLiteral("PageHeader"))),
      m_detail(
          std::make_unique<ReportSection>(*this, SectionKind::Detail, QStringLiteral("Detail"))),
      m_pageFooter(std::make_unique<ReportSection>(*this, SectionKind::PageFooter,
                                                   QStringLiteral("PageFooter"))),
      m_reportFooter(std::make_unique<ReportSection>(*this, SectionKind::ReportFooter,
                                                     QStringLiteral("ReportFooter")))
{
}

ReportLayout::~ReportLayout() = default;

ReportGroup& ReportLayout::addGroup(const QString& dataMember)
{
    // Numbers groups from 1, so the first call makes GroupHeader1 and GroupFooter1 and the second
    // makes GroupHeader2 and GroupFooter2.
    const QString level = QString::number(m_groups.size() + 1);
    ReportGroup g;
    g.header = std::make_unique<ReportSection>(*this, SectionKind::GroupHeader,
                                               QStringLiteral("GroupHeader") + level);
    g.footer = std::make_unique<ReportSection>(*this, SectionKind::GroupFooter,
                                               QStringLiteral("GroupFooter") + level);
    g.dataMember = dataMember;
    m_groups.push_back(std::move(g));
    // A later addGroup may reallocate m_groups and invalidate this reference. The header and
    // footer sections themselves stay where they are.
    return m_groups.back();
}

std::vector<ReportSection*> ReportLayout::sections() const
{
    std::vector<ReportSection*> all{m_reportHeader.get(), m_pageHeader.get()};
    for (const ReportGroup& g : m_groups)
        all.push_back(g.header.get());
    all.push_back(m_detail.get());
    // Footers go innermost first, mirroring the headers. With two groups the order is
    // GroupHeader1, GroupHeader2, Detail, GroupFooter2, GroupFooter1.
    for (auto g = m_groups.rbegin(); g != m_groups.rend(); ++g)
        all.push_back(g->footer.get());
    all.push_back(m_pageFooter.get());
    all.push_back(m_reportFooter.get());
    return all;
}

ReportSection* ReportLayout::findSection(const QString& name) const
{
    for (ReportSection* s : sections())
        if (s->name.compare(name, Qt::CaseInsensitive) == 0)
            return s;
    return nullptr;
}

ReportSection& ReportLayout::section(const QString& name) const
{
    if (ReportSection* s = findSection(name))
        return *s;
    throw std::out_of_range(QStringLiteral("No section %1").arg(name).toStdString());
}

ReportControl* ReportLayout::findControl(const QString& name) const
{
    // Searches the sections in print order and returns the first match; because checkNewName keeps
    // names unique, at most one control can match.
    for (ReportSection* s : sections())
        if (ReportControl* c = s->findControl(name))
            return c;
    return nullptr;
}

ReportControl& ReportLayout::control(const QString& name) const
{
    if (ReportControl* c = findControl(name))
        return *c;
    throw std::out_of_range(QStringLiteral("No control %1").arg(name).toStdString());
}

ReportControl& ReportLayout::control(const QString& sectionName, const QString& name) const
{
    return section(sectionName).control(name);
}

void ReportLayout::checkNewName(const QString& name) const
{
    // The check spans all sections and, through findControl, ignores case, so "Total" is refused
    // if "TOTAL" exists anywhere in the layout.
    if (name.isEmpty() || findControl(name))
        throw std::invalid_argument(
            QStringLiteral("Control name %1 is empty or taken").arg(name).toStdString());
}

QSize ReportLayout::paperSize() const
{
    // Millimetres keep the exact sizes of both paper families (points are rounded).
    const QSizeF mm = pageSize.size(QPageSize::Millimeter);
    // Example: A4 is 210 by 297 mm, which gives 11906 by 16838 twips after rounding; in landscape
    // it becomes 16838 by 11906.
    QSize twips(qRound(mm.width() * 1440 / 25.4), qRound(mm.height() * 1440 / 25.4));
    if (orientation == QPageLayout::Landscape)
        twips.transpose();
    return twips;
}

int ReportLayout::printableWidth() const
{
    // With A4 portrait and the default 1440-twip margins this gives 11906 - 2880 = 9026 twips.
    // Nothing clamps it, so margins wider than the paper give a negative width.
    return paperSize().width() - leftMargin - rightMargin;
}
