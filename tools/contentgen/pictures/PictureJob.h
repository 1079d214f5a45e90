// Shared plumbing of the picture jobs: job registration and sprite header defaults.
#pragma once

#include "Generator.h"
#include "pictures/Canvas.h"
#include "pictures/Output.h"

#include <hli/HliImage.h>

#include <functional>
#include <string>
#include <vector>

namespace contentgen::pic {

using PictureFn = std::function<bool(Generator&, std::string& error)>;

inline void addJob(std::vector<ContentJob>& jobs, std::string name, PictureFn fn)
{
    jobs.push_back(ContentJob{"picture " + std::move(name), std::move(fn)});
}

// Header settings of an interface sprite: a 32-bit PNG with alpha-based hit testing. Frames
// the game chooses itself get the animation start "never" (the default).
inline hli::HliImage spriteSettings(std::string name = {}, std::string description = {})
{
    hli::HliImage img;
    img.encoding = hli::Encoding::Png32;
    img.pixelFlags = hli::flags::blackKey;
    img.name = std::move(name);
    img.description = std::move(description);
    return img;
}

// Draws `frames` frames of a w x h sprite into one vertical strip; draw(cr, frame) paints
// frame `frame` with its top-left at (0, 0), clipped to the frame.
inline Canvas frameStrip(int w, int h, int frames, const std::function<void(cairo_t*, int)>& draw)
{
    Canvas strip(w, h * frames);
    cairo_t* cr = strip.cr();
    for (int f = 0; f < frames; ++f) {
        Saved saved(cr);
        cairo_translate(cr, 0, f * h);
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_clip(cr);
        draw(cr, f);
    }
    return strip;
}

void addButtonJobs(std::vector<ContentJob>& jobs);
void addOverlayJobs(std::vector<ContentJob>& jobs);
void addPlayScreenJobs(std::vector<ContentJob>& jobs);
void addProgressMapJobs(std::vector<ContentJob>& jobs);
void addMiniGameJobs(std::vector<ContentJob>& jobs);
void addStartScreenJobs(std::vector<ContentJob>& jobs);
// The launcher icon at every icon-theme size and as SVG (DesktopIcons.cpp).
void addDesktopIconJobs(std::vector<ContentJob>& jobs);
void addJournalPictureJobs(std::vector<ContentJob>& jobs);
void addPortraitJobs(std::vector<ContentJob>& jobs);

} // namespace contentgen::pic
