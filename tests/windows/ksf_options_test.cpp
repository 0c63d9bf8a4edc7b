/*
 * Edits the KSF options form box by box and compares all six option values after each stage,
 * ending with the step that moves the far edges.
 */
#include "support/workbench_test.h"
#include "windows/ksf/ksf_options_form.h"

namespace korvane {
namespace {

using KsfOptionsWindow = WorkbenchTest;
using testing::FieldsAre;

TEST_F(KsfOptionsWindow, OnlyEnterInTheImageSizeMovesTheFarEdges) {
    auto& form = Open<TLectureKSFoptionsForm>();
    EXPECT_THAT(form.options(), FieldsAre(1, 2300, 1, 2300, 4, 2300));

    Type(form, "xminImageKSF", "-5");
    Type(form, "XmaxImageKSF", "900");
    Type(form, "YminImageKSF", "7");
    Type(form, "ImageSize", "1600");
    Enter(form, "SamplingImageKSF", "2");
    EXPECT_THAT(form.options(), FieldsAre(-5, 900, 7, 2300, 2, 1600));

    // Enter here copies 1200 over both far edges, 900 and 2300.
    Enter(form, "ImageSize", "1200");
    EXPECT_THAT(form.options(), FieldsAre(-5, 1200, 7, 1200, 2, 1200));
}

}  // namespace
}  // namespace korvane
