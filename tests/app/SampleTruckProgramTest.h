// A fixture on the running program: started as main() starts it, on a sandbox of its own, showing the
// sample truck of the first start, and ended after each test.
#pragma once

#include "app/CMainFrame.h"
#include "app/RunningProgram.h"
#include "tests/support/ProgramSandbox.h"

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
