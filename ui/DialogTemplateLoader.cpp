// Loading of dialog templates with QUiLoader and the registry of our own control classes.
#include "ui/DialogTemplateLoader.h"

#include "platform/ResourceModule.h"
#include "ui/CEditLast.h"
#include "ui/CRbcPlaceholder.h"

#include <QBuffer>
#include <QHash>
#include <QUiLoader>
#include <QWidget>

namespace {

QHash<QString, DialogTemplateLoader::Factory>& Registry()
{
    // The lambda runs once, on first use, so the built-in classes are in place before any
    // RegisterClass call adds to them.
    static QHash<QString, DialogTemplateLoader::Factory> registry = [] {
        QHash<QString, DialogTemplateLoader::Factory> r;
        r.insert(QStringLiteral("CEditLast"), [](QWidget* parent) { return new CEditLast(parent); });
        r.insert(QStringLiteral("CRbcPlaceholder"),
                 [](QWidget* parent) { return new CRbcPlaceholder(parent); });
        return r;
    }();
    return registry;
}

// Makes the template's top-level widget the given target and our own classes through the registry.
class Loader : public QUiLoader
{
public:
    explicit Loader(QWidget* target) : m_target(target) {}

    QWidget* createWidget(const QString& className, QWidget* parent, const QString& name) override
    {
        // The first widget asked for without a parent is the template's top-level one; handing
        // back the target instead of a new widget gives the caller's own object the template's
        // properties and children.
        if (!parent && !m_targetUsed) {
            m_targetUsed = true;
            return m_target;
        }
        // The registry is asked before Qt, so a registered name wins even over one of Qt's own
        // classes.
        const auto it = Registry().constFind(className);
        if (it != Registry().constEnd()) {
            QWidget* widget = (*it)(parent);
            // Factories take only the parent, so the template's object name is set here.
            widget->setObjectName(name);
            return widget;
        }
        return QUiLoader::createWidget(className, parent, name);
    }

private:
    QWidget* m_target;
    bool m_targetUsed = false;
};

} // namespace

void DialogTemplateLoader::RegisterClass(const QString& className, Factory factory)
{
    Registry().insert(className, std::move(factory));
}

bool DialogTemplateLoader::IsRegistered(const QString& className)
{
    return Registry().contains(className);
}

bool DialogTemplateLoader::Load(quint32 id, QWidget* target, QString* error)
{
    const ResourceModule* module = ResourceModule::Current();
    if (!module) {
        if (error)
            *error = QStringLiteral("No language module is loaded to read dialog %1 from.").arg(id);
        return false;
    }
    // An empty byte array is taken as a missing template.
    const QByteArray data = module->DialogTemplate(id);
    if (data.isEmpty()) {
        if (error)
            *error = QStringLiteral("The language module has no dialog %1.").arg(id);
        return false;
    }
    QString why;
    if (!LoadData(data, target, &why)) {
        if (error)
            *error = QStringLiteral("Dialog %1 of the language module cannot be read: %2").arg(id).arg(why);
        return false;
    }
    // Set only after LoadData succeeded.
    target->setProperty(kTemplateIdProperty, id);
    return true;
}

bool DialogTemplateLoader::LoadData(const QByteArray& data, QWidget* target, QString* error)
{
    // QBuffer works on a non-const byte array, so the reading goes through a local copy that lives
    // as long as the load.
    QByteArray copy = data;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    Loader loader(target);
    QWidget* top = loader.load(&buffer, nullptr);
    // The load answers the target only when the template's top-level widget went through
    // createWidget's first branch; a null on a read error or any other widget counts as failure.
    if (top != target) {
        if (error)
            *error = loader.errorString().isEmpty() ? QStringLiteral("the template has no top-level widget.")
                                                    : loader.errorString();
        // Deleting null does nothing; a widget the loader made in place of the target is not kept.
        delete top;
        return false;
    }
    return true;
}
