/*
 * Records the messages that a Tperbox posts to its target, and checks them against values set out
 * of range and clicks on and beside its letter.
 */
#include "widgets/perbox.h"

#include "support/workbench_test.h"

namespace korvane {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// Keeps the messages that a box sends.
class Target : public QObject {
public:
    std::vector<std::pair<int, int>> messages;

    bool event(QEvent* event) override {
        if (event->type() != WM_PERBOX) return QObject::event(event);
        // The type check above is what makes this cast valid.
        const auto& message = static_cast<const PerboxMessage&>(*event);
        messages.emplace_back(message.wParam, message.lParam);
        return true;
    }
};

TEST(Perbox, ClampsItsIndexAndAnswersClicksOnItsLetterOnly) {
    Target target;
    Tperbox box("perbox", 2, target);
    box.resize(200, 24);
    box.SetValeur(0);
    box.SetValeur(40);
    EXPECT_EQ(box.valeur(), Tperbox::max);
    // 0 is raised to 1 and 40 lowered to 31. The box numbered 2 reports a new index under 12, and
    // clicks under 2.
    EXPECT_THAT(target.messages, ElementsAre(Pair(12, 1), Pair(12, 31)));

    target.messages.clear();
    QTest::mouseClick(&box, Qt::LeftButton, {}, {12, 12});
    QTest::mouseClick(&box, Qt::RightButton, {}, {12, 12});
    EXPECT_TRUE(target.messages.empty());
    // At the same height, x = 5 hits the letter while x = 12 missed it.
    QTest::mouseClick(&box, Qt::LeftButton, {}, {5, 12});
    QTest::mouseClick(&box, Qt::RightButton, {}, {5, 12});
    EXPECT_THAT(target.messages, ElementsAre(Pair(2, 1), Pair(12, 31), Pair(2, -1)));
}

}  // namespace
}  // namespace korvane
