// Replaced by the command line.
namespace dx {}
