// Replaced by the SDL backend.
namespace dx {}
