#pragma once

#include "screens/screen_data.h"

namespace screens {

// The observation screens. Each reads its own section of its data file and
// its ways out from "exits" (screens/exits.h).

// A menu of video windows:
//
//   "videoMenu": {"entries": [{"entry": "ARButton3", "strip": "Im3", "opens": "biaynaianmjanin"},
//   ...]}
//
// The pointer on an entry with a strip shows that strip and hides the others;
// a strip stays when the pointer leaves. A click shows the entry's video
// window, hides the exit door and disables the menu: the window's Unload
// gives them back.
void videoMenuEngine(rt::ScreenSetup& s, const ScreenData& data, const svc::Services& services);

// A diagram to label, on the labelling engine, closed by its exit pictures.
void diagramEngine(rt::ScreenSetup& s, const ScreenData& data, const svc::Services& services);

// A diagram to label once a video has been watched:
//
//   "seaUrchin": {"title": "Image17", "video": "cycloursin", "boxes": ["Pic1", "Pic2"],
//                 "bubbleTail": "Image16", "evaluation": "Image15", "diagram": "Pic1",
//                 "cover": "Label2", "complete": "7", "tune": "\\win.wav"}
//
// The title hides the boxes (which keep their state), shows the bubble tail
// under the video window and disables the screen until the video closes; the
// evaluation button shows the boxes. With the score complete, the pointer on
// the bare diagram plays the tune under the hover latch and lays the cover
// over the diagram; the bare screen clears the latch.
void seaUrchinEngine(rt::ScreenSetup& s, const ScreenData& data, const svc::Services& services);

// A menu of full-size pictures, one of them animated by a chain of timers:
//
//   "dissection": {"pictures": [...], "frames": [...], "timers": [...],
//                  "menu": [{"label": "Label2", "shows": "Picture1", "chain": "start"}, ...]}
//
// A menu label shows its picture (or none) and hides the others, then starts
// the chain at its first timer or stops every timer of it. Each tick shows its
// own frame, hides the others, disables its timer and enables the next; the
// last enables nothing. Starting the chain while it runs starts a second run
// beside the first.
void dissectionEngine(rt::ScreenSetup& s, const ScreenData& data, const svc::Services& services);

// Problems in the sections these engines read.
QStringList observationProblems(const ScreenData& data);

} // namespace screens
