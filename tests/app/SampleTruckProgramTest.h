// A fixture on the running program: started as main() starts it, on a sandbox of its own, showing the
// sample truck of the first start from a copy the tests may change and save (the sample itself is the
// program's, held for reading only), and ended after each test.
#pragma once

#include "app/CMainFrame.h"
#include "app/RunningProgram.h"
#include "model/document/CQOR1Doc.h"
#include "tests/support/ProgramSandbox.h"

#include <QFile>

#include <gtest/gtest.h>

#include <memory>

class SampleTruckProgramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(m_sandbox.Prepare());
        ASSERT_NO_FATAL_FAILURE(StartProgramAndWait(m_sandbox.Options(), m_program));
        ASSERT_NE(CMainFrame::GetActiveDoc(), nullptr) << "the first start shows the sample truck";
        const QString sample = QString::fromStdString(CMainFrame::GetActiveDoc()->GetPathName());
        const QString copy = m_sandbox.Path(QStringLiteral("Rigid truck 18 t.qor"));
        ASSERT_TRUE(QFile::copy(sample, copy));
        QFile(copy).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        ASSERT_TRUE(m_program->MainFrame()->OpenFile(copy, -1, false));
        ASSERT_EQ(QString::fromStdString(CMainFrame::GetActiveDoc()->GetPathName()), copy);
    }

    void TearDown() override
    {
        if (m_program) {
            m_program->MainFrame()->close();
            m_program->Exit();
        }
        m_program.reset();
        m_sandbox.RestoreDataHome();
    }

    ProgramSandbox m_sandbox;
    std::unique_ptr<RunningProgram> m_program;
};
