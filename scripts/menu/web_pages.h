// The web pages the menus open, settings of this build. They are fixed here and never come
// from the save or the content; the engine opens only http and https addresses.
#pragma once

namespace dx::menu::pages {

inline constexpr const char* kFacebookShare =
    "https://www.facebook.com/sharer/sharer.php?u=https%3A%2F%2Fwww.facebook.com%2Fdurvantex";
inline constexpr const char* kTwitterCompose =
    "https://twitter.com/intent/tweet?text=Play%20DURVANTEX%21&url=https%3A%2F%2Fdurvantex.example.com";
inline constexpr const char* kPinterestProfile = "https://www.pinterest.com/durvantex/";
inline constexpr const char* kGoogleShare =
    "https://plus.google.com/share?url=https%3A%2F%2Fdurvantex.example.com%2Fposts";
inline constexpr const char* kTumblrBlog = "https://durvantex.tumblr.com/";
inline constexpr const char* kInstagramProfile = "https://www.instagram.com/durvantex/";

inline constexpr const char* kReviewPage = "https://apps.apple.com/app/durvantex/id000000000?action=write-review";
inline constexpr const char* kFeedbackPage = "https://durvantex.example.com/feedback";
inline constexpr const char* kVotePage = "https://steamcommunity.com/sharedfiles/filedetails/?id=000000000";

// The maker's line beside the version on the title menu.
inline constexpr const char* kCopyrightLine = "(c) DURVANTEX TEAM";

}  // namespace dx::menu::pages
