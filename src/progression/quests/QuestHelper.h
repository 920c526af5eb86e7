#pragma once

#include <string>

/// Draws the subjects of "Random" quests from the active board. Difficulty 1 takes one of the first two generators,
/// 2 the third or fourth, 3 any from the fifth on, and any other difficulty any generator; on a shorter board, the
/// last. An empty name means that there was nothing to draw.
namespace QuestHelper {

/// Never a generator of crafting tokens.
std::string GetRandomInvestmentNameForQuest(int difficulty);
/// One of the workers who automate the drawn generator.
std::string GetRandomWorkerNameForQuest(int difficulty);

} // namespace QuestHelper
