#pragma once
// Puts the taps and the click skills into the game: in "Home" the object holding the click
// skills' start, the tap logic with its sound and the tap buttons (the battlefield's own
// taps); the draw view's and popup's templates are the skills feature's. A skill panel that
// hosts no page of its own gets the click page as its content; a skill page with tabs hosts it
// with ClickPage::Build.
namespace ashvale {

class ClickSkillLinks {
  public:
    static constexpr const char* kObjectName = "Click Controller";
    // Connects once per process.
    static void Install();
    static void Reset();
};

}  // namespace ashvale
