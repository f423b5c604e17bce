// A language module of the program folder as the current module of a test.
#pragma once

#include "platform/ResourceModule.h"

#include <QCoreApplication>
#include <QString>

#include <gtest/gtest.h>

#include <memory>

// The language module of the given code ("EN", "DE") from the program folder, current while the object
// lives; the module current before comes back after it. A module that does not load fails the test.
class ScopedLanguageModule
{
public:
    explicit ScopedLanguageModule(const QString& code) : m_previous(ResourceModule::Current())
    {
        QString error;
        m_module = ResourceModule::Load(code, QCoreApplication::applicationDirPath(), &error);
        EXPECT_TRUE(m_module) << code.toStdString() << ": " << error.toStdString();
        ResourceModule::SetCurrent(m_module.get());
    }
    ~ScopedLanguageModule() { ResourceModule::SetCurrent(m_previous); }
    ScopedLanguageModule(const ScopedLanguageModule&) = delete;
    ScopedLanguageModule& operator=(const ScopedLanguageModule&) = delete;
    const ResourceModule* Module() const { return m_module.get(); }

private:
    std::unique_ptr<ResourceModule> m_module;
    const ResourceModule* m_previous;
};

// The English module for texts, dialog templates, pictures and HTML.
class EnglishModule : public ScopedLanguageModule
{
public:
    EnglishModule() : ScopedLanguageModule(QStringLiteral("EN")) {}
};
