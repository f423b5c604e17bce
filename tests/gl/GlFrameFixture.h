// The GL fixture with an offscreen frame of the 3D view and the English language module installed, as
// the program has it when the chart panel's labels are drawn.
#pragma once

#include "GlFixture.h"
#include "tests/support/ScopedLanguageModule.h"
#include "view3d/OffscreenFrame.h"

#include <QCoreApplication>

#include <memory>

class GlFrameFixture : public GlFixture
{
protected:
    void SetUp() override { GlFixture::SetUp(); }
    void TearDown() override
    {
        if (QOpenGLContext::currentContext() == &m_context)
            m_frame.Release();
        GlFixture::TearDown();
    }

    OffscreenFrame m_frame;
    EnglishModule m_module;
};
