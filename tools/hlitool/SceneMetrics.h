#pragma once
// The scene measures over a game folder: every scene composed as the play screen draws it, its
// findable objects measured, and the figures printed per scene and over the castle and the
// differences scenes.
#include "SceneMeasures.h"
#include "SceneRules.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

struct MeasuredObject {
    int lineNumber = 0;
    std::string name;
    scene::ObjectFigures figures;
};

struct MeasuredScene {
    std::uint32_t uid = 0;
    std::string name;
    HLXSceneType type = HLXSceneType::Castle;
    int decorations = 0;
    scene::SceneFigures figures;
    std::vector<MeasuredObject> objects; // the findable ones, in file order
};

// Measures the scenes of `gameDir` (all 37 when `scenes` is empty). A scene whose placement file
// or background cannot be read is left out with a fault naming the file.
std::vector<MeasuredScene> MeasureGameScenes(const std::string& gameDir, const std::vector<std::uint32_t>& scenes,
                                             std::vector<std::string>& faults);

// `hlitool check --metrics`: the figures as Markdown tables. Returns the number of faults.
int PrintSceneMetrics(const std::string& gameDir, const std::vector<std::uint32_t>& scenes, std::ostream& out,
                      std::ostream& err);

// What each figure means, for the tool's help.
extern const char* const kSceneMetricsHelp;
