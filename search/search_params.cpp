#include "search/search_params.h"

#include <iterator>

#include "search/search.h"

namespace morvanth {

namespace {
using K = TSearchParamKind;
// A margin is added to a static score: beyond twice the full window it prunes always or never.
constexpr int32_t MaxMargin = 2 * RootWindow;
}  // namespace

const TSearchParam SearchParams[] = {
    // A window below 1 is no window (its ends would cross); one wider than the full window is it.
    {"ASPIRATION_WINDOW", K::Number, nullptr, &TSearch::AspirationWindow, false, 50, 1, 2 * RootWindow},
    {"FUT_1", K::MarginSwitch, &TSearch::Fut1On, &TSearch::Fut1Margin, true, 200, -MaxMargin, MaxMargin},
    {"FUT_2", K::MarginSwitch, &TSearch::Fut2On, &TSearch::Fut2Margin, true, 500, -MaxMargin, MaxMargin},
    {"RAZOR", K::MarginSwitch, &TSearch::RazorOn, &TSearch::RazorMargin, true, 800, -MaxMargin, MaxMargin},
    {"DISABLE_PVS_FROM", K::Number, nullptr, &TSearch::DisablePVSFrom, false, 4},
    {"PVS", K::Switch, &TSearch::PVSOn, nullptr, true, 0},
    {"DISABLE_IID_FROM", K::Number, nullptr, &TSearch::DisableIIDFrom, false, 4},
    {"IID", K::Switch, &TSearch::IIDOn, nullptr, true, 0},
    {"STATIC_PRUNING", K::WindowOnly, &TSearch::StaticPruning, nullptr, false, 0},
    {"LMR", K::Switch, &TSearch::LMROn, nullptr, true, 0},
    {"NULL_IN_PV", K::Switch, &TSearch::NullInPV, nullptr, true, 0},
    {"HASH_IN_PV", K::WindowOnly, &TSearch::HashInPV, nullptr, true, 0},
    {"RESIGN_VALUE", K::Number, nullptr, &TSearch::RESIGN_VALUE, false, -900},
    {"RESIGN_BOARD_VAL", K::Number, nullptr, &TSearch::RESIGN_BOARD_VAL, false, -500},
    {"RESIGN_DURATION", K::Number, nullptr, &TSearch::RESIGN_DURATION, false, 3},
};
const int SearchParamCount = static_cast<int>(std::size(SearchParams));

void RestoreSearchDefaults(TSearch& search) {
  for (const TSearchParam& p : SearchParams) {
    if (p.On) search.*p.On = p.DefaultOn;
    if (p.Value) search.*p.Value = p.DefaultValue;
  }
}

}  // namespace morvanth
