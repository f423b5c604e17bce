// A document host that counts the edits the document told its views of.
#pragma once

#include "model/document/DocumentHost.h"

// Every edit that changed what the file keeps closes with one redraw of the views (so do opening a file,
// coupling and another active vehicle): the count of redraws tells whether an edit went through the
// document and how often.
class ZaehlenderHost : public DocumentHost
{
public:
    void RedrawViews() override { ++nNeuGezeichnet; }
    int nNeuGezeichnet = 0;
};
