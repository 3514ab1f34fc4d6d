#pragma once
// Every web page and e-mail address of the program's maker, in one place.
// They are all on "quillbay.example", a name reserved for examples that no
// one can register, so no menu item, dialog or link can lead a player to a
// site that nobody here controls. Whoever publishes the program points them
// at its own pages here and nowhere else.
#include <array>
#include <string_view>

inline constexpr const char* kMakerDomain = "quillbay.example";

inline constexpr const char* kMakerHomePage = "https://www.quillbay.example/";
inline constexpr const char* kMakerProductNewsPage = "https://www.quillbay.example/news.html";
inline constexpr const char* kMakerDownloadPage = "https://www.quillbay.example/download.html";
inline constexpr const char* kMakerOverallChampionsPage = "https://www.quillbay.example/champions/overall.html";
inline constexpr const char* kMakerSingleGameChampionsPage = "https://www.quillbay.example/champions/single.html";
// Where a player publishes the code of a game's single-game values.
inline constexpr const char* kMakerSingleGamePublishingPage = "https://www.quillbay.example/champions/single-publish.html";
// Where a player publishes the code of the overall score.
inline constexpr const char* kMakerOverallPublishingPage = "https://www.quillbay.example/champions/overall-publish.html";
inline constexpr const char* kMakerNewsletterPage = "https://www.quillbay.example/newsletter";
inline constexpr const char* kMakerNewsletterEmail = "newsletter@quillbay.example";
inline constexpr const char* kMakerSupportEmail = "support@quillbay.example";
inline constexpr const char* kMakerSupportPage = "https://www.quillbay.example/support.html";
inline constexpr const char* kMakerCardSetsPage = "https://www.quillbay.example/cardsets.html";
inline constexpr const char* kMakerInfoEmail = "info@quillbay.example";
inline constexpr const char* kMakerSalesEmail = "sales@quillbay.example";

// For the test that holds every address to the reserved domain.
// The count follows the list.
inline constexpr auto kAllMakerAddresses = std::to_array<std::string_view>({
    kMakerHomePage,           kMakerProductNewsPage,        kMakerDownloadPage,
    kMakerOverallChampionsPage, kMakerSingleGameChampionsPage, kMakerSingleGamePublishingPage, kMakerOverallPublishingPage,
    kMakerNewsletterPage,
    kMakerNewsletterEmail,    kMakerSupportEmail,           kMakerSupportPage,
    kMakerInfoEmail,          kMakerSalesEmail,             kMakerCardSetsPage,
});
