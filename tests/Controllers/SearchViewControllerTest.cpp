/*
 * Drives the search page through its own widgets and public methods, with a fake feed in place of
 * the network. The fixture's open() builds the page with injected closures and pushes it onto a
 * navigation stack inside a window. A search then leaves a request in the feed, where it waits
 * until the test answers or fails it by hand. After each reply the test spins the event loop
 * before it looks at the page. Tests that need hot keywords or history at the start put them in
 * place before calling open().
 */
#include "Controllers/SearchViewController.h"

#include "Controllers/HomeTestSupport.h"
#include "Services/SearchHistoryManager.h"
#include "Views/SearchHistoryItemCell.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiTestSupport.h"

#include <QLineEdit>

#include <gtest/gtest.h>

using namespace corvale;
using test::FakeFeed;

namespace {

const QString kSearchPath = QStringLiteral("search");

// Holds what the page's closures reach into (the feed, the configuration and the list of opened
// shows), so a test can set inputs and read effects without touching the page's internals.
class SearchViewControllerTest : public testing::Test {
protected:
    void SetUp() override { Animator::setEnabled(false); }
    void TearDown() override {
        // The window goes first, so the pages are torn down while animations are still off and
        // while the members captured through `this` are alive.
        window.reset();
        Animator::setEnabled(true);
    }

    // Call once per test, before any use of page, nav or root, which are null until then. The
    // returned pointer is the same one kept in page.
    SearchViewController* open() {
        SearchViewController::Dependencies deps;
        deps.searchShows = [this](const QString& keyword, int page, int limit) {
            return feed.publisher(kSearchPath, {{QStringLiteral("keyword"), keyword},
                                                {QStringLiteral("page"), page},
                                                {QStringLiteral("limit"), limit}});
        };
        // Reads the member at the time of the call, so entries a test inserts before open() are
        // seen by the page.
        deps.remoteConfig = [this] { return config; };
        // Records what the page passes on and hands back a bare controller, which keeps the real
        // detail page out of these tests.
        deps.makeVideoDetail = [this](const QVariantMap& videoData) {
            opened << videoData;
            return new ViewController;
        };
        window = std::make_unique<PhoneWindow>();
        root = new ViewController;
        nav = new NavigationController(root);
        window->setRootViewController(nav);
        window->show();
        page = new SearchViewController(deps);
        nav->pushViewController(page, false);
        test::spin(10);
        return page;
    }

    // Gives the newest search only. A test that needs an older one must keep its pointer before
    // the next search is sent.
    [[nodiscard]] FakeFeed::Request* lastSearch() { return feed.last(kSearchPath); }
    void answer(const QVariantList& list) {
        FakeFeed::answer(lastSearch(), test::listResponse(list));
        test::spin(5);
    }
    // Jumps straight to the largest offset, which is how the tests make the page ask for its next
    // page of results.
    void scrollToEnd() {
        page->scrollView()->setContentOffset(page->scrollView()->maximumContentOffset());
        test::spin(5);
    }

    // Declared ahead of the window because members are destroyed in reverse order, and the page's
    // closures refer to the feed.
    FakeFeed feed;
    QVariantMap config;
    QList<QVariantMap> opened;
    // The only owning pointer here. The fixture never deletes the three raw pointers below.
    std::unique_ptr<PhoneWindow> window;
    ViewController* root = nullptr;
    NavigationController* nav = nullptr;
    SearchViewController* page = nullptr;
};

} // namespace

