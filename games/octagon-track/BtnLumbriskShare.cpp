/*
 * Answers a press with three log warnings and shares nothing; when no link is set, the second
 * warning says so in words, so that the line still reads as a full sentence.
 */
#include "games/octagon-track/BtnLumbriskShare.h"

namespace Torvanel::Farrowen {

using namespace engine;

void BtnLumbriskShare::Describe(TypeBuilder<BtnLumbriskShare>& t) {
    t.Field("LumbriskAdsURL", &BtnLumbriskShare::LumbriskAdsURL);
    t.Method("OnClickedLumbriskShare", &BtnLumbriskShare::OnClickedLumbriskShare);
}

void BtnLumbriskShare::OnClickedLumbriskShare() {
    Log::Warning("Sharing needs the Lumbrisk share add-on, which is not part of this build.");
    Log::Warning("The add-on is found at: " + (LumbriskAdsURL.empty() ? std::string("(no link set)") : LumbriskAdsURL));
    Log::Warning("Nothing was shared.");
}

}  // namespace Torvanel::Farrowen
