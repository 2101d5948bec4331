// Replaced by the script registration list.
namespace dx {}