TEST_F(SearchViewControllerTest, HotKeywordsComeFromAJsonArrayInTheConfiguration) {
    struct Case {
        const char* name;
        QVariant value;
        QStringList keywords;
    };
    // The first case keeps "a", drops the blank entry and the number 3, and trims " b " to "b". A
    // real list is refused as well: the value has to be JSON text.
    const std::vector<Case> cases = {
        {"strings, a blank one and a number",
         QStringLiteral(R"(["a", "   ", " b ", 3])"),
         {QStringLiteral("a"), QStringLiteral("b")}},
        {"repeats stay", QStringLiteral(R"(["x","x"])"), {QStringLiteral("x"), QStringLiteral("x")}},
        {"not an array", QStringLiteral(R"({"a":1})"), {}},
        {"not JSON", QStringLiteral("[a,"), {}},
        {"not text", QVariantList{QStringLiteral("a")}, {}},
        {"absent", QVariant(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SearchViewController::parseHotKeywords(c.value), c.keywords);
    }

    config.insert(SearchViewController::hotKeywordsKey, QStringLiteral(R"(["one","two","three","four","five"])"));
    open();
    EXPECT_FALSE(page->hotSearchContainer()->isHidden());
    EXPECT_EQ(page->hotSearchTableView()->numberOfItems(0), 5);
    EXPECT_TRUE(page->historyContainer()->isHidden()) << "no history yet";
}

TEST_F(SearchViewControllerTest, ASearchIsRecordedTrimmedAndShowsItsResults) {
    open();
    page->searchTextField()->setText(QStringLiteral("  romance "));
    page->searchButton()->sendActions();
    ASSERT_TRUE(lastSearch());
    EXPECT_EQ(lastSearch()->parameters, (QVariantMap{{QStringLiteral("keyword"), QStringLiteral("romance")},
                                                     {QStringLiteral("page"), 1},
                                                     {QStringLiteral("limit"), 20}}));
    EXPECT_EQ(SearchHistoryManager::shared().history(), QStringList{QStringLiteral("romance")});
    EXPECT_EQ(page->searchTextField()->text(), QStringLiteral("  romance ")) << "the field keeps what was typed";
    EXPECT_TRUE(page->loadingIndicator()->isAnimating());

    // Ids 1, 2 and 3, followed by 2 again: four entries come in and three cards are expected.
    QVariantList list = test::shows(3, 1);
    list << test::shows(1, 2); // a repeat within one page shows once
    answer(list);
    EXPECT_EQ(page->searchResults().size(), 3);
    EXPECT_EQ(page->resultsCollectionView()->numberOfItems(0), 3);
    EXPECT_FALSE(page->resultsCollectionView()->isHidden());
    EXPECT_TRUE(page->emptyLabel()->isHidden());
    // Four entries are fewer than the limit of 20, so no further page is expected. The paging test
    // shows the other side, where 20 entries leave more to load.
    EXPECT_FALSE(page->hasMoreData());
    EXPECT_FALSE(page->loadingIndicator()->isAnimating());
}

TEST_F(SearchViewControllerTest, BlankSearchesDoNothing) {
    open();
    // Covers a null string and one of spaces and a newline, through both ways of starting a
    // search, so neither may rely on the other for the check.
    for (const QString& text : {QString(), QStringLiteral("  \n ")}) {
        page->performSearch(text);
        page->searchKeyword(text);
    }
    EXPECT_TRUE(feed.requests.empty());
    EXPECT_TRUE(page->currentKeyword().isEmpty());
}

// Follows the page number through a failure: page 1 loads, page 2 fails, page 2 is asked for again
// and loads, and an empty page 3 ends the paging.
TEST_F(SearchViewControllerTest, PagesFollowTheScrollAndAFailedPageIsAskedForAgain) {
    open();
    page->searchKeyword(QStringLiteral("drama"));
    answer(test::shows(20, 1));
    ASSERT_TRUE(page->hasMoreData());
    scrollToEnd();
    ASSERT_EQ(lastSearch()->parameters.value(QStringLiteral("page")), 2);
    FakeFeed::fail(lastSearch());
    test::spin(5);
    // Were the number left at 2, the next scroll would ask for page 3 and the 20 shows of page 2
    // would be skipped.
    EXPECT_EQ(page->currentPage(), 1) << "the failed page number is given back";
    EXPECT_EQ(page->searchResults().size(), 20) << "a failed further page leaves the grid";
    scrollToEnd();
    ASSERT_EQ(lastSearch()->parameters.value(QStringLiteral("page")), 2) << "the same page, not the one after";
    // Repeats are dropped within one page but not across pages, so 20 and 20 make 40.
    answer(test::shows(20, 1)); // the same shows on another page are new cards
    EXPECT_EQ(page->searchResults().size(), 40);
    scrollToEnd();
    answer({});
    EXPECT_FALSE(page->hasMoreData());
    EXPECT_EQ(page->searchResults().size(), 40);
}

TEST_F(SearchViewControllerTest, OnlyTheNewestSearchCounts) {
    open();
    page->searchKeyword(QStringLiteral("first"));
    // This pointer is used after a second request has been added, so the feed has to keep earlier
    // requests at a fixed address.
    FakeFeed::Request* first = lastSearch();
    page->searchKeyword(QStringLiteral("second"));
    FakeFeed::Request* second = lastSearch();
    ASSERT_NE(first, second) << "a search during a pending one is sent";
    EXPECT_TRUE(*first->cancelled) << "and cancels the one before";
    // The older request is answered first and on purpose after its cancellation; none of its five
    // shows may reach the grid.
    FakeFeed::answer(first, test::listResponse(test::shows(5, 100)));
    test::spin(5);
    EXPECT_TRUE(page->searchResults().isEmpty()) << "an answer for an earlier keyword is dropped";
    FakeFeed::answer(second, test::listResponse(test::shows(2, 200)));
    test::spin(5);
    ASSERT_EQ(page->searchResults().size(), 2);
    EXPECT_EQ(page->searchResults().first().showId, 200);

    page->searchKeyword(QStringLiteral("third"));
    FakeFeed::Request* third = lastSearch();
    // Clearing the field while a search is pending ends that search and returns to the idle page,
    // without the "no results" label.
    page->searchTextField()->clear();
    test::spin(5);
    FakeFeed::answer(third, test::listResponse(test::shows(4, 300)));
    test::spin(5);
    EXPECT_TRUE(page->searchResults().isEmpty()) << "an answer after the text was cleared is dropped";
    EXPECT_TRUE(page->resultsCollectionView()->isHidden());
    EXPECT_TRUE(page->emptyLabel()->isHidden());
    EXPECT_FALSE(page->historyContainer()->isHidden()) << "the idle page is back";
}

TEST_F(SearchViewControllerTest, NoResultsLookTheSameHoweverTheyCame) {
    open();
    struct Case {
        const char* name;
        std::function<void(FakeFeed::Request*)> reply;
    };
    const std::vector<Case> cases = {
        {"an empty list", [](FakeFeed::Request* r) { FakeFeed::answer(r, test::listResponse({})); }},
        {"a failure", [](FakeFeed::Request* r) { FakeFeed::fail(r); }},
        {"no data",
         [](FakeFeed::Request* r) {
             FakeFeed::answer(r, {{QStringLiteral("code"), 100000}});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same keyword is searched in each round on one page, so the loop also relies on a
        // repeated search being sent again.
        page->searchKeyword(QStringLiteral("nothing"));
        c.reply(lastSearch());
        test::spin(5);
        EXPECT_FALSE(page->emptyLabel()->isHidden());
        EXPECT_TRUE(page->historyContainer()->isHidden());
        EXPECT_TRUE(page->hotSearchContainer()->isHidden());
        EXPECT_TRUE(page->resultsCollectionView()->isHidden());
    }
}

TEST_F(SearchViewControllerTest, SuggestionsSearchAndMoveToTheTopOfTheHistory) {
    SearchHistoryManager::shared().addSearch(QStringLiteral("old"));
    SearchHistoryManager::shared().addSearch(QStringLiteral("new"));
    config.insert(SearchViewController::hotKeywordsKey, QStringLiteral(R"(["hot"])"));
    open();
    ASSERT_EQ(page->searchHistory(), (QStringList{QStringLiteral("new"), QStringLiteral("old")}));
    // History runs newest first, so row 1 is "old". Choosing it fills the field, sends the search
    // and moves "old" ahead of "new".
    page->historyTableView()->selectItem({0, 1});
    EXPECT_EQ(lastSearch()->parameters.value(QStringLiteral("keyword")), QStringLiteral("old"));
    EXPECT_EQ(page->searchTextField()->text(), QStringLiteral("old"));
    EXPECT_EQ(SearchHistoryManager::shared().history().first(), QStringLiteral("old"));
    // The search for "old" is still unanswered here, so the hot keyword must also get through
    // while another search is pending.
    page->hotSearchTableView()->selectItem({0, 0});
    EXPECT_EQ(lastSearch()->parameters.value(QStringLiteral("keyword")), QStringLiteral("hot"));
}

TEST_F(SearchViewControllerTest, HistoryRowsDeleteAndTheAlertClearsAll) {
    SearchHistoryManager::shared().addSearch(QStringLiteral("b"));
    SearchHistoryManager::shared().addSearch(QStringLiteral("a"));
    open();
    // Row 0 is "a", the entry added last, so deleting it leaves "b".
    auto* row = qobject_cast<SearchHistoryItemCell*>(page->historyTableView()->cellForItem({0, 0}));
    ASSERT_TRUE(row);
    row->deleteButton()->sendActions();
    EXPECT_EQ(page->searchHistory(), QStringList{QStringLiteral("b")});
    page->deleteHistoryEntry(5);
    EXPECT_EQ(page->searchHistory(), QStringList{QStringLiteral("b")}) << "a stale index deletes nothing";

    page->clearHistoryButton()->sendActions();
    auto* alert = qobject_cast<AlertController*>(page->presentedViewController());
    ASSERT_TRUE(alert);
    // Finds a button by its style, so the test doesn't depend on the order of the alert's actions.
    // Gives -1 if no action has that style.
    const auto indexOf = [](AlertController* a, AlertController::Action::Style style) {
        for (size_t i = 0; i < a->actions().size(); ++i) {
            if (a->actions()[i].style == style) {
                return int(i);
            }
        }
        return -1;
    };
    EXPECT_EQ(alert->actions().size(), 2u);
    alert->tapAction(indexOf(alert, AlertController::Action::Style::cancel));
    test::spin(5);
    EXPECT_EQ(page->searchHistory(), QStringList{QStringLiteral("b")}) << "cancel keeps the history";
    page->clearHistoryButton()->sendActions();
    // Fetched again because the second tap presents an alert of its own after the first was
    // dismissed.
    alert = qobject_cast<AlertController*>(page->presentedViewController());
    ASSERT_TRUE(alert);
    alert->tapAction(indexOf(alert, AlertController::Action::Style::destructive));
    test::spin(5);
    EXPECT_TRUE(page->searchHistory().isEmpty());
    EXPECT_TRUE(page->historyContainer()->isHidden());
    // Clearing removes the stored key itself, not just the entries under it.
    EXPECT_FALSE(UserDefaults::standard().contains(SearchHistoryManager::historyKey));
}

TEST_F(SearchViewControllerTest, OnlyAShowWithAnIdOpens) {
    open();
    page->searchKeyword(QStringLiteral("x"));
    // The entry without an id still takes a card, at index 0, which puts the show with id 7 at
    // index 1.
    QVariantList list{QVariantMap{{QStringLiteral("name"), QStringLiteral("no id")}}};
    list << test::shows(1, 7);
    answer(list);
    page->resultsCollectionView()->selectItem({0, 0});
    EXPECT_TRUE(opened.isEmpty());
    page->resultsCollectionView()->selectItem({0, 1});
    ASSERT_EQ(opened.size(), 1);
    // Only the id is handed to the detail page, not the rest of the show's data.
    EXPECT_EQ(opened[0], (QVariantMap{{QStringLiteral("id"), qint64(7)}}));
}

TEST_F(SearchViewControllerTest, TheBackButtonLeavesThePage) {
    open();
    page->backButton()->sendActions();
    test::spin(10);
    EXPECT_EQ(nav->topViewController(), root);
}
