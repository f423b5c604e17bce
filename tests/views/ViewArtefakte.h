// Where the view tests leave the pictures they draw, and a picture saved there.
#pragma once

#include <QDir>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

inline const QString kArtefakte = QStringLiteral(QOR_TEST_ARTIFACT_DIR "/views");

inline void Speichere(const QImage& img, const QString& name)
{
    QDir().mkpath(kArtefakte);
    EXPECT_TRUE(img.save(kArtefakte + "/" + name)) << name.toStdString();
}
